#include "proposalreasoning.h"

#include <QStringList>

namespace kestrova {

QString ProposalReasoning(const Sheet& sheet)
{
    QStringList lines;
    for (const std::string& note : sheet.Notes)
        lines << QString::fromStdString(note);
    if (!sheet.Comparisons.empty())
        lines << QStringLiteral("强度校核：");
    for (const std::string& trial : sheet.Comparisons)
        lines << QStringLiteral("  ") + QString::fromStdString(trial);
    lines << QString::fromStdString(sheet.Conclusion);
    return lines.join(QLatin1Char('\n'));
}

QString ProposalFailure(const QString& part, const CalcError& error)
{
    return QStringLiteral("无法给出%1：%2").arg(part, QString::fromUtf8(error.what()));
}

}  // namespace kestrova
