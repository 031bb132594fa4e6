// The standard part dialogs of the key, spline and shaft pages, driven as a user
// drives them: the proposal each shows for the page's inputs, 采用 filling the
// page and running the check, 取消 and a refused proposal leaving everything
// as it was.
#include "formdriver.h"
#include "programstart.h"

#include "ui/keypage.h"
#include "ui/shaftpage.h"
#include "ui/splinepage.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using kestrova::testing::FormDriver;
using kestrova::testing::KeyField;
using kestrova::testing::ModalWatch;
using kestrova::testing::ShaftField;
using kestrova::testing::SplineField;

namespace {

// What the dialog showed, read while it was open.
struct Shown {
    QString Designation;
    QString Reasoning;
    bool AcceptEnabled = false;
    bool FlatOptionsEnabled = false;  // the ends and the hub length
};

// Optionally chooses the key's ends (the name of their option) and types a
// hub length, notes what the key dialog shows, then presses the named button.
std::unique_ptr<ModalWatch> WhenDialogOpens(Shown& shown, const char* button, const QString& ends = {},
                                            const QString& hub = {}, const QString& margin = {})
{
    return std::make_unique<ModalWatch>("StandardKeyDialog", [=, &shown](QDialog* dialog) {
        if (!ends.isEmpty())
            QTest::mouseClick(dialog->findChild<QRadioButton*>(ends), Qt::LeftButton, {}, QPoint(8, 8));
        if (!hub.isEmpty()) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("StandardKeyHub"));
            field->setFocus();
            QTest::keyClicks(field, hub);
        }
        if (!margin.isEmpty()) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("StandardKeyHubMargin"));
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, margin);
        }
        shown.Designation = dialog->findChild<QLabel*>(QStringLiteral("StandardKeyDesignation"))->text();
        shown.Reasoning = dialog->findChild<QPlainTextEdit*>(QStringLiteral("StandardKeyReasoning"))->toPlainText();
        auto* accept = dialog->findChild<QPushButton*>(QStringLiteral("StandardKeyAccept"));
        shown.AcceptEnabled = accept->isEnabled();
        shown.FlatOptionsEnabled = dialog->findChild<QRadioButton*>(QStringLiteral("StandardKeyC"))->isEnabled()
                                   && dialog->findChild<QLineEdit*>(QStringLiteral("StandardKeyHub"))->isEnabled();
        auto* chosen = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
        if (!chosen->isEnabled())
            chosen = dialog->findChild<QPushButton*>(QStringLiteral("StandardKeyCancel"));
        QTest::mouseClick(chosen, Qt::LeftButton);
    });
}

}  // namespace

class StandardPartsTest : public QObject {
    Q_OBJECT
private slots:
    void acceptedKeyFillsThePageAndIsChecked_data();
    void acceptedKeyFillsThePageAndIsChecked();
    void cancelChangesNothing();
    void adoptedKeyIsNamedUntilAFilledFieldIsEdited_data();
    void adoptedKeyIsNamedUntilAFilledFieldIsEdited();
    void noProposalCannotBeAccepted_data();
    void noProposalCannotBeAccepted();
    void standardSplineFillsThePage_data();
    void standardSplineFillsThePage();
    void standardDiameterIsCheckedAtOnce_data();
    void standardDiameterIsCheckedAtOnce();
    void standardDiameterFollowsThePagesEstimate_data();
    void standardDiameterFollowsThePagesEstimate();
    void enterAcceptsUnlessOnAnotherButton_data();
    void enterAcceptsUnlessOnAnotherButton();
};

void StandardPartsTest::acceptedKeyFillsThePageAndIsChecked_data()
{
    QTest::addColumn<QString>("torque");
    QTest::addColumn<QString>("ends");
    QTest::addColumn<QString>("hub");
    QTest::addColumn<QString>("margin");  // empty: the dialog's 5 mm
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QStringList>("fields");  // Text10, Text12, Text11 afterwards
    QTest::addColumn<QString>("crush");       // Text18 afterwards
    // d = 30: key 8 x 7, k = 3.5; [σp] = 200 wants l >= T / 10.5.
    QTest::newRow("page defaults, round ends") << "202" << "" << "" << "" << "GB/T 1096 键 8×7×28"
                                               << QStringList{"8", "3.5", "20"} << "192.381";
    QTest::newRow("square ends") << "202" << "StandardKeyB" << "" << "" << "GB/T 1096 键 B 8×7×20"
                                 << QStringList{"8", "3.5", "20"} << "192.381";
    QTest::newRow("one round end") << "300" << "StandardKeyC" << "" << "" << "GB/T 1096 键 C 8×7×36"
                                   << QStringList{"8", "3.5", "32"} << "178.571";
    QTest::newRow("first length") << "100" << "" << "" << "" << "GB/T 1096 键 8×7×18" << QStringList{"8", "3.5", "10"}
                                   << "190.476";
    // With a hub the key follows it: the longest length within hub − margin.
    QTest::newRow("hub 5 mm longer than a length") << "300" << "" << "45" << "" << "GB/T 1096 键 8×7×40"
                                                   << QStringList{"8", "3.5", "32"} << "178.571";
    QTest::newRow("hub longer than the key needs") << "300" << "" << "50" << "" << "GB/T 1096 键 8×7×45"
                                                   << QStringList{"8", "3.5", "37"} << "154.440";
    QTest::newRow("the user's margin") << "300" << "" << "50" << "10" << "GB/T 1096 键 8×7×40"
                                       << QStringList{"8", "3.5", "32"} << "178.571";
}

void StandardPartsTest::acceptedKeyFillsThePageAndIsChecked()
{
    QFETCH(QString, torque);
    QFETCH(QString, ends);
    QFETCH(QString, hub);
    QFETCH(QString, margin);
    QFETCH(QString, designation);
    QFETCH(QStringList, fields);
    QFETCH(QString, crush);
    FormDriver d;
    d.clickTab(1);
    d.enter(KeyField("Torque"), torque);
    Shown shown;
    const auto watch = WhenDialogOpens(shown, "StandardKeyAccept", ends, hub, margin);
    d.click("StandardKey");
    QVERIFY(watch->acted());
    QCOMPARE(shown.Designation, designation);
    QVERIFY(shown.AcceptEnabled);
    QVERIFY(shown.Reasoning.contains(QStringLiteral("GB/T 1095-2003")));
    QVERIFY(shown.Reasoning.contains(QStringLiteral("GB/T 1096-2003")));
    QCOMPARE((QStringList{d.text(KeyField("KeyWidth")), d.text(KeyField("WorkingHeight")), d.text(KeyField("WorkingLength"))}), fields);
    QTRY_COMPARE(d.text(KeyField("CrushStress")), crush);
    QCOMPARE(d.label("Label39")->text(), QStringLiteral("强度足够!"));
    QVERIFY(d.takeBoxes().isEmpty());
}

void StandardPartsTest::cancelChangesNothing()
{
    FormDriver d;
    d.clickTab(1);
    const QStringList before{d.text(KeyField("KeyWidth")), d.text(KeyField("WorkingHeight")), d.text(KeyField("WorkingLength")), d.text(KeyField("CrushStress"))};
    Shown shown;
    const auto watch = WhenDialogOpens(shown, "StandardKeyCancel");
    d.click("StandardKey");
    QVERIFY(watch->acted());
    QCOMPARE(shown.Designation, QStringLiteral("GB/T 1096 键 8×7×28"));
    QCOMPARE((QStringList{d.text(KeyField("KeyWidth")), d.text(KeyField("WorkingHeight")), d.text(KeyField("WorkingLength")), d.text(KeyField("CrushStress"))}), before);
}

namespace {

bool NamesPart(const kestrova::Sheet& sheet, const std::string& part)
{
    return std::any_of(sheet.Choices.begin(), sheet.Choices.end(),
                       [&](const kestrova::SheetChoice& c) { return c.Group == "标准件" && c.Chosen == part; });
}

}  // namespace

void StandardPartsTest::adoptedKeyIsNamedUntilAFilledFieldIsEdited_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stays");
    QTest::newRow("width, filled by 采用") << KeyField("KeyWidth") << "10" << false;
    QTest::newRow("working height, filled by 采用") << KeyField("WorkingHeight") << "4" << false;
    QTest::newRow("working length, filled by 采用") << KeyField("WorkingLength") << "30" << false;
    QTest::newRow("torque, the user's own") << KeyField("Torque") << "150" << true;
}

void StandardPartsTest::adoptedKeyIsNamedUntilAFilledFieldIsEdited()
{
    QFETCH(QString, edited);
    QFETCH(QString, text);
    QFETCH(bool, stays);
    FormDriver d;
    d.clickTab(1);
    const auto* page = d.form().findChild<kestrova::KeyPage*>();
    const auto* adopted = page->findChild<QLabel*>(QStringLiteral("AdoptedPart"));
    QVERIFY(adopted->isHidden());
    Shown shown;
    const auto watch = WhenDialogOpens(shown, "StandardKeyAccept", {}, QStringLiteral("50"));
    d.click("StandardKey");
    QVERIFY(watch->acted());
    QCOMPARE(shown.Designation, QStringLiteral("GB/T 1096 键 8×7×45"));
    QTRY_COMPARE(d.text(KeyField("WorkingLength")), QStringLiteral("37"));
    QCOMPARE(adopted->text(), QStringLiteral("已采用：GB/T 1096 键 8×7×45"));
    QVERIFY(!adopted->isHidden());
    const std::string part = "GB/T 1096-2003 键 8×7×45";
    QVERIFY(NamesPart(*page->sheet(), part));

    d.enter(qPrintable(edited), text);
    d.click("Command1");
    QCOMPARE(adopted->isHidden(), !stays);
    QCOMPARE(NamesPart(*page->sheet(), part), stays);
    QVERIFY(d.takeBoxes().isEmpty());
}

void StandardPartsTest::noProposalCannotBeAccepted_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("torque");
    QTest::addColumn<QString>("hub");
    QTest::addColumn<QString>("margin");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no verified lengths above 150 mm") << QStringList{} << "160" << "202" << "" << ""
                                                      << "没有经核对的标准长度范围";
    QTest::newRow("above the table") << QStringList{} << "240" << "202" << "" << "" << "大于 GB/T 1095 表的最大轴径 230 mm";
    QTest::newRow("no length carries") << QStringList{} << "30" << "900" << "" << "" << "也不能传递扭矩";
    // The key the hub allows fails: the offers instead of a longer key.
    QTest::newRow("the hub's key fails") << QStringList{} << "30" << "300" << "44" << ""
                                         << "加长轮毂至 45 mm（一个键 L = 40 mm 强度足够）；两个键相隔 180°";
    QTest::newRow("margin not a number") << QStringList{} << "30" << "300" << "50" << "x"
                                         << "键长比轮毂短的余量不是数字。";
    QTest::newRow("negative margin") << QStringList{} << "30" << "300" << "50" << "-1" << "不能是负数";
    QTest::newRow("Woodruff key") << QStringList{"Option19"} << "30" << "202" << "" << "" << "只有平键";
    QTest::newRow("taper key") << QStringList{"Option11"} << "30" << "202" << "" << "" << "只有平键";
}

void StandardPartsTest::noProposalCannotBeAccepted()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, diameter);
    QFETCH(QString, torque);
    QFETCH(QString, hub);
    QFETCH(QString, margin);
    QFETCH(QString, reason);
    FormDriver d;
    d.clickTab(1);
    d.prepare(clicks, {KeyField("ShaftDiameter"), KeyField("Torque")}, {diameter, torque});
    const QString before = d.text(KeyField("WorkingLength"));
    Shown shown;
    const auto watch = WhenDialogOpens(shown, "StandardKeyAccept", {}, hub, margin);
    d.click("StandardKey");
    QVERIFY(watch->acted());
    QVERIFY(!shown.AcceptEnabled);
    QCOMPARE(shown.FlatOptionsEnabled, clicks.isEmpty());
    QCOMPARE(shown.Designation, QStringLiteral("无可选用的标准键"));
    QVERIFY2(shown.Reasoning.contains(reason), qPrintable(shown.Reasoning));
    QCOMPARE(d.text(KeyField("WorkingLength")), before);
}

void StandardPartsTest::standardSplineFillsThePage_data()
{
    QTest::addColumn<QString>("torque");    // Text1 before; empty: the page's 446.3
    QTest::addColumn<QString>("form");      // the dialog's form option
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<bool>("medium");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QStringList>("fields");  // Text2 and Text5, Text6 or Text3 afterwards; empty: not accepted
    QTest::addColumn<QString>("crush");       // Text17 afterwards
    // At the page's 446.3 N.m the light 6×23 and 6×26 are too weak, 6×28 passes.
    QTest::newRow("light, the page's torque walks to the third size")
        << "" << "StandardSplineRectangular" << "23" << false << "花键 6×28×32×7 GB/T 1144-2001"
        << QStringList{"6", "32", "28"} << "137.747";
    QTest::newRow("light, on a row") << "100" << "StandardSplineRectangular" << "23" << false
                                     << "花键 6×23×26×6 GB/T 1144-2001" << QStringList{"6", "26", "23"} << "54.971";
    QTest::newRow("medium, between rows") << "" << "StandardSplineRectangular" << "40" << true
                                          << "花键 8×42×48×8 GB/T 1144-2001" << QStringList{"8", "48", "42"}
                                          << "42.384";
    QTest::newRow("above the light series") << "" << "StandardSplineRectangular" << "113" << false
                                            << "轴径 d = 113 mm 大于 GB/T 1144 轻系列的最大小径 112 mm。"
                                            << QStringList{} << "";
    QTest::newRow("involute at the page's start") << "" << "StandardSplineInvolute" << "20" << false
                                                  << "渐开线花键 m = 1.5，z = 14（GB/T 3478.1-2008 模数系列）"
                                                  << QStringList{"14", "1.5"} << "89.957";
    QTest::newRow("involute, no module carries")
        << "40000" << "StandardSplineInvolute" << "20" << false
        << "GB/T 3478.1-2008 模数系列中分度圆直径不小于轴径的模数都强度不够，最大的 m = 10，z = 14 也不能传递扭矩 "
           "T = 40000 N·m。"
        << QStringList{} << "";
}

void StandardPartsTest::standardSplineFillsThePage()
{
    QFETCH(QString, torque);
    QFETCH(QString, form);
    QFETCH(QString, diameter);
    QFETCH(bool, medium);
    QFETCH(QString, designation);
    QFETCH(QStringList, fields);
    QFETCH(QString, crush);
    FormDriver d;
    d.clickTab(0);
    if (!torque.isEmpty())
        d.enter(SplineField("Torque"), torque);
    const bool involute = form == QLatin1String("StandardSplineInvolute");
    const auto pageFields = [&] {
        return QStringList{d.text(SplineField("TeethCount")), d.text(involute ? SplineField("Module") : SplineField("MajorDiameter"))}
               + (involute ? QStringList{} : QStringList{d.text(SplineField("MinorDiameter"))});
    };
    const QStringList before = pageFields();
    QString shown;
    QString reasoning;
    ModalWatch watch("StandardSplineDialog", [&](QDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QRadioButton*>(form), Qt::LeftButton, {}, QPoint(8, 8));
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("StandardSplineDiameter"));
        field->selectAll();
        QTest::keyClicks(field, diameter);
        if (medium)
            QTest::mouseClick(dialog->findChild<QRadioButton*>(QStringLiteral("StandardSplineMedium")), Qt::LeftButton,
                              {}, QPoint(8, 8));
        shown = dialog->findChild<QLabel*>(QStringLiteral("StandardSplineDesignation"))->text();
        reasoning = dialog->findChild<QPlainTextEdit*>(QStringLiteral("StandardSplineReasoning"))->toPlainText();
        auto* accept = dialog->findChild<QPushButton*>(QStringLiteral("StandardSplineAccept"));
        QTest::mouseClick(accept->isEnabled() ? accept
                                              : dialog->findChild<QPushButton*>(QStringLiteral("StandardSplineCancel")),
                          Qt::LeftButton);
    });
    d.click("StandardSpline");
    QVERIFY(watch.acted());
    QCOMPARE(shown, designation);
    QVERIFY2(reasoning.contains(QStringLiteral("本程序的规则")), qPrintable(reasoning));
    const auto* page = d.form().findChild<kestrova::SplinePage*>();
    const auto* adopted = page->findChild<QLabel*>(QStringLiteral("AdoptedPart"));
    if (fields.isEmpty()) {
        QCOMPARE(pageFields(), before);
        QVERIFY(d.text(SplineField("CrushStress")).isEmpty());
        QVERIFY(adopted->isHidden());
        return;
    }
    QVERIFY(d.find<QRadioButton>(involute ? "Option1" : "Option2")->isChecked());
    QCOMPARE(pageFields(), fields);
    QTRY_COMPARE(d.text(SplineField("CrushStress")), crush);
    QCOMPARE(adopted->text(), QStringLiteral("已采用：") + designation);
    QVERIFY(NamesPart(*page->sheet(), designation.toStdString()));
    // The teeth count is one of the fields the adoption filled.
    d.enter(SplineField("TeethCount"), QStringLiteral("10"));
    d.click("Command1");
    QVERIFY(adopted->isHidden());
    QVERIFY(!NamesPart(*page->sheet(), designation.toStdString()));
    QVERIFY(d.takeBoxes().isEmpty());
}

void StandardPartsTest::standardDiameterIsCheckedAtOnce_data()
{
    QTest::addColumn<QString>("keyways");    // the option's object name
    QTest::addColumn<QString>("allowance");  // per cent
    QTest::addColumn<QString>("diameter");   // Text24 afterwards; empty: not accepted
    // The page's estimate: T = 446 N.m, [τ] = 45 MPa gives d = 36.731 mm.
    QTest::newRow("no keyway") << "StandardDiameterNoKeyway" << "" << "37.5";
    QTest::newRow("one keyway, 5 %") << "StandardDiameterOneKeyway" << "5" << "40";
    QTest::newRow("two keyways, no allowance typed") << "StandardDiameterTwoKeyways" << "" << "";
}

void StandardPartsTest::standardDiameterIsCheckedAtOnce()
{
    QFETCH(QString, keyways);
    QFETCH(QString, allowance);
    QFETCH(QString, diameter);
    FormDriver d;
    d.clickTab(2);
    d.click("Command1");
    QCOMPARE(d.text(ShaftField("OuterDiameter")), QStringLiteral("36.731"));
    bool acceptEnabled = false;
    ModalWatch watch("StandardDiameterDialog", [&](QDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QRadioButton*>(keyways), Qt::LeftButton, {}, QPoint(8, 8));
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("StandardDiameterAllowance"));
        if (!allowance.isEmpty()) {
            field->setFocus();
            QTest::keyClicks(field, allowance);
        }
        auto* accept = dialog->findChild<QPushButton*>(QStringLiteral("StandardDiameterAccept"));
        acceptEnabled = accept->isEnabled();
        QTest::mouseClick(acceptEnabled ? accept
                                        : dialog->findChild<QPushButton*>(QStringLiteral("StandardDiameterCancel")),
                          Qt::LeftButton);
    });
    d.click("StandardDiameter");
    QVERIFY(watch.acted());
    QCOMPARE(acceptEnabled, !diameter.isEmpty());
    if (diameter.isEmpty()) {
        QCOMPARE(d.text(ShaftField("OuterDiameter")), QStringLiteral("36.731"));
        QVERIFY(d.find<QRadioButton>("Option23")->isChecked());
        return;
    }
    QVERIFY(d.find<QRadioButton>("Option24")->isChecked());
    QCOMPARE(d.text(ShaftField("OuterDiameter")), diameter);
    QTRY_VERIFY(!d.text(ShaftField("WorkingStress")).isEmpty());
    const auto* page = d.form().findChild<kestrova::ShaftPage*>();
    const QString part = QStringLiteral("轴径 D = ") + diameter + QStringLiteral(" mm（GB/T 2822-2005 R40）");
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("AdoptedPart"))->text(), QStringLiteral("已采用：") + part);
    QVERIFY(NamesPart(*page->sheet(), part.toStdString()));
    QVERIFY(d.takeBoxes().isEmpty());
}

// The dialog estimates as the page does: by [τ], or by A0 typed or taken
// from the table; it says which, and the size it proposes is checked at the
// page's [τ].
void StandardPartsTest::standardDiameterFollowsThePagesEstimate_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("basis");
    QTest::addColumn<QString>("estimate");
    QTest::addColumn<QString>("diameter");  // Text24 afterwards
    QTest::newRow("by [τ]") << QStringList{} << "许用扭转应力 [τ] = 45 MPa" << "36.731" << "37.5";
    QTest::newRow("by A0 typed, from power") << QStringList{"OptionPower", "OptionA0"} << "系数 A0 = 118"
                                             << "33.175" << "33.5";
    QTest::newRow("by A0 from the table") << QStringList{"OptionPower", "OptionA0", "CheckShaftHandbook"}
                                          << "系数 A0 = 126（按材料查表：45）" << "35.424" << "35.5";
    QTest::newRow("by A0, torque typed") << QStringList{"OptionA0"} << "系数 A0 = 118" << "42.494" << "42.5";
}

void StandardPartsTest::standardDiameterFollowsThePagesEstimate()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, basis);
    QFETCH(QString, estimate);
    QFETCH(QString, diameter);
    FormDriver d;
    d.clickTab(2);
    d.prepare(clicks);
    QString shownBasis;
    QString shownEstimate;
    ModalWatch watch("StandardDiameterDialog", [&](QDialog* dialog) {
        shownBasis = dialog->findChild<QLabel*>(QStringLiteral("StandardDiameterBasis"))->text();
        shownEstimate = dialog->findChild<QLabel*>(QStringLiteral("StandardDiameterEstimate"))->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("StandardDiameterAccept")), Qt::LeftButton);
    });
    d.click("StandardDiameter");
    QVERIFY(watch.acted());
    QCOMPARE(shownBasis, basis);
    QCOMPARE(shownEstimate, estimate);
    QCOMPARE(d.text("Text24"), diameter);
    QTRY_VERIFY(!d.text("Text26").isEmpty());
    QVERIFY(d.takeBoxes().isEmpty());
}

// Enter in a proposal dialog presses 采用 wherever the focus is, as Enter in
// the window runs its check, also under desktop themes whose Enter would
// press a focused option instead; on a push button Enter presses that one.
void StandardPartsTest::enterAcceptsUnlessOnAnotherButton_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialogName");
    QTest::newRow("key") << 1 << "StandardKey" << "StandardKeyDialog";
    QTest::newRow("spline") << 0 << "StandardSpline" << "StandardSplineDialog";
    QTest::newRow("diameter") << 2 << "StandardDiameter" << "StandardDiameterDialog";
}

void StandardPartsTest::enterAcceptsUnlessOnAnotherButton()
{
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QString, dialogName);
    const QByteArray name = dialogName.toLatin1();
    FormDriver d;
    d.clickTab(tab);
    QStringList tried;
    for (int stop = 0;; ++stop) {
        QString focused;
        int result = -1;
        bool past = false;
        ModalWatch watch(name.constData(), [&](QDialog* dialog) {
            QList<QWidget*> stops;
            for (QWidget* widget : dialog->findChildren<QWidget*>())
                if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(dialog) && widget->isEnabled())
                    stops << widget;
            QObject::connect(dialog, &QDialog::finished, dialog, [&result](int r) { result = r; });
            if (stop >= stops.size()) {
                past = true;
                dialog->reject();
                return;
            }
            QWidget* widget = stops[stop];
            widget->setFocus(Qt::TabFocusReason);
            focused = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                     : widget->objectName();
            QTest::keyClick(widget, Qt::Key_Return);
            // A key the dialog let a control take leaves it open: closed here,
            // so that the check below, not a hung dialog, tells of it.
            if (!kestrova::testing::WaitUntilClosed(dialog))
                dialog->done(-1);
        });
        d.click(qPrintable(button));
        QVERIFY(watch.acted());
        if (past)
            break;
        tried << focused;
        const int expected = focused.endsWith(QLatin1String("Cancel")) ? QDialog::Rejected : QDialog::Accepted;
        QVERIFY2(result == expected, qPrintable(QStringLiteral("Enter on %1 ended the dialog with %2")
                                                    .arg(focused)
                                                    .arg(result)));
    }
    QVERIFY2(tried.size() >= 3, qPrintable(tried.join(QLatin1Char(' '))));
}

KESTROVA_WINDOW_TEST_MAIN(StandardPartsTest)
#include "tst_standardparts.moc"
