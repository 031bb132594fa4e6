// What a screen reader gets from the window: every control the keyboard can
// reach is in the accessibility tree with a name it can speak, fields are
// named after their caption and unit, results and verdicts read as text, and
// the tooltips are the descriptions.
#include "formdriver.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QSet>
#include <QStringList>
#include <QTest>

using kestrova::testing::FormDriver;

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
    void tooltipsAreTheDescriptions();
    void resultsAndVerdictsReadAsText_data();
    void resultsAndVerdictsReadAsText();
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
    QTest::newRow("torque") << "Text1" << "扭矩 N.m";
    QTest::newRow("teeth, no unit") << "Text2" << "齿数";
    QTest::newRow("length") << "Text4" << "工作长度 mm";
    QTest::newRow("spline allowable") << "Text7" << "许用挤压应力 [σp] MPa";
    QTest::newRow("key torque") << "Text14" << "扭矩 N.m";
    QTest::newRow("key allowable") << "Text8" << "[σp]= MPa";
    QTest::newRow("shaft bending") << "Text22" << "弯矩 N.m";
    QTest::newRow("shaft inner diameter") << "Text23" << "内径 mm";
    QTest::newRow("spline result") << "Text17" << "挤压应力 MPa";
    QTest::newRow("shaft result") << "Text26" << "工作应力 MPa";
    QTest::newRow("check box") << "Check1" << "输入许用挤压应力   [σp]=";
    QTest::newRow("button, access key marker dropped") << "Command2" << "退 出(X)";
}

void AccessibilityTest::controlsSpeakTheirCaptionAndUnit()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    FormDriver d;
    QCOMPARE(Name(d.find(name.toLatin1().constData())), spoken);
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
    QCOMPARE(Accessible(d.find("Text12"))->text(QAccessible::Description), QStringLiteral("键与轮毂的接触高度"));
}

void AccessibilityTest::resultsAndVerdictsReadAsText_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("spline") << 0 << "Text17" << "Label38";
    QTest::newRow("key") << 1 << "Text18" << "Label39";
    QTest::newRow("shaft check") << 2 << "Text26" << "Label56";
}

void AccessibilityTest::resultsAndVerdictsReadAsText()
{
    QFETCH(int, page);
    QFETCH(QString, result);
    QFETCH(QString, verdict);
    FormDriver d;
    d.clickTab(page);
    if (page == 2)
        d.click("Option24");
    d.click("Command1");
    QVERIFY(d.takeBoxes().isEmpty());

    QLineEdit* field = d.field(result.toLatin1().constData());
    QVERIFY(!field->text().isEmpty());
    QCOMPARE(Accessible(field)->text(QAccessible::Value), field->text());
    QLabel* label = d.label(verdict.toLatin1().constData());
    QVERIFY(label->text() != QStringLiteral("(None)"));
    QCOMPARE(Name(label), label->text());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
