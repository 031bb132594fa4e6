#pragma once

// Where a line of a sheet's text may not break: a number and its unit
// ("89.957 MPa"), a standard's letters and its number ("GB/T 1144-2001"),
// and an equals sign with what stands on either side of it ("[σp] = 200 MPa"),
// so that a formula never breaks right at its "=". A line may still break
// at the other blanks, and within Chinese text as it always may.

#include <QString>

namespace kestrova {

// The text with the blanks at those places made no-break spaces (U+00A0),
// which the text layout never breaks at and which read back as blanks.
QString KeepTogether(const QString& text);

}  // namespace kestrova
