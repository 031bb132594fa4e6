#include "report/sheetpdf.h"

#include "report/userfiles.h"
#include "report/documentfont.h"
#include "report/sheethtml.h"
#include "report/sheetfont.h"
#include "report/sheetpage.h"
#include "report/sheetsummary.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>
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

// A sheet is handed in as one page. One that is somewhat too tall for the
// page is set a little smaller, on a wider measure, rather than split; only
// one that would have to shrink below this goes on over more pages.
constexpr qreal SmallestOnePageScale = 0.7;

// The scale at which the document, laid out on pages of this size at that
// scale, takes one page: 1 when it fits as it is, or when it would have to
// shrink too far.
qreal OnePageScale(QTextDocument& document, const QSizeF& page)
{
    qreal fit = 1;
    for (int round = 0; round < 6; ++round) {
        if (document.pageSize() != page / fit)
            document.setPageSize(page / fit);
        if (document.pageCount() == 1)
            return fit;
        // Laid out without pages, the document shows how much too tall it
        // is; a page's foot also keeps a table row or a line from being cut,
        // so each round asks a little more than the bare ratio.
        document.setPageSize(QSizeF(page.width() / fit, -1));
        fit = std::min(fit * 0.98, page.height() / document.size().height());
        if (fit < SmallestOnePageScale)
            return 1;
    }
    return 1;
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

void PaintPages(QPainter& painter, QPagedPaintDevice& device, PagedDocument& paged, qreal fit,
                const TitleBlock& block, bool firstPage);

void PaintSheet(QPainter& painter, QPagedPaintDevice& device, const Sheet& sheet, bool firstPage)
{
    PagedDocument paged(device);
    LoadSheet(paged.Document, sheet);
    PaintPages(painter, device, paged, OnePageScale(paged.Document, paged.Printable), sheet.Block, firstPage);
}


// Lays the document out for pages at that scale; the size of a page, in the
// document's pixels.
QSizeF LayOutPages(PagedDocument& paged, qreal fit)
{
    QTextDocument& document = paged.Document;
    const QSizeF page(paged.Printable.width() / fit, paged.Printable.height() / fit);
    // Setting a size lays the document out anew, even the size it has.
    if (document.pageSize() != page)
        document.setPageSize(page);
    if (document.pageCount() > 1)
        KeepHeadingsWithTheirSection(document, page.height());
    return page;
}

// Paints the page of the document laid out so (LayOutPages), on a page of its
// own unless it is the device's first, numbered number of pages.
void PaintPage(QPainter& painter, QPagedPaintDevice& device, PagedDocument& paged, qreal fit, int index,
               const TitleBlock& block, int number, int pages, bool newPage)
{
    const qreal deviceScale = paged.DeviceScale;
    const qreal scale = deviceScale * fit;
    const QSizeF page = paged.Document.pageSize();
    const QRectF whole(0, 0, device.width() / deviceScale, device.height() / deviceScale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = PaperPalette();
    if (newPage)
        device.newPage();
    painter.save();
    painter.scale(scale, scale);
    painter.translate(0, -index * page.height());
    // The layout draws every block whose box meets the clip, and puts a
    // block it moved to the next page a fraction of a pixel above that
    // page's top: the clip stops a pixel short of the page's foot, so
    // that such a block is drawn once, on its own page.
    context.clip = QRectF(QPointF(0, index * page.height()), page - QSizeF(0, 1));
    paged.Document.documentLayout()->draw(&painter, context);
    painter.restore();
    painter.save();
    painter.scale(deviceScale, deviceScale);
    PaintPageFurniture(painter, whole, block, number, pages);
    painter.restore();
}

void PaintPages(QPainter& painter, QPagedPaintDevice& device, PagedDocument& paged, qreal fit,
                const TitleBlock& block, bool firstPage)
{
    LayOutPages(paged, fit);
    const int pages = paged.Document.pageCount();
    for (int index = 0; index < pages; ++index)
        PaintPage(painter, device, paged, fit, index, block, index + 1, pages, !firstPage || index > 0);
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

// A page of the summary (more than one for a line too tall for a page): the
// lines from From on, Count of them.
struct SummaryPiece {
    std::size_t From = 0;
    std::size_t Count = 0;
    int Pages = 1;
};

// Lays out the lines from that one on, and tells how many of them start on
// the first page, and over how many pages those go.
SummaryPiece LayOutSummaryPiece(PagedDocument& paged, std::span<const SummaryLine> lines, std::size_t from)
{
    QTextDocument& document = paged.Document;
    for (std::size_t tried = SummaryLinesTried;; tried *= 2) {
        const std::size_t count = std::min(tried, lines.size() - from);
        document.setHtml(SummaryHtml(lines.subspan(from, count), static_cast<int>(from) + 1));
        const qreal height = LayOutPages(paged, 1).height();
        if (from + count < lines.size() && document.pageCount() == 1)
            continue;
        QTextTable* table = nullptr;
        for (QTextFrame* frame : document.rootFrame()->childFrames())
            if ((table = qobject_cast<QTextTable*>(frame)) != nullptr)
                break;
        const int heads = from == 0 ? 1 : 0;
        QAbstractTextDocumentLayout* layout = document.documentLayout();
        // The first line not on the first page starts the next piece; a line
        // taller than a page takes the pages up to the next line's.
        for (std::size_t taken = 1; taken < count; ++taken) {
            const QTextBlock block = table->cellAt(heads + static_cast<int>(taken), 0).firstCursorPosition().block();
            const int page = static_cast<int>(layout->blockBoundingRect(block).top() / height);
            if (page > 0)
                return {from, taken, page};
        }
        return {from, count, document.pageCount()};
    }
}

// The summary's pages carry the day of the run; the rows' own entries are
// on each row's sheet. They are counted first (共 y 页), then painted.
void PaintSummary(QPainter& painter, QPagedPaintDevice& device, std::span<const SummaryLine> lines,
                  const std::string& date)
{
    PagedDocument paged(device);
    paged.Document.setDefaultFont(SheetFont());
    std::vector<SummaryPiece> pieces;
    int pages = 0;
    for (std::size_t from = 0; from < lines.size(); from += pieces.back().Count) {
        pieces.push_back(LayOutSummaryPiece(paged, lines, from));
        pages += pieces.back().Pages;
    }
    TitleBlock block;
    block.Date = date;
    int number = 0;
    for (const SummaryPiece& piece : pieces) {
        paged.Document.setHtml(SummaryHtml(lines.subspan(piece.From, piece.Count), static_cast<int>(piece.From) + 1));
        LayOutPages(paged, 1);
        for (int index = 0; index < piece.Pages; ++index, ++number)
            PaintPage(painter, device, paged, 1, index, block, number + 1, pages, number > 0);
    }
}

std::vector<SummaryLine> SummaryLines(std::span<const Sheet> sheets)
{
    std::vector<SummaryLine> lines;
    lines.reserve(sheets.size());
    for (const Sheet& sheet : sheets)
        lines.push_back(SummaryOf(sheet));
    return lines;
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

bool PaintSheets(QPagedPaintDevice& device, std::span<const Sheet> sheets, bool withSummary,
                 const std::function<void(std::size_t)>& sheetDone)
{
    device.setPageMargins(PageMargins, QPageLayout::Millimeter);
    // Outlives the painter: the PDF writer embeds the faces when it ends.
    const DocumentFont font(sheets);
    std::vector<Sheet> drawable;
    for (const Sheet& sheet : sheets)
        drawable.push_back(font.Drawable(sheet));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool first = true;
    std::size_t done = 0;
    if (withSummary && !drawable.empty()) {
        PaintSummary(painter, device, SummaryLines(drawable), drawable.front().Block.Date);
        first = false;
    }
    for (const Sheet& sheet : drawable) {
        PaintSheet(painter, device, sheet, first);
        first = false;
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
    bool First = true;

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

SheetPdfStream::~SheetPdfStream() = default;

void SheetPdfStream::summary(std::span<const SummaryLine> lines, const std::string& date)
{
    if (!m_writer || !m_writer->Begun || lines.empty())
        return;
    std::vector<SummaryLine> drawable(lines.begin(), lines.end());
    for (SummaryLine& line : drawable) {
        line.Label = m_writer->Font.Drawable(line.Label);
        line.Warnings = m_writer->Font.Drawable(line.Warnings);
    }
    PaintSummary(m_writer->Painter, m_writer->Pdf, drawable, date);
    m_writer->First = false;
}

void SheetPdfStream::sheet(const Sheet& sheet)
{
    if (!m_writer || !m_writer->Begun)
        return;
    PaintSheet(m_writer->Painter, m_writer->Pdf, m_writer->Font.Drawable(sheet), m_writer->First);
    m_writer->First = false;
}

bool SheetPdfStream::finish()
{
    const bool painted = m_writer && m_writer->Begun && m_writer->Painter.end();
    m_writer.reset();
    return painted;
}

bool WriteSheetsPdf(OutputFile& file, std::span<const Sheet> sheets, bool withSummary,
                    const std::function<void(std::size_t)>& sheetDone)
{
    const QString title = QString::fromStdString(sheets.front().Title);
    std::set<char32_t> characters;
    for (const Sheet& sheet : sheets)
        DocumentFont::AddCharacters(characters, sheet);
    SheetPdfStream pdf(file, title, withSummary ? SummaryTitle() : title, characters);
    if (withSummary)
        pdf.summary(SummaryLines(sheets), sheets.front().Block.Date);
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
