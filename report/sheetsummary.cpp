#include "report/sheetsummary.h"

#include "report/keeptogether.h"

#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <string>

namespace kestrova {

namespace {

QString Of(const std::string& text)
{
    return QString::fromStdString(text);
}

// The comparison whose stress governs: the one of the stress the margins
// name as governing (a flat key checks two), else the first.
QString Governing(const Sheet& sheet)
{
    if (sheet.Comparisons.empty())
        return Of(sheet.Conclusion);
    const auto named = std::find_if(sheet.Margins.begin(), sheet.Margins.end(),
                                    [](const SheetMargin& margin) { return margin.Quantity == "控制应力"; });
    if (named != sheet.Margins.end())
        for (const SheetStep& step : sheet.Steps)
            if (step.Quantity == named->Value) {
                const std::string symbol = step.Formula.substr(0, step.Formula.find(' ')) + " ";
                for (const std::string& comparison : sheet.Comparisons)
                    if (comparison.starts_with(symbol))
                        return Of(comparison);
            }
    return Of(sheet.Comparisons.front());
}

// The page the line's sheet starts on, the summary's pagesBefore it, or a
// dash for a row without a sheet.
QString PageOf(const SummaryLine& line, long pagesBefore)
{
    return line.FirstPage > 0 ? QString::number(pagesBefore + line.FirstPage) : QStringLiteral("—");
}

}  // namespace

SummaryLine SummaryOf(const Sheet& sheet)
{
    QStringList labels;
    for (const auto& [name, value] : sheet.Heading)
        if (!value.empty())
            labels << Of(value);
    QStringList warnings;
    for (const std::string& warning : sheet.Warnings)
        warnings << Of(warning);
    const QString label = labels.isEmpty() ? Of(sheet.Title) : labels.join(QStringLiteral(" "));
    // A proposal's conclusion is a sentence: the line takes its gist, what it
    // proposes, or in place of a control value why it proposes nothing.
    if (!sheet.Summary.empty() && !sheet.Verdict)
        return {label, Of(sheet.Summary), QString(), warnings.join(QStringLiteral(" "))};
    const std::string& verdict = sheet.Summary.empty() ? sheet.Conclusion : sheet.Summary;
    // An estimate concludes without a verdict: its line gives the least
    // diameter beside the check of it. A refusal's message is already the
    // control value.
    const bool concludes = sheet.Verdict || !sheet.Comparisons.empty();
    return {label, Governing(sheet), concludes ? Of(verdict) : QString(), warnings.join(QStringLiteral(" "))};
}

SummaryLine SummaryOfError(const std::vector<std::pair<std::string, std::string>>& labels, const std::string& error)
{
    QStringList shown;
    for (const auto& [name, value] : labels)
        if (!value.empty())
            shown << Of(value);
    return {shown.join(QStringLiteral(" ")), QStringLiteral("Error：") + Of(error), QStringLiteral("无计算书"), QString()};
}

QString SummaryTitle()
{
    return QStringLiteral("计算书汇总");
}

QString TallSummaryLineHtml(const SummaryLine& line, long pagesBefore, const QFont& font, QPaintDevice* device,
                            qreal width)
{
    QString html = QStringLiteral("<html><body>\n<p style=\"margin:0px;\"><b>行号 %1</b></p>\n").arg(line.Line);
    const QString page = PageOf(line, pagesBefore);
    const std::pair<const char*, const QString*> cells[] = {{"标签", &line.Label},
                                                            {"控制值", &line.Governing},
                                                            {"结论", &line.Verdict},
                                                            {"警告", &line.Warnings},
                                                            {"页", &page}};
    for (const auto& [head, text] : cells) {
        if (text->isEmpty())
            continue;
        html += QStringLiteral("<p style=\"margin-top:4px; margin-bottom:0px;\"><b>%1</b></p>\n")
                    .arg(QString::fromUtf8(head));
        QTextLayout layout(*text, font, device);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            html += QStringLiteral("<p style=\"margin:0px;\">%1</p>\n")
                        .arg(text->mid(row.textStart(), row.textLength()).toHtmlEscaped());
        }
        layout.endLayout();
    }
    return html + QStringLiteral("</body></html>\n");
}

QString SummaryHtml(std::span<const SummaryLine> lines, bool withHeads, long pagesBefore)
{
    QString html = QStringLiteral("<html><body>\n");
    if (withHeads)
        html += QStringLiteral("<h2 align=\"center\" style=\"margin-bottom:8px;\">%1</h2>\n").arg(SummaryTitle());
    html += QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"3\">\n");
    if (withHeads)
        // The line's and the page's columns hold six digits: a batch of a
        // million rows; the governing comparison's, the usual one on a line.
        html += QStringLiteral("<tr><td width=\"8%\"><b>行号</b></td><td width=\"20%\"><b>标签</b></td>"
                               "<td width=\"37%\"><b>控制值</b></td><td width=\"12%\"><b>结论</b></td>"
                               "<td width=\"15%\"><b>警告</b></td><td width=\"8%\"><b>页</b></td></tr>\n");
    // Without the heads above them, the lines' own cells keep the columns
    // as wide as under the heads.
    const QString row = withHeads ? QStringLiteral("<tr%1><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td></tr>\n")
                                  : QStringLiteral("<tr%1><td width=\"8%\">%2</td><td width=\"20%\">%3</td>"
                                                   "<td width=\"37%\">%4</td><td width=\"12%\">%5</td>"
                                                   "<td width=\"15%\">%6</td><td width=\"8%\">%7</td></tr>\n");
    for (const SummaryLine& line : lines) {
        html += QString(row)
                    .arg(line.Line % 2 == 1 ? QStringLiteral(" bgcolor=\"#eef2f6\"") : QString())
                    .arg(line.Line)
                    .arg(KeepTogether(line.Label).toHtmlEscaped(), KeepTogether(line.Governing).toHtmlEscaped(),
                         KeepTogether(line.Verdict).toHtmlEscaped(), KeepTogether(line.Warnings).toHtmlEscaped(),
                         PageOf(line, pagesBefore));
    }
    return html + QStringLiteral("</table>\n</body></html>\n");
}

}  // namespace kestrova
