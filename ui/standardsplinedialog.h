#pragma once

// The standard spline for the spline page. The dialog reads the page's
// torque, working length, load factor, chamfer and allowable stress through
// the page's description, takes the shaft diameter and the form (a
// rectangular series, or involute with a tooth number), and shows the
// proposal with its reasoning: every standard size tried with the page's
// check. 采用 selects the form, writes the sizes into the page and runs the
// check through the window's check button; 取消 changes nothing.

class QPushButton;
class QWidget;

namespace kestrova {

// The spline page's 选用标准花键(&S)… button: reads the page, runs the
// dialog, and applies the spline the user accepts.
QPushButton* MakeStandardSplineButton(QWidget* splinePage);

}  // namespace kestrova
