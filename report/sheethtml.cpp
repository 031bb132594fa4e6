#include "report/sheethtml.h"

#include "core/numbers.h"
#include "report/sheetdrawing.h"
#include "report/sheetfont.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <QTextDocument>

#include <initializer_list>

namespace kestrova {

namespace {

constexpr qreal ClipboardDrawingScale = 2;
// The drawing is shown a little smaller than it is drawn, so that a sheet of
// a few steps fits on one page.
constexpr qreal DrawingShown = 0.85;

const QString RuleColour = QStringLiteral("#8a94a0");
const QString HeaderShade = QStringLiteral("#e8eef4");

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8).toHtmlEscaped();
}

QString Section(const QString& caption)
{
    return QStringLiteral("<h3 style=\"margin-top:12px; margin-bottom:4px;\">%1</h3>\n").arg(caption);
}

QString Pair(const std::string& name, const std::string& value)
{
    return Text(name) + QStringLiteral("：") + Text(value);
}

QString TableStart()
{
    return QStringLiteral(
               "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
               "style=\"border-collapse:collapse; border-color:%1;\">\n")
        .arg(RuleColour);
}

// A column of a table: its heading, its share of the width and how its cells align.
struct Column {
    const char* Heading;
    int Percent;
    const char* Align;
};

QString HeaderRow(std::initializer_list<Column> columns)
{
    QString row = QStringLiteral("<tr>");
    for (const Column& column : columns)
        row += QStringLiteral("<th width=\"%1%\" align=\"center\" bgcolor=\"%2\">%3</th>")
                   .arg(column.Percent)
                   .arg(HeaderShade, QString::fromUtf8(column.Heading));
    return row + QStringLiteral("</tr>\n");
}

QString Row(std::initializer_list<Column> columns, const QStringList& cells)
{
    QString row = QStringLiteral("<tr>");
    auto column = columns.begin();
    for (const QString& cell : cells) {
        row += QStringLiteral("<td align=\"%1\" valign=\"middle\">%2</td>").arg(QString::fromLatin1(column->Align), cell);
        ++column;
    }
    return row + QStringLiteral("</tr>\n");
}

const std::initializer_list<Column> GivenColumns = {
    {"名称", 34, "left"}, {"符号", 16, "center"}, {"数值", 30, "right"}, {"单位", 20, "center"}};
const std::initializer_list<Column> StepColumns = {{"计算项目", 17, "left"},
                                                   {"计算公式", 25, "left"},
                                                   {"代入数值", 36, "left"},
                                                   {"计算结果", 13, "right"},
                                                   {"单位", 9, "center"}};
const std::initializer_list<Column> AllowableColumns = {{"名称", 24, "left"},
                                                        {"符号", 11, "center"},
                                                        {"数值", 13, "right"},
                                                        {"单位", 10, "center"},
                                                        {"来源", 42, "left"}};
const std::initializer_list<Column> MarginColumns = {{"项目", 60, "left"}, {"数值", 25, "right"}, {"单位", 15, "center"}};

QString HeadingPart(const Sheet& sheet)
{
    QString html = QStringLiteral("<h2 align=\"center\" style=\"margin-bottom:8px;\">%1</h2>\n").arg(Text(sheet.Title));
    for (const auto& [label, value] : sheet.Heading)
        html += QStringLiteral("<p style=\"margin:0px;\">%1</p>\n").arg(Pair(label, value));
    return html;
}

QString ChoicesPart(const Sheet& sheet)
{
    if (sheet.Choices.empty())
        return {};
    QString html = Section(QStringLiteral("计算条件"));
    for (const SheetChoice& choice : sheet.Choices)
        html += QStringLiteral("<p style=\"margin:0px;\">%1</p>\n").arg(Pair(choice.Group, choice.Chosen));
    return html;
}

QString GivenPart(const Sheet& sheet)
{
    QString html = Section(QStringLiteral("已知数据")) + TableStart() + HeaderRow(GivenColumns);
    for (const SheetQuantity& given : sheet.Given)
        html += Row(GivenColumns, {Text(given.Caption), Text(given.Symbol), Text(given.Value), Text(given.Unit)});
    return html + QStringLiteral("</table>\n");
}

QString DrawingPart(const Sheet& sheet, SheetImages images)
{
    QString source = SheetDrawingUrl().toString();
    if (images == SheetImages::Embedded) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        SheetDrawingImage(sheet.Drawing, ClipboardDrawingScale).save(&buffer, "PNG");
        source = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    }
    const QSize size = SheetDrawingSize() * DrawingShown;
    return QStringLiteral("<p align=\"center\" style=\"margin-top:10px;\"><img src=\"%1\" width=\"%2\" height=\"%3\"></p>\n")
        .arg(source)
        .arg(size.width())
        .arg(size.height());
}

QString StepsPart(const Sheet& sheet)
{
    QString html = Section(QStringLiteral("计算过程")) + TableStart() + HeaderRow(StepColumns);
    for (const SheetStep& step : sheet.Steps)
        html += Row(StepColumns, {Text(step.Quantity), Text(step.Formula), Text(step.WithNumbers), Text(step.Value),
                                  Text(step.Unit)});
    return html + QStringLiteral("</table>\n");
}

QString AllowableSource(const SheetAllowable& allowable)
{
    QString source = Text(allowable.Source);
    for (const SheetChoice& condition : allowable.Conditions)
        source += QStringLiteral("<br>") + Pair(condition.Group, condition.Chosen);
    return source;
}

QString AllowablesPart(const Sheet& sheet)
{
    if (sheet.Allowables.empty())
        return {};
    QString html = Section(QStringLiteral("许用应力")) + TableStart() + HeaderRow(AllowableColumns);
    for (const SheetAllowable& allowable : sheet.Allowables)
        html += Row(AllowableColumns, {Text(allowable.Quantity), Text(allowable.Symbol), Text(allowable.Value),
                                       Text(allowable.Unit), AllowableSource(allowable)});
    return html + QStringLiteral("</table>\n");
}

QString ConclusionColour(const Sheet& sheet)
{
    if (!sheet.Verdict)
        return QStringLiteral("#000000");
    const VerdictColour colour = VerdictTextColour(*sheet.Verdict);
    return QStringLiteral("#%1%2%3")
        .arg(colour.Red, 2, 16, QLatin1Char('0'))
        .arg(colour.Green, 2, 16, QLatin1Char('0'))
        .arg(colour.Blue, 2, 16, QLatin1Char('0'));
}

QString ConclusionPart(const Sheet& sheet)
{
    QString html = Section(QStringLiteral("结论"));
    for (const std::string& comparison : sheet.Comparisons)
        html += QStringLiteral("<p style=\"margin:0px;\">%1</p>\n").arg(Text(comparison));
    html += QStringLiteral("<p style=\"margin-top:6px;\"><span style=\"font-size:large; font-weight:bold; color:%1;\">%2</span></p>\n")
                .arg(ConclusionColour(sheet), Text(sheet.Conclusion));
    return html;
}

QString MarginsPart(const Sheet& sheet)
{
    if (sheet.Margins.empty())
        return {};
    QString html = Section(QStringLiteral("设计裕度")) + TableStart() + HeaderRow(MarginColumns);
    for (const SheetMargin& margin : sheet.Margins)
        html += Row(MarginColumns, {Text(margin.Quantity), Text(margin.Value), Text(margin.Unit)});
    return html + QStringLiteral("</table>\n");
}

QString NotesPart(const Sheet& sheet)
{
    if (sheet.Notes.empty())
        return {};
    QString html = Section(QStringLiteral("说明"));
    for (const std::string& note : sheet.Notes)
        html += QStringLiteral("<p style=\"margin:0px;\">%1</p>\n").arg(Text(note));
    return html;
}

}  // namespace

QString SheetHtml(const Sheet& sheet, SheetImages images)
{
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n").arg(Text(sheet.Title)) +
           HeadingPart(sheet) + ChoicesPart(sheet) + GivenPart(sheet) + DrawingPart(sheet, images) + StepsPart(sheet) +
           AllowablesPart(sheet) + ConclusionPart(sheet) + MarginsPart(sheet) + NotesPart(sheet) +
           QStringLiteral("</body></html>\n");
}

QUrl SheetDrawingUrl()
{
    return QUrl(QStringLiteral("kestrova-sheet:drawing.png"));
}

void LoadSheet(QTextDocument& document, const Sheet& sheet, qreal drawingScale)
{
    document.setDefaultFont(SheetFont());
    document.addResource(QTextDocument::ImageResource, SheetDrawingUrl(),
                         SheetDrawingImage(sheet.Drawing, drawingScale));
    document.setHtml(SheetHtml(sheet, SheetImages::Resource));
}

}  // namespace kestrova
