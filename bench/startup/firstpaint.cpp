#include "firstpaint.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QObject>
#include <QTimer>

#include <sys/resource.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace kestrova::bench {

namespace {

constexpr int NoPaintLimitMs = 20000;

// Microseconds since the epoch, on the clock behind bash's $EPOCHREALTIME.
long long NowMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// $EPOCHREALTIME is "seconds.microseconds"; -1 when it is absent or garbled.
long long ExecMicroseconds()
{
    const char* text = std::getenv("KESTROVA_BENCH_EXEC_TIME");
    long long seconds = 0;
    long long micros = 0;
    if (text == nullptr || std::sscanf(text, "%lld%*[.,]%6lld", &seconds, &micros) != 2)
        return -1;
    return seconds * 1000000 + micros;
}

// Processor time the process has used, user and system: less disturbed by
// the machine's load than the wall time, though not what a person waits for.
long long CpuMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval& time) {
        return static_cast<long long>(time.tv_sec) * 1000000 + time.tv_usec;
    };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// VmHWM: the most memory the process has had resident so far.
long PeakResidentKilobytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return -1;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1)
            break;
    }
    std::fclose(status);
    return kilobytes;
}

// On X11 the paint has only been queued for the server when the widget's
// paint event returns; one round trip makes sure the server has drawn it.
void WaitForServer()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void ReportAndQuit(long long execTime)
{
    WaitForServer();
    const long long paintTime = NowMicroseconds();
    const long peak = PeakResidentKilobytes();
    std::printf("%lld %ld %lld\n", execTime < 0 ? -1 : paintTime - execTime, peak, CpuMicroseconds());
    std::fflush(stdout);
    QCoreApplication::quit();
}

// Reports after the first paint event of the watched window. The report is
// queued rather than made from the filter: the paint in progress, those of
// the child widgets that the same backing-store flush paints right after it,
// and the flush itself finish first, so the whole window has been drawn once.
class FirstPaintReport : public QObject {
public:
    FirstPaintReport(long long execTime) : m_execTime(execTime) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, [execTime = m_execTime] { ReportAndQuit(execTime); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    long long m_execTime;
    bool m_painted = false;
};

}  // namespace

int RunUntilFirstPaint(QWidget& window)
{
    // Read before anything else can change the environment.
    static const long long execTime = ExecMicroseconds();
    FirstPaintReport reporter(execTime);
    window.installEventFilter(&reporter);
    QTimer::singleShot(NoPaintLimitMs, qApp, [] {
        std::fputs("no paint event within the time limit\n", stderr);
        QCoreApplication::exit(1);
    });
    window.show();
    return QApplication::exec();
}

}  // namespace kestrova::bench
