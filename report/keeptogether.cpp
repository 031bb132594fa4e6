#include "report/keeptogether.h"

#include <QStringList>

namespace kestrova {

namespace {

constexpr QChar NoBreakSpace(0x00A0);

bool EndsInDigit(const QString& word)
{
    return !word.isEmpty() && word.back().isDigit();
}

// A unit after a number: Latin or Greek letters ("MPa", "mm", "N·m",
// "r/min"), or a percent or degree sign; Chinese text after a number is
// not a unit.
bool IsUnit(const QString& word)
{
    if (word.isEmpty())
        return false;
    const QChar first = word.front();
    if (first == QLatin1Char('%') || first == QChar(0x00B0))
        return true;
    return first.isLetter() && first.unicode() < 0x0400;
}

// The letters that name a standard: "GB", "GB/T", "JB/T", "ISO".
bool IsStandardsBody(const QString& word)
{
    if (word.size() < 2)
        return false;
    for (const QChar c : word)
        if (!(c.isUpper() && c.unicode() < 0x80) && c != QLatin1Char('/'))
            return false;
    return word.front().isUpper();
}

bool KeptWithNext(const QString& word, const QString& next)
{
    if (word == QLatin1String("=") || next == QLatin1String("="))
        return true;
    if (EndsInDigit(word) && IsUnit(next))
        return true;
    return IsStandardsBody(word) && !next.isEmpty() && next.front().isDigit();
}

}  // namespace

QString KeepTogether(const QString& text)
{
    const QStringList words = text.split(QLatin1Char(' '));
    QString kept = words.front();
    for (qsizetype i = 1; i < words.size(); ++i) {
        kept += KeptWithNext(words[i - 1], words[i]) ? NoBreakSpace : QLatin1Char(' ');
        kept += words[i];
    }
    return kept;
}

}  // namespace kestrova
