#pragma once

#include "core/sheet.h"

#include "report/sheetpdf.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <optional>
#include <set>
#include <string>

namespace kestrova {
class OutputFile;
}  // namespace kestrova

namespace kestrova::cli {

// The batch's PDF, written as its sheets come: the summary of the rows on
// its first pages, then one sheet from the top of a page each (every sheet
// counted first, for the page numbers), through the
// report library, into a file opened for it. Qt is started here, and only
// here, so that a run without --pdf never pays for it. It always runs on
// Qt's offscreen platform, whatever QT_QPA_PLATFORM says: a PDF needs no
// display, and an unreachable one would end the program.
class SheetPdfFile {
public:
    // Titled after the first sheet's title; its face holds the characters
    // gathered from every sheet it is to hold.
    SheetPdfFile(OutputFile& file, const std::string& title, const std::set<char32_t>& characters);

    SheetPdfStream::Counted count(const Sheet& sheet) { return m_pdf.count(sheet); }
    void summary(SummaryLineSource& lines, const TitleBlock& block, int sheetPages)
    {
        m_pdf.summary(lines, block, sheetPages);
    }
    void sheet(const Sheet& sheet) { m_pdf.sheet(sheet); }
    // False when the PDF could not be written; the file's failure() then says why.
    bool finish();

private:
    // What Qt needs to start without a desktop session: the offscreen
    // platform, and a runtime folder where the session gives none.
    struct OffscreenPlatform {
        OffscreenPlatform();
        ~OffscreenPlatform();
        std::optional<QTemporaryDir> RuntimeFolder;
    };

    OutputFile& m_file;
    OffscreenPlatform m_platform;
    QGuiApplication m_application;
    SheetPdfStream m_pdf;
};

}  // namespace kestrova::cli
