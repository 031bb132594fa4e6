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

QString SummaryTitle()
{
    return QStringLiteral("计算书汇总");
}

QString TallSummaryLineHtml(const SummaryLine& line, int number, const QFont& font, QPaintDevice* device,
                            qreal width)
{
    QString html = QStringLiteral("<html><body>\n<p style=\"margin:0px;\"><b>序号 %1</b></p>\n").arg(number);
    const std::pair<const char*, const QString*> cells[] = {
        {"标签", &line.Label}, {"控制值", &line.Governing}, {"结论", &line.Verdict}, {"警告", &line.Warnings}};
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

QString SummaryHtml(std::span<const SummaryLine> lines, int first)
{
    QString html = QStringLiteral("<html><body>\n");
    if (first == 1)
        html += QStringLiteral("<h2 align=\"center\" style=\"margin-bottom:8px;\">%1</h2>\n").arg(SummaryTitle());
    html += QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"3\">\n");
    if (first == 1)
        // The number's column holds six digits: a batch of a million rows;
        // the governing comparison's, the usual one on a line.
        html += QStringLiteral("<tr><td width=\"8%\"><b>序号</b></td><td width=\"22%\"><b>标签</b></td>"
                               "<td width=\"37%\"><b>控制值</b></td><td width=\"12%\"><b>结论</b></td>"
                               "<td width=\"21%\"><b>警告</b></td></tr>\n");
    // Without the heads above them, the lines' own cells keep the columns
    // as wide as under the heads.
    const QString row = first == 1 ? QStringLiteral("<tr%1><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>\n")
                                   : QStringLiteral("<tr%1><td width=\"8%\">%2</td><td width=\"22%\">%3</td>"
                                                    "<td width=\"37%\">%4</td><td width=\"12%\">%5</td>"
                                                    "<td width=\"21%\">%6</td></tr>\n");
    int number = first - 1;
    for (const SummaryLine& line : lines) {
        ++number;
        html += QString(row)
                    .arg(number % 2 == 1 ? QStringLiteral(" bgcolor=\"#eef2f6\"") : QString())
                    .arg(number)
                    .arg(KeepTogether(line.Label).toHtmlEscaped(), KeepTogether(line.Governing).toHtmlEscaped(),
                         KeepTogether(line.Verdict).toHtmlEscaped(), KeepTogether(line.Warnings).toHtmlEscaped());
    }
    return html + QStringLiteral("</table>\n</body></html>\n");
}

}  // namespace kestrova
