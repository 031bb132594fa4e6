#pragma once

// The first page of a PDF of many sheets: one line a sheet, with its labels,
// the figure that governs it, its verdict and its warnings, so that a checker
// sees the whole batch, and its warnings, before the sheets.

#include "core/sheet.h"

#include <QFont>
#include <QString>

#include <span>
#include <string>
#include <utility>
#include <vector>

class QPaintDevice;

namespace kestrova {

struct SummaryLine {
    QString Label;      // the sheet's heading labels, or its title without any
    QString Governing;  // the comparison of the governing stress, or the estimate's result
    QString Verdict;
    QString Warnings;   // the sheet's warnings
    long Line = 0;       // of the row in its table (or the sheet's place in the document)
    long FirstPage = 0;  // of the sheet, counted from the first page after the summary; 0: no sheet
};

SummaryLine SummaryOf(const Sheet& sheet);
// The line of a row that has no sheet: its labels, and its Error.
SummaryLine SummaryOfError(const std::vector<std::pair<std::string, std::string>>& labels, const std::string& error);

// Summary lines, a row's each, as HTML for the sheets' text document, in
// the sheet's colours, each numbered by its line and giving its sheet's
// first page (pagesBefore the sheets' first): under the summary's title and
// column heads when withHeads. A batch keeps these lines aside, not the
// sheets, until its summary is painted, and lays that out a page at a time.
QString SummaryHtml(std::span<const SummaryLine> lines, bool withHeads = true, long pagesBefore = 0);

// A line too tall for a page, as HTML that goes on over pages: headed by
// its line's number, its cells one under another, each under its column's
// head (its sheet's page as in SummaryHtml), broken into lines of that width
// in that font (as measured on the device), each its own paragraph: the
// document's layout cuts a paragraph at a page's foot but then draws the
// line before the cut on both pages.
QString TallSummaryLineHtml(const SummaryLine& line, long pagesBefore, const QFont& font, QPaintDevice* device,
                            qreal width);

// The summary's title, also the PDF's subject.
QString SummaryTitle();

}  // namespace kestrova
