#pragma once

#include <QRect>

class QWidget;

namespace kestrova::testing {

// The window with its frame, as the window system has it: on X the frame is
// the window manager's window that holds ours, measured by the X server
// itself rather than by Qt's idea of it.
QRect FramedWindow(QWidget* window);

}  // namespace kestrova::testing
