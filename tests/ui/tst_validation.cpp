// Leaving an input field judges its text: a number first, then the field's
// own rule. A rejected field shows one message, raises BadInput, brings its
// page to the front and keeps the focus with its text selected.
#include "formdriver.h"
#include "programstart.h"

#include <QPushButton>
#include <QTest>

using kestrova::testing::FormDriver;
using kestrova::testing::KeyField;
using kestrova::testing::SeenBox;
using kestrova::testing::ShaftField;
using kestrova::testing::SplineField;

namespace {

const QString NotANumber = QStringLiteral("请输入一个有效数值!");

// What has to be clicked first so that a field can take the focus.
QStringList EnablingClicks(const QString& field)
{
    if (field == SplineField("MajorDiameter") || field == SplineField("MinorDiameter") || field == SplineField("Chamfer"))
        return {"Option2"};
    if (field == SplineField("UserAllowCrush"))
        return {"Check1"};
    if (field == KeyField("UserAllowCrush") || field == KeyField("UserAllowShear"))
        return {"Check2"};
    if (field == KeyField("FaceWidth") || field == KeyField("Chamfer"))
        return {"Option12"};
    if (field == ShaftField("OuterDiameter"))
        return {"Option24"};
    if (field == ShaftField("InnerDiameter"))
        return {"Option24", "Option26"};
    if (field == ShaftField("AllowFatigue"))
        return {"Option28"};
    return {};
}

void OpenField(FormDriver& d, const QString& field, int page)
{
    d.clickTab(page);
    d.prepare(EnablingClicks(field));
}

}  // namespace

class ValidationTest : public QObject {
    Q_OBJECT
private slots:
    void leavingAField_data();
    void leavingAField();
    void leavingByATabClickBringsThePageBack();
    void leavingByClickingAnOptionSwallowsTheClick();
    void enterWithABadFieldComputesNothing();
    void anAcceptedFieldLowersTheFlag();
    void aBadFieldKeepsTakingTheFocusBack();
    void aFieldDisabledMeanwhileIsNotJudged();
};

void ValidationTest::leavingAField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // empty: accepted

    const auto row = [](const char* tag, const char* field, int page, const QString& text, const QString& message) {
        QTest::newRow(tag) << QString::fromLatin1(field) << page << text << message;
    };
    const QString accepted;
    row("torque 0", SplineField("Torque"), 0, "0", accepted);
    row("module 0", SplineField("Module"), 0, "0", "请输入合适的模数!");
    row("empty", SplineField("Torque"), 0, "", NotANumber);
    row("letters", SplineField("WorkingLength"), 0, "abc", NotANumber);
    row("two separators", SplineField("WorkingLength"), 0, "1.2.3", NotANumber);
    row("blanks around a number", SplineField("WorkingLength"), 0, "  12  ", accepted);
    row("chamfer negative", SplineField("Chamfer"), 0, "-0.1", "请输入合适的倒角!");
    row("major diameter 0", SplineField("MajorDiameter"), 0, "0", "请输入合适的大径!");
    row("minor diameter negative", SplineField("MinorDiameter"), 0, "-1", "请输入合适的小径!");
    row("coefficient 1", SplineField("LoadFactor"), 0, "1", accepted);
    row("coefficient 1.01", SplineField("LoadFactor"), 0, "1.01", "请输入合适的载荷不均匀系数!");
    row("coefficient 0", SplineField("LoadFactor"), 0, "0", "请输入合适的载荷不均匀系数!");
    row("coefficient tiny", SplineField("LoadFactor"), 0, "0.0000001", accepted);
    row("teeth 14", SplineField("TeethCount"), 0, "14", accepted);
    row("teeth 14.0", SplineField("TeethCount"), 0, "14.0", accepted);
    row("teeth 1.4E1", SplineField("TeethCount"), 0, "1.4E1", accepted);
    row("teeth 14.5", SplineField("TeethCount"), 0, "14.5", "请输入合适的齿数!");
    row("teeth 0", SplineField("TeethCount"), 0, "0", "请输入合适的齿数!");
    row("teeth -3", SplineField("TeethCount"), 0, "-3", "请输入合适的齿数!");
    row("teeth 32767", SplineField("TeethCount"), 0, "32767", accepted);
    row("teeth 32768", SplineField("TeethCount"), 0, "32768", "请输入合适的齿数!");
    row("user crush allowable 0", SplineField("UserAllowCrush"), 0, "0", "请输入合适的许用挤压应力!");
    row("torque beyond single", SplineField("Torque"), 0, "1e39", "请输入合适的扭矩!");
    row("key torque negative", KeyField("Torque"), 1, "-5", "请输入合适的扭矩!");
    row("diameter 0", KeyField("ShaftDiameter"), 1, "0", "请输入合适的直径!");
    row("working height 0", KeyField("WorkingHeight"), 1, "0", "请输入合适的工作高度!");
    row("key working length 0", KeyField("WorkingLength"), 1, "0", "请输入合适的工作长度!");
    row("key width 0", KeyField("KeyWidth"), 1, "0", "请输入合适的键宽!");
    row("face width 0", KeyField("FaceWidth"), 1, "0", "请输入合适的工作面宽度!");
    row("key chamfer 0", KeyField("Chamfer"), 1, "0", accepted);
    row("key chamfer negative", KeyField("Chamfer"), 1, "-1", "请输入合适的倒角!");
    row("user crush allowable on key page", KeyField("UserAllowCrush"), 1, "0", "请输入合适的许用挤压应力!");
    row("user shear allowable", KeyField("UserAllowShear"), 1, "0", "请输入合适的许用剪切应力!");
    row("shaft torque 0", ShaftField("Torque"), 2, "0", accepted);
    row("bending moment negative", ShaftField("BendingMoment"), 2, "-1", "请输入合适的弯矩!");
    row("outer diameter 0", ShaftField("OuterDiameter"), 2, "0", "请输入合适的外径!");
    row("inner diameter 0", ShaftField("InnerDiameter"), 2, "0", accepted);
    row("inner diameter negative", ShaftField("InnerDiameter"), 2, "-2", "请输入合适的内径!");
    row("torsional allowable 0", ShaftField("AllowTorsion"), 2, "0", "请输入合适的许用扭转应力!");
    row("fatigue allowable 0", ShaftField("AllowFatigue"), 2, "0", "请输入合适的许用疲劳应力!");
    row("lone sign", ShaftField("Torque"), 2, "-", NotANumber);
    row("exponent without digits", ShaftField("Torque"), 2, "1e", NotANumber);
}

void ValidationTest::leavingAField()
{
    QFETCH(QString, field);
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(QString, message);

    FormDriver d;
    OpenField(d, field, page);
    QVERIFY(d.takeBoxes().isEmpty());
    d.enter(field.toLatin1(), text);
    const QVector<SeenBox> boxes = d.takeBoxes();

    if (message.isEmpty()) {
        QVERIFY(boxes.isEmpty());
        QCOMPARE(d.form().state().BadInput, false);
        QVERIFY(d.focusName() != field);
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, message);
    QCOMPARE(boxes[0].Title, QStringLiteral("Kestrova"));
    QCOMPARE(boxes[0].Icon, QMessageBox::Warning);
    QCOMPARE(d.form().state().BadInput, true);
    QCOMPARE(d.page(), page);
    QCOMPARE(d.focusName(), field);
    QCOMPARE(d.field(field.toLatin1())->text(), text);
    QCOMPARE(d.field(field.toLatin1())->selectedText(), text);
}

void ValidationTest::leavingByATabClickBringsThePageBack()
{
    FormDriver d;
    d.clickTab(0);
    d.typeInto(SplineField("Module"), "0");
    d.clickTab(2);
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("请输入合适的模数!"));
    QCOMPARE(d.page(), 0);
    QCOMPARE(d.focusName(), QString::fromLatin1(SplineField("Module")));
    QCOMPARE(d.find<QPushButton>("Command1")->text(), QStringLiteral("校  核(&H)"));
}

void ValidationTest::leavingByClickingAnOptionSwallowsTheClick()
{
    FormDriver d;
    d.clickTab(0);
    d.typeInto(SplineField("Module"), "x");
    d.click("Option2");
    QCOMPARE(d.takeBoxes().size(), 1);
    // The module field keeps the focus and stays enabled: the click that left
    // it did not choose the rectangular form.
    QVERIFY(!d.find<QAbstractButton>("Option2")->isChecked());
    QVERIFY(d.field(SplineField("Module"))->isEnabled());
    QCOMPARE(d.focusName(), QString::fromLatin1(SplineField("Module")));
}

void ValidationTest::enterWithABadFieldComputesNothing()
{
    FormDriver d;
    d.clickTab(0);
    d.press(Qt::Key_Return);
    QCOMPARE(d.text(SplineField("CrushStress")), QStringLiteral("89.957"));

    d.typeInto(SplineField("Torque"), "abc");
    d.typeInto(SplineField("Torque"), "500");  // still editing, not yet judged
    d.typeInto(SplineField("WorkingLength"), "abc");
    d.press(Qt::Key_Return);
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, NotANumber);
    QCOMPARE(d.text(SplineField("CrushStress")), QStringLiteral("89.957"));
    QCOMPARE(d.focusName(), QString::fromLatin1(SplineField("WorkingLength")));
}

void ValidationTest::anAcceptedFieldLowersTheFlag()
{
    FormDriver d;
    d.clickTab(0);
    d.enter(SplineField("Module"), "0");
    QCOMPARE(d.takeBoxes().size(), 1);
    QCOMPARE(d.form().state().BadInput, true);
    d.enter(SplineField("Module"), "2");
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.form().state().BadInput, false);
    d.press(Qt::Key_Return);
    QVERIFY(!d.text(SplineField("CrushStress")).isEmpty());
}

void ValidationTest::aBadFieldKeepsTakingTheFocusBack()
{
    FormDriver d;
    d.typeInto(ShaftField("Torque"), "-1");
    for (int attempt = 0; attempt < 3; ++attempt) {
        d.press(Qt::Key_Tab);
        const QVector<SeenBox> boxes = d.takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].Text, QStringLiteral("请输入合适的扭矩!"));
        QCOMPARE(d.focusName(), QString::fromLatin1(ShaftField("Torque")));
    }
    // Typing replaces the selected text.
    QTest::keyClicks(d.field(ShaftField("Torque")), "5");
    QCOMPARE(d.text(ShaftField("Torque")), QStringLiteral("5"));
    d.press(Qt::Key_Tab);
    QVERIFY(d.takeBoxes().isEmpty());
}

void ValidationTest::aFieldDisabledMeanwhileIsNotJudged()
{
    // A field disabled while its check was still waiting cannot take the
    // focus back, and is not judged while it stays disabled.
    FormDriver d;
    d.clickTab(1);
    d.click("Option12");
    d.typeInto(KeyField("FaceWidth"), "abc");
    d.find<QAbstractButton>("Option20")->setChecked(true);
    d.settle();
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.form().state().BadInput, false);
}

KESTROVA_WINDOW_TEST_MAIN(ValidationTest)
#include "tst_validation.moc"
