#include "buttoncaption.h"

#include <QPushButton>
#include <QRegularExpression>

namespace kestrova {

namespace {

bool IsHan(QChar c)
{
    return c.script() == QChar::Script_Han;
}

}  // namespace

QString SpokenCaption(const QString& caption)
{
    static const QRegularExpression accessKey(QStringLiteral("\\(&[^)]\\)"));
    QString text = caption;
    text.remove(accessKey);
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
