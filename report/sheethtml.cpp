#include "report/sheethtml.h"

#include "core/numbers.h"
#include "core/sheettext.h"
#include "report/keeptogether.h"
#include "report/sheetdrawing.h"
#include "report/sheetfont.h"

#include "report/sheetdrawingobject.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

#include <cstddef>
#include <optional>

namespace kestrova {

namespace {

constexpr qreal ClipboardDrawingScale = 2;
// The drawing is shown a little smaller than it is drawn, so that a sheet of
// a few steps fits on one page.
constexpr qreal DrawingShown = 0.75;

// The width of the sheet's text on A4 paper in layout pixels (174 mm at 96
// to the inch), on which its tables' columns are measured.
constexpr qreal TextWidth = 658;
constexpr qreal CellPadding = 3;

const QString DrawingPlaceholder = QStringLiteral("kestrova-sheet:drawing");

// A text of the sheet, kept together where a line may not break.
QString Text(const std::string& utf8)
{
    return KeepTogether(QString::fromStdString(utf8)).toHtmlEscaped();
}

// A cell of SheetLines cut at its blanks into columns, so that numbers and
// units line up: "T = 446.3 N.m" becomes "T", "= 446.3", "N.m". Cutting only
// at blanks keeps the characters and their order.
std::optional<QStringList> Cut(const std::string& cell, const std::string& lead, const std::string& tail)
{
    if (cell.size() < lead.size() + tail.size() || cell.compare(0, lead.size(), lead) != 0 ||
        cell.compare(cell.size() - tail.size(), tail.size(), tail) != 0)
        return std::nullopt;
    return QStringList{Text(lead), Text(cell.substr(lead.size(), cell.size() - lead.size() - tail.size())),
                       Text(tail)};
}

// "value unit" as two columns (the unit column empty without a unit).
QStringList ValueAndUnit(const std::string& cell, const std::string& unit)
{
    if (!unit.empty())
        if (auto cut = Cut(cell, "", " " + unit))
            return {(*cut)[1], (*cut)[2]};
    return {Text(cell), QString()};
}

struct Column {
    int Percent;
    const char* Align;
};

// A table cell: its HTML, and how many columns it spans (0: to the row's end).
struct Cell {
    QString Html;
    int Span = 1;
};
using Row = std::vector<Cell>;
// One item of a section: one row, or more where a long formula has lines of
// its own; an item's rows share their shading.
using Item = std::vector<Row>;

QString Colour(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

QString Table(const std::vector<Column>& columns, const std::vector<Item>& items, const SheetColours& colours)
{
    QString html = QStringLiteral(
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"3\" style=\"margin-top:2px;\">\n");
    // The layout takes the columns' widths from the first row: one that
    // spans columns (a caption or a formula on a line of its own) follows a
    // row of a cell a column, empty and all but flat.
    if (!items.empty() && items.front().front().size() < columns.size()) {
        html += QStringLiteral("<tr>");
        for (const Column& column : columns)
            html += QStringLiteral("<td width=\"%1%\" style=\"padding:0px; font-size:1px;\"></td>").arg(column.Percent);
        html += QStringLiteral("</tr>\n");
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QString start =
            i % 2 == 0 ? QStringLiteral("<tr bgcolor=\"%1\">").arg(Colour(colours.Shade)) : QStringLiteral("<tr>");
        for (const Row& row : items[i]) {
            html += start;
            int column = 0;
            for (std::size_t c = 0; c < row.size(); ++c) {
                const int left = static_cast<int>(columns.size()) - column;
                const bool last = c + 1 == row.size();
                const int span = last || row[c].Span == 0 ? left : row[c].Span;
                int percent = 0;
                for (int k = column; k < column + span; ++k)
                    percent += columns[static_cast<std::size_t>(k)].Percent;
                html += QStringLiteral("<td width=\"%1%\" align=\"%2\" colspan=\"%3\">%4</td>")
                            .arg(percent)
                            .arg(QString::fromLatin1(columns[static_cast<std::size_t>(column)].Align))
                            .arg(span)
                            .arg(row[c].Html);
                column += span;
            }
            html += QStringLiteral("</tr>\n");
        }
    }
    return html + QStringLiteral("</table>\n");
}

// A row of one cell a column, the last one spanning what is left.
Row Cells(const QStringList& texts)
{
    Row row;
    for (const QString& text : texts)
        row.push_back({text});
    return row;
}

// Whether the text fits on one line of the given columns' width.
bool Fits(const std::string& text, const std::vector<Column>& columns, std::size_t first, std::size_t count)
{
    int percent = 0;
    for (std::size_t k = first; k < first + count; ++k)
        percent += columns[k].Percent;
    // Measured each time, not kept: while a document is painted the sheet
    // font names that document's own face, which is gone once it is written,
    // and a kept measure would also outlive Qt's font engines at exit.
    const QFontMetricsF metrics(SheetFont());
    const qreal room = TextWidth * percent / 100 - 2 * CellPadding;
    return metrics.horizontalAdvance(QString::fromStdString(text)) <= room;
}

const std::vector<Column> GivenColumns = {{30, "left"}, {10, "right"}, {16, "right"}, {44, "left"}};
const std::vector<Column> StepColumns = {{12, "left"}, {30, "left"}, {32, "left"}, {16, "right"}, {10, "left"}};
const std::vector<Column> AllowableColumns = {{22, "left"}, {10, "right"}, {10, "right"}, {8, "left"}, {50, "left"}};
const std::vector<Column> MarginColumns = {{36, "left"}, {26, "right"}, {38, "left"}};

QString Paragraph(const QString& text, const QString& style = QStringLiteral("margin:0px;"))
{
    return QStringLiteral("<p style=\"%1\">%2</p>\n").arg(style, text);
}

QString Joined(const SheetLine& line, const QString& between = QStringLiteral(" "))
{
    QStringList cells;
    for (const std::string& cell : line.Cells)
        cells << Text(cell);
    return cells.join(between);
}

// A verdict in its colour; any other conclusion (an estimate's diameter) in
// the text's own. Qt's rich text has no "color:inherit": it reads it as
// black, unreadable on a dark palette.
QString ConclusionValue(const Sheet& sheet, const SheetColours& colours, const std::string& value)
{
    if (!sheet.Verdict)
        return Text(value);
    return QStringLiteral("<span style=\"color:%1;\">%2</span>")
        .arg(Colour(colours.Verdict.value_or(PaperVerdictColour(*sheet.Verdict))), Text(value));
}

QString DrawingPart(const Sheet& sheet, SheetImages images)
{
    QString source = DrawingPlaceholder;
    if (images == SheetImages::Embedded) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        SheetDrawingImage(sheet, ClipboardDrawingScale).save(&buffer, "PNG");
        source = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    }
    const QSize size = SheetDrawingSize() * DrawingShown;
    return QStringLiteral("<p align=\"center\" style=\"margin-top:8px; margin-bottom:0px;\">"
                          "<img src=\"%1\" width=\"%2\" height=\"%3\"></p>\n")
        .arg(source)
        .arg(size.width())
        .arg(size.height());
}

// Walks the lines of the sheet, the items of each table-like section next to
// them, so that a cell can be cut where the item's own parts meet.
class HtmlWriter {
public:
    HtmlWriter(const Sheet& sheet, SheetImages images, const SheetColours& colours)
        : m_sheet(sheet), m_images(images), m_colours(colours)
    {
    }

    QString Write()
    {
        const std::vector<SheetLine> lines = SheetLines(m_sheet);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SheetLine& line = lines[i];
            const SheetLineKind next = i + 1 < lines.size() ? lines[i + 1].Kind : SheetLineKind::Title;
            Add(line);
            if (line.Kind != next)
                EndGroup(line.Kind);
        }
        if (!m_drawn)
            m_html += DrawingPart(m_sheet, m_images);
        return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n")
                   .arg(Text(m_sheet.Title)) +
               m_html + QStringLiteral("</body></html>\n");
    }

private:
    void Add(const SheetLine& line)
    {
        switch (line.Kind) {
        case SheetLineKind::Title:
            m_html += QStringLiteral("<h2 align=\"center\" style=\"margin-bottom:8px;\">%1</h2>\n").arg(Joined(line));
            break;
        case SheetLineKind::Section:
            m_html += QStringLiteral("<h3 style=\"margin-top:10px; margin-bottom:2px;\">%1</h3>\n").arg(Joined(line));
            break;
        case SheetLineKind::Heading:
        case SheetLineKind::Choice:
        case SheetLineKind::Comparison:
        case SheetLineKind::Warning:
        case SheetLineKind::Source:
        case SheetLineKind::Assumption:
        case SheetLineKind::Note:
            m_html += Paragraph(Joined(line));
            break;
        case SheetLineKind::Conclusion:
            m_html += Paragraph(QStringLiteral("<span style=\"font-size:large; font-weight:bold;\">%1 %2</span>")
                                    .arg(Text(line.Cells.at(0)), ConclusionValue(m_sheet, m_colours, line.Cells.at(1))),
                                QStringLiteral("margin-top:8px; margin-bottom:0px;"));
            break;
        case SheetLineKind::Given: m_items.push_back({GivenRow(line, m_sheet.Given.at(m_items.size()))}); break;
        case SheetLineKind::Step: m_items.push_back(StepItem(line, m_sheet.Steps.at(m_items.size()))); break;
        case SheetLineKind::Allowable:
            m_items.push_back({AllowableRow(line, m_sheet.Allowables.at(m_items.size()))});
            break;
        case SheetLineKind::Margin: m_items.push_back({MarginRow(line, m_sheet.Margins.at(m_items.size()))}); break;
        }
    }

    void EndGroup(SheetLineKind kind)
    {
        switch (kind) {
        case SheetLineKind::Given:
            m_html += Table(GivenColumns, m_items, m_colours);
            m_html += DrawingPart(m_sheet, m_images);
            m_drawn = true;
            break;
        case SheetLineKind::Step: m_html += Table(StepColumns, m_items, m_colours); break;
        case SheetLineKind::Allowable: m_html += Table(AllowableColumns, m_items, m_colours); break;
        case SheetLineKind::Margin: m_html += Table(MarginColumns, m_items, m_colours); break;
        default: break;
        }
        m_items.clear();
    }

    static Row GivenRow(const SheetLine& line, const SheetQuantity& given)
    {
        const std::string lead = given.Symbol.empty() ? std::string() : given.Symbol + " =";
        const std::string tail = given.Unit.empty() ? std::string() : " " + given.Unit;
        if (auto cut = Cut(line.Cells.at(1), lead, tail))
            return Cells({Text(line.Cells.at(0)), (*cut)[0], (*cut)[1], (*cut)[2]});
        return Cells({Text(line.Cells.at(0)), Text(line.Cells.at(1))});
    }

    // quantity | formula | with numbers | value | unit; a formula or its
    // numbers too long for the column go on a line of their own, the table's
    // width, so that no formula breaks inside a bracket.
    // The same for a caption too long for its column: it is never broken
    // inside a word, but heads the step on a line of its own.
    static Item StepItem(const SheetLine& line, const SheetStep& step)
    {
        const std::string& caption = line.Cells.at(0);
        const std::string& formula = line.Cells.at(1);
        const std::string& numbers = line.Cells.at(2);
        const QStringList value = ValueAndUnit(line.Cells.at(3), step.Unit);
        const Cell valueCell{value[0]};
        const Cell unitCell{value[1]};
        Item item;
        Cell captionCell{Text(caption)};
        if (!Fits(caption, StepColumns, 0, 1)) {
            item.push_back({Cell{Text(caption), 0}});
            captionCell = Cell{QString()};
        }
        if (Fits(formula, StepColumns, 1, 1) && Fits(numbers, StepColumns, 2, 1)) {
            item.push_back({captionCell, Cell{Text(formula)}, Cell{Text(numbers)}, valueCell, unitCell});
            return item;
        }
        if (Fits(formula, StepColumns, 1, 4))
            item.push_back({captionCell, Cell{Text(formula), 0}});
        else {
            if (!captionCell.Html.isEmpty())
                item.push_back({Cell{captionCell.Html, 0}});
            item.push_back({Cell{Text(formula), 0}});
        }
        if (Fits(numbers, StepColumns, 1, 2))
            item.push_back({Cell{QString()}, Cell{Text(numbers), 2}, valueCell, unitCell});
        else {
            item.push_back({Cell{Text(numbers), 0}});
            item.push_back({Cell{QString(), 3}, valueCell, unitCell});
        }
        return item;
    }

    static Row AllowableRow(const SheetLine& line, const SheetAllowable& allowable)
    {
        QStringList row{Text(line.Cells.at(0))};
        const std::string tail = allowable.Unit.empty() ? std::string() : " " + allowable.Unit;
        if (auto cut = Cut(line.Cells.at(1), allowable.Symbol + " =", tail))
            row << (*cut)[0] << (*cut)[1] << (*cut)[2];
        else
            row << Text(line.Cells.at(1)) << QString() << QString();
        QStringList source;
        for (std::size_t i = 2; i < line.Cells.size(); ++i)
            source << Text(line.Cells[i]);
        return Cells(row << source.join(QStringLiteral("<br>")));
    }

    static Row MarginRow(const SheetLine& line, const SheetMargin& margin)
    {
        return Cells(QStringList{Text(line.Cells.at(0))} + ValueAndUnit(line.Cells.at(1), margin.Unit));
    }

    const Sheet& m_sheet;
    SheetImages m_images;
    const SheetColours& m_colours;
    QString m_html;
    std::vector<Item> m_items;
    bool m_drawn = false;
};

}  // namespace

QColor PaperVerdictColour(Verdict verdict)
{
    const VerdictColour colour = VerdictTextColour(verdict);
    return QColor(colour.Red, colour.Green, colour.Blue);
}

QString SheetHtml(const Sheet& sheet, SheetImages images, const SheetColours& colours)
{
    return HtmlWriter(sheet, images, colours).Write();
}

void LoadSheet(QTextDocument& document, const Sheet& sheet, const SheetColours& colours)
{
    PaintDrawingForImage(document, sheet, QSizeF(SheetDrawingSize()) * DrawingShown);
    document.setDefaultFont(SheetFont());
    document.setHtml(SheetHtml(sheet, SheetImages::Painted, colours));
}

bool HasSheetDrawing(const QTextDocument& document)
{
    if (!PaintsSheetDrawing(document))
        return false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat() && format.toImageFormat().name() == DrawingPlaceholder)
                return true;
        }
    return false;
}

}  // namespace kestrova
