#pragma once

// The title block of a row's sheet from the row's own columns: Project,
// Part, Position, DesignedBy, CheckedBy, ReviewedBy, ApprovedBy, Revision,
// or the window's captions of the same (项目, 图号/零件, 位置, 设计, 校对,
// 审核, 批准, 版本). Such columns fill the title block that every page of
// the sheet carries, and stay in its heading as every label does; the
// block is dated the day of the run.

#include "core/titleblock.h"

#include <string>
#include <utility>
#include <vector>

namespace kestrova::cli {

// The title block of the row's labels (the passed-through columns, name and
// cell); a cell left empty keeps what `wholeFile` gives.
TitleBlock TitleBlockOf(const std::vector<std::pair<std::string, std::string>>& labels,
                        const TitleBlock& wholeFile = {});

// The title block as the row's columns: each entry under its column name,
// in the order above, empty entries too; the date is the run's, no column.
std::vector<std::pair<std::string, std::string>> TitleBlockColumns(const TitleBlock& block);

// Sets one entry of the title block for the whole file from "FIELD=TEXT",
// FIELD a column name or caption as above (the --title-block option).
// Throws UsageError for anything else.
void SetTitleBlockEntry(TitleBlock& block, const std::string& assignment);

// Today's date on this machine, "2026-12-25".
std::string TodaysDate();

}  // namespace kestrova::cli
