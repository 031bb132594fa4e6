#pragma once

// The standard flat key for the shaft of the key page. The dialog reads the
// page's fields by their names, shows the proposed key with its reasoning,
// and on 采用 writes the key's width and working height and length into the
// page and runs the page's check through the window's check button, so the
// check is exactly the one the user would start. 取消 changes nothing.

class QPushButton;
class QWidget;

namespace kestrova {

// The key page's 选用标准键(&S)… button: reads the page, runs the dialog, and
// applies the key the user accepts.
QPushButton* MakeStandardKeyButton(QWidget* keyPage);

}  // namespace kestrova
