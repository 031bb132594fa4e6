#pragma once

#include <QLineEdit>

namespace kestrova {

// A read-only result field the user can select and copy from. Reached by
// Tab it selects its whole text as any field does, but from the end back
// to the start, so that it keeps showing the beginning of a result longer
// than itself.
class ResultField : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultField(const QString& name, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace kestrova
