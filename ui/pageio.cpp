#include "pageio.h"

#include "readablecolour.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace kestrova {

namespace {

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// The verdict label is read with the caption of its row: on its own a
// reader would say only "强度足够!", out of context.
QString SpokenVerdict(const QString& verdict)
{
    return QStringLiteral("结论：") + verdict;
}

}  // namespace

char DecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 0x80)
        return static_cast<char>(point[0].unicode());
    return '.';
}

QString LocaleNumber(const char* text)
{
    QString number = QString::fromLatin1(text);
    number.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
    return number;
}

bool IsNumericField(const QString& text)
{
    return IsNumericText(Utf8(text), DecimalSeparator());
}

float FieldSingle(const QLineEdit* field)
{
    return TextToSingle(Utf8(field->text()), DecimalSeparator());
}

std::int16_t FieldInt16(const QLineEdit* field)
{
    return TextToInt16(Utf8(field->text()), DecimalSeparator());
}

QString ResultText(float value)
{
    return QString::fromStdString(FormatResult(value, DecimalSeparator()));
}

QString PlainText(float value)
{
    return QString::fromStdString(FormatPlain(value, DecimalSeparator()));
}

void WriteResult(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

void ShowVerdict(QLabel* label, Verdict verdict)
{
    const QString caption = QString::fromUtf8(VerdictCaption(verdict));
    label->setText(caption);
    label->setAccessibleName(SpokenVerdict(caption));
    const VerdictColour colour = VerdictTextColour(verdict);
    SetTextColour(label, QColor(colour.Red, colour.Green, colour.Blue));
}

void ShowNoVerdict(QLabel* label)
{
    label->setText(QStringLiteral("(None)"));
    // "(None)" would be read as an English word.
    label->setAccessibleName(SpokenVerdict(QStringLiteral("尚无")));
    SetTextColour(label, QColor(0, 0, 255));
}

}  // namespace kestrova
