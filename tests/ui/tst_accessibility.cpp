// What a screen reader gets from the window: every control the keyboard can
// reach is in the accessibility tree with a name it can speak, names read as
// words (no access-key letters, no blanks spacing out characters, no bare
// symbols), fields are named after their caption and unit, groups and pages
// are named, results read as text, verdicts with their row, and the tooltips
// are the descriptions. The captions on screen stay as they are.
#include "formdriver.h"
#include "programstart.h"

#include "ui/sstab.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

using kestrova::testing::FormDriver;
using kestrova::testing::KeyField;
using kestrova::testing::ShaftField;
using kestrova::testing::SplineField;

namespace {

QAccessibleInterface* Accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Every widget the accessibility tree holds below the window.
QSet<QWidget*> WidgetsInTree(QAccessibleInterface* node)
{
    QSet<QWidget*> found;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        if (auto* widget = qobject_cast<QWidget*>(child->object()))
            found.insert(widget);
        found.unite(WidgetsInTree(child));
    }
    return found;
}

// A widget that hands its focus to a proxy (the tab control to its tab bar)
// is reached through the proxy, which is checked in its place.
bool TakesKeyboardFocus(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->focusProxy();
}

// The name a reader speaks for the control, or for a tab bar the names of its
// tabs, one per line.
QString SpokenName(QWidget* widget)
{
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    if (control->role() != QAccessible::PageTabList)
        return control->text(QAccessible::Name);
    QStringList tabs;
    for (int i = 0; i < control->childCount(); ++i) {
        const QString tab = control->child(i)->text(QAccessible::Name);
        if (tab.trimmed().isEmpty())
            return {};
        tabs << tab;
    }
    return tabs.join(QLatin1Char('\n'));
}

QString Name(QWidget* widget)
{
    return Accessible(widget)->text(QAccessible::Name);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyFocusableControlIsNamedInTheTree();
    void controlsSpeakTheirCaptionAndUnit_data();
    void controlsSpeakTheirCaptionAndUnit();
    void namesReadAsWords();
    void captionsOnScreenStayAsGiven();
    void groupsAndPagesAreNamed();
    void checkButtonNameFollowsItsCaption();
    void tooltipsAreTheDescriptions();
    void resultsAndVerdictsReadAsText_data();
    void resultsAndVerdictsReadAsText();
    void verdictsReadWithTheirRow();
    void resultFieldsAreReadOnly_data();
    void resultFieldsAreReadOnly();
};

void AccessibilityTest::everyFocusableControlIsNamedInTheTree()
{
    FormDriver d;
    const QSet<QWidget*> inTree = WidgetsInTree(Accessible(&d.form()));
    int checked = 0;
    for (QWidget* widget : d.form().findChildren<QWidget*>()) {
        if (!TakesKeyboardFocus(widget))
            continue;
        ++checked;
        const QString what = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        QVERIFY2(inTree.contains(widget), qPrintable(what + QStringLiteral(" is not in the accessibility tree")));
        QVERIFY2(!SpokenName(widget).trimmed().isEmpty(), qPrintable(what + QStringLiteral(" has no accessible name")));
    }
    // 24 input fields, 4 result fields, 28 options, 2 check boxes, 3 buttons
    // and the tab bar, at the least.
    QVERIFY2(checked >= 62, qPrintable(QString::number(checked)));
}

void AccessibilityTest::controlsSpeakTheirCaptionAndUnit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("torque") << SplineField("Torque") << "扭矩 N.m";
    QTest::newRow("teeth, no unit") << SplineField("TeethCount") << "齿数";
    QTest::newRow("length") << SplineField("WorkingLength") << "工作长度 mm";
    QTest::newRow("spline allowable") << SplineField("UserAllowCrush") << "许用挤压应力 [σp] MPa";
    QTest::newRow("key torque") << KeyField("Torque") << "扭矩 N.m";
    QTest::newRow("key allowable crushing") << KeyField("UserAllowCrush") << "许用挤压应力 [σp] MPa";
    QTest::newRow("key allowable shear") << KeyField("UserAllowShear") << "许用剪切应力 [τ] MPa";
    QTest::newRow("key crushing caption") << "Label31" << "许用挤压应力 [σp]";
    QTest::newRow("key shear caption") << "Label40" << "许用剪切应力 [τ]";
    QTest::newRow("shaft bending") << ShaftField("BendingMoment") << "弯矩 N.m";
    QTest::newRow("shaft inner diameter") << ShaftField("InnerDiameter") << "内径 mm";
    QTest::newRow("shaft allowable torsion") << ShaftField("AllowTorsion") << "许用扭转应力 [τ] MPa";
    QTest::newRow("shaft allowable fatigue") << ShaftField("AllowFatigue") << "许用疲劳应力 [σ-1] MPa";
    QTest::newRow("spline result") << SplineField("CrushStress") << "挤压应力 MPa";
    QTest::newRow("shaft result") << ShaftField("WorkingStress") << "工作应力 MPa";
    QTest::newRow("check box") << "Check1" << "输入许用挤压应力 [σp]";
    QTest::newRow("key check box") << "Check2" << "输入许用挤压和剪切应力";
    QTest::newRow("estimate button") << "Command1" << "估算";
    QTest::newRow("exit button") << "Command2" << "退出";
    QTest::newRow("about button") << "Command3" << "关于...";
}

void AccessibilityTest::controlsSpeakTheirCaptionAndUnit()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    FormDriver d;
    QCOMPARE(Name(d.find(name.toLatin1().constData())), spoken);
}

void AccessibilityTest::namesReadAsWords()
{
    static const QRegularExpression accessKey(QStringLiteral("\\([A-Za-z]\\)"));
    static const QRegularExpression spacedOut(QStringLiteral("\\p{Han} +\\p{Han}"));
    FormDriver d;
    int named = 0;
    for (QWidget* widget : WidgetsInTree(Accessible(&d.form()))) {
        const QString name = Name(widget);
        if (name.isEmpty())
            continue;
        ++named;
        const QString what = widget->objectName() + QStringLiteral(": ") + name;
        QVERIFY2(!accessKey.match(name).hasMatch(), qPrintable(what));
        QVERIFY2(!spacedOut.match(name).hasMatch(), qPrintable(what));
        QVERIFY2(!name.contains(QStringLiteral("  ")), qPrintable(what));
        QVERIFY2(!name.contains(QLatin1Char('=')), qPrintable(what));
        QVERIFY2(name != QStringLiteral("(None)"), qPrintable(what));
    }
    QVERIFY(named > 100);
}

void AccessibilityTest::captionsOnScreenStayAsGiven()
{
    FormDriver d;
    QCOMPARE(d.find<QPushButton>("Command1")->text(), QStringLiteral("估  算(&H)"));
    QCOMPARE(d.find<QPushButton>("Command2")->text(), QStringLiteral("退 出(&X)"));
    QCOMPARE(d.find<QCheckBox>("Check1")->text(), QStringLiteral("输入许用挤压应力   [σp]="));
    QCOMPARE(d.label("Label31")->text(), QStringLiteral("[σp]="));
    QCOMPARE(d.label("Label40")->text(), QStringLiteral("[τ] ="));
    QVERIFY(d.find<QGroupBox>("Frame18")->title().isEmpty());
    for (const char* verdict : {"Label38", "Label39", "Label56"})
        QCOMPARE(d.label(verdict)->text(), QStringLiteral("(None)"));
}

void AccessibilityTest::groupsAndPagesAreNamed()
{
    FormDriver d;
    for (QGroupBox* group : d.form().findChildren<QGroupBox*>())
        QVERIFY2(!Name(group).isEmpty(), qPrintable(group->objectName()));
    QCOMPARE(Name(d.find("Frame18")), QStringLiteral("计算内容"));
    const QStringList pages{"Frame1", "Frame7", "Frame14"};
    const QStringList tabs{"花键", "键", "轴"};
    for (qsizetype i = 0; i < pages.size(); ++i)
        QCOMPARE(Name(d.find(pages[i].toLatin1())), tabs[i]);
}

// The Check/Estimate button changes its caption with the page and the shaft
// page's job; its spoken name changes with it.
void AccessibilityTest::checkButtonNameFollowsItsCaption()
{
    FormDriver d;
    auto* command1 = d.find<QPushButton>("Command1");
    const auto expect = [&](const QString& caption, const QString& spoken) {
        QCOMPARE(command1->text(), caption);
        QCOMPARE(Name(command1), spoken);
    };
    const QString estimate = QStringLiteral("估  算(&H)");
    const QString check = QStringLiteral("校  核(&H)");
    expect(estimate, QStringLiteral("估算"));
    d.click("Option24");
    expect(check, QStringLiteral("校核"));
    d.click("Option23");
    expect(estimate, QStringLiteral("估算"));
    d.clickTab(0);
    expect(check, QStringLiteral("校核"));
    d.clickTab(2);
    expect(estimate, QStringLiteral("估算"));
    d.click("Option24");
    d.clickTab(1);
    expect(check, QStringLiteral("校核"));
}

void AccessibilityTest::tooltipsAreTheDescriptions()
{
    FormDriver d;
    int withTooltip = 0;
    for (QWidget* widget : d.form().findChildren<QWidget*>()) {
        if (widget->toolTip().isEmpty())
            continue;
        ++withTooltip;
        QCOMPARE(Accessible(widget)->text(QAccessible::Description), widget->toolTip());
    }
    // Frame2, Frame12, Label21, Frame17 and its three options.
    QVERIFY(withTooltip >= 7);
    // The contact-height field is described by its caption's tooltip.
    QCOMPARE(Accessible(d.find(KeyField("WorkingHeight")))->text(QAccessible::Description), QStringLiteral("键与轮毂的接触高度"));
}

void AccessibilityTest::resultsAndVerdictsReadAsText_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("spline") << 0 << QStringList{} << SplineField("CrushStress") << "Label38" << "结论：强度足够!";
    QTest::newRow("spline, insufficient") << 0 << QStringList{"Option2"} << SplineField("CrushStress") << "Label38" << "结论：强度不够!";
    QTest::newRow("key") << 1 << QStringList{} << KeyField("CrushStress") << "Label39" << "结论：强度足够!";
    QTest::newRow("shaft check") << 2 << QStringList{"Option24"} << ShaftField("WorkingStress") << "Label56" << "结论：强度足够!";
}

void AccessibilityTest::resultsAndVerdictsReadAsText()
{
    QFETCH(int, page);
    QFETCH(QStringList, clicks);
    QFETCH(QString, result);
    QFETCH(QString, verdict);
    QFETCH(QString, spoken);
    FormDriver d;
    d.clickTab(page);
    d.prepare(clicks);
    d.click("Command1");
    QVERIFY(d.takeBoxes().isEmpty());

    QLineEdit* field = d.field(result.toLatin1().constData());
    QVERIFY(!field->text().isEmpty());
    QCOMPARE(Accessible(field)->text(QAccessible::Value), field->text());
    QLabel* label = d.label(verdict.toLatin1().constData());
    QCOMPARE(QStringLiteral("结论：") + label->text(), spoken);
    QCOMPARE(Name(label), spoken);
}

void AccessibilityTest::verdictsReadWithTheirRow()
{
    FormDriver d;
    for (const char* verdict : {"Label38", "Label39", "Label56"})
        QCOMPARE(Name(d.label(verdict)), QStringLiteral("结论：尚无"));
}

void AccessibilityTest::resultFieldsAreReadOnly_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("spline result") << 0 << QStringList{} << SplineField("CrushStress") << true;
    QTest::newRow("key crushing result") << 1 << QStringList{} << KeyField("CrushStress") << true;
    QTest::newRow("key shear result") << 1 << QStringList{} << KeyField("ShearStress") << true;
    QTest::newRow("shaft working stress") << 2 << QStringList{"Option24"} << ShaftField("WorkingStress") << true;
    QTest::newRow("estimated diameter") << 2 << QStringList{} << ShaftField("OuterDiameter") << true;
    QTest::newRow("outer diameter for a check") << 2 << QStringList{"Option24"} << ShaftField("OuterDiameter") << false;
    QTest::newRow("torque, an input") << 2 << QStringList{} << ShaftField("Torque") << false;
    QTest::newRow("spline allowable, an input") << 0 << QStringList{"Check1"} << SplineField("UserAllowCrush") << false;
}

// A result field is read-only and not editable, so that a reader does not
// offer it for typing; an input field is editable. Either gives its text,
// caret and selection as text.
void AccessibilityTest::resultFieldsAreReadOnly()
{
    QFETCH(int, page);
    QFETCH(QStringList, clicks);
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    FormDriver d;
    d.clickTab(page);
    d.prepare(clicks);
    d.click("Command1");
    QVERIFY(d.takeBoxes().isEmpty());
    QLineEdit* field = d.field(name.toLatin1().constData());
    QAccessibleInterface* control = Accessible(field);
    QCOMPARE(control->role(), QAccessible::EditableText);
    QCOMPARE(bool(control->state().readOnly), readOnly);
    QCOMPARE(bool(control->state().editable), !readOnly);
    QCOMPARE(control->editableTextInterface() == nullptr, readOnly || !field->isEnabled());
    QAccessibleTextInterface* text = control->textInterface();
    QVERIFY(text);
    QVERIFY(!field->text().isEmpty());
    QCOMPARE(text->characterCount(), int(field->text().size()));
    QCOMPARE(text->text(0, text->characterCount()), field->text());
    QCOMPARE(control->text(QAccessible::Value), field->text());
    field->setSelection(0, 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(text->selectionCount(), 1);
    QCOMPARE(QPair(start, end), QPair(0, 1));
    QCOMPARE(text->cursorPosition(), field->cursorPosition());
}

KESTROVA_WINDOW_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
