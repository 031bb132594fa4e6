#pragma once

#include <QColor>

#include <initializer_list>

class QLabel;

namespace kestrova {

// The contrast ratio of two colours by their relative luminance, from 1 (the
// same) to 21 (black on white), as the accessibility guidelines measure it.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour to draw text of the colour `wanted` in. On a light window it is
// `wanted` itself. On a dark one (darker than the grey on which black and
// white text contrast alike) it is the least lightened shade of `wanted`,
// mixed with white, that reaches 4.5 : 1 against the window and every other
// background given.
QColor ReadableColour(const QColor& wanted, const QColor& window, std::initializer_list<QColor> otherBackgrounds = {});

// Draws the label's text in `wanted`, or in its readable shade on a dark
// palette, now and again whenever the label's or the program's palette changes.
void SetTextColour(QLabel* label, const QColor& wanted);

}  // namespace kestrova
