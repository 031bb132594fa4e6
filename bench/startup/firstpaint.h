#pragma once

#include <QWidget>

namespace kestrova::bench {

// Shows the window and runs the event loop until the window has been mapped
// and painted once, then prints one line to standard output:
//   <microseconds from exec to first paint> <peak resident kB at that moment>
//   <microseconds of processor time used by then>
// and returns 0. The exec time comes from KESTROVA_BENCH_EXEC_TIME (the
// driver sets it to bash's $EPOCHREALTIME right before it execs the probe);
// without it the first figure is -1. Returns 1 if no paint came within the
// time limit: a probe that never paints must not hang the benchmark, nor
// count as a fast start.
int RunUntilFirstPaint(QWidget& window);

}  // namespace kestrova::bench
