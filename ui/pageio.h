#pragma once

#include "core/numbers.h"

#include <QString>

#include <cstdint>

class QLabel;
class QLineEdit;

namespace kestrova {

// Between field texts and numbers, in the user's locale: the pages read
// their inputs and write their results only through these.

// The decimal separator of the user's locale (a point in the Chinese locale).
char DecimalSeparator();

// A number written in program text ("446.3") as the user's locale writes it.
QString LocaleNumber(const char* text);

bool IsNumericField(const QString& text);

// The field's text as a number; throws CalcError as the core conversions do.
float FieldSingle(const QLineEdit* field);
std::int16_t FieldInt16(const QLineEdit* field);

// A result with three decimals, and the shortest plain form of a number.
QString ResultText(float value);
QString PlainText(float value);

// Writes a result into its field so that the field shows the beginning of
// it: a number longer than the field then shows its leading digits, not its
// last ones, as a plain setText would.
void WriteResult(QLineEdit* field, const QString& text);

// A verdict in its label: caption first, then the colour (a shade of it
// where the pure colour would not read on the palette). A screen reader hears it with its row: "结论：…".
void ShowVerdict(QLabel* label, Verdict verdict);
// The label of a page that has not judged anything yet: "(None)" in blue,
// read "结论：尚无".
void ShowNoVerdict(QLabel* label);

}  // namespace kestrova
