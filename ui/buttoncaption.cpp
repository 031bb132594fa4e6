#include "buttoncaption.h"

#include <QPushButton>

namespace kestrova {

namespace {

bool IsHan(QChar c)
{
    return c.script() == QChar::Script_Han;
}

// Where the access key "(&X)" that Chinese captions carry stands in the
// text, X one character other than ")" ("计算书(&R)…" has it before the
// ellipsis), and how long it is; a length of 0 when there is none. Found by
// hand rather than with a regular expression, which would load and run the
// PCRE engine while the window starts.
struct AccessKeyMark {
    qsizetype At = 0;
    qsizetype Length = 0;
};

AccessKeyMark FindAccessKey(const QString& text)
{
    for (qsizetype open = text.lastIndexOf(QStringLiteral("(&")); open >= 0;
         open = open > 0 ? text.lastIndexOf(QStringLiteral("(&"), open - 1) : -1) {
        const qsizetype key = open + 2;
        if (key >= text.size() || text[key] == QLatin1Char(')'))
            continue;
        const qsizetype keyLength = text[key].isHighSurrogate() && key + 1 < text.size()
                                            && text[key + 1].isLowSurrogate() ? 2 : 1;
        const qsizetype close = key + keyLength;
        if (close < text.size() && text[close] == QLatin1Char(')'))
            return {open, close + 1 - open};
    }
    return {};
}

}  // namespace

QString SpokenCaption(const QString& caption)
{
    QString text = caption;
    const AccessKeyMark accessKey = FindAccessKey(text);
    text.remove(accessKey.At, accessKey.Length);
    text.remove(QLatin1Char('&'));
    QString spoken;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ')) {
            qsizetype next = i;
            while (next < text.size() && text[next] == QLatin1Char(' '))
                ++next;
            const bool betweenHan = !spoken.isEmpty() && IsHan(spoken.back()) && next < text.size() && IsHan(text[next]);
            if (!betweenHan)
                spoken += QLatin1Char(' ');
            i = next - 1;
            continue;
        }
        spoken += text[i];
    }
    return spoken.trimmed();
}

void SetButtonCaption(QPushButton* button, const QString& caption)
{
    button->setText(caption);
    button->setAccessibleName(SpokenCaption(caption));
}

}  // namespace kestrova
