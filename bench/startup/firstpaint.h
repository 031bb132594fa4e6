#pragma once

#include <QWidget>

namespace kestrova::bench {

// Shows the window and runs the event loop until the window has been painted
// once, then returns the loop's exit code: 0 after the first paint, 1 if no
// paint came within the time limit (a probe that never paints must not hang
// the benchmark, nor count as a fast start).
int RunUntilFirstPaint(QWidget& window);

}  // namespace kestrova::bench
