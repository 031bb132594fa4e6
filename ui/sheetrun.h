#pragma once

// A page's part in the calculation sheet: the copy of its last computed run
// and the button that opens that run's sheet.

#include "core/sheet.h"

class QGridLayout;
class QPushButton;

namespace kestrova {

// The run a sheet describes. It is copied when the run computes, so that
// the sheet shows what the run used and not what the fields hold later.
template <typename InputRecord, typename ResultRecord>
struct ComputedRun {
    InputRecord Input;
    ResultRecord Result;
    InputTexts Typed;
    // The standard part adopted into the page for this run, with its
    // standard and edition; empty when the run's inputs are the user's own.
    std::string AdoptedPart;
};

// Names the adopted part among the sheet's 计算选项; the check's numbers are
// the run's own either way.
Sheet WithAdoptedPart(Sheet sheet, const std::string& part);

// The "计算书(&R)…" button at the right end of a result group's verdict row,
// disabled until the page's first computed run. Enter still runs the
// calculation while the button has the focus.
QPushButton* AddSheetButton(QGridLayout* grid, int row, const char* name);

}  // namespace kestrova
