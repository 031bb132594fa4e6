#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <QString>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

namespace kestrova {

// The width of every number field.
inline constexpr int FieldWidth = 96;

// Small builders for the pages' controls, so that a page's constructor reads
// like the list of its groups, options and rows.

QGroupBox* MakeGroup(const char* name, const QString& title);

// Runs handler whenever the option becomes selected, by a click, by the
// keyboard or by the program: an option's click handler.
template <typename Handler>
void OnSelect(QRadioButton* option, QObject* receiver, Handler handler)
{
    QObject::connect(option, &QRadioButton::toggled, receiver, [handler](bool selected) {
        if (selected)
            handler();
    });
}

// An option that stores a value in a form-level selector when it becomes selected.
template <typename Value>
void StoreOnSelect(QRadioButton* option, Value& selector, Value value)
{
    OnSelect(option, option, [&selector, value] { selector = value; });
}

// A label; name may be null for a label the program never addresses.
QLabel* MakeLabel(const char* name, const QString& text);

// A row of a parameter grid: caption, field, unit. The field's accessible
// name is its caption with its unit, as a screen reader should speak it.
void AddFieldRow(QGridLayout* grid, int row, QLabel* caption, QWidget* field, QLabel* unit = nullptr);

// A read-only result field the user can select and copy from, which shows
// the beginning of a result longer than itself (ResultField).
QLineEdit* MakeResultField(const char* name);

// The last row of a result group: the caption "结论:" and the verdict label,
// which shows no verdict yet. Returns the verdict label. captionName may be
// null, like a label's name.
QLabel* AddVerdictRow(QGridLayout* grid, int row, const char* captionName, const char* verdictName);

// A page's layout in two parts: what the user enters, and, below it across
// the page, the results with what goes with them. Returns the page's layout.
QBoxLayout* LayOutPage(QWidget* page, QVBoxLayout* inputs, QVBoxLayout* results);

// Puts a page's results beside its inputs, in a column of their own to the
// right: the page becomes wider and lower, for a screen too low for it; or
// back below them.
void SetResultsBeside(QBoxLayout* pageLayout, bool beside);

}  // namespace kestrova
