// The window, its standard-part dialogs and its sheet window on the screen
// the suite is given: each lies, with its frame, within the screen's
// available area, and no text in it is cut off. ctest runs the suite on
// screens of laptop and desktop sizes at several scales; where it names the
// arrangement the screen calls for (KESTROVA_EXPECTED_ARRANGEMENT: stacked,
// the results below the inputs; beside; or scrolled, stacked in a scrolling
// area), the pages must be laid out so.
#include "formdriver.h"
#include "programstart.h"
#include "windowframe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using kestrova::testing::FormDriver;
using kestrova::testing::FramedWindow;
using kestrova::testing::FramedXWindow;

namespace {

// A window opened while another is open stands down and to the right of it
// by a step (about a title bar), or as far as the screen leaves room.
constexpr int CascadeStep = 32;

bool StandsAside(const QRect& aside, const QRect& first, const QRect& available)
{
    // Within a pixel: the server's pixels are rounded to scaled ones.
    const auto moved = [](int by, int roomLeft) { return by >= 0 && qAbs(by - qMin(CascadeStep, roomLeft)) <= 1; };
    return aside.size() == first.size() && aside.topLeft() != first.topLeft() && available.contains(aside)
           && moved(aside.left() - first.left(), available.right() - first.right())
           && moved(aside.top() - first.top(), available.bottom() - first.bottom());
}

QString Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether a push button's caption lies within its bevel: a button may be
// kept narrower or lower than its style's least size asks, not than its text.
bool CaptionFits(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const int bevel = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    const QRect inside = button->rect().adjusted(bevel, bevel, -bevel, -bevel);
    const QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return caption.width() <= inside.width() && caption.height() <= inside.height();
}

// The visible texts of a window that do not get the room they ask for, or
// that stand partly outside the window (or the scrolling area's pages that
// hold them), named for the message.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    const auto note = [&cut](QWidget* w, const QString& why) {
        cut << QStringLiteral("%1 (%2): %3").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), why);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->window()->isVisible() || w->window() != window)
            continue;
        const bool text = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)
                          || qobject_cast<QGroupBox*>(w) || qobject_cast<QTabBar*>(w);
        if (!text)
            continue;
        QWidget* within = window;
        for (QWidget* above = w->parentWidget(); above && above != window; above = above->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(above); scroll && scroll->widget()) {
                within = scroll->widget();
                break;
            }
        }
        const QRect where(w->mapTo(within, QPoint()), w->size());
        if (!within->rect().contains(where))
            note(w, QStringLiteral("at %1, outside %2").arg(Describe(where), Describe(within->rect())));
        if (const auto* button = qobject_cast<QPushButton*>(w)) {
            if (!CaptionFits(button))
                note(w, QStringLiteral("caption cut in %1x%2").arg(w->width()).arg(w->height()));
            continue;
        }
        const auto* label = qobject_cast<QLabel*>(w);
        QSize wanted = label && label->wordWrap() ? QSize(w->width(), w->heightForWidth(w->width())) : w->sizeHint();
        // A group's own text is its title; its controls are looked at one by one.
        if (qobject_cast<QGroupBox*>(w))
            wanted = w->minimumSizeHint();
        if (wanted.width() > w->width() || wanted.height() > w->height())
            note(w, QStringLiteral("%1x%2 given, %3x%4 wanted")
                        .arg(w->width())
                        .arg(w->height())
                        .arg(wanted.width())
                        .arg(wanted.height()));
        if (const auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->rect().contains(tabs->tabRect(i)))
                    note(w, QStringLiteral("tab %1 cut").arg(i));
            }
        }
    }
    return cut;
}

// Waits until the window's frame, as the window system has it, lies within
// the screen's available area; returns it either way.
QRect FrameOnScreen(QWidget* window)
{
    const QRect available = window->screen()->availableGeometry();
    QRect frame;
    (void)QTest::qWaitFor([&] { return available.contains(frame = FramedWindow(window)); }, 5000);
    return frame;
}

// What a window opened from the program's window showed while it was open.
struct Seen {
    bool Opened = false;
    QString Name;  // its object name, or else its class
    QRect Frame;
    QRect Available;
    QStringList Cut;
};

// Looks at the next dialog other than the opener's window once it is shown
// and exposed, then closes it. Modal ones return from the click that opens
// them only when they close; sheet windows and the session's list stay open
// beside the window, so the look is polled either way.
bool Offscreen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void LookAtNextWindow(QWidget* opener, Seen& seen)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, opener, &seen] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == opener->window() || !qobject_cast<QDialog*>(top) || !top->isVisible() || !top->windowHandle()
                || !top->windowHandle()->isExposed())
                continue;
            timer->stop();
            timer->deleteLater();
            seen.Opened = true;
            seen.Name = top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className())
                                                    : top->objectName();
            seen.Available = top->screen()->availableGeometry();
            seen.Frame = FrameOnScreen(top);
            seen.Cut = CutTexts(top);
            top->close();
            return;
        }
    });
    timer->start();
}

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT
private slots:
    void windowLiesWithinTheScreen_data();
    void windowLiesWithinTheScreen();
    void pagesAreArrangedForTheScreen();
    void scrolledPagesShowTheFocusedControl_data();
    void scrolledPagesShowTheFocusedControl();
    void dialogsLieWithinTheScreen_data();
    void dialogsLieWithinTheScreen();
    void furtherWindowsOpenAside();
    void anotherProgramsWindowOpensAside();
};

void WindowFitTest::windowLiesWithinTheScreen_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("clicks");  // options that show other fields or texts
    QTest::newRow("spline") << 0 << QStringList();
    QTest::newRow("key") << 1 << QStringList();
    QTest::newRow("key, tangential, own allowables") << 1 << QStringList{"Option12", "Check2", "CheckHandbook"};
    QTest::newRow("shaft") << 2 << QStringList();
    QTest::newRow("shaft, A0 by material") << 2 << QStringList{"CheckShaftHandbook"};
    QTest::newRow("shaft, check, hollow") << 2 << QStringList{"Option24", "Option26", "Option28"};
    QTest::newRow("interference") << 3 << QStringList();
    QTest::newRow("interference, shrunk on") << 3 << QStringList{"OptionIfShrink"};
}

void WindowFitTest::windowLiesWithinTheScreen()
{
    QFETCH(int, page);
    QFETCH(QStringList, clicks);
    if (Offscreen())
        QSKIP("the offscreen platform keeps the window's own layout whatever its screen");
    FormDriver d;
    QTRY_VERIFY_WITH_TIMEOUT(d.form().isSettled(), 5000);
    d.clickTab(page);
    for (const QString& name : clicks)
        d.click(name.toLatin1().constData());
    const QRect available = d.form().screen()->availableGeometry();
    const QRect frame = FrameOnScreen(&d.form());
    QVERIFY2(available.contains(frame),
             qPrintable(QStringLiteral("frame %1, available %2").arg(Describe(frame), Describe(available))));
    const QStringList cut = CutTexts(&d.form());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void WindowFitTest::pagesAreArrangedForTheScreen()
{
    // An offscreen screen, however small, leaves the pages stacked.
    const QByteArray expected = Offscreen() ? QByteArray("stacked") : qgetenv("KESTROVA_EXPECTED_ARRANGEMENT");
    if (expected.isEmpty())
        QSKIP("no arrangement named for this screen");
    FormDriver d;
    QTRY_VERIFY_WITH_TIMEOUT(d.form().isSettled(), 5000);
    // Each page's inputs and its results group; all four pages alike.
    const std::pair<const char*, const char*> parts[] = {{"Frame6", "Frame9"}, {"Frame8", "Frame13"}, {"Frame16", "Frame19"},
                                                         {"FrameIfParameters", "FrameIfResults"}};
    const QSize size = d.form().size();
    for (int page = 0; page < 4; ++page) {
        d.clickTab(page);
        d.settle();
        // One size for every page, whichever is in front.
        QCOMPARE(d.form().size(), size);
        QWidget* inputs = d.find(parts[page].first);
        QWidget* results = d.find(parts[page].second);
        const QRect in(inputs->mapTo(&d.form(), QPoint()), inputs->size());
        const QRect out(results->mapTo(&d.form(), QPoint()), results->size());
        const bool below = out.top() > in.bottom();
        const bool beside = out.left() > in.right() && out.top() < in.bottom();
        const bool scrolled = d.find<QScrollArea>("PageScroll") != nullptr;
        const QString where = QStringLiteral("page %1: inputs %2, results %3%4")
                                  .arg(page)
                                  .arg(Describe(in), Describe(out), scrolled ? QStringLiteral(", scrolled") : QString());
        if (expected == "beside")
            QVERIFY2(beside && !below && !scrolled, qPrintable(where));
        else
            QVERIFY2(below && !beside && scrolled == (expected == "scrolled"), qPrintable(where));
    }
}

void WindowFitTest::scrolledPagesShowTheFocusedControl_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::newRow("spline, result") << 0 << "Text17";
    QTest::newRow("spline, first field") << 0 << "Text1";
    QTest::newRow("key, result") << 1 << "Text18";
    QTest::newRow("shaft, result") << 2 << "Text24";
    QTest::newRow("interference, result") << 3 << "IfSuitableFits";
}

// Where the pages scroll, a control the keyboard reaches comes into view.
void WindowFitTest::scrolledPagesShowTheFocusedControl()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    FormDriver d;
    QTRY_VERIFY_WITH_TIMEOUT(d.form().isSettled(), 5000);
    auto* scroll = d.find<QScrollArea>("PageScroll");
    if (!scroll)
        QSKIP("the pages do not scroll on this screen");
    d.clickTab(page);
    // From the far end of the pages, so that the control has to come into view.
    scroll->verticalScrollBar()->setValue(control == QLatin1String("Text1") ? scroll->verticalScrollBar()->maximum() : 0);
    QWidget* target = d.find(control.toLatin1());
    // The control may hold the focus already, as the page's first field does.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    target->setFocus(Qt::TabFocusReason);
    const auto shown = [&] {
        const QRect where(target->mapTo(scroll->viewport(), QPoint()), target->size());
        return scroll->viewport()->rect().contains(where);
    };
    QTRY_VERIFY_WITH_TIMEOUT(shown(), 5000);
}

void WindowFitTest::dialogsLieWithinTheScreen_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");  // empty: Ctrl+L, the session's list
    QTest::addColumn<bool>("runFirst");
    QTest::addColumn<QString>("opened");
    QTest::newRow("standard spline") << 0 << "StandardSpline" << false << "StandardSplineDialog";
    QTest::newRow("standard key") << 1 << "StandardKey" << false << "StandardKeyDialog";
    QTest::newRow("standard diameter") << 2 << "StandardDiameter" << true << "StandardDiameterDialog";
    QTest::newRow("spline sheet") << 0 << "SplineSheet" << true << "CalculationSheet";
    QTest::newRow("key sheet") << 1 << "KeySheet" << true << "CalculationSheet";
    QTest::newRow("shaft sheet") << 2 << "ShaftSheet" << true << "CalculationSheet";
    QTest::newRow("session's list") << 0 << "" << true << "SessionSheetsDialog";
}

void WindowFitTest::dialogsLieWithinTheScreen()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(bool, runFirst);
    QFETCH(QString, opened);
    FormDriver d;
    QTRY_VERIFY_WITH_TIMEOUT(d.form().isSettled(), 5000);
    d.clickTab(page);
    if (runFirst)
        d.click("Command1");
    QVERIFY(d.takeBoxes().isEmpty());
    Seen seen;
    LookAtNextWindow(&d.form(), seen);
    if (button.isEmpty())
        d.press(Qt::Key_L, Qt::ControlModifier);
    else
        d.click(button.toLatin1());
    QTRY_VERIFY_WITH_TIMEOUT(seen.Opened, 10000);
    QCOMPARE(seen.Name, opened);
    QVERIFY2(seen.Available.contains(seen.Frame),
             qPrintable(QStringLiteral("frame %1, available %2").arg(Describe(seen.Frame), Describe(seen.Available))));
    QVERIFY2(seen.Cut.isEmpty(), qPrintable(seen.Cut.join(QStringLiteral("; "))));
}

// Windows open at once do not cover each other: the first is centred, a
// second stands aside; a window opened after the first has gone takes its place.
void WindowFitTest::furtherWindowsOpenAside()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("windows"))
        QSKIP("windows of one desktop meet on X and on Windows");
    const auto settledFrame = [](FormDriver& d) {
        [&d] { QTRY_VERIFY_WITH_TIMEOUT(d.form().isSettled(), 5000); }();
        return FramedWindow(&d.form());
    };
    auto first = std::make_unique<FormDriver>();
    const QRect centred = settledFrame(*first);
    const QPoint screenCentre = first->form().screen()->availableGeometry().center();
    QVERIFY2((centred.center() - screenCentre).manhattanLength() <= 2, qPrintable(Describe(centred)));

    auto second = std::make_unique<FormDriver>();
    const QRect aside = settledFrame(*second);
    QCOMPARE(aside.size(), centred.size());
    QVERIFY2(StandsAside(aside, centred, first->form().screen()->availableGeometry()),
             qPrintable(QStringLiteral("%1 after %2").arg(Describe(aside), Describe(centred))));
    QVERIFY(first->form().screen()->availableGeometry().contains(aside));

    first.reset();
    FormDriver third;
    const QRect again = settledFrame(third);
    QCOMPARE(again, centred);
}

// The same between two runs of the program on one desktop.
void WindowFitTest::anotherProgramsWindowOpensAside()
{
#ifndef KESTROVA_WINDOW_PROGRAM
    QSKIP("the program runs as a Linux process");
#else
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("windows of one desktop meet on X");
    FormDriver d;
    QTRY_VERIFY_WITH_TIMEOUT(d.form().isSettled(), 5000);
    const QRect centred = FramedWindow(&d.form());
    const QRect available = d.form().screen()->availableGeometry();

    QProcess program;
    program.start(QStringLiteral(KESTROVA_WINDOW_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted());
    const auto windowOf = [&program] {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(program.processId()),
                                                 QStringLiteral("--name"), QStringLiteral("Orvandel")});
        search.waitForFinished(10000);
        return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n')).first().trimmed();
    };
    QString id;
    QRect aside;
    const auto placedAside = [&] {
        if (id.isEmpty())
            id = windowOf();
        if (id.isEmpty())
            return false;
        aside = FramedXWindow(id, d.form().devicePixelRatioF());
        return StandsAside(aside, centred, available);
    };
    const bool placed = QTest::qWaitFor(placedAside, 10000);
    program.kill();
    program.waitForFinished();
    QVERIFY2(placed, qPrintable(QStringLiteral("%1 after %2").arg(Describe(aside), Describe(centred))));
#endif
}

KESTROVA_WINDOW_TEST_MAIN(WindowFitTest)
#include "tst_windowfit.moc"
