#pragma once

#include <QLineEdit>

namespace kestrova {

// A single-line input field that selects its whole text when it gains the
// focus, so typing replaces it, and reports when the user leaves it.
class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    FieldEdit(const QString& name, const QString& text, QWidget* parent = nullptr);

    // Caret at the start, the whole text selected.
    void selectWholeText();

signals:
    void left(kestrova::FieldEdit* field);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace kestrova
