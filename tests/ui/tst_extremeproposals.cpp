// The standard part dialogs under numbers at and beyond the ends of single
// precision, typed key by key into every field of every dialog and into the
// page fields the dialogs read: each keystroke proposes anew, and whatever
// the number, the program goes on, the dialog gives its reason and takes
// another number, or the page says why it opens none.
#include "formdriver.h"
#include "programstart.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using kestrova::testing::FormDriver;
using kestrova::testing::KeyField;
using kestrova::testing::ModalWatch;
using kestrova::testing::ShaftField;
using kestrova::testing::SplineField;

namespace {

// One dialog, by the names of its controls.
struct Dialog {
    int Tab;
    const char* Button;  // on the page, with the access key S
    const char* Name;
    const char* Reason;  // the label that names the proposal or why there is none
    const char* Reasoning;
    const char* Accept;
    const char* Cancel;
};

const Dialog KeyDialog{1, "StandardKey", "StandardKeyDialog", "StandardKeyDesignation", "StandardKeyReasoning",
                       "StandardKeyAccept", "StandardKeyCancel"};
const Dialog SplineDialog{0, "StandardSpline", "StandardSplineDialog", "StandardSplineDesignation",
                          "StandardSplineReasoning", "StandardSplineAccept", "StandardSplineCancel"};
const Dialog DiameterDialog{2, "StandardDiameter", "StandardDiameterDialog", "StandardDiameterResult",
                            "StandardDiameterReasoning", "StandardDiameterAccept", "StandardDiameterCancel"};

// A field a number goes into: one of a dialog's own, after the options
// clicked in the dialog first, with the text that gives a proposal again;
// or one of the page's.
struct Field {
    const Dialog* Of;
    bool InDialog;
    const char* Name;
    QStringList DialogClicks;
    QString Recovery;
};

const QList<Field>& Fields()
{
    static const QList<Field> fields{
        {&KeyDialog, true, "StandardKeyHub", {}, QString()},
        {&KeyDialog, true, "StandardKeyHub", {"StandardKeyC"}, QStringLiteral("40")},
        {&SplineDialog, true, "StandardSplineDiameter", {"StandardSplineRectangular"}, QStringLiteral("23")},
        {&SplineDialog, true, "StandardSplineDiameter", {"StandardSplineInvolute"}, QStringLiteral("20")},
        {&SplineDialog, true, "StandardSplineTeeth", {"StandardSplineInvolute"}, QStringLiteral("14")},
        {&DiameterDialog, true, "StandardDiameterAllowance", {"StandardDiameterOneKeyway"}, QStringLiteral("5")},
        {&KeyDialog, false, KeyField("Torque"), {}, {}},
        {&KeyDialog, false, KeyField("ShaftDiameter"), {}, {}},
        {&SplineDialog, false, SplineField("Torque"), {}, {}},
        {&SplineDialog, false, SplineField("TeethCount"), {}, {}},
        {&SplineDialog, false, SplineField("WorkingLength"), {}, {}},
        {&SplineDialog, false, SplineField("LoadFactor"), {}, {}},
        {&DiameterDialog, false, ShaftField("Torque"), {}, {}},
        {&DiameterDialog, false, ShaftField("BendingMoment"), {}, {}},
        {&DiameterDialog, false, ShaftField("AllowTorsion"), {}, {}},
    };
    return fields;
}

// What the dialog showed once the number was in, and whether it proposed
// again for the recovery text.
struct Seen {
    bool Open = false;
    QString Reason;
    QString Reasoning;
    bool Recovered = false;
};

void TypeOver(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

}  // namespace

class ExtremeProposalsTest : public QObject {
    Q_OBJECT
private slots:
    void everyNumberEndsInAReason_data();
    void everyNumberEndsInAReason();
};

void ExtremeProposalsTest::everyNumberEndsInAReason_data()
{
    QTest::addColumn<int>("field");  // in Fields()
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");  // a part of it; empty: any
    const QStringList values{"1e999", "1e99", "3e38", "1e39", "1e-45", "1e-39", "0", "-1"};
    // Beyond single precision wherever it is typed; the key's check
    // overflows on a torque just inside it.
    const QStringList overflowing{"1e999", "1e99", "1e39"};
    for (int i = 0; i < Fields().size(); ++i) {
        const Field& f = Fields()[i];
        for (const QString& value : values) {
            const bool overflows = overflowing.contains(value)
                                   || (value == QLatin1String("3e38") && qstrcmp(f.Name, KeyField("Torque")) == 0);
            const QString clicks =
                f.DialogClicks.isEmpty() ? QString() : QLatin1Char('/') + f.DialogClicks.join(QLatin1Char('/'));
            const QString row = QStringLiteral("%1 %2%3 %4")
                                    .arg(QString::fromLatin1(f.Of->Name), QString::fromLatin1(f.Name), clicks, value);
            QTest::newRow(qPrintable(row)) << i << value << (overflows ? QStringLiteral("溢出") : QString());
        }
    }
}

void ExtremeProposalsTest::everyNumberEndsInAReason()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    const Field& f = Fields()[field];
    const Dialog& dialog = *f.Of;
    FormDriver d;
    d.clickTab(dialog.Tab);
    if (!f.InDialog)
        d.typeInto(f.Name, value);
    Seen seen;
    ModalWatch watch(dialog.Name, [&](QDialog* open) {
        for (const QString& name : f.DialogClicks)
            QTest::mouseClick(open->findChild<QAbstractButton*>(name), Qt::LeftButton, {}, QPoint(8, 8));
        auto* edit = open->findChild<QLineEdit*>(QString::fromLatin1(f.Name));
        if (f.InDialog)
            TypeOver(edit, value);
        seen.Open = open->isVisible();
        seen.Reason = open->findChild<QLabel*>(QString::fromLatin1(dialog.Reason))->text();
        seen.Reasoning = open->findChild<QPlainTextEdit*>(QString::fromLatin1(dialog.Reasoning))->toPlainText();
        if (f.InDialog) {
            TypeOver(edit, f.Recovery);
            seen.Recovered = open->findChild<QPushButton*>(QString::fromLatin1(dialog.Accept))->isEnabled();
        }
        QTest::mouseClick(open->findChild<QPushButton*>(QString::fromLatin1(dialog.Cancel)), Qt::LeftButton);
    });
    QVERIFY(d.pressAccessKey(Qt::Key_S, dialog.Button));
    const QVector<kestrova::testing::SeenBox> boxes = d.takeBoxes();
    QCOMPARE(d.EndCalls, 0);
    if (!watch.acted()) {
        // Only a page number can keep the dialog shut, and the page says why.
        QVERIFY(!f.InDialog);
        QVERIFY(!boxes.isEmpty());
        QVERIFY2(boxes.last().Text.contains(reason), qPrintable(boxes.last().Text));
        return;
    }
    QVERIFY(seen.Open);
    QVERIFY(!seen.Reason.isEmpty());
    QVERIFY(!seen.Reasoning.isEmpty());
    QVERIFY2(seen.Reason.contains(reason), qPrintable(seen.Reason));
    QVERIFY2(seen.Reasoning.contains(reason), qPrintable(seen.Reasoning));
    if (f.InDialog)
        QVERIFY(seen.Recovered);
}

KESTROVA_WINDOW_TEST_MAIN(ExtremeProposalsTest)
#include "tst_extremeproposals.moc"
