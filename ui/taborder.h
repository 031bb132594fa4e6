#pragma once

class QWidget;

namespace kestrova {

// The control that Tab (forward) or Shift+Tab moves the focus to from
// `from`, following the window's keyboard order: visible, enabled controls
// that take the focus by Tab, and of an option group only its selected
// option, as desktop users expect. Null when there is none.
QWidget* NextTabStop(QWidget* from, bool forward);

}  // namespace kestrova
