#pragma once

// The window's single-line fields as a screen reader gets them. Qt reports
// every line edit as editable, a read-only one too; a reader then announces
// a result field as a field to type in. Here a field is editable exactly
// when it takes typing, and read-only otherwise (a result field, the outer
// diameter while it shows the estimate); its text, caret and selection are
// read as from any line edit.

class QLineEdit;

namespace kestrova {

// Gives the field (a ResultField or a FieldEdit) that interface; the first
// call installs it for all of them.
void ExposeFieldToScreenReaders(QLineEdit* field);

}  // namespace kestrova
