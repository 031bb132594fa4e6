#pragma once

// The first page of a PDF of many sheets: one line a sheet, with its labels,
// the figure that governs it, its verdict and its warnings, so that a checker
// sees the whole batch, and its warnings, before the sheets.

#include "core/sheet.h"

#include <QFont>
#include <QString>

#include <span>

class QPaintDevice;

namespace kestrova {

struct SummaryLine {
    QString Label;      // the sheet's heading labels, or its title without any
    QString Governing;  // the comparison of the governing stress, or the estimate's result
    QString Verdict;
    QString Warnings;   // the sheet's warnings
};

SummaryLine SummaryOf(const Sheet& sheet);

// Summary lines, a sheet's each, as HTML for the sheets' text document, in
// the sheet's colours: the lines from the one numbered first on (counting
// from 1), under the summary's title and column heads when they are the
// first. A batch keeps only these lines of its sheets, not the sheets, until
// its summary is painted, and lays that out a page at a time.
QString SummaryHtml(std::span<const SummaryLine> lines, int first = 1);

// A line too tall for a page, as HTML that goes on over pages: its cells
// one under another, each under its column's head, broken into lines of
// that width in that font (as measured on the device), each its own
// paragraph: the document's layout cuts a paragraph at a page's foot but
// then draws the line before the cut on both pages.
QString TallSummaryLineHtml(const SummaryLine& line, int number, const QFont& font, QPaintDevice* device,
                            qreal width);

// The summary's title, also the PDF's subject.
QString SummaryTitle();

}  // namespace kestrova
