#pragma once

// What a standard part dialog's 采用 put into a page: a small label on the
// page ("已采用：GB/T 1096 键 16×10×63") and the part as the next sheet names
// it, both until the user edits one of the fields the adoption filled.

#include <QList>
#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class QWidget;

namespace kestrova {

// The page's label, hidden until a part is adopted.
QLabel* MakeAdoptedPartLabel();

// Shows the part on the page and keeps the sheet's text of it until one of
// the filled fields is edited. Call before the page's check runs.
void ShowAdoptedPart(QWidget* page, const QString& shown, const std::string& onSheet,
                     const QList<QLineEdit*>& filled);

// Forgets the adopted part: the page's fields no longer come from it, as
// after opening a saved calculation into the page.
void ClearAdoptedPart(QWidget* page);

// The part the page's next sheet names; empty when none is adopted.
std::string AdoptedPartOf(const QWidget* page);

}  // namespace kestrova
