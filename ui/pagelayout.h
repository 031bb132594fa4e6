#pragma once

#include <QBoxLayout>
#include <QGroupBox>
#include <QList>
#include <QRadioButton>
#include <QString>

#include <initializer_list>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace kestrova {

// The width of every number field.
inline constexpr int FieldWidth = 96;

// Small builders for the pages' controls, so that a page's constructor reads
// like the list of its groups, options and rows.

QGroupBox* MakeGroup(const char* name, const QString& title);

QRadioButton* AddOption(QBoxLayout* layout, const char* name, const QString& caption);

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

// One option of a group that sets a form-level selector.
template <typename Value>
struct SelectorOption {
    const char* Name;
    const char* Caption;  // UTF-8
    Value Stores;
};

// A group of options, one per value of a selector: choosing an option stores
// its value, and the option whose value the selector holds at start is the
// one selected. The options are appended to `created`, in display order.
template <typename Value>
QGroupBox* MakeSelectorGroup(const char* name, const QString& title, Qt::Orientation orientation,
                             std::initializer_list<SelectorOption<Value>> options, Value& selector,
                             QList<QRadioButton*>& created)
{
    QGroupBox* group = MakeGroup(name, title);
    auto* layout = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight,
                                  group);
    for (const SelectorOption<Value>& option : options) {
        QRadioButton* button = AddOption(layout, option.Name, QString::fromUtf8(option.Caption));
        button->setChecked(option.Stores == selector);
        StoreOnSelect(button, selector, option.Stores);
        created << button;
    }
    return group;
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

}  // namespace kestrova
