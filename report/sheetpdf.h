#pragma once

// Calculation sheets on paper: painted onto any paged device (a PDF writer,
// a printer), each sheet from the top of a new page.

#include "core/sheet.h"
#include "report/sheetsummary.h"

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

// The summary's lines as a PDF reads them: from the start, once to count its
// pages and once to paint them, so that a batch need not hold them all.
class SummaryLineSource {
public:
    virtual ~SummaryLineSource() = default;
    virtual void rewind() = 0;
    // The next line; false after the last.
    virtual bool next(SummaryLine& line) = 0;
};

class SummaryLinesInMemory : public SummaryLineSource {
public:
    explicit SummaryLinesInMemory(std::span<const SummaryLine> lines) : m_lines(lines) {}
    void rewind() override;
    bool next(SummaryLine& line) override;

private:
    std::span<const SummaryLine> m_lines;
    std::size_t m_next = 0;
};

// Paints the sheets on the device's paper (the paper chosen for a printer;
// a PDF is A4 portrait) with the sheet's margins, each from the top of a
// page, all at the one size: a sheet too tall for its page goes on over the
// next, each later page headed by its title, label and 续. The pages are
// numbered through the document (第 x 页 共 y 页), and a sheet over more
// pages among others says which of its own each is. With the summary, a
// summary of the sheets, giving each one's first page, goes
// first (SheetSummary). False when the device could not be painted on.
// After each sheet, sheetDone (when given) is told how many are painted.
bool PaintSheets(QPagedPaintDevice& device, std::span<const Sheet> sheets, bool withSummary = false,
                 const std::function<void(std::size_t)>& sheetDone = {});

// The head of a sheet's pages after its first: its title, label and 续.
QString ContinuedHead(const Sheet& sheet);
// Which page of its sheet a page is, in a document of more: 本计算书 第 i/n 页.
QString PageOfSheet(int page, int pages);

// Writes the sheets as one PDF into a file opened for it (see OutputFile);
// false when the sheets could not be painted or a write failed, the file's
// failure() then telling why. The file is left to be finished or dropped.
// The PDF names its title (the first sheet's), subject, creator and producer.
bool WriteSheetsPdf(OutputFile& file, std::span<const Sheet> sheets, bool withSummary = false,
                    const std::function<void(std::size_t)>& sheetDone = {});

// A PDF written as its sheets come, each painted as soon as it is given and
// then no longer needed, so that a batch of any length holds one sheet at a
// time: the summary first, if at all, then the sheets, each from the top of a
// new page, as PaintSheets sets them. The pages are numbered through the
// document, so every sheet is counted (count) before the summary is painted,
// or before the first sheet (sheetsToCome) without one.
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

    // What the summary says of the sheet, as painted here (Line and
    // FirstPage left to the caller), and the pages it takes.
    struct Counted {
        SummaryLine Line;
        int Pages = 0;
    };
    Counted count(const Sheet& sheet);
    // The summary pages, with the document's title block (its date, and the
    // entries given for the whole document), numbered with the sheetPages
    // pages of sheets that follow them.
    void summary(SummaryLineSource& lines, const TitleBlock& block, int sheetPages);
    // Without a summary: the pages of the sheets to come.
    void sheetsToCome(int sheetPages);
    void sheet(const Sheet& sheet);
    // Ends the document: false when it could not be painted or a write
    // failed, the file's failure() then telling why. The file is left to be
    // finished or dropped.
    bool finish();

private:
    struct Writer;
    template <typename Paint>
    auto guarded(Paint paint);

    std::unique_ptr<Writer> m_writer;
    bool m_outOfMemory = false;
};

// Writes the sheets into one PDF file under OutputFile's rules: a plain file
// appears only when complete, a link is written through, a special file in
// place. On failure the result is the message to show, and a plain file is
// left as it was.
std::optional<QString> WriteSheetsPdf(const QString& fileName, std::span<const Sheet> sheets,
                                      bool withSummary = false);

}  // namespace kestrova
