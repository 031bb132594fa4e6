#pragma once

#include <QColor>

#include <initializer_list>

class QLabel;
class QWidget;

namespace kestrova {

// The contrast ratio of two colours by their relative luminance, from 1 (the
// same) to 21 (black on white), as the accessibility guidelines measure it.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour to draw text of the colour `wanted` in: `wanted` itself where
// it reaches 4.5 : 1 against the window and every other background given,
// otherwise the shade of it nearest to it that does, mixed with white on a
// dark window (darker than the grey on which black and white text contrast
// alike) and with black on a light one (pure red on a light grey window
// reads at 3.8 : 1 only).
QColor ReadableColour(const QColor& wanted, const QColor& window, std::initializer_list<QColor> otherBackgrounds = {});

// Draws the label's text in `wanted`, or in its readable shade, now and
// again whenever the label's or the program's palette changes.
void SetTextColour(QLabel* label, const QColor& wanted);

// For a field that shows a result while it is disabled: its text keeps the
// palette's disabled shade where that reads at 4.5 : 1 against the disabled
// field's background, or the nearest darker (lighter, on a dark palette)
// shade that does, now and whenever the palette changes. The field still
// looks and behaves disabled.
void KeepDisabledTextReadable(QWidget* field);

}  // namespace kestrova
