#pragma once

#include "core/sheet.h"

#include <QList>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QPushButton;

namespace kestrova {

class FieldEdit;

// What the window asks of each of its pages.
class CalculationPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The field that takes the focus when the page comes to the front.
    virtual FieldEdit* firstField() const = 0;
    // The page's branch of the calculation dispatch: gathers the input from
    // the fields, runs the calculation and shows its result or its warning.
    // Throws CalcError, which ends the program.
    virtual void run() = 0;
    // The sheet of the last computed run; none before the first.
    virtual std::optional<Sheet> sheet() const = 0;
    virtual QPushButton* sheetButton() const = 0;
    // Back to showing no result, as before the first run, and no sheet: the
    // fields were filled from a file, and nothing has been computed of them.
    virtual void clearResult() = 0;

    // The keyboard order: the page's inputs come first, before the window's
    // buttons; its result fields after them; last, behind every page's
    // results, whatever the page keeps out of the usual order.
    virtual QList<QWidget*> inputStops() const = 0;
    virtual QList<QWidget*> resultStops() const = 0;
    virtual QList<QWidget*> lateStops() const { return {}; }

    // The page's layout, its results below its inputs (LayOutPage), which
    // the window may turn to put them beside (SetResultsBeside).
    QBoxLayout* parts() const { return m_parts; }

signals:
    // A run computed and is now the page's last (sheet() describes it); a
    // run that only warned leaves the last one as it was.
    void computed();

protected:
    void setParts(QBoxLayout* parts) { m_parts = parts; }

private:
    QBoxLayout* m_parts = nullptr;
};

}  // namespace kestrova
