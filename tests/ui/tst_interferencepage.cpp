// The interference fit's page: a run shows the method's figures and the
// verdict of the chosen fit without the window changing its size, the assembly switches the data it reads and
// its last result, a refused geometry warns at its field, and the page
// saves and opens as an interference row.
#include "formdriver.h"
#include "programstart.h"

#include "ui/pagefiles.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using kestrova::testing::FormDriver;
using kestrova::testing::SeenBox;

namespace {

constexpr int InterferencePage = 3;

}  // namespace

class InterferencePageTest : public QObject {
    Q_OBJECT
private slots:
    void aRunShowsTheFiguresAndTheVerdict();
    void theAssemblyChoosesItsData();
    void aRefusedGeometryWarnsAtItsField_data();
    void aRefusedGeometryWarnsAtItsField();
    void thePageSavesAndOpens();
};

void InterferencePageTest::aRunShowsTheFiguresAndTheVerdict()
{
    FormDriver d;
    d.clickTab(InterferencePage);
    QCOMPARE(d.focusName(), QStringLiteral("IfTorque"));
    const QSize before = d.form().size();
    d.press(Qt::Key_Return);
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.text("IfLeastPressure"), QStringLiteral("17.684"));
    QCOMPARE(d.text("IfLeastInterference"), QStringLiteral("18.908"));
    QCOMPARE(d.text("IfGreatestInterference"), QStringLiteral("96.599"));
    QCOMPARE(d.text("IfFitLimits"), QStringLiteral("18 / 59"));
    QCOMPARE(d.text("IfAssemblyResult"), QStringLiteral("105095.695"));
    QCOMPARE(d.text("IfSuitableFits"), QStringLiteral("H7/u6 H7/t6 H8/u7"));
    QCOMPARE(d.label("IfVerdict")->text(), QStringLiteral("所选配合不满足要求!"));
    // The verdict's words fit the room the page had before: the window keeps
    // its size once the layouts have taken the new texts.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(d.form().size(), before);
    d.click("OptionIfH7u6");
    d.press(Qt::Key_Return);
    QCOMPARE(d.label("IfVerdict")->text(), QStringLiteral("所选配合满足要求!"));
    QVERIFY(d.find<QWidget>("InterferenceSheet")->isEnabled());
    QCOMPARE(d.EndCalls, 0);
}

void InterferencePageTest::theAssemblyChoosesItsData()
{
    FormDriver d;
    d.clickTab(InterferencePage);
    QVERIFY(d.field("IfHubRoughness")->isEnabled());
    QVERIFY(!d.field("IfHubExpansion")->isEnabled());
    d.click("OptionIfShrink");
    QVERIFY(!d.field("IfHubRoughness")->isEnabled());
    QVERIFY(d.field("IfHubExpansion")->isEnabled());
    QVERIFY(d.field("IfRoomTemperature")->isEnabled());
    d.press(Qt::Key_Return);
    // (0.059 + 0.05) / (11e-6 × 50) + 20, and no allowance for roughness.
    QCOMPARE(d.text("IfAssemblyResult"), QStringLiteral("218.182"));
    QCOMPARE(d.text("IfLeastInterference"), QStringLiteral("11.228"));
    QCOMPARE(d.label("IfVerdict")->text(), QStringLiteral("所选配合满足要求!"));
}

void InterferencePageTest::aRefusedGeometryWarnsAtItsField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("hub not round the fit") << "IfHubDiameter" << "50" << "轮毂外径必须大于结合直径!";
    QTest::newRow("bore not inside") << "IfBore" << "60" << "空心轴内径必须小于结合直径!";
    QTest::newRow("beyond the tables") << "IfDiameter" << "600" << "结合直径须大于 3 mm、不大于 500 mm（公差表的范围）!";
}

void InterferencePageTest::aRefusedGeometryWarnsAtItsField()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    FormDriver d;
    d.clickTab(InterferencePage);
    if (field == QStringLiteral("IfDiameter"))
        d.enter("IfHubDiameter", QStringLiteral("800"));
    d.enter(field.toLatin1().constData(), text);
    d.press(Qt::Key_Return);
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, message);
    QCOMPARE(d.focusName(), field);
    QVERIFY(d.text("IfLeastPressure").isEmpty());
}

void InterferencePageTest::thePageSavesAndOpens()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath(QStringLiteral("fit.csv"));
    {
        FormDriver d;
        d.form().files().setChooseFile([fileName](QWidget*, bool, const QString&) { return fileName; });
        d.clickTab(InterferencePage);
        d.click("OptionIfShrink");
        d.click("OptionIfH8u7");
        d.enter("IfTorque", QStringLiteral("750.5"));
        d.click("SaveFile");
        QVERIFY(d.takeBoxes().isEmpty());
    }
    FormDriver d;
    d.form().files().setChooseFile([fileName](QWidget*, bool, const QString&) { return fileName; });
    d.click("OpenFile");
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.page(), InterferencePage);
    QVERIFY(d.find<QAbstractButton>("OptionIfShrink")->isChecked());
    QVERIFY(d.find<QAbstractButton>("OptionIfH8u7")->isChecked());
    QCOMPARE(d.text("IfTorque"), QStringLiteral("750.5"));
}

KESTROVA_WINDOW_TEST_MAIN(InterferencePageTest)
#include "tst_interferencepage.moc"
