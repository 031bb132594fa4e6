#include "buttoncaption.h"

#include <QPushButton>

namespace kestrova {

namespace {

bool IsHan(QChar c)
{
    return c.script() == QChar::Script_Han;
}

// "(&X)" at the end of a caption, X one character other than ")": the access
// key that Chinese captions append. Checked by hand rather than with a regular
// expression, which would load and run the PCRE engine while the window starts.
qsizetype AccessKeySuffixLength(const QString& text)
{
    if (!text.endsWith(QLatin1Char(')')))
        return 0;
    const qsizetype keyEnd = text.size() - 1;
    const qsizetype keyLength =
        keyEnd >= 2 && text[keyEnd - 1].isLowSurrogate() && text[keyEnd - 2].isHighSurrogate() ? 2 : 1;
    const qsizetype open = keyEnd - keyLength - 2;
    if (open < 0 || text[open] != QLatin1Char('(') || text[open + 1] != QLatin1Char('&'))
        return 0;
    if (keyLength == 1 && text[keyEnd - 1] == QLatin1Char(')'))
        return 0;
    return text.size() - open;
}

}  // namespace

QString SpokenCaption(const QString& caption)
{
    QString text = caption;
    text.chop(AccessKeySuffixLength(text));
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
