// What each page's options enable, store and leave alone, and what a check
// on each page writes, warns about, and keeps.
#include "formdriver.h"
#include "programstart.h"

#include "calculations/list.h"
#include "calculations/key/key.h"
#include "ui/sstab.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>

using kestrova::testing::FormDriver;
using kestrova::testing::KeyField;
using kestrova::testing::SeenBox;
using kestrova::testing::ShaftField;
using kestrova::testing::SplineField;

namespace {

const QString Sufficient = QStringLiteral("强度足够!");
const QString Insufficient = QStringLiteral("强度不够!");

// Blue or red, or a darker or lighter shade of it where the pure colour would
// not read on the palette: red and green alike for blue, green and blue for red.
bool IsBlue(const QColor& colour)
{
    return colour.red() == colour.green() && colour.blue() > colour.red();
}
bool IsRed(const QColor& colour)
{
    return colour.green() == colour.blue() && colour.red() > colour.green();
}

void CompareVerdict(FormDriver& d, const char* label, const QString& caption)
{
    QCOMPARE(d.label(label)->text(), caption);
    const QColor colour = d.labelColour(label);
    QVERIFY2(caption == Sufficient ? IsBlue(colour) : IsRed(colour), qPrintable(colour.name()));
}

QStringList EnabledOf(FormDriver& d, const QStringList& names)
{
    QStringList enabled;
    for (const QString& name : names)
        if (d.find(name.toLatin1())->isEnabled())
            enabled << name;
    return enabled;
}

}  // namespace

class PagesTest : public QObject {
    Q_OBJECT
private slots:
    void describedControlsAreOnTheirPages_data();
    void describedControlsAreOnTheirPages();
    void eachOptionGroupIsExclusive_data();
    void eachOptionGroupIsExclusive();
    void splineFormSwitchesItsFields();
    void splineUserAllowableDisablesTheSelections();
    void splineRuns_data();
    void splineRuns();
    void splineGeometryWarnings_data();
    void splineGeometryWarnings();
    void optionsNeverChangeResults();

    void keyFormEnablesItsFields_data();
    void keyFormEnablesItsFields();
    void keyUserAllowables();
    void keyRuns_data();
    void keyRuns();
    void tangentialFaceNotWiderThanChamfer();
    void keyHandbookChoice();
    void splineHandbookLineMissing();

    void shaftJobAndSectionStates();
    void shaftEstimates_data();
    void shaftEstimates();
    void shaftChecksTheEstimatedDiameter();
    void shaftFromPowerAndSpeed_data();
    void shaftTypedAlpha_data();
    void shaftTypedAlpha();
    void shaftFromPowerAndSpeed();
    void shaftHollowGeometryWarning();
    void shaftA0FromTheTable();

    void resultsShowTheirBeginning_data();
    void resultsShowTheirBeginning();
};

void PagesTest::eachOptionGroupIsExclusive_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("group");
    QTest::newRow("spline form") << 0 << QStringList{"Option1", "Option2"};
    QTest::newRow("spline connection") << 0 << QStringList{"Option4", "Option3", "Option5"};
    QTest::newRow("heat treatment") << 0 << QStringList{"Option10", "Option9"};
    QTest::newRow("conditions of use") << 0 << QStringList{"Option7", "Option8", "Option6"};
    QTest::newRow("key form") << 1 << QStringList{"Option20", "Option19", "Option11", "Option12"};
    QTest::newRow("key connection") << 1 << QStringList{"Option17", "Option16"};
    QTest::newRow("nature of load") << 1 << QStringList{"Option14", "Option13", "Option15"};
    QTest::newRow("shaft job") << 2 << QStringList{"Option23", "Option24"};
    QTest::newRow("stress variation") << 2 << QStringList{"Option21", "Option22", "Option18"};
    QTest::newRow("section") << 2 << QStringList{"Option24", "Option25", "Option26"};
    QTest::newRow("strength basis") << 2 << QStringList{"Option27", "Option28"};
}

void PagesTest::describedControlsAreOnTheirPages_data()
{
    QTest::addColumn<int>("page");
    for (const kestrova::CalculationDescription* calculation : kestrova::Calculations)
        QTest::newRow(calculation->Name) << calculation->Page;
}

// Each page is built from its description: every field with its start
// text, every option and check box with its caption, and every control an
// option's steps switch lives on the page (a missing one would end the
// program the first time the option is chosen).
void PagesTest::describedControlsAreOnTheirPages()
{
    QFETCH(int, page);
    const kestrova::CalculationDescription& calculation = *kestrova::Calculations[static_cast<std::size_t>(page)];
    FormDriver d;
    const QWidget* widget = d.find<kestrova::SSTab>("SSTab1")->widget(page);
    const auto onPage = [widget](std::string_view name) {
        return widget->findChild<QWidget*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    };
    QList<kestrova::ControlSteps> stepsOf{calculation.Start};
    for (const kestrova::FieldDescription& field : calculation.Fields) {
        auto* edit = qobject_cast<QLineEdit*>(onPage(field.Name));
        QVERIFY2(edit, field.Name);
        QCOMPARE(edit->text(), QString::fromLatin1(field.InitialText));
    }
    for (const kestrova::ChoiceDescription& choice : calculation.Choices) {
        if (choice.Control)
            QVERIFY2(onPage(choice.Control), choice.Control);
        for (std::size_t i = 0; i < choice.Options.size(); ++i) {
            const char* name = choice.Options[i].Name ? choice.Options[i].Name : choice.Control;
            const char* caption = choice.Options[i].Name ? choice.Options[i].Caption : choice.Caption;
            auto* button = qobject_cast<QAbstractButton*>(onPage(name));
            QVERIFY2(button, name);
            QCOMPARE(button->text(), QString::fromUtf8(caption));
            if (choice.Kind != kestrova::ChoiceKind::Flag)
                QCOMPARE(button->isChecked(), i == choice.Default);
            stepsOf << choice.Options[i].Steps;
        }
    }
    for (const kestrova::ControlSteps steps : stepsOf)
        kestrova::ForEachStep(steps, [&](const kestrova::ControlStep& step) {
            QVERIFY2(onPage(step.Control), std::string(step.Control).c_str());
        });
}

void PagesTest::eachOptionGroupIsExclusive()
{
    QFETCH(int, page);
    QFETCH(QStringList, group);
    FormDriver d;
    d.clickTab(page);
    if (group.first() == "Option24") {  // the section options need the check job
        d.click("Option24");
        group.removeFirst();
    }
    for (const QString& chosen : group) {
        d.click(chosen.toLatin1());
        for (const QString& option : group)
            QCOMPARE(d.find<QAbstractButton>(option.toLatin1())->isChecked(), option == chosen);
    }
}

void PagesTest::splineFormSwitchesItsFields()
{
    FormDriver d;
    d.clickTab(0);
    const QStringList fields{SplineField("Torque"), SplineField("TeethCount"), SplineField("Module"), SplineField("WorkingLength"), SplineField("MajorDiameter"), SplineField("MinorDiameter"), SplineField("Chamfer"), SplineField("LoadFactor"), SplineField("UserAllowCrush")};
    QCOMPARE(EnabledOf(d, fields), (QStringList{SplineField("Torque"), SplineField("TeethCount"), SplineField("Module"), SplineField("WorkingLength"), SplineField("LoadFactor")}));
    d.click("Option2");
    QCOMPARE(EnabledOf(d, fields), (QStringList{SplineField("Torque"), SplineField("TeethCount"), SplineField("WorkingLength"), SplineField("MajorDiameter"), SplineField("MinorDiameter"), SplineField("Chamfer"), SplineField("LoadFactor")}));
    d.click("Option1");
    QCOMPARE(EnabledOf(d, fields), (QStringList{SplineField("Torque"), SplineField("TeethCount"), SplineField("Module"), SplineField("WorkingLength"), SplineField("LoadFactor")}));
    QCOMPARE(d.text(SplineField("MajorDiameter")), QStringLiteral("22.5"));
    QCOMPARE(d.text(SplineField("Module")), QStringLiteral("1.5"));
}

void PagesTest::splineUserAllowableDisablesTheSelections()
{
    FormDriver d;
    d.clickTab(0);
    d.click("Option6");  // good conditions of use
    d.click("Check1");
    QVERIFY(d.field(SplineField("UserAllowCrush"))->isEnabled());
    for (const char* group : {"Frame3", "Frame4", "Frame5"})
        QVERIFY2(!d.find(group)->isEnabled(), group);
    QVERIFY(d.find("Frame2")->isEnabled());
    d.click("Check1");
    QVERIFY(!d.field(SplineField("UserAllowCrush"))->isEnabled());
    for (const char* group : {"Frame3", "Frame4", "Frame5"})
        QVERIFY2(d.find(group)->isEnabled(), group);
    QVERIFY(d.find<QAbstractButton>("Option6")->isChecked());
    QCOMPARE(d.form().state().SplineUseIndex, 3);
}

void PagesTest::splineRuns_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("stress");
    QTest::addColumn<QString>("allowable");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("rectangular") << QStringList{"Option2"} << QStringList{} << QStringList{} << "156.880" << "140"
                                 << Insufficient;
    QTest::newRow("rectangular, no chamfer") << QStringList{"Option2"} << QStringList{SplineField("Chamfer")} << QStringList{"0"}
                                             << "106.679" << "140" << Sufficient;
    QTest::newRow("good, not heat-treated") << QStringList{"Option6", "Option10"} << QStringList{} << QStringList{}
                                            << "89.957" << "120" << Sufficient;
    QTest::newRow("sliding without load, medium, not heat-treated")
        << QStringList{"Option3", "Option10"} << QStringList{} << QStringList{} << "89.957" << "30" << Insufficient;
    QTest::newRow("sliding under load, torque 0") << QStringList{"Option5", "Option10"} << QStringList{SplineField("Torque")}
                                                  << QStringList{"0"} << "0.000" << "0" << Sufficient;
    QTest::newRow("user allowable kept as typed")
        << QStringList{"Check1", "Option2"} << QStringList{SplineField("UserAllowCrush")} << QStringList{"160.5"} << "156.880" << "160.5"
        << Sufficient;
    // [σp] from the handbook's line: its lower end unless a value within it is typed.
    QTest::newRow("handbook, static, medium, heat-treated") << QStringList{"CheckSplineHandbook"} << QStringList{}
                                                            << QStringList{} << "89.957" << "100" << Sufficient;
    QTest::newRow("handbook, then rectangular, good, not heat-treated")
        << QStringList{"CheckSplineHandbook", "Option2", "Option6", "Option10"} << QStringList{} << QStringList{}
        << "156.880" << "80" << Insufficient;
    QTest::newRow("handbook, a value within the line")
        << QStringList{"CheckSplineHandbook", "Option2"} << QStringList{"SplineHandbookAllow"} << QStringList{"140"}
        << "156.880" << "140" << Insufficient;
}

void PagesTest::splineRuns()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QString, stress);
    QFETCH(QString, allowable);
    QFETCH(QString, verdict);

    FormDriver d;
    d.clickTab(0);
    d.prepare(clicks, fields, texts);
    d.click("Command1");
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.text(SplineField("CrushStress")), stress);
    QCOMPARE(d.text(SplineField("UserAllowCrush")), allowable);
    CompareVerdict(d, "Label38", verdict);
}

void PagesTest::splineGeometryWarnings_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    QTest::newRow("major equal to minor") << SplineField("MajorDiameter") << "20" << "大径不能小于或等于小径!" << SplineField("MajorDiameter");
    QTest::newRow("major below minor") << SplineField("MinorDiameter") << "30" << "大径不能小于或等于小径!" << SplineField("MajorDiameter");
    QTest::newRow("chamfer leaves no height") << SplineField("Chamfer") << "0.625" << "倒角过大!" << SplineField("Chamfer");
}

void PagesTest::splineGeometryWarnings()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    FormDriver d;
    d.clickTab(0);
    d.click("Command1");  // an involute result to keep
    d.click("Option2");
    d.enter(field.toLatin1(), text);
    d.click("Command1");
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, message);
    QCOMPARE(boxes[0].Icon, QMessageBox::Warning);
    QCOMPARE(d.focusName(), focus);
    QCOMPARE(d.text(SplineField("CrushStress")), QStringLiteral("89.957"));
    QCOMPARE(d.text(SplineField("UserAllowCrush")), QStringLiteral("140"));
    CompareVerdict(d, "Label38", Sufficient);
}

void PagesTest::optionsNeverChangeResults()
{
    FormDriver d;
    d.clickTab(0);
    d.click("Option2");
    d.click("Command1");
    for (const char* option : {"Option1", "Option5", "Option7", "Option10", "Check1", "Check1"})
        d.click(option);
    QCOMPARE(d.text(SplineField("CrushStress")), QStringLiteral("156.880"));
    QCOMPARE(d.text(SplineField("UserAllowCrush")), QStringLiteral("140"));
    CompareVerdict(d, "Label38", Insufficient);
    const auto& state = d.form().state();
    QCOMPARE(state.SplineConnIndex, 12);
    QCOMPARE(state.SplineUseIndex, 1);
    QCOMPARE(state.SplineHeatIndex, 1);
}

void PagesTest::keyFormEnablesItsFields_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("enabled");
    const QStringList flat{KeyField("WorkingHeight"), KeyField("KeyWidth"), KeyField("UserAllowShear"), KeyField("ShearStress")};
    QTest::newRow("woodruff") << "Option19" << flat;
    QTest::newRow("taper") << "Option11" << QStringList{KeyField("KeyWidth")};
    QTest::newRow("tangential") << "Option12" << QStringList{KeyField("FaceWidth"), KeyField("Chamfer")};
    QTest::newRow("flat after tangential") << "Option12,Option20" << flat;
}

void PagesTest::keyFormEnablesItsFields()
{
    QFETCH(QString, option);
    QFETCH(QStringList, enabled);
    FormDriver d;
    d.clickTab(1);
    QCOMPARE(EnabledOf(d, {KeyField("WorkingHeight"), KeyField("KeyWidth"), KeyField("FaceWidth"), KeyField("Chamfer"), KeyField("UserAllowShear"), KeyField("ShearStress"), KeyField("UserAllowCrush")}),
             (QStringList{KeyField("WorkingHeight"), KeyField("KeyWidth"), KeyField("ShearStress")}));
    d.prepare(option.split(QLatin1Char(',')));
    QCOMPARE(EnabledOf(d, {KeyField("WorkingHeight"), KeyField("KeyWidth"), KeyField("FaceWidth"), KeyField("Chamfer"), KeyField("UserAllowShear"), KeyField("ShearStress")}), enabled);
    QCOMPARE(EnabledOf(d, {KeyField("Torque"), KeyField("ShaftDiameter"), KeyField("WorkingLength")}).size(), 3);
}

void PagesTest::keyUserAllowables()
{
    FormDriver d;
    d.clickTab(1);
    d.click("Option12");
    d.click("Check2");
    QCOMPARE(EnabledOf(d, {KeyField("UserAllowCrush"), KeyField("UserAllowShear"), "Frame10", "Frame11"}), (QStringList{KeyField("UserAllowCrush"), KeyField("UserAllowShear")}));
    d.click("Option20");
    d.click("Check2");
    QCOMPARE(EnabledOf(d, {KeyField("UserAllowCrush"), KeyField("UserAllowShear"), "Frame10", "Frame11"}), (QStringList{"Frame10", "Frame11"}));

    d.click("Option16");
    d.click("Option15");
    d.click("Check2");
    d.enter(KeyField("UserAllowCrush"), "400");
    d.enter(KeyField("UserAllowShear"), "150");
    d.click("Command1");
    QCOMPARE(d.text(KeyField("UserAllowCrush")), QStringLiteral("400"));
    QCOMPARE(d.text(KeyField("UserAllowShear")), QStringLiteral("150"));
    CompareVerdict(d, "Label39", Sufficient);
    QCOMPARE(d.form().state().KeyConnIndex, 3);
    QCOMPARE(d.form().state().KeyLoadIndex, 3);
}

void PagesTest::keyRuns_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("shown");  // Text18, Text20, Text8, Text19
    QTest::addColumn<QString>("verdict");

    QTest::newRow("taper") << QStringList{"Option11"} << QStringList{} << QStringList{}
                           << QStringList{"585.507", "0", "200", "100"} << Insufficient;
    QTest::newRow("tangential") << QStringList{"Option12"} << QStringList{} << QStringList{}
                                << QStringList{"27.795", "0", "200", "100"} << Sufficient;
    QTest::newRow("stresses equal to the allowables") << QStringList{} << QStringList{KeyField("Torque")} << QStringList{"225"}
                                                      << QStringList{"200.000", "100.000", "200", "100"} << Sufficient;
    QTest::newRow("torque 226") << QStringList{} << QStringList{KeyField("Torque")} << QStringList{"226"}
                                << QStringList{"200.889", "100.444", "200", "100"} << Insufficient;
    QTest::newRow("torque 0") << QStringList{} << QStringList{KeyField("Torque")} << QStringList{"0"}
                              << QStringList{"0.000", "0.000", "200", "100"} << Sufficient;
    QTest::newRow("sliding, shock") << QStringList{"Option16", "Option15"} << QStringList{} << QStringList{}
                                    << QStringList{"179.556", "89.778", "30", "60"} << Insufficient;
    // [σp] by the hub's material: the lower end of the line unless another
    // value within it is typed; [τ] stays the built-in one.
    QTest::newRow("handbook, steel, light shock") << QStringList{"CheckHandbook"} << QStringList{} << QStringList{}
                                                  << QStringList{"179.556", "89.778", "100", "100"} << Insufficient;
    QTest::newRow("handbook, a value within the line")
        << QStringList{"CheckHandbook"} << QStringList{"HandbookAllow"} << QStringList{"110"}
        << QStringList{"179.556", "89.778", "110", "100"} << Insufficient;
    QTest::newRow("handbook, then sliding, shock") << QStringList{"CheckHandbook", "Option16", "Option15"}
                                                   << QStringList{} << QStringList{}
                                                   << QStringList{"179.556", "89.778", "30", "60"} << Insufficient;
}

void PagesTest::keyRuns()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shown);
    QFETCH(QString, verdict);

    FormDriver d;
    d.clickTab(1);
    d.prepare(clicks, fields, texts);
    d.click("Command1");
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE((QStringList{d.text(KeyField("CrushStress")), d.text(KeyField("ShearStress")), d.text(KeyField("UserAllowCrush")), d.text(KeyField("UserAllowShear"))}), shown);
    CompareVerdict(d, "Label39", verdict);
}

void PagesTest::tangentialFaceNotWiderThanChamfer()
{
    FormDriver d;
    d.clickTab(1);
    d.click("Command1");
    d.click("Option12");
    d.enter(KeyField("FaceWidth"), "1");
    d.click("Command1");
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("切向键的工作面宽度不能小于或等于倒角!"));
    QCOMPARE(d.focusName(), QString::fromLatin1(KeyField("Chamfer")));
    QCOMPARE((QStringList{d.text(KeyField("CrushStress")), d.text(KeyField("ShearStress")), d.text(KeyField("UserAllowCrush")), d.text(KeyField("UserAllowShear"))}),
             (QStringList{"179.556", "89.778", "200", "100"}));
    CompareVerdict(d, "Label39", Sufficient);
}

// The handbook's controls follow its box; the range shown follows the
// joint, the load and the hub; a line the table lacks is refused with a
// message and nothing written.
void PagesTest::keyHandbookChoice()
{
    FormDriver d;
    d.clickTab(1);
    const QStringList controls{"HubMaterial", "HandbookAllow"};
    QCOMPARE(EnabledOf(d, controls), QStringList{});
    QCOMPARE(d.label("LabelHandbookRange")->text(), QStringLiteral("表中 100~120"));
    d.click("CheckHandbook");
    QCOMPARE(EnabledOf(d, controls), controls);
    d.click("Option16");
    QCOMPARE(d.label("LabelHandbookRange")->text(), QStringLiteral("表中 40"));
    QCOMPARE(d.text("HandbookAllow"), QStringLiteral("40"));
    d.click("Option17");
    d.click("OptionCastIron");
    QCOMPARE(d.label("LabelHandbookRange")->text(), QStringLiteral("表中无此行"));
    d.click("Command1");
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QString::fromStdString(kestrova::KeyHandbookRefusal([] {
                 kestrova::KeyInput in;
                 in.HandbookAllowables = true;
                 in.Hub = kestrova::standards::HubMaterial::CastIron;
                 return in;
             }())));
    QCOMPARE(d.focusName(), QStringLiteral("HandbookAllow"));
    QCOMPARE(d.text(KeyField("CrushStress")), QString());
    d.click("CheckHandbook");
    QCOMPARE(EnabledOf(d, controls), QStringList{});
}

// A sliding joint under load without heat treatment has no line in the
// handbook's table: the check is refused with a message, nothing written.
void PagesTest::splineHandbookLineMissing()
{
    FormDriver d;
    d.clickTab(0);
    QCOMPARE(d.label("LabelSplineHandbookRange")->text(), QStringLiteral("表中 100~140"));
    QVERIFY(!d.field("SplineHandbookAllow")->isEnabled());
    d.click("CheckSplineHandbook");
    QVERIFY(d.field("SplineHandbookAllow")->isEnabled());
    d.click("Option5");
    d.click("Option10");
    QCOMPARE(d.label("LabelSplineHandbookRange")->text(), QStringLiteral("表中无此行"));
    d.click("Command1");
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("花键连接的许用挤压应力、许用压强表中没有这一行，请输入许用挤压应力或改用内置表!"));
    QCOMPARE(d.focusName(), QStringLiteral("SplineHandbookAllow"));
    QCOMPARE(d.text(SplineField("CrushStress")), QString());
}

void PagesTest::shaftJobAndSectionStates()
{
    FormDriver d;
    auto* outer = d.field(ShaftField("OuterDiameter"));
    QVERIFY(!d.find("Frame16")->isEnabled());
    QVERIFY(outer->isReadOnly());
    QCOMPARE(EnabledOf(d, {ShaftField("Torque"), ShaftField("BendingMoment"), ShaftField("AllowTorsion"), ShaftField("AllowFatigue"), ShaftField("InnerDiameter")}),
             (QStringList{ShaftField("Torque"), ShaftField("BendingMoment"), ShaftField("AllowTorsion")}));
    d.click("Option24");
    QVERIFY(d.find("Frame16")->isEnabled());
    QVERIFY(!outer->isReadOnly());
    QVERIFY(!d.field(ShaftField("InnerDiameter"))->isEnabled());
    d.click("Option26");
    QVERIFY(d.field(ShaftField("InnerDiameter"))->isEnabled());
    d.click("Option25");
    QVERIFY(!d.field(ShaftField("InnerDiameter"))->isEnabled());
    d.click("Option28");
    QCOMPARE(EnabledOf(d, {ShaftField("AllowTorsion"), ShaftField("AllowFatigue")}), QStringList{ShaftField("AllowFatigue")});
    d.click("Option27");
    QCOMPARE(EnabledOf(d, {ShaftField("AllowTorsion"), ShaftField("AllowFatigue")}), QStringList{ShaftField("AllowTorsion")});
    d.click("Option23");
    QVERIFY(!d.find("Frame16")->isEnabled());
    QVERIFY(outer->isReadOnly());
    QCOMPARE(d.find<QPushButton>("Command1")->text(), QStringLiteral("估  算(&H)"));
}

void PagesTest::shaftEstimates_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<float>("alpha");

    QTest::newRow("torsion") << QStringList{} << "36.731" << 0.7F;
    QTest::newRow("bending and torsion, pulsating") << QStringList{"Option28"} << "26.466" << 0.7F;
    QTest::newRow("bending and torsion, constant") << QStringList{"Option28", "Option18"} << "26.017" << 0.65F;
    QTest::newRow("bending and torsion, symmetric") << QStringList{"Option28", "Option21"} << "29.020" << 1.0F;
}

void PagesTest::shaftEstimates()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, diameter);
    QFETCH(float, alpha);

    FormDriver d;
    d.prepare(clicks);
    QCOMPARE(d.form().state().Alpha, alpha);
    d.press(Qt::Key_Return);
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.text(ShaftField("OuterDiameter")), diameter);
    QVERIFY(d.text(ShaftField("WorkingStress")).isEmpty());
    QCOMPARE(d.label("Label56")->text(), QStringLiteral("(None)"));
}

// The published examples: P 16 kW, n 720 r/min with A0 118, 126.5, 135
// (33.18, 35.56, 37.95 mm), and P 7.5 kW, n 100 r/min with [τ] 40 MPa (45 mm);
// the torque they give stands in the locked torque field.
void PagesTest::shaftFromPowerAndSpeed_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("torque");
    QTest::addColumn<QString>("diameter");

    const QStringList byA0{"OptionPower", "OptionA0"};
    const QStringList powerAndA0{ShaftField("Power"), ShaftField("Speed"), ShaftField("A0")};
    QTest::newRow("A0 118") << byA0 << powerAndA0 << QStringList{"16", "720", "118"} << "212.222" << "33.175";
    QTest::newRow("A0 126.5") << byA0 << powerAndA0 << QStringList{"16", "720", "126.5"} << "212.222" << "35.565";
    QTest::newRow("A0 135") << byA0 << powerAndA0 << QStringList{"16", "720", "135"} << "212.222" << "37.954";
    QTest::newRow("[τ] 40") << QStringList{"OptionPower"} << QStringList{ShaftField("Power"), ShaftField("Speed"), ShaftField("AllowTorsion")}
                            << QStringList{"7.5", "100", "40"} << "716.250" << "44.736";
}

void PagesTest::shaftFromPowerAndSpeed()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QString, torque);
    QFETCH(QString, diameter);

    FormDriver d;
    QVERIFY(!d.field(ShaftField("Power"))->isEnabled());
    QVERIFY(!d.field(ShaftField("A0"))->isEnabled());
    d.prepare(clicks, fields, texts);
    QVERIFY(d.field(ShaftField("Torque"))->isReadOnly());
    d.press(Qt::Key_Return);
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.text(ShaftField("OuterDiameter")), diameter);
    QCOMPARE(d.text(ShaftField("Torque")), torque);
    d.click("OptionTorque");
    QVERIFY(!d.field(ShaftField("Torque"))->isReadOnly());
    QVERIFY(!d.field(ShaftField("Power"))->isEnabled());
}

// The α option beside the three: its field holds α, a typed 0.7 estimates
// as the option 0.7 does, and a textbook's 0.6 or 0.3 can be used.
void PagesTest::shaftTypedAlpha_data()
{
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("diameter");
    QTest::newRow("0.7 as the pulsating option") << "0.7" << "26.466";
    QTest::newRow("0.65 as the constant option") << "0.65" << "26.017";
    QTest::newRow("textbook pulsating 0.6") << "0.6" << "25.563";
    QTest::newRow("textbook constant 0.3") << "0.3" << "22.914";
}

void PagesTest::shaftTypedAlpha()
{
    QFETCH(QString, alpha);
    QFETCH(QString, diameter);
    FormDriver d;
    QVERIFY(!d.field(ShaftField("TypedAlpha"))->isEnabled());
    d.prepare({"Option28", "OptionAlpha"}, {ShaftField("TypedAlpha")}, {alpha});
    d.press(Qt::Key_Return);
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.text(ShaftField("OuterDiameter")), diameter);
    d.click("Option22");
    QVERIFY(!d.field(ShaftField("TypedAlpha"))->isEnabled());
    d.press(Qt::Key_Return);
    QCOMPARE(d.text(ShaftField("OuterDiameter")), QStringLiteral("26.466"));
}

void PagesTest::shaftChecksTheEstimatedDiameter()
{
    FormDriver d;
    d.press(Qt::Key_Return);
    QCOMPARE(d.text(ShaftField("OuterDiameter")), QStringLiteral("36.731"));
    d.click("Option24");
    d.press(Qt::Key_Return);
    QCOMPARE(d.text(ShaftField("WorkingStress")), QStringLiteral("45.836"));
    CompareVerdict(d, "Label56", Insufficient);
    QCOMPARE(d.text(ShaftField("OuterDiameter")), QStringLiteral("36.731"));

    // An estimate after a check leaves the check's result alone.
    d.click("Option23");
    d.click("Option28");
    d.press(Qt::Key_Return);
    QCOMPARE(d.text(ShaftField("OuterDiameter")), QStringLiteral("26.466"));
    QCOMPARE(d.text(ShaftField("WorkingStress")), QStringLiteral("45.836"));
    CompareVerdict(d, "Label56", Insufficient);

    d.click("Option24");
    d.press(Qt::Key_Return);
    QCOMPARE(d.text(ShaftField("WorkingStress")), QStringLiteral("200.003"));
    CompareVerdict(d, "Label56", Insufficient);

    d.enter(ShaftField("OuterDiameter"), "40");
    d.press(Qt::Key_Return);
    QCOMPARE(d.text(ShaftField("WorkingStress")), QStringLiteral("57.932"));
    CompareVerdict(d, "Label56", Sufficient);
    QVERIFY(d.takeBoxes().isEmpty());
}

// A0 from the table: the box enables the materials, the A0 field takes the
// upper end of the material's line (the larger A0, the larger diameter) and
// any value within it; a value outside it, or a material without a verified
// line, is refused with a message and nothing written.
void PagesTest::shaftA0FromTheTable()
{
    FormDriver d;
    d.clickTab(2);
    QCOMPARE(d.label("LabelShaftHandbookRange")->text(), QStringLiteral("表中 A0 103~126"));
    QVERIFY(!d.find<QWidget>("ShaftMaterial")->isEnabled());
    d.prepare({"OptionPower", "OptionA0", "CheckShaftHandbook"});
    QVERIFY(d.find<QWidget>("ShaftMaterial")->isEnabled());
    QCOMPARE(d.text("TextA0"), QStringLiteral("126"));
    d.press(Qt::Key_Return);
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.text("Text24"), QStringLiteral("35.424"));

    d.click("Option40Cr");
    QCOMPARE(d.label("LabelShaftHandbookRange")->text(), QStringLiteral("表中 A0 97~112"));
    QCOMPARE(d.text("TextA0"), QStringLiteral("112"));
    d.enter("TextA0", QStringLiteral("100"));
    d.press(Qt::Key_Return);
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.text("Text24"), QStringLiteral("28.114"));
    d.enter("TextA0", QStringLiteral("120"));
    d.press(Qt::Key_Return);
    QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("A0 取值须在 97~112 之内!"));
    QCOMPARE(d.focusName(), QStringLiteral("TextA0"));
    QCOMPARE(d.text("Text24"), QStringLiteral("28.114"));

    d.click("OptionQ235");
    QCOMPARE(d.label("LabelShaftHandbookRange")->text(), QStringLiteral("表中无此行"));
    QCOMPARE(d.text("TextA0"), QStringLiteral("120"));
    d.press(Qt::Key_Return);
    boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].Text.contains(QStringLiteral("没有经两个来源核对的这一行")), qPrintable(boxes[0].Text));

    // The user's own A0 again, whatever it is.
    d.click("CheckShaftHandbook");
    QVERIFY(!d.find<QWidget>("ShaftMaterial")->isEnabled());
    d.press(Qt::Key_Return);
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.text("Text24"), QStringLiteral("33.737"));
}

void PagesTest::shaftHollowGeometryWarning()
{
    FormDriver d;
    d.click("Option24");
    d.click("Option26");
    d.enter(ShaftField("InnerDiameter"), "20");
    d.press(Qt::Key_Return);
    QCOMPARE(d.text(ShaftField("WorkingStress")), QStringLiteral("37.858"));
    d.enter(ShaftField("InnerDiameter"), "40");
    d.press(Qt::Key_Return);
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("轴的外径不能小于或等于内径!"));
    QCOMPARE(d.focusName(), QString::fromLatin1(ShaftField("OuterDiameter")));
    QCOMPARE(d.text(ShaftField("WorkingStress")), QStringLiteral("37.858"));
    CompareVerdict(d, "Label56", Sufficient);

    // A solid shaft ignores the inner diameter, which keeps its text.
    d.click("Option25");
    d.press(Qt::Key_Return);
    QCOMPARE(d.text(ShaftField("WorkingStress")), QStringLiteral("35.492"));
    QCOMPARE(d.text(ShaftField("InnerDiameter")), QStringLiteral("40"));
}

void PagesTest::resultsShowTheirBeginning_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("torqueField");
    QTest::addColumn<QString>("torque");
    QTest::addColumn<QStringList>("tooLong");
    QTest::addColumn<QStringList>("shortOnes");

    // The table values written back into the allowable fields are short, but
    // are written the same way.
    QTest::newRow("spline") << 0 << QStringList{} << SplineField("Torque") << "9e9" << QStringList{SplineField("CrushStress")}
                            << QStringList{SplineField("UserAllowCrush")};
    QTest::newRow("key") << 1 << QStringList{} << KeyField("Torque") << "4e9" << QStringList{KeyField("CrushStress"), KeyField("ShearStress")}
                         << QStringList{KeyField("UserAllowCrush"), KeyField("UserAllowShear")};
    QTest::newRow("shaft estimate into the locked outer diameter")
        << 2 << QStringList{} << ShaftField("Torque") << "1e30" << QStringList{ShaftField("OuterDiameter")} << QStringList{};
    QTest::newRow("shaft check") << 2 << QStringList{"Option24"} << ShaftField("Torque") << "1e12" << QStringList{ShaftField("WorkingStress")}
                                 << QStringList{};
}

// A result longer than its field shows its leading digits; a field that
// showed its end would read 1795555584.000 as "95555584.000".
void PagesTest::resultsShowTheirBeginning()
{
    QFETCH(int, page);
    QFETCH(QStringList, clicks);
    QFETCH(QString, torqueField);
    QFETCH(QString, torque);
    QFETCH(QStringList, tooLong);
    QFETCH(QStringList, shortOnes);

    FormDriver d;
    d.clickTab(page);
    d.prepare(clicks, {torqueField}, {torque});
    d.click("Command1");
    QVERIFY(d.takeBoxes().isEmpty());
    for (const QString& name : tooLong + shortOnes) {
        QLineEdit* field = d.field(name.toLatin1());
        QVERIFY2(!field->text().isEmpty(), qPrintable(name));
        QVERIFY2(field->cursorPosition() == 0, qPrintable(name + QStringLiteral(" shows its end: ") + field->text()));
        if (!tooLong.contains(name))
            continue;
        QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) > field->width(),
                 qPrintable(name + QStringLiteral(" fits its field: ") + field->text()));
        // Passed through with Tab, it selects all of it and still shows its beginning.
        if (!field->isEnabled() || field->focusPolicy() == Qt::NoFocus)
            continue;
        field->setFocus(Qt::TabFocusReason);
        QCOMPARE(field->selectedText(), field->text());
        QVERIFY2(field->cursorPosition() == 0, qPrintable(name + QStringLiteral(" shows its end after Tab")));
        d.find("Command1")->setFocus(Qt::TabFocusReason);
        QVERIFY2(field->cursorPosition() == 0, qPrintable(name + QStringLiteral(" shows its end after Tab")));
    }
}

KESTROVA_WINDOW_TEST_MAIN(PagesTest)
#include "tst_pages.moc"
