#include "report/sheetpdf.h"

#include "files/userfiles.h"
#include "report/documentfont.h"
#include "report/sheetfont.h"
#include "report/sheethtml.h"
#include "report/sheetlabels.h"
#include "report/sheetpage.h"
#include "report/sheetsummary.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

namespace kestrova {

namespace {

// The document is laid out in pixels of 96 to the inch, as on a screen, and
// the painter scales them to the device.
constexpr qreal LayoutDpi = 96;
constexpr qreal InchesPerMetre = 1 / 0.0254;
const QMarginsF PageMargins(18, 15, 18, 15);  // mm

// A section heading must not be the last thing on a page: one that would end
// up in the bottom strip of a page starts the next page instead.
void KeepHeadingsWithTheirSection(QTextDocument& document, qreal pageHeight)
{
    const qreal strip = pageHeight / 8;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() < 3)
            continue;
        const QRectF box = layout->blockBoundingRect(block);
        const qreal onPage = std::fmod(box.top(), pageHeight);
        if (onPage > pageHeight - strip) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
    }
}

// What the document measures its fonts on: 96 to the inch whatever the
// screen's resolution, so that a sheet's pages are the same on every machine.
QPaintDevice& LayoutDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(LayoutDpi * InchesPerMetre));
        image.setDotsPerMeterY(qRound(LayoutDpi * InchesPerMetre));
        return image;
    }();
    return device;
}

// Paper is black on white whatever the desktop's colours: the document's
// text takes the painting's palette.
QPalette PaperPalette()
{
    QPalette palette;
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        palette.setColor(role, Qt::white);
    return palette;
}

// A document laid out for the device's pages, less the furniture at each
// page's foot: in layout pixels, and the scale that takes them to the device.
struct PagedDocument {
    QTextDocument Document;
    qreal DeviceScale = 1;
    QSizeF Printable;

    explicit PagedDocument(const QPagedPaintDevice& device)
        : DeviceScale(device.logicalDpiX() / LayoutDpi),
          Printable(device.width() / DeviceScale, device.height() / DeviceScale - PageFurnitureHeight())
    {
        Document.documentLayout()->setPaintDevice(&LayoutDevice());
        Document.setDocumentMargin(0);
        Document.setPageSize(Printable);
    }
};

// Lays the document out for the device's pages; the size of a page, in the
// document's pixels. Every page of every document is set at the one size
// the sheets are written in: what does not fit on a page goes on over the
// next, never set smaller.
QSizeF LayOutPages(PagedDocument& paged)
{
    QTextDocument& document = paged.Document;
    // Setting a size lays the document out anew, even the size it has.
    if (document.pageSize() != paged.Printable)
        document.setPageSize(paged.Printable);
    if (document.pageCount() > 1)
        KeepHeadingsWithTheirSection(document, paged.Printable.height());
    return paged.Printable;
}

// A page's part of a document that goes on over more pages keeps a strip
// free at the top of every page, where its later pages say what they carry on.
constexpr qreal ContinuedHeight = 24;

// Lays the sheet out on the device's pages, as it is painted; how many pages
// it takes. One over more pages than one leaves the strip for its later
// pages' head free on every page.
int LayOutSheet(PagedDocument& paged, const Sheet& sheet)
{
    LoadSheet(paged.Document, sheet);
    LayOutPages(paged);
    if (paged.Document.pageCount() > 1) {
        paged.Printable.rheight() -= ContinuedHeight;
        LayOutPages(paged);
    }
    return paged.Document.pageCount();
}

// The head of a continued page on one line across the strip; a head too
// long for it (a sheet's long labels) is cut, its end a "…".
void PaintContinuedHead(QPainter& painter, const QRectF& whole, const QString& head)
{
    QFont font = SheetFont();
    font.setPointSizeF(font.pointSizeF() * LayoutDpi / painter.device()->logicalDpiY());
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 0.8));
    const QRectF strip(whole.left(), whole.top(), whole.width(), ContinuedHeight - 6);
    const QString shown = QFontMetricsF(font, painter.device()).elidedText(head, Qt::ElideRight, strip.width());
    painter.drawText(strip, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    painter.drawLine(QLineF(strip.bottomLeft(), strip.bottomRight()));
}

// Where a page stands in the document: its number, of how many, and, for a
// sheet over more pages in a document of more, its page of the sheet's
// (本计算书 第 i/n 页); the head of a later page of a sheet (its title,
// label and 续) or of a summary's line set apart, empty on a first page.
struct PagePlace {
    int Number = 1;
    int Pages = 1;
    QString OfSheet;
    QString Continued;
};

// Paints the page of the document laid out so (LayOutPages), under the head
// of a continued page (none when empty) and then the strip's height down the
// page, on a page of its own unless it is the device's first.
void PaintPage(QPainter& painter, QPagedPaintDevice& device, PagedDocument& paged, int index,
               const TitleBlock& block, const PagePlace& place, bool newPage)
{
    const QString& continued = place.Continued;
    const qreal top = continued.isEmpty() ? 0 : ContinuedHeight;
    const qreal deviceScale = paged.DeviceScale;
    const QSizeF page = paged.Document.pageSize();
    const QRectF whole(0, 0, device.width() / deviceScale, device.height() / deviceScale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = PaperPalette();
    if (newPage)
        device.newPage();
    // The head first, so that the page's text reads in order.
    if (!continued.isEmpty()) {
        painter.save();
        painter.scale(deviceScale, deviceScale);
        PaintContinuedHead(painter, whole, continued);
        painter.restore();
    }
    painter.save();
    painter.scale(deviceScale, deviceScale);
    painter.translate(0, top - index * page.height());
    // The layout draws every block whose box meets the clip, and puts a
    // block it moved to the next page a fraction of a pixel above that
    // page's top: the clip stops a pixel short of the page's foot, so
    // that such a block is drawn once, on its own page.
    context.clip = QRectF(QPointF(0, index * page.height()), page - QSizeF(0, 1));
    paged.Document.documentLayout()->draw(&painter, context);
    painter.restore();
    painter.save();
    painter.scale(deviceScale, deviceScale);
    PaintPageFurniture(painter, whole, block, place.Number, place.Pages, place.OfSheet);
    painter.restore();
}

// The sheet's pages, numbered on from the pages before it, of the document's
// pages; how many it took.
int PaintSheet(QPainter& painter, QPagedPaintDevice& device, const Sheet& sheet, int pagesBefore,
               int documentPages)
{
    PagedDocument paged(device);
    const int pages = LayOutSheet(paged, sheet);
    for (int index = 0; index < pages; ++index) {
        PagePlace place{pagesBefore + index + 1, documentPages, QString(), QString()};
        if (pages > 1 && documentPages > pages)
            place.OfSheet = PageOfSheet(index + 1, pages);
        if (index > 0)
            place.Continued = ContinuedHead(sheet);
        PaintPage(painter, device, paged, index, sheet.Block, place, pagesBefore + index > 0);
    }
    return pages;
}

// The pages the sheet takes, as PaintSheet paints it.
int SheetPages(const QPagedPaintDevice& device, const Sheet& sheet)
{
    PagedDocument paged(device);
    return LayOutSheet(paged, sheet);
}

// Passes the PDF writer's output on to the file and remembers a write that
// did not take all of it: the PDF writer does not look at what its writes
// return.
class CheckedOutput : public QIODevice {
public:
    explicit CheckedOutput(OutputFile& file) : m_file(file) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 length) override
    {
        if (!m_file.write(std::string_view(data, static_cast<std::size_t>(length))))
            return -1;
        return length;
    }

private:
    OutputFile& m_file;
};

// The document's properties for programs that read them from its XMP packet:
// title, subject, the program that wrote it and the one that made the PDF.
QByteArray XmpMetadata(const QString& title, const QString& subject)
{
    const QString xmp = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
        " xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n"
        "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
        "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%2</rdf:li></rdf:Alt></dc:description>\n"
        "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
        "<pdf:Producer>%3 (Qt %4)</pdf:Producer>\n"
        "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>");
    return xmp.arg(title.toHtmlEscaped(), subject.toHtmlEscaped(), ProgramAndVersion(),
                   QString::fromLatin1(qVersion()))
        .toUtf8();
}

// The summary is laid out a page at a time, never as one document of all
// its lines (which would grow with the batch): each page from the lines
// left, as many as a page could hold, and more only when they all fit.
constexpr std::size_t SummaryLinesTried = 64;

// The summary's lines as its pages take them, read once from the start of
// their source: held only from the first line not yet on a page to as far
// as a page has looked ahead, each with the stand-ins of the document's face.
class SummaryWindow {
public:
    SummaryWindow(SummaryLineSource& source, const DocumentFont* font) : m_source(source), m_font(font)
    {
        m_source.rewind();
    }

    // Up to count lines from the one at first on; first never goes back.
    std::span<const SummaryLine> lines(std::size_t first, std::size_t count)
    {
        const std::size_t gone = std::min(first - m_first, m_lines.size());
        m_lines.erase(m_lines.begin(), m_lines.begin() + static_cast<std::ptrdiff_t>(gone));
        m_first = first;
        SummaryLine line;
        while (m_lines.size() < count && m_source.next(line)) {
            if (m_font != nullptr) {
                // A row's Error stands in the governing value's place.
                for (QString* text : {&line.Label, &line.Governing, &line.Warnings})
                    *text = m_font->Drawable(*text);
            }
            m_lines.push_back(std::move(line));
        }
        return std::span<const SummaryLine>(m_lines).first(std::min(count, m_lines.size()));
    }

private:
    SummaryLineSource& m_source;
    const DocumentFont* m_font;
    std::vector<SummaryLine> m_lines;
    std::size_t m_first = 0;
};

// A page of the summary: the lines from From on, Count of them; or a line
// too tall for a page's table, set apart, on as many pages as it takes.
struct SummaryPiece {
    std::size_t From = 0;
    std::size_t Count = 0;
    int Pages = 1;
    bool Apart = false;
};

// The summary's lines of the piece (lines from its first on) laid out on
// the pages, their sheets' pages pagesBefore on; a line set apart keeps the
// strip at each page's top free.
void LayOutSummaryLines(PagedDocument& paged, std::span<const SummaryLine> lines, const SummaryPiece& piece,
                        long pagesBefore)
{
    paged.Document.setHtml(piece.Apart ? TallSummaryLineHtml(lines.front(), pagesBefore, SheetFont(),
                                                             &LayoutDevice(), paged.Printable.width())
                                       : SummaryHtml(lines.first(piece.Count), piece.From == 0, pagesBefore));
    const QSizeF printable = paged.Printable;
    if (piece.Apart)
        paged.Printable.rheight() -= ContinuedHeight;
    LayOutPages(paged);
    paged.Printable = printable;
}

QTextTable* FirstTable(const QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

// How far down the document the lowest line of a row of the table reaches.
qreal RowBottom(const QTextTable& table, int row, const QAbstractTextDocumentLayout& layout)
{
    qreal bottom = 0;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextBlock last = table.cellAt(row, column).lastCursorPosition().block();
        bottom = std::max(bottom, layout.blockBoundingRect(last).bottom());
    }
    return bottom;
}

// How many of the count lines laid out (after the heads, when they are the
// first) end on the document's first page: the layout would cut a line at a
// page's foot and carry the rest of its cells over.
std::size_t LinesOnTheFirstPage(const QTextDocument& document, int heads, std::size_t count)
{
    const QTextTable* table = FirstTable(document);
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    const qreal height = document.pageSize().height();
    std::size_t whole = 0;
    while (whole < count && RowBottom(*table, heads + static_cast<int>(whole), layout) <= height)
        ++whole;
    return whole;
}

// Lays out the lines from that one on, and tells how many of them end on the
// first page: a line is never cut at a page's foot, but goes whole onto the
// next. Only a line too tall for a page of the table is set apart, its cells
// one under another over as many pages as they take, the later ones headed
// as its continuation: the table's layout would cut a cell's lines at a
// page's foot and draw the last of them on both pages.
SummaryPiece LayOutSummaryPiece(PagedDocument& paged, SummaryWindow& window, std::size_t from)
{
    QTextDocument& document = paged.Document;
    const int heads = from == 0 ? 1 : 0;
    for (std::size_t tried = SummaryLinesTried;; tried *= 2) {
        const std::span<const SummaryLine> ahead = window.lines(from, tried + 1);
        const std::size_t count = std::min(tried, ahead.size());
        LayOutSummaryLines(paged, ahead, {from, count, 1}, 0);
        if (ahead.size() > count && document.pageCount() == 1)
            continue;
        if (const std::size_t whole = LinesOnTheFirstPage(document, heads, count); whole > 0)
            return {from, whole, 1};
        SummaryPiece apart{from, 1, 1, true};
        LayOutSummaryLines(paged, ahead, apart, 0);
        apart.Pages = document.pageCount();
        return apart;
    }
}

// The summary's pages carry the title block of the whole document (the day
// of the run, the entries given for every sheet); the rows' own entries are
// on each row's sheet. They are counted first, then painted, numbered of
// their own and the sheets' pages after them; their number comes back.
int PaintSummary(QPainter& painter, QPagedPaintDevice& device, SummaryLineSource& source,
                 const DocumentFont* font, const TitleBlock& block, int sheetPages)
{
    PagedDocument paged(device);
    paged.Document.setDefaultFont(SheetFont());
    std::vector<SummaryPiece> pieces;
    int pages = 0;
    {
        SummaryWindow window(source, font);
        for (std::size_t from = 0; !window.lines(from, 1).empty(); from += pieces.back().Count) {
            pieces.push_back(LayOutSummaryPiece(paged, window, from));
            pages += pieces.back().Pages;
        }
    }
    SummaryWindow window(source, font);
    int number = 0;
    for (const SummaryPiece& piece : pieces) {
        const std::span<const SummaryLine> lines = window.lines(piece.From, piece.Count);
        LayOutSummaryLines(paged, lines, piece, pages);
        const QString continued = QStringLiteral("%1（续）行号 %2").arg(SummaryTitle()).arg(lines.front().Line);
        for (int index = 0; index < piece.Pages; ++index, ++number)
            PaintPage(painter, device, paged, index, block,
                      {number + 1, pages + sheetPages, QString(), index > 0 ? continued : QString()}, number > 0);
    }
    return pages;
}

// A title block of the date alone: the summary of sheets that each have
// their own.
TitleBlock DatedBlock(const std::string& date)
{
    TitleBlock block;
    block.Date = date;
    return block;
}

// The sheet as it is painted: labels too long for it cut (CutLongLabels),
// the characters no face has replaced (DocumentFont::Drawable), and the
// title block's entries cut to their boxes named (WithCutEntriesNamed), on
// the sheet and on its summary line.
Sheet OnPaper(const DocumentFont& font, const Sheet& sheet)
{
    return WithCutEntriesNamed(font.Drawable(CutLongLabels(sheet)));
}

void SetPaperAndProperties(QPdfWriter& writer, const QString& title, const QString& subject)
{
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PageMargins,
                                     QPageLayout::Millimeter));
    writer.setCreator(ProgramAndVersion());
    writer.setTitle(title);
    writer.setDocumentXmpMetadata(XmpMetadata(title, subject));
}

QString SaveError(const QString& fileName, const QString& reason)
{
    return QStringLiteral("无法保存 PDF 文件“%1”：%2").arg(QDir::toNativeSeparators(fileName), reason);
}

// Why a file of that name cannot be opened for writing, in the user's words.
QString OpenFailure(const QString& fileName)
{
    const QFileInfo target(fileName);
    if (target.isDir())
        return SaveError(fileName, QStringLiteral("这是一个文件夹的名称，请另选文件名。"));
    const QFileInfo folder(target.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.filePath());
    if (!folder.exists())
        return SaveError(fileName, QStringLiteral("文件夹“%1”不存在。").arg(folderName));
    if (!folder.isDir())
        return SaveError(fileName, QStringLiteral("“%1”不是文件夹。").arg(folderName));
    return SaveError(fileName, QStringLiteral("不能在文件夹“%1”中写入文件（没有写入权限，或磁盘只读）。").arg(folderName));
}

}  // namespace

QString ContinuedHead(const Sheet& sheet)
{
    const QString label = sheet.Heading.empty() ? QString() : SummaryOf(sheet).Label;
    return QString::fromStdString(sheet.Title) + QStringLiteral("（续）")
           + (label.isEmpty() ? QString() : QStringLiteral("　") + label);
}

QString PageOfSheet(int page, int pages)
{
    return QStringLiteral("本计算书 第 %1/%2 页").arg(page).arg(pages);
}

void SummaryLinesInMemory::rewind()
{
    m_next = 0;
}

bool SummaryLinesInMemory::next(SummaryLine& line)
{
    if (m_next == m_lines.size())
        return false;
    line = m_lines[m_next++];
    return true;
}

bool PaintSheets(QPagedPaintDevice& device, std::span<const Sheet> sheets, bool withSummary,
                 const std::function<void(std::size_t)>& sheetDone)
{
    device.setPageMargins(PageMargins, QPageLayout::Millimeter);
    // Outlives the painter: the PDF writer embeds the faces when it ends.
    const DocumentFont font(sheets);
    std::vector<Sheet> drawable;
    std::vector<int> pages;
    int sheetPages = 0;
    for (const Sheet& sheet : sheets) {
        drawable.push_back(OnPaper(font, sheet));
        pages.push_back(SheetPages(device, drawable.back()));
        sheetPages += pages.back();
    }
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    int painted = 0;
    if (withSummary && !drawable.empty()) {
        std::vector<SummaryLine> lines;
        for (std::size_t i = 0; i < drawable.size(); ++i) {
            lines.push_back(SummaryOf(drawable[i]));
            lines.back().Line = static_cast<long>(i) + 1;
            lines.back().FirstPage = i == 0 ? 1 : lines[i - 1].FirstPage + pages[i - 1];
        }
        SummaryLinesInMemory source(lines);
        painted = PaintSummary(painter, device, source, nullptr, DatedBlock(drawable.front().Block.Date), sheetPages);
    }
    const int documentPages = painted + sheetPages;
    std::size_t done = 0;
    for (const Sheet& sheet : drawable) {
        painted += PaintSheet(painter, device, sheet, painted, documentPages);
        if (sheetDone)
            sheetDone(++done);
    }
    return painter.end();
}

struct SheetPdfStream::Writer {
    // First, so that it outlives the painter: the PDF writer embeds the
    // faces when the painter ends.
    DocumentFont Font;
    CheckedOutput Output;
    QPdfWriter Pdf;
    QPainter Painter;
    bool Begun = false;
    int Painted = 0;  // pages
    int Pages = 0;    // of the whole document

    Writer(OutputFile& file, const std::set<char32_t>& characters) : Font(characters), Output(file), Pdf(&Output) {}
};

SheetPdfStream::SheetPdfStream(OutputFile& file, const QString& title, const QString& subject,
                               const std::set<char32_t>& characters)
    : m_writer(std::make_unique<Writer>(file, characters))
{
    SetPaperAndProperties(m_writer->Pdf, title, subject);
    m_writer->Pdf.setPageMargins(PageMargins, QPageLayout::Millimeter);
    m_writer->Begun = m_writer->Painter.begin(&m_writer->Pdf);
}

// After running out of memory the writer is left as it is: ending it would
// write the rest of a PDF that is dropped anyway, and need memory again.
SheetPdfStream::~SheetPdfStream()
{
    if (m_outOfMemory)
        static_cast<void>(m_writer.release());
}

template <typename Paint>
auto SheetPdfStream::guarded(Paint paint)
{
    try {
        return paint(*m_writer);
    } catch (const std::bad_alloc&) {
        m_outOfMemory = true;
        throw;
    }
}

SheetPdfStream::Counted SheetPdfStream::count(const Sheet& sheet)
{
    return guarded([&](Writer& writer) {
        const Sheet onPaper = OnPaper(writer.Font, sheet);
        return Counted{SummaryOf(onPaper), SheetPages(writer.Pdf, onPaper)};
    });
}

void SheetPdfStream::summary(SummaryLineSource& lines, const TitleBlock& block, int sheetPages)
{
    guarded([&](Writer& writer) {
        if (writer.Begun) {
            TitleBlock drawn = block;
            for (std::string* entry : {&drawn.Project, &drawn.Part, &drawn.Position, &drawn.DesignedBy,
                                       &drawn.CheckedBy, &drawn.ReviewedBy, &drawn.ApprovedBy, &drawn.Revision})
                *entry = writer.Font.Drawable(QString::fromStdString(*entry)).toStdString();
            writer.Painted += PaintSummary(writer.Painter, writer.Pdf, lines, &writer.Font, drawn, sheetPages);
        }
        writer.Pages = writer.Painted + sheetPages;
    });
}

void SheetPdfStream::sheetsToCome(int sheetPages)
{
    m_writer->Pages = m_writer->Painted + sheetPages;
}

void SheetPdfStream::sheet(const Sheet& sheet)
{
    guarded([&](Writer& writer) {
        if (writer.Begun)
            writer.Painted += PaintSheet(writer.Painter, writer.Pdf, OnPaper(writer.Font, sheet), writer.Painted,
                                         writer.Pages);
    });
}

bool SheetPdfStream::finish()
{
    return guarded([&](Writer& writer) {
        const bool painted = writer.Begun && writer.Painter.end();
        m_writer.reset();
        return painted;
    });
}

bool WriteSheetsPdf(OutputFile& file, std::span<const Sheet> sheets, bool withSummary,
                    const std::function<void(std::size_t)>& sheetDone)
{
    const QString title = QString::fromStdString(sheets.front().Title);
    std::set<char32_t> characters;
    for (const Sheet& sheet : sheets)
        DocumentFont::AddCharacters(characters, sheet);
    SheetPdfStream pdf(file, title, withSummary ? SummaryTitle() : title, characters);
    std::vector<SummaryLine> lines;
    int sheetPages = 0;
    for (const Sheet& sheet : sheets) {
        SheetPdfStream::Counted counted = pdf.count(sheet);
        counted.Line.Line = static_cast<long>(lines.size()) + 1;
        counted.Line.FirstPage = sheetPages + 1;
        sheetPages += counted.Pages;
        lines.push_back(std::move(counted.Line));
    }
    if (withSummary) {
        SummaryLinesInMemory source(lines);
        pdf.summary(source, DatedBlock(sheets.front().Block.Date), sheetPages);
    } else {
        pdf.sheetsToCome(sheetPages);
    }
    std::size_t done = 0;
    for (const Sheet& sheet : sheets) {
        pdf.sheet(sheet);
        if (sheetDone)
            sheetDone(++done);
    }
    return pdf.finish() && !file.failure();
}

std::optional<QString> WriteSheetsPdf(const QString& fileName, std::span<const Sheet> sheets, bool withSummary)
{
    if (sheets.empty())
        return SaveError(fileName, QStringLiteral("没有要写入的计算书。"));
    if (QFileInfo(fileName).isDir())
        return OpenFailure(fileName);
    OutputFile file;
    const QString inUse = QStringLiteral("文件正被其他程序使用。");
    // The file calls take names as UTF-8, on every platform.
    if (const auto failure = file.open(fileName.toUtf8().toStdString()))
        return failure->inUse() ? SaveError(fileName, inUse) : OpenFailure(fileName);
    const bool written = WriteSheetsPdf(file, sheets, withSummary);
    if (const auto failure = written ? file.finish() : file.failure(); !written || failure)
        return SaveError(fileName, failure && failure->inUse() ? inUse : QStringLiteral("写入失败（磁盘可能已满）。"));
    return std::nullopt;
}

}  // namespace kestrova
