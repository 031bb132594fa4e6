#include "resultfield.h"

#include "fieldaccessible.h"
#include "readablecolour.h"

#include <QFocusEvent>

namespace kestrova {

ResultField::ResultField(const QString& name, QWidget* parent) : QLineEdit(parent)
{
    // Before any change a reader could be told of: the first report makes
    // the field's accessible interface.
    ExposeFieldToScreenReaders(this);
    setObjectName(name);
    setReadOnly(true);
    // A field of a method that does not apply is disabled, and still shows its 0.
    KeepDisabledTextReadable(this);
}

void ResultField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (selectedText() == text()) {
        const int length = static_cast<int>(text().size());
        setSelection(length, -length);
    }
}

}  // namespace kestrova
