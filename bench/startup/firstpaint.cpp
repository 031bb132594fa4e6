#include "firstpaint.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>

namespace kestrova::bench {

namespace {

constexpr int NoPaintLimitMs = 20000;

// Quits the application after the first paint event of the watched window.
// The quit is queued rather than called from the filter: the paint in
// progress, and those of the child widgets that the same backing-store
// flush paints right after it, finish first, so the whole window has been
// drawn once when the loop ends.
class FirstPaintQuit : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

}  // namespace

int RunUntilFirstPaint(QWidget& window)
{
    FirstPaintQuit quitter;
    window.installEventFilter(&quitter);
    QTimer::singleShot(NoPaintLimitMs, qApp, [] {
        std::fputs("no paint event within the time limit\n", stderr);
        QCoreApplication::exit(1);
    });
    window.show();
    return QApplication::exec();
}

}  // namespace kestrova::bench
