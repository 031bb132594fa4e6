// The window as a whole: its start state, the Check/Estimate caption and the
// focus on page changes, the default and cancel keys, the About box, the
// ways it ends, and the fatal-error path.
#include "formdriver.h"
#include "programstart.h"
#include "windowframe.h"

#include "calculations/fieldrules.h"
#include "ui/pageio.h"
#include "ui/sstab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <cstdlib>

using kestrova::testing::FormDriver;
using kestrova::testing::FramedWindow;
using kestrova::testing::KeyField;
using kestrova::testing::SeenBox;
using kestrova::testing::ShaftField;
using kestrova::testing::SplineField;

namespace {

const QString Check = QStringLiteral("校  核(&H)");
const QString Estimate = QStringLiteral("估  算(&H)");
const QColor Blue(0, 0, 255);

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void fieldsStartWithTheTextsOfTheFieldTable();
    void centredWithItsFrameWhenFirstShown();
    void captionAndFocusFollowThePage_data();
    void captionAndFocusFollowThePage();
    void defaultsOfEachPageRun_data();
    void defaultsOfEachPageRun();
    void enterRunsTheCheckWhereverTheFocusIs_data();
    void enterRunsTheCheckWhereverTheFocusIs();
    void enterRunsTheCheckFromEveryControl_data();
    void enterRunsTheCheckFromEveryControl();
    void accessKeyRunsTheCheck();
    void accessKeyWithABadFieldShowsOneMessage();
    void iconIsDrawnNotEnlargedAtTwiceTheScale();
    void aboutBox();
    void aboutRefusedWhileAFieldIsRejected();
    void everyWayOutEndsTheProgram_data();
    void everyWayOutEndsTheProgram();
    void runTimeErrorShowsOneBoxAndEnds_data();
    void runTimeErrorShowsOneBoxAndEnds();
    void keyboardOrderOfEachPage_data();
    void keyboardOrderOfEachPage();
    void optionGroupStaysAStopAfterAnUnselectedOptionHadTheFocus_data();
    void optionGroupStaysAStopAfterAnUnselectedOptionHadTheFocus();
};

void WindowTest::startState()
{
    FormDriver d;
    QCOMPARE(d.form().windowTitle(), QStringLiteral("Orvandel\\Kestrova"));
    QCOMPARE(d.page(), 2);
    QCOMPARE(d.find<QPushButton>("Command1")->text(), Estimate);
    QCOMPARE(d.find<QPushButton>("Command2")->text(), QStringLiteral("退 出(&X)"));
    QCOMPARE(d.find<QPushButton>("Command3")->text(), QStringLiteral("关于..."));
    QVERIFY(d.find<QPushButton>("Command1")->isDefault());
    QCOMPARE(d.label("Label1")->text(), QStringLiteral("Kestrova"));
    QCOMPARE(d.labelColour("Label1"), Blue);

    const auto& state = d.form().state();
    QCOMPARE(state.BadInput, false);
    QCOMPARE(state.SplineConnIndex, 0);
    QCOMPARE(state.SplineUseIndex, 2);
    QCOMPARE(state.SplineHeatIndex, 2);
    QCOMPARE(state.KeyConnIndex, 0);
    QCOMPARE(state.KeyLoadIndex, 2);
    QCOMPARE(state.Alpha, 0.7F);

    for (const char* verdict : {"Label38", "Label39", "Label56"}) {
        QCOMPARE(d.label(verdict)->text(), QStringLiteral("(None)"));
        QCOMPARE(d.labelColour(verdict), Blue);
    }
    for (const char* result : {SplineField("CrushStress"), KeyField("CrushStress"), KeyField("ShearStress"), ShaftField("WorkingStress")}) {
        QVERIFY(d.field(result)->text().isEmpty());
        QVERIFY(d.field(result)->isReadOnly());
    }

    const QIcon icon = d.form().windowIcon();
    for (const int size : {16, 32, 48, 64, 128})
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
    QCOMPARE(d.form().font().pointSizeF(), 10.5);
    // Every control and every message box speaks in the window's font.
    QCOMPARE(QApplication::font(), d.form().font());
    for (const char* control : {SplineField("Torque"), "Option23", "Check1", "Command1", "Frame2", "SSTab1"})
        QVERIFY2(d.find(control)->font() == d.form().font(), control);
    QCOMPARE(d.label("Label1")->font().pointSizeF(), 14.25);
}

// The command-line tool takes the table's initial texts for the columns a
// list leaves out: they must be what the window shows at start.
void WindowTest::fieldsStartWithTheTextsOfTheFieldTable()
{
    FormDriver d;
    for (const kestrova::FieldRuleRow& row : kestrova::FieldRules)
        QCOMPARE(d.text(row.Name), kestrova::LocaleNumber(row.InitialText));
}

namespace {

bool CentredOn(const QRect& frame, const QRect& screen)
{
    const QPoint offset = frame.center() - screen.center();
    return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
}

}  // namespace

void WindowTest::centredWithItsFrameWhenFirstShown()
{
    FormDriver d;
    const QRect screen = d.form().screen()->availableGeometry();
    QRect frame;
    const auto describe = [&frame, &screen] {
        return QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(screen.width())
            .arg(screen.height());
    };
    // The window manager places the window a moment after it is shown.
    QTRY_VERIFY2_WITH_TIMEOUT(CentredOn(frame = FramedWindow(&d.form()), screen), qPrintable(describe()), 5000);
    // The frame of a window manager is round the window, not in place of it.
    QVERIFY(frame.contains(d.form().geometry()));
    // Once the window says it has settled, it stays where it is: centred.
    QTRY_VERIFY_WITH_TIMEOUT(d.form().isSettled(), 5000);
    QVERIFY2(CentredOn(frame = FramedWindow(&d.form()), screen), qPrintable(describe()));
}

void WindowTest::captionAndFocusFollowThePage_data()
{
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<bool>("chooseCheckJob");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("focus");

    QTest::newRow("spline") << QList<int>{0} << false << Check << SplineField("Torque");
    QTest::newRow("key") << QList<int>{1} << false << Check << KeyField("Torque");
    QTest::newRow("back to shaft, estimate") << QList<int>{0, 2} << false << Estimate << ShaftField("Torque");
    QTest::newRow("check job, away and back") << QList<int>{1, 2} << true << Check << ShaftField("Torque");
}

void WindowTest::captionAndFocusFollowThePage()
{
    QFETCH(QList<int>, pages);
    QFETCH(bool, chooseCheckJob);
    QFETCH(QString, caption);
    QFETCH(QString, focus);

    FormDriver d;
    if (chooseCheckJob) {
        d.click("Option24");
        QCOMPARE(d.find<QPushButton>("Command1")->text(), Check);
    }
    for (const int page : pages)
        d.clickTab(page);
    QCOMPARE(d.find<QPushButton>("Command1")->text(), caption);
    QCOMPARE(d.focusName(), focus);
    QCOMPARE(d.field(focus.toLatin1())->selectedText(), d.text(focus.toLatin1()));
    QVERIFY(d.takeBoxes().isEmpty());
}

void WindowTest::defaultsOfEachPageRun_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("verdictLabel");

    QTest::newRow("spline") << 0 << QStringList{SplineField("CrushStress"), SplineField("UserAllowCrush")} << QStringList{"89.957", "140"} << "Label38";
    QTest::newRow("key") << 1 << QStringList{KeyField("CrushStress"), KeyField("ShearStress"), KeyField("UserAllowCrush"), KeyField("UserAllowShear")}
                         << QStringList{"179.556", "89.778", "200", "100"} << "Label39";
    QTest::newRow("shaft estimate") << 2 << QStringList{ShaftField("OuterDiameter"), ShaftField("WorkingStress")} << QStringList{"36.731", ""} << "";
}

void WindowTest::defaultsOfEachPageRun()
{
    QFETCH(int, page);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, shown);
    QFETCH(QString, verdictLabel);

    FormDriver d;
    if (page != 2)
        d.clickTab(page);
    d.click("Command1");
    QVERIFY(d.takeBoxes().isEmpty());
    for (qsizetype i = 0; i < fields.size(); ++i)
        QCOMPARE(d.text(fields[i].toLatin1()), shown[i]);
    if (!verdictLabel.isEmpty()) {
        QCOMPARE(d.label(verdictLabel.toLatin1())->text(), QStringLiteral("强度足够!"));
        QCOMPARE(d.labelColour(verdictLabel.toLatin1()), Blue);
    } else {
        QCOMPARE(d.label("Label56")->text(), QStringLiteral("(None)"));
    }
    QCOMPARE(d.focusName(), QStringLiteral("Command1"));
}

void WindowTest::enterRunsTheCheckWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("field") << SplineField("Torque");
    QTest::newRow("option") << "Option4";
    QTest::newRow("check box") << "Check1";
    QTest::newRow("exit button") << "Command2";
    QTest::newRow("about button") << "Command3";
}

void WindowTest::enterRunsTheCheckWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    FormDriver d;
    d.clickTab(0);
    d.find(focus.toLatin1())->setFocus(Qt::TabFocusReason);
    d.press(Qt::Key_Return);
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.text(SplineField("CrushStress")), QStringLiteral("89.957"));
    QCOMPARE(d.EndCalls, 0);
}

void WindowTest::enterRunsTheCheckFromEveryControl_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const kestrova::CalculationDescription* calculation : kestrova::Calculations) {
        const int page = calculation->Page;
        QTest::addRow("%s, Return", calculation->Name) << page << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::addRow("%s, keypad Enter", calculation->Name) << page << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
}

// Whatever control has the focus, including option buttons and fields in
// group boxes (which desktop themes that press buttons with Enter would let
// take the key), Enter runs Command1 and nothing else.
void WindowTest::enterRunsTheCheckFromEveryControl()
{
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    FormDriver d;
    d.clickTab(page);
    auto* check = d.find<QPushButton>("Command1");
    QStringList controls;
    for (QWidget* w = check->nextInFocusChain(); w != check; w = w->nextInFocusChain())
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && !w->objectName().isEmpty())
            controls << w->objectName();
    controls << check->objectName();
    QVERIFY(controls.size() > 10);

    for (const QString& name : controls) {
        QWidget* control = d.find(name.toLatin1());
        const auto* button = qobject_cast<QAbstractButton*>(control);
        const bool wasChecked = button && button->isChecked();
        control->setFocus(Qt::TabFocusReason);
        QSignalSpy clicks(check, &QPushButton::clicked);
        d.press(key, Qt::KeyboardModifiers(modifiers));
        QVERIFY2(d.takeBoxes().isEmpty(), qPrintable(name));
        QVERIFY2(clicks.size() == 1, qPrintable(name));
        QVERIFY2(!button || button->isChecked() == wasChecked, qPrintable(name));
        QCOMPARE(d.EndCalls, 0);
    }
}

void WindowTest::accessKeyRunsTheCheck()
{
    FormDriver d;
    d.clickTab(1);
    QVERIFY(d.pressAccessKey(Qt::Key_H, "Command1"));
    QVERIFY(d.takeBoxes().isEmpty());
    QCOMPARE(d.text(KeyField("CrushStress")), QStringLiteral("179.556"));
}

void WindowTest::accessKeyWithABadFieldShowsOneMessage()
{
    FormDriver d;
    d.clickTab(1);
    d.typeInto(KeyField("ShaftDiameter"), "0");
    QVERIFY(d.pressAccessKey(Qt::Key_H, "Command1"));
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("请输入合适的直径!"));
    QCOMPARE(d.focusName(), QString::fromLatin1(KeyField("ShaftDiameter")));
    QVERIFY(d.text(KeyField("CrushStress")).isEmpty());
}

void WindowTest::iconIsDrawnNotEnlargedAtTwiceTheScale()
{
    FormDriver d;
    const QIcon icon = d.form().windowIcon();
    for (const int size : {16, 32, 64}) {
        const QPixmap shown = icon.pixmap(QSize(size, size), 2.0);
        const QImage drawn(QStringLiteral(":/icons/kestrova-%1.png").arg(2 * size));
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(size, size));
        QVERIFY2(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     == drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 qPrintable(QString::number(size)));
    }
}

void WindowTest::aboutBox()
{
    FormDriver d;
    d.click("Command3");
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Title, QStringLiteral("关于 Kestrova"));
    QCOMPARE(boxes[0].Icon, QMessageBox::Information);
    const QStringList lines = boxes[0].Text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines[0], QStringLiteral("Kestrova    属于Orvandel自定义函数系列程序"));
    QVERIFY(lines[1].isEmpty());
    QVERIFY(!lines[2].isEmpty());
    QVERIFY(lines[3].isEmpty());
    QCOMPARE(lines[4], QStringLiteral("所有者声明："));
    QCOMPARE(lines[6], QStringLiteral("  欢迎大家在使用过程中多提意见，有不当之处请及时提出。"));
    QCOMPARE(lines[8], QStringLiteral("  同时特别感谢曾经给“Orvandel自定义函数系列程序”提出中肯改进意见的各位同仁。"));
    for (const int indented : {5, 7})
        QVERIFY(lines[indented].startsWith(QStringLiteral("  ")) && lines[indented].size() > 2);
}

void WindowTest::aboutRefusedWhileAFieldIsRejected()
{
    FormDriver d;
    d.typeInto(ShaftField("Torque"), QStringLiteral("abc"));
    d.click("Command3");
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("请输入一个有效数值!"));
    QCOMPARE(boxes[0].Icon, QMessageBox::Warning);
    QCOMPARE(d.focusName(), QString::fromLatin1(ShaftField("Torque")));

    // Pressing it again while the field still holds the bad text: the same
    // one message, and still no About box.
    d.click("Command3");
    QCOMPARE(d.takeBoxes().size(), 1);
}

void WindowTest::everyWayOutEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "Command2";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("access key X") << "Alt+X";
    QTest::newRow("close box") << "close";
}

void WindowTest::everyWayOutEndsTheProgram()
{
    QFETCH(QString, how);
    FormDriver d;
    d.clickTab(0);
    if (how == QLatin1String("Command2"))
        d.click("Command2");
    else if (how == QLatin1String("Esc"))
        d.press(Qt::Key_Escape);
    else if (how == QLatin1String("Alt+X"))
        QVERIFY(d.pressAccessKey(Qt::Key_X, "Command2"));
    else
        d.form().close();
    QCOMPARE(d.EndCalls, 1);
    QCOMPARE(d.LastExitCode, 0);
    QVERIFY(!d.form().isVisible());
    QVERIFY(d.takeBoxes().isEmpty());
}

void WindowTest::runTimeErrorShowsOneBoxAndEnds_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("setup");  // option names to click first
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("spline stress beyond single precision")
        << 0 << QStringList{} << QStringList{SplineField("Torque"), SplineField("WorkingLength")} << QStringList{"3e38", "0.001"};
    QTest::newRow("key stress beyond single precision")
        << 1 << QStringList{} << QStringList{KeyField("Torque"), KeyField("WorkingLength")} << QStringList{"3e38", "0.001"};
    QTest::newRow("tiny shaft") << 2 << QStringList{"Option24"} << QStringList{ShaftField("OuterDiameter")} << QStringList{"1e-30"};
}

void WindowTest::runTimeErrorShowsOneBoxAndEnds()
{
    QFETCH(int, page);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);

    FormDriver d;
    d.clickTab(page);
    d.prepare(setup, fields, texts);
    QVERIFY(d.takeBoxes().isEmpty());

    d.press(Qt::Key_Return);
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Title, QStringLiteral("Kestrova"));
    QCOMPARE(boxes[0].Icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].Text, QStringLiteral("溢出"));
    QCOMPARE(d.EndCalls, 1);
    QCOMPARE(d.LastExitCode, 1);
}

void WindowTest::keyboardOrderOfEachPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("order");
    // Disabled fields and the controls of the pages behind are passed over;
    // of each option group only the selected option takes the focus.
    QTest::newRow("spline") << 0 << QStringList{}
                            << QStringList{"Option1", "Option4",  "Option9",  "Option8",
                                           SplineField("Torque"),   SplineField("TeethCount"),    SplineField("Module"),    SplineField("WorkingLength"),
                                           "StandardSpline", "Check1", "CheckSplineHandbook", "Command1", "Command2", "qt_tabwidget_tabbar",
                                           SplineField("CrushStress"),  SplineField("LoadFactor"),   "Command3", "OpenFile", "SaveFile", "Option1"};
    QTest::newRow("spline, rectangular, own allowable")
        << 0 << QStringList{"Option2", "Check1"}
        << QStringList{"Option2", SplineField("Torque"),  SplineField("TeethCount"),    SplineField("WorkingLength"),    SplineField("MajorDiameter"),
                       SplineField("MinorDiameter"),   SplineField("Chamfer"), "StandardSpline", "Check1",   SplineField("UserAllowCrush"), "CheckSplineHandbook", "Command1",
                       "Command2", "qt_tabwidget_tabbar", SplineField("CrushStress"), SplineField("LoadFactor"), "Command3"};
    QTest::newRow("spline, handbook")
        << 0 << QStringList{"CheckSplineHandbook"}
        << QStringList{"Option1", "Option4", "Option9", "Option8", SplineField("Torque"), SplineField("TeethCount"), SplineField("Module"), SplineField("WorkingLength"),
                       "StandardSpline", "Check1", "CheckSplineHandbook", "SplineHandbookAllow", "Command1",
                       "Command2", "qt_tabwidget_tabbar", SplineField("CrushStress"), SplineField("LoadFactor"), "Command3", "OpenFile", "SaveFile", "Option1"};
    QTest::newRow("key") << 1 << QStringList{}
                         << QStringList{"Option20", "Option17", "Option13", KeyField("Torque"),   KeyField("ShaftDiameter"),
                                        KeyField("WorkingHeight"),   KeyField("WorkingLength"),   KeyField("KeyWidth"),   "Check2", "CheckHandbook", "StandardKey",   "Command1",
                                        "Command2", "qt_tabwidget_tabbar",  KeyField("ShearStress"),   KeyField("CrushStress"),
                                        "Command3", "OpenFile", "SaveFile", "Option20"};
    QTest::newRow("key, tangential, own allowables")
        << 1 << QStringList{"Option12", "Check2"}
        << QStringList{"Option12", KeyField("Torque"), KeyField("ShaftDiameter"),   KeyField("WorkingLength"),   KeyField("FaceWidth"),
                       KeyField("Chamfer"),   "Check2", KeyField("UserAllowCrush"),    KeyField("UserAllowShear"), "CheckHandbook", "StandardKey",   "Command1",
                       "Command2", "qt_tabwidget_tabbar", KeyField("CrushStress"), "Command3"};
    // The handbook's choice: its box, the hub's selected material, the value.
    QTest::newRow("key, handbook")
        << 1 << QStringList{"CheckHandbook"}
        << QStringList{"Option20", "Option17", "Option13", KeyField("Torque"), KeyField("ShaftDiameter"), KeyField("WorkingHeight"), KeyField("WorkingLength"), KeyField("KeyWidth"),
                       "Check2", "CheckHandbook", "OptionSteel", "HandbookAllow", "StandardKey", "Command1",
                       "Command2", "qt_tabwidget_tabbar", KeyField("ShearStress"), KeyField("CrushStress"), "Command3", "OpenFile", "SaveFile",
                       "Option20"};
    QTest::newRow("shaft estimate") << 2 << QStringList{}
                                    << QStringList{"Option23", ShaftField("Torque"),   ShaftField("BendingMoment"),   "Option22",
                                                   "Option27", ShaftField("AllowTorsion"),   "StandardDiameter", "OptionTorque", "OptionTau", "CheckShaftHandbook", "Command1", "Command2",
                                                   "qt_tabwidget_tabbar", ShaftField("WorkingStress"), "Command3", "OpenFile", "SaveFile", "Option23"};
    QTest::newRow("shaft check, hollow, fatigue")
        << 2 << QStringList{"Option24", "Option26", "Option28"}
        << QStringList{"Option24", ShaftField("Torque"),   ShaftField("BendingMoment"),   "Option22", ShaftField("OuterDiameter"),
                       "Option26", ShaftField("InnerDiameter"),   "Option28", ShaftField("AllowFatigue"),   "StandardDiameter", "OptionTorque", "OptionTau", "CheckShaftHandbook", "Command1",
                       "Command2", "qt_tabwidget_tabbar",  ShaftField("WorkingStress"),   "Command3"};
}

void WindowTest::keyboardOrderOfEachPage()
{
    QFETCH(int, page);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, order);
    FormDriver d;
    d.clickTab(page);
    d.prepare(clicks);
    d.find(order.first().toLatin1().constData())->setFocus(Qt::TabFocusReason);
    QStringList visited{d.focusName()};
    while (visited.size() < order.size()) {
        d.press(Qt::Key_Tab);
        visited << d.focusName();
    }
    QCOMPARE(visited, order);

    d.press(Qt::Key_Backtab);
    QCOMPARE(d.focusName(), order.at(order.size() - 2));
}

void WindowTest::optionGroupStaysAStopAfterAnUnselectedOptionHadTheFocus_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("touched");   // takes the focus, stays unselected
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("badField");  // empty: the press is dragged off instead
    struct Group {
        const char* Tag;
        int Page;
        QStringList Clicks;
        const char* Touched;
        const char* Selected;
        const char* Field;
    };
    const Group groups[] = {
        {"spline use", 0, {}, "Option3", "Option4", SplineField("Torque")},
        {"key form", 1, {}, "Option19", "Option20", KeyField("Torque")},
        {"shaft section", 2, {"Option24"}, "Option26", "Option25", ShaftField("Torque")},
    };
    for (const Group& g : groups) {
        QTest::addRow("%s, press dragged off", g.Tag)
            << g.Page << g.Clicks << QString::fromLatin1(g.Touched) << QString::fromLatin1(g.Selected) << QString();
        QTest::addRow("%s, click swallowed by a rejection", g.Tag)
            << g.Page << g.Clicks << QString::fromLatin1(g.Touched) << QString::fromLatin1(g.Selected)
            << QString::fromLatin1(g.Field);
    }
}

void WindowTest::optionGroupStaysAStopAfterAnUnselectedOptionHadTheFocus()
{
    QFETCH(int, page);
    QFETCH(QStringList, clicks);
    QFETCH(QString, touched);
    QFETCH(QString, selected);
    QFETCH(QString, badField);
    FormDriver d;
    d.clickTab(page);
    d.prepare(clicks);
    auto* option = d.find<QRadioButton>(touched.toLatin1());
    if (badField.isEmpty()) {
        QTest::mousePress(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
        QTest::mouseRelease(option, Qt::LeftButton, {}, QPoint(-40, -40));
        d.settle();
        QCOMPARE(d.focusName(), touched);
    } else {
        d.typeInto(badField.toLatin1(), "abc");
        d.click(touched.toLatin1());
        QCOMPARE(d.takeBoxes().size(), 1);
        QCOMPARE(d.focusName(), badField);
        d.typeInto(badField.toLatin1(), "1");
    }
    QVERIFY(!option->isChecked());
    QVERIFY(d.find<QRadioButton>(selected.toLatin1())->isChecked());

    // Once round the window each way: the group's selected option is met,
    // the option that only had the focus is not.
    for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
        QStringList visited;
        for (int i = 0; i < 40; ++i) {
            d.press(key);
            visited << d.focusName();
        }
        QVERIFY2(visited.contains(selected), qPrintable(visited.join(QLatin1Char(' '))));
        QVERIFY2(!visited.contains(touched), qPrintable(visited.join(QLatin1Char(' '))));
    }
    QVERIFY(d.takeBoxes().isEmpty());
}

KESTROVA_WINDOW_TEST_MAIN(WindowTest)
#include "tst_window.moc"
