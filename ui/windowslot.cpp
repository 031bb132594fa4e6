#include "windowslot.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QString>

namespace kestrova {

namespace {

// More windows than this open at once take the last slot together.
constexpr int SlotCount = 16;

// The desktop the windows share, as a part of a file name; empty where
// processes share none.
QString DesktopName()
{
    const QString platform = QGuiApplication::platformName();
    QString display;
    if (platform == QLatin1String("xcb"))
        display = qEnvironmentVariable("DISPLAY");
    else if (platform.startsWith(QLatin1String("wayland")))
        display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    else if (platform == QLatin1String("windows"))
        display = QStringLiteral("desktop");
    display.replace(QLatin1Char('/'), QLatin1Char('_'));
    return display;
}

QString LockFolder()
{
#ifdef Q_OS_WIN
    // The runtime location is the user's home folder on Windows; the
    // temporary folder is the user's own as well.
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

}  // namespace

WindowSlot::WindowSlot()
{
    const QString desktop = DesktopName();
    const QString folder = LockFolder();
    if (desktop.isEmpty() || folder.isEmpty())
        return;
    for (int slot = 0; slot < SlotCount; ++slot) {
        auto lock = std::make_unique<QLockFile>(
            QDir(folder).filePath(QStringLiteral("kestrova-window-%1-%2.lock").arg(desktop).arg(slot)));
        // A lock whose process has ended is taken over at once.
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            m_index = slot;
            return;
        }
    }
    m_index = SlotCount - 1;
}

}  // namespace kestrova
