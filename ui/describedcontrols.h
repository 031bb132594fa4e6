#pragma once

#include "core/description.h"
#include "core/sheet.h"

#include <QList>

#include <array>
#include <cstddef>

class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace kestrova {

class FieldEdit;

// A page's controls as its calculation's description gives them. The page
// only says where each one goes.

// An input field showing its start text in the user's locale.
FieldEdit* MakeField(const FieldDescription& field);

// The page's field for an input member; `fields` are the page's fields in
// the description's order.
FieldEdit* FieldOfMember(const QList<FieldEdit*>& fields, const CalculationDescription& calculation,
                         const char* member);

// A row of a parameter grid for the field: its caption (unless the control
// before the field labels it), the field, its unit. Returns the caption's
// label, null without one.
QLabel* AddDescribedRow(QGridLayout* grid, int row, FieldEdit* field, const FieldDescription& described);

// A row of a results grid for the result field of a member of the
// calculation's result record: its caption, the read-only field, its unit.
// Returns the field.
QLineEdit* AddResultRow(QGridLayout* grid, int row, const CalculationDescription& calculation, const char* member);

// A row each, from the top, for the fields read on every run; `fields` are
// the page's fields in the description's order. The fields a flag's box
// decides on sit beside that box instead.
void AddEveryRunRows(QGridLayout* grid, const QList<FieldEdit*>& fields, const CalculationDescription& calculation);

// The options of a choice in display order, the start option selected; the
// page places them.
QList<QRadioButton*> MakeChoiceOptions(const ChoiceDescription& choice);
// The same, appended to layout.
QList<QRadioButton*> AddChoiceOptions(QBoxLayout* layout, const ChoiceDescription& choice);

// A choice's group box, titled and named as described, holding its options.
QGroupBox* MakeChoiceGroup(const ChoiceDescription& choice, Qt::Orientation orientation,
                           QList<QRadioButton*>& created);

// A choice's group whose options run their control steps on `page` when selected.
QGroupBox* MakeSteppingGroup(QWidget* page, const ChoiceDescription& choice, Qt::Orientation orientation,
                             QList<QRadioButton*>& created);

// A choice's group whose options keep a selector of the form state.
template <typename Selector>
QGroupBox* MakeSelectorGroup(const ChoiceDescription& choice, Qt::Orientation orientation, Selector& selector,
                             QList<QRadioButton*>& created);

// A flag's check box, clear at start.
QCheckBox* MakeFlagBox(const ChoiceDescription& flag);

// Runs each option's control steps on `page` when the option becomes
// selected, and the flag's when its box is ticked or cleared.
void RunStepsOnSelect(QWidget* page, const ChoiceDescription& choice, const QList<QRadioButton*>& options);
void RunStepsOnToggle(QWidget* page, const ChoiceDescription& flag, QCheckBox* box);

// Runs control steps on the page's controls, found by their names.
void RunSteps(QWidget* page, ControlSteps steps);

// A selector kept in the form state: choosing an option stores its value.
void KeepSelector(const ChoiceDescription& choice, const QList<QRadioButton*>& options, float& selector);
void KeepSelector(const ChoiceDescription& choice, const QList<QRadioButton*>& options, std::int16_t& selector);

template <typename Selector>
QGroupBox* MakeSelectorGroup(const ChoiceDescription& choice, Qt::Orientation orientation, Selector& selector,
                             QList<QRadioButton*>& created)
{
    const qsizetype before = created.size();
    QGroupBox* group = MakeChoiceGroup(choice, orientation, created);
    KeepSelector(choice, created.sliced(before), selector);
    return group;
}

// The index of the selected option; options.size() for none.
std::size_t SelectedOption(const QList<QRadioButton*>& options);

// Whether the field is read on this run: always, or when its flag's box is ticked.
bool FieldIsRead(const QWidget* page, const CalculationDescription& calculation, const FieldDescription& field);

// The number of a field as its target member takes it. Throws CalcError.
void ReadField(const QWidget* page, const FieldDescription& field, float& single);
void ReadField(const QWidget* page, const FieldDescription& field, std::int16_t& whole);

// Converts the page's fields into the input record, in the description's
// order, leaving out the fields not read on this run. Throws CalcError.
template <typename Input, std::size_t Size>
void GatherFields(const QWidget* page, const CalculationDescription& calculation,
                  const std::array<FieldTarget<Input>, Size>& targets, Input& in)
{
    for (std::size_t i = 0; i < Size; ++i) {
        const FieldDescription& field = calculation.Fields[i];
        if (!FieldIsRead(page, calculation, field))
            continue;
        if (targets[i].Single)
            ReadField(page, field, in.*targets[i].Single);
        else
            ReadField(page, field, in.*targets[i].Whole);
    }
}

// The texts of the fields read on this run, as typed, by member name: a
// table value shown back in an allowable field is no text the user typed.
InputTexts DescribedTypedTexts(const QWidget* page, const CalculationDescription& calculation);

}  // namespace kestrova
