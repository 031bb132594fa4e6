#pragma once

// Calculation sheets on paper: painted onto any paged device (a PDF writer,
// a printer), each sheet from the top of a new page.

#include "core/sheet.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

class QPagedPaintDevice;

namespace kestrova {

class OutputFile;
struct SummaryLine;

// Paints the sheets on the device's paper (the paper chosen for a printer;
// a PDF is A4 portrait) with the sheet's margins, each from the top of a
// page, all at the one size: a sheet too tall for its page goes on over the
// next. With the summary, a summary of the sheets goes
// first (SheetSummary). False when the device could not be painted on.
// After each sheet, sheetDone (when given) is told how many are painted.
bool PaintSheets(QPagedPaintDevice& device, std::span<const Sheet> sheets, bool withSummary = false,
                 const std::function<void(std::size_t)>& sheetDone = {});

// Writes the sheets as one PDF into a file opened for it (see OutputFile);
// false when the sheets could not be painted or a write failed, the file's
// failure() then telling why. The file is left to be finished or dropped.
// The PDF names its title (the first sheet's), subject, creator and producer.
bool WriteSheetsPdf(OutputFile& file, std::span<const Sheet> sheets, bool withSummary = false,
                    const std::function<void(std::size_t)>& sheetDone = {});

// A PDF written as its sheets come, each painted as soon as it is given and
// then no longer needed, so that a batch of any length holds one sheet at a
// time: the summary's lines (SummaryOf), which are small, first, if at all,
// then the sheets, each from the top of a new page, as PaintSheets sets them.
class SheetPdfStream {
public:
    // Into a file opened for it (see OutputFile); the PDF names its title,
    // subject, creator and producer. Its face is cut for the characters of
    // every sheet it is to hold (DocumentFont::AddCharacters), gathered first.
    SheetPdfStream(OutputFile& file, const QString& title, const QString& subject,
                   const std::set<char32_t>& characters);
    SheetPdfStream(const SheetPdfStream&) = delete;
    SheetPdfStream& operator=(const SheetPdfStream&) = delete;
    ~SheetPdfStream();

    // The summary pages, with the document's title block (its date, and the
    // entries given for the whole document).
    void summary(std::span<const SummaryLine> lines, const TitleBlock& block);
    void sheet(const Sheet& sheet);
    // Ends the document: false when it could not be painted or a write
    // failed, the file's failure() then telling why. The file is left to be
    // finished or dropped.
    bool finish();

private:
    struct Writer;
    std::unique_ptr<Writer> m_writer;
};

// Writes the sheets into one PDF file under OutputFile's rules: a plain file
// appears only when complete, a link is written through, a special file in
// place. On failure the result is the message to show, and a plain file is
// left as it was.
std::optional<QString> WriteSheetsPdf(const QString& fileName, std::span<const Sheet> sheets,
                                      bool withSummary = false);

}  // namespace kestrova
