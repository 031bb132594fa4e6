#pragma once

// The standard shaft diameter for the shaft page: from the page's loads, the
// estimate of a solid shaft, with a keyway allowance when keyways are
// declared, the next size of GB/T 2822 (R40) and its check, with the
// reasoning of its calculation sheet. 采用并校核 switches the page to the
// check of a solid shaft of that diameter and runs it.

class QPushButton;
class QWidget;

namespace kestrova {

// The shaft page's 选用标准直径(&S)… button: reads the page, runs the dialog,
// and applies the diameter the user accepts.
QPushButton* MakeStandardDiameterButton(QWidget* shaftPage);

}  // namespace kestrova
