// Leaving a field by clicking a button, with the click's release already
// waiting behind its press, as a window system delivers a quick click: the
// field's verdict comes first, whatever the timing. A rejected value shows
// its one message and the click does nothing; an accepted one lets the click
// act once.
#include "formdriver.h"
#include "programstart.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using kestrova::testing::FormDriver;
using kestrova::testing::SeenBox;
using kestrova::testing::SplineField;

namespace {

const QString NotANumber = QStringLiteral("请输入一个有效数值!");
const QString BadLoadFactor = QStringLiteral("请输入合适的载荷不均匀系数!");
const QString AboutTitle = QStringLiteral("关于 Kestrova");

enum class Timing {
    ReleaseQueued,  // the release posted before the press has been followed up
    LoopBetween,    // the event loop runs between press and release
};

void ClickButton(FormDriver& d, QPushButton* button, Timing timing)
{
    const QPoint centre = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    if (timing == Timing::LoopBetween) {
        d.settle();
        QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    } else {
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(centre),
                                                            QPointF(button->mapToGlobal(centre)), Qt::LeftButton,
                                                            Qt::NoButton, Qt::NoModifier));
    }
}

// A real click of the X server's pointer, by XTEST, while the window goes on
// reading its events: press and release reach it with the window system's
// own timing.
bool ClickOnX(QWidget* target)
{
    const QPoint at = target->mapToGlobal(target->rect().center());
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                           QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
    if (!tool.waitForStarted(5000))
        return false;
    if (!QTest::qWaitFor([&tool] { return tool.state() == QProcess::NotRunning; }, 10000))
        return false;
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

}  // namespace

class QuickClickTest : public QObject {
    Q_OBJECT
private slots:
    void clickThatLeavesAField_data();
    void clickThatLeavesAField();
    void realClickOnX_data();
    void realClickOnX();
};

void QuickClickTest::clickThatLeavesAField_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("rejectedBefore");  // a value rejected and corrected first; empty: none
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<int>("timing");

    struct Case {
        const char* Tag;
        const char* Button;
        const char* Field;
        const char* RejectedBefore;
        const char* Text;
        QString Message;
    };
    const Case cases[] = {
        {"check, not a number", "Command1", SplineField("Torque"), "", "abc", NotANumber},
        {"check, against the rule", "Command1", SplineField("LoadFactor"), "", "2", BadLoadFactor},
        {"check, corrected", "Command1", SplineField("LoadFactor"), "2", "1", QString()},
        {"about, not a number", "Command3", SplineField("Torque"), "", "abc", NotANumber},
        {"about, against the rule", "Command3", SplineField("LoadFactor"), "", "2", BadLoadFactor},
        {"about, corrected", "Command3", SplineField("Torque"), "abc", "120", QString()},
    };
    const std::pair<const char*, Timing> timings[] = {
        {"release queued", Timing::ReleaseQueued},
        {"loop between", Timing::LoopBetween},
    };
    for (const Case& c : cases)
        for (const auto& [timingTag, timing] : timings)
            QTest::addRow("%s, %s", c.Tag, timingTag)
                << QString::fromLatin1(c.Button) << QString::fromLatin1(c.Field)
                << QString::fromUtf8(c.RejectedBefore) << QString::fromUtf8(c.Text) << c.Message << int(timing);
}

void QuickClickTest::clickThatLeavesAField()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, rejectedBefore);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, timing);

    FormDriver d;
    d.clickTab(0);
    if (!rejectedBefore.isEmpty()) {
        d.enter(field.toLatin1(), rejectedBefore);
        QCOMPARE(d.takeBoxes().size(), 1);
        QCOMPARE(d.focusName(), field);
    }
    d.typeInto(field.toLatin1(), text);
    QCOMPARE(d.focusName(), field);

    auto* target = d.find<QPushButton>(button.toLatin1());
    QSignalSpy clicks(target, &QPushButton::clicked);
    ClickButton(d, target, static_cast<Timing>(timing));
    const QVector<SeenBox> boxes = d.takeBoxes();
    QCOMPARE(d.EndCalls, 0);

    if (!message.isEmpty()) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].Text, message);
        QCOMPARE(boxes[0].Icon, QMessageBox::Warning);
        QCOMPARE(clicks.size(), 0);
        QVERIFY(d.text(SplineField("CrushStress")).isEmpty());
        QCOMPARE(d.focusName(), field);
        QCOMPARE(d.form().state().BadInput, true);
        QVERIFY(!target->isDown());
        return;
    }
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(d.form().state().BadInput, false);
    if (button == QLatin1String("Command3")) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].Title, AboutTitle);
        QCOMPARE(boxes[0].Icon, QMessageBox::Information);
    } else {
        QVERIFY(boxes.isEmpty());
        QVERIFY(!d.text(SplineField("CrushStress")).isEmpty());
        QCOMPARE(d.focusName(), QStringLiteral("Command1"));
    }
}

void QuickClickTest::realClickOnX_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("rejectedBefore");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("check, not a number") << "Command1" << "" << "abc" << NotANumber;
    QTest::newRow("check, against the rule") << "Command1" << "" << "2" << BadLoadFactor;
    QTest::newRow("check, corrected") << "Command1" << "2" << "1" << QString();
    QTest::newRow("about, against the rule") << "Command3" << "" << "2" << BadLoadFactor;
    QTest::newRow("about, corrected") << "Command3" << "2" << "1" << QString();
}

// The same with real X input: the pointer's press and release come from the
// X server, message boxes and the returning focus go through the window
// manager. The order in which the window reads them varies from run to run,
// so each case runs several times; the posted release above is what pins
// the order that let a click act before the verdict.
void QuickClickTest::realClickOnX()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool");
    QFETCH(QString, button);
    QFETCH(QString, rejectedBefore);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Text1 for a text that is no number, Text28 for the rest.
    const char* field = text == QLatin1String("abc") ? SplineField("Torque") : SplineField("LoadFactor");

    for (int run = 0; run < 3; ++run) {
        FormDriver d;
        QVERIFY(QTest::qWaitForWindowExposed(&d.form()));
        // The window keeps itself centred for a moment after it first shows,
        // while the window manager settles its frame; the pointer is aimed
        // at where the button stays.
        QTRY_VERIFY_WITH_TIMEOUT(d.form().isSettled(), 10000);
        d.clickTab(0);
        if (!rejectedBefore.isEmpty()) {
            d.enter(field, rejectedBefore);
            QCOMPARE(d.takeBoxes().size(), 1);
        }
        d.typeInto(field, text);
        auto* target = d.find<QPushButton>(button.toLatin1());
        QSignalSpy clicks(target, &QPushButton::clicked);
        QVERIFY(ClickOnX(target));
        const bool aboutExpected = message.isEmpty() && button == QLatin1String("Command3");
        const int boxesExpected = message.isEmpty() && !aboutExpected ? 0 : 1;
        QVector<SeenBox> boxes;
        // The X server holds the whole click once xdotool has ended: a round
        // trip to it brings every event of the click into the window, which
        // handles them, and any box they open, before the trip returns. Then
        // wait for the boxes that must come; a second round trip delivers
        // whatever the verdict let through.
        QGuiApplication::sync();
        (void)QTest::qWaitFor([&] {
            boxes << d.takeBoxes();
            return boxes.size() >= boxesExpected;
        }, 3000);
        QGuiApplication::sync();
        boxes << d.takeBoxes();

        const QString where = QStringLiteral("run %1: %2 clicks, %3 boxes").arg(run).arg(clicks.size()).arg(boxes.size());
        QVERIFY2(d.EndCalls == 0, qPrintable(where));
        QVERIFY2(boxes.size() == boxesExpected, qPrintable(where));
        if (!message.isEmpty()) {
            QCOMPARE(boxes[0].Text, message);
            QVERIFY2(clicks.isEmpty(), qPrintable(where));
            QVERIFY2(d.text(SplineField("CrushStress")).isEmpty(), qPrintable(where));
            QCOMPARE(d.focusName(), QString::fromLatin1(field));
        } else {
            QVERIFY2(clicks.size() == 1, qPrintable(where));
            if (aboutExpected)
                QCOMPARE(boxes[0].Title, AboutTitle);
            else
                QVERIFY2(!d.text(SplineField("CrushStress")).isEmpty(), qPrintable(where));
        }
    }
}

KESTROVA_WINDOW_TEST_MAIN(QuickClickTest)
#include "tst_quickclick.moc"
