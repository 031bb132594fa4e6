#include "resultfield.h"

#include <QFocusEvent>

namespace kestrova {

ResultField::ResultField(const QString& name, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(name);
    setReadOnly(true);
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
