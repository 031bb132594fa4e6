// The shaft page's standard diameter dialog, driven as a user drives it: the
// proposal comes from the page's loads whatever the page's job, the keyway
// allowance counts only with keyways, 采用并校核 switches the page to the
// check of a solid shaft of that size, and the dialog shows the reasoning of
// the proposal's sheet.
#include "formdriver.h"
#include "programstart.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

using kestrova::testing::FormDriver;
using kestrova::testing::ModalWatch;
using kestrova::testing::ShaftField;

namespace {

// What the dialog showed, read while it was open.
struct Shown {
    QString Estimate;
    QString Result;
    QString Reasoning;
    bool AllowanceEnabled = false;
    bool AcceptEnabled = false;
};

// Chooses the keyways, types the allowance, notes what the dialog shows and
// presses 采用并校核 when it may, 取消 otherwise, once the dialog is open: the
// click that opens it returns only when it closes.
std::unique_ptr<ModalWatch> WhenDialogOpens(Shown& shown, const QString& keyways, const QString& allowance,
                                            bool accept)
{
    return std::make_unique<ModalWatch>("StandardDiameterDialog", [=, &shown](QDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QRadioButton*>(keyways), Qt::LeftButton, {}, QPoint(8, 8));
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("StandardDiameterAllowance"));
        shown.AllowanceEnabled = field->isEnabled();
        if (!allowance.isEmpty()) {
            field->setFocus();
            QTest::keyClicks(field, allowance);
        }
        shown.Estimate = dialog->findChild<QLabel*>(QStringLiteral("StandardDiameterEstimate"))->text();
        shown.Result = dialog->findChild<QLabel*>(QStringLiteral("StandardDiameterResult"))->text();
        shown.Reasoning = dialog->findChild<QPlainTextEdit*>(QStringLiteral("StandardDiameterReasoning"))->toPlainText();
        auto* acceptButton = dialog->findChild<QPushButton*>(QStringLiteral("StandardDiameterAccept"));
        shown.AcceptEnabled = acceptButton->isEnabled();
        QTest::mouseClick(accept && shown.AcceptEnabled
                              ? acceptButton
                              : dialog->findChild<QPushButton*>(QStringLiteral("StandardDiameterCancel")),
                          Qt::LeftButton);
    });
}

}  // namespace

class StandardDiameterTest : public QObject {
    Q_OBJECT
private slots:
    void proposalFromTheLoadsIsChecked_data();
    void proposalFromTheLoadsIsChecked();
    void reasoningAndCancel();
};

void StandardDiameterTest::proposalFromTheLoadsIsChecked_data()
{
    QTest::addColumn<QStringList>("clicks");  // on the page before the dialog opens
    QTest::addColumn<QString>("keyways");     // the dialog's option
    QTest::addColumn<QString>("allowance");   // per cent
    QTest::addColumn<QString>("estimate");    // as the dialog shows it
    QTest::addColumn<QString>("diameter");    // Text24 afterwards
    QTest::addColumn<QString>("stress");      // Text26 afterwards
    // The page's start values: T = 446 N.m, [τ] = 45 MPa, M = 200 N.m, [σ-1] = 200 MPa.
    QTest::newRow("estimate first, one keyway")
        << QStringList{"Command1"} << "StandardDiameterOneKeyway" << "5" << "36.731" << "40" << "35.492";
    QTest::newRow("on a hollow check, no keyway")
        << QStringList{"Option24", "Option26"} << "StandardDiameterNoKeyway" << "" << "36.731" << "37.5" << "43.074";
    // P = 16 kW, n = 720 r/min: the torque 9550 P / n, not the 446 of the locked field.
    QTest::newRow("from power and speed, no keyway")
        << QStringList{"OptionPower"} << "StandardDiameterNoKeyway" << "" << "28.676" << "30" << "40.031";
    QTest::newRow("bending and torsion, two keyways")
        << QStringList{"Option28"} << "StandardDiameterTwoKeyways" << "10" << "26.466" << "30" << "137.321";
}

void StandardDiameterTest::proposalFromTheLoadsIsChecked()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, keyways);
    QFETCH(QString, allowance);
    QFETCH(QString, estimate);
    QFETCH(QString, diameter);
    QFETCH(QString, stress);
    FormDriver d;
    d.clickTab(2);
    for (const QString& name : clicks)
        d.click(name.toLatin1().constData());
    Shown shown;
    const auto shownWatch = WhenDialogOpens(shown, keyways, allowance, true);
    d.click("StandardDiameter");
    QVERIFY(shownWatch->acted());
    QCOMPARE(shown.Estimate, estimate);
    QCOMPARE(shown.Result, QStringLiteral("标准直径 %1 mm（GB/T 2822，R40）").arg(diameter));
    QVERIFY(shown.AcceptEnabled);
    QVERIFY(d.find<QRadioButton>("Option24")->isChecked());
    QVERIFY(d.find<QRadioButton>("Option25")->isChecked());
    QCOMPARE(d.text(ShaftField("OuterDiameter")), diameter);
    QTRY_COMPARE(d.text(ShaftField("WorkingStress")), stress);
    QVERIFY(d.takeBoxes().isEmpty());
}

void StandardDiameterTest::reasoningAndCancel()
{
    FormDriver d;
    d.clickTab(2);
    Shown none;
    const auto noneWatch = WhenDialogOpens(none, QStringLiteral("StandardDiameterNoKeyway"), {}, false);
    d.click("StandardDiameter");
    QVERIFY(noneWatch->acted());
    QVERIFY(!none.AllowanceEnabled);
    QVERIFY(none.Reasoning.contains(QStringLiteral("R40 系列中 35.5 mm < 估算直径 D = 36.731 mm < 37.5 mm：35.5 mm 小于估算直径")));
    QVERIFY(none.Reasoning.contains(QStringLiteral("未声明键槽")));

    // Keyways declared, no allowance yet: nothing proposed, nothing reasoned.
    Shown untyped;
    const auto untypedWatch = WhenDialogOpens(untyped, QStringLiteral("StandardDiameterTwoKeyways"), {}, true);
    d.click("StandardDiameter");
    QVERIFY(untypedWatch->acted());
    QVERIFY(untyped.AllowanceEnabled);
    QVERIFY(!untyped.AcceptEnabled);
    QCOMPARE(untyped.Result, QStringLiteral("请输入键槽增大量。"));
    QCOMPARE(untyped.Reasoning, untyped.Result);

    Shown one;
    const auto oneWatch = WhenDialogOpens(one, QStringLiteral("StandardDiameterOneKeyway"), QStringLiteral("5"), false);
    d.click("StandardDiameter");
    QVERIFY(oneWatch->acted());
    QVERIFY(one.AllowanceEnabled);
    QVERIFY(one.Reasoning.contains(QStringLiteral("d′ = D × (1 + k / 100) = 36.730835 × (1 + 5 / 100) = 38.567 mm")));
    QVERIFY(one.Reasoning.contains(QStringLiteral("按工作应力计算校核 D = 40 mm：τ = 35.492 MPa ≤ [τ] = 45 MPa")));
    QVERIFY(one.Reasoning.contains(QStringLiteral("由用户输入")));
    // 取消 leaves the page as it was: still the estimate, nothing run.
    QVERIFY(d.find<QRadioButton>("Option23")->isChecked());
    QCOMPARE(d.text(ShaftField("OuterDiameter")), QStringLiteral("40"));
    QCOMPARE(d.text(ShaftField("WorkingStress")), QString());
}

KESTROVA_WINDOW_TEST_MAIN(StandardDiameterTest)
#include "tst_standarddiameter.moc"
