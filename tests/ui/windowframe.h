#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace kestrova::testing {

// The window with its frame, as the window system has it: on X the frame is
// the window manager's window that holds ours, measured by the X server
// itself rather than by Qt's idea of it.
QRect FramedWindow(QWidget* window);

// The same for a window of another process on the X server, by its X id,
// in pixels scaled by scale.
QRect FramedXWindow(const QString& id, double scale);

}  // namespace kestrova::testing
