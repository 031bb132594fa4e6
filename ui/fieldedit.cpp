#include "fieldedit.h"

#include "fieldaccessible.h"

#include <QFocusEvent>
#include <QTimer>

namespace kestrova {

FieldEdit::FieldEdit(const QString& name, const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setObjectName(name);
    ExposeFieldToScreenReaders(this);
}

void FieldEdit::selectWholeText()
{
    const int length = static_cast<int>(text().size());
    setSelection(length, -length);
}

void FieldEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    selectWholeText();
    // A click places the caret when the press is handled, after the focus has
    // arrived; select again once that is done.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &FieldEdit::selectWholeText);
}

void FieldEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The window losing activation, or a popup or message box opening, is not
    // the user leaving the field; judging it then would let one message box
    // trigger the next.
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return;
    default:
        emit left(this);
    }
}

}  // namespace kestrova
