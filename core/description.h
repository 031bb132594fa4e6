#pragma once

#include "fieldrule.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace kestrova {

// What the window, the batch tool and the tests know of one calculation:
// its input fields, its choices with the controls that make them, the
// control states at start and what choosing an option changes. Everything
// is plain constant data, usable in constant expressions: the batch tool
// finds its columns while compiling.

// One input field of a page.
struct FieldDescription {
    const char* Name;         // the control: "Text1"
    const char* Member;       // of the calculation's input record: "Torque"
    // As the page shows it beside the field, UTF-8; null for a field that the
    // check box or option before it labels.
    const char* Caption;
    const char* Unit;         // "N.m", "mm", "MPa"; empty for a dimensionless quantity
    const char* InitialText;  // as program text, with a point
    FieldRule Rule;
    const char* Message;      // of a rejection by the rule, UTF-8
    const char* Meaning;      // in English, for the batch tool's help
    // What a screen reader says for the field where its caption and unit do
    // not say it (a symbol, a check box or an option as caption); null otherwise.
    const char* SpokenName = nullptr;
    // The group that holds the field, where an option disables the group as
    // a whole; null for a field no disabled group holds.
    const char* Within = nullptr;
    // The names of the caption and unit labels, for the pages that address
    // them; null for a label the program never addresses.
    const char* CaptionLabel = nullptr;
    const char* UnitLabel = nullptr;
    // The flag without which the field is not read at all: its text is then
    // no input, only what the calculation last showed there. Null for a
    // field read on every run.
    const char* ReadWith = nullptr;
    // What the caption's tooltip explains, UTF-8, and a reader says with the
    // field; null for none.
    const char* Hint = nullptr;
};

// Where the number of a field goes in the calculation's input record: one
// of the two members is set. Listed beside the fields, in their order.
template <typename Input>
struct FieldTarget {
    const char* Member;
    float Input::*Single = nullptr;
    std::int16_t Input::*Whole = nullptr;
};

// Whether the targets name the fields' members, one each, in order.
template <typename Input, std::size_t Size>
constexpr bool TargetsMatch(std::span<const FieldDescription> fields, const std::array<FieldTarget<Input>, Size>& targets)
{
    if (fields.size() != Size)
        return false;
    for (std::size_t i = 0; i < Size; ++i)
        if (std::string_view(fields[i].Member) != targets[i].Member
            || (targets[i].Single == nullptr) == (targets[i].Whole == nullptr))
            return false;
    return true;
}

// How a choice reaches the input record.
enum class ChoiceKind {
    Enumeration,  // the member is an enumeration; each option is one enumerator, in declaration order
    Selector,     // a form-level number that the options store (an index into an allowable table, a factor)
    Flag,         // a check box: option 0 is the clear box, option 1 the ticked one
};

// What making a choice changes on the page, as a list of steps run in
// order, separated by blanks: "+Name" enables the control, "-Name" disables
// it, "#Name" makes a field read-only and "~Name" editable again. The names
// are those of fields, groups and result fields of the page.
using ControlSteps = std::string_view;

// One value of a choice.
struct ChoiceOption {
    const char* Name;     // the option button; null for a flag's states
    const char* Caption;  // as the page shows it, UTF-8; null for a flag's states
    const char* Value;    // as the batch tool writes it: "Involute", "6", "0.7"
    float Number;         // the selector's value; the enumerator's or the flag's index
    const char* Meaning;  // in English, for the batch tool's help
    ControlSteps Steps = {};
};

// A choice of the page: an option group, or a check box.
struct ChoiceDescription {
    const char* Member;  // of the input record, or of the form state for a selector
    ChoiceKind Kind;
    // The option group holding the options, or the check box of a flag; null
    // for options that share a grid with fields instead of a group.
    const char* Control;
    const char* Caption;  // the group's title or the check box's text, UTF-8; null without a control
    std::span<const ChoiceOption> Options;  // in the group's display order
    std::size_t Default;                    // the option selected at start
    const char* Meaning;                    // in English, for the batch tool's help
};

// One result field of a page: a value of the calculation's result record,
// shown read-only.
struct ResultDescription {
    const char* Name;     // the control: "Text17"
    const char* Member;   // of the calculation's result record: "CrushStress"
    const char* Caption;  // as the page shows it beside the field, UTF-8
    const char* Unit;     // "MPa"
    // The names of the caption and unit labels, for the pages that address
    // them; null for a label the program never addresses.
    const char* CaptionLabel = nullptr;
    const char* UnitLabel = nullptr;
};

struct CalculationDescription {
    const char* Name;  // "spline", as the batch tool calls the job
    int Page;          // 0 spline, 1 key, 2 shaft, 3 interference fit
    // In the order the calculation converts them on every run.
    std::span<const FieldDescription> Fields;
    std::span<const ChoiceDescription> Choices;
    // The controls that start disabled or read-only: the window's design,
    // not the effect of any option, so no option's steps run at start.
    ControlSteps Start;
    // The caption of the calculation's tab in the window, UTF-8.
    const char* Tab = nullptr;
    // The fields that show its results, in the page's order.
    std::span<const ResultDescription> Results = {};

    // The field of the control name or the member; nullptr for none.
    constexpr const FieldDescription* fieldNamed(std::string_view name) const
    {
        for (const FieldDescription& field : Fields)
            if (name == field.Name)
                return &field;
        return nullptr;
    }
    constexpr const FieldDescription* fieldOfMember(std::string_view member) const
    {
        for (const FieldDescription& field : Fields)
            if (member == field.Member)
                return &field;
        return nullptr;
    }
    constexpr const ResultDescription* resultOfMember(std::string_view member) const
    {
        for (const ResultDescription& result : Results)
            if (member == result.Member)
                return &result;
        return nullptr;
    }
    constexpr const ChoiceDescription* choiceOfMember(std::string_view member) const
    {
        for (const ChoiceDescription& choice : Choices)
            if (member == choice.Member)
                return &choice;
        return nullptr;
    }
    // The start value of a choice, as a number (see ChoiceOption::Number).
    constexpr float defaultNumber(std::string_view member) const
    {
        // A loop of its own rather than choiceOfMember: under the sanitizers
        // GCC does not take a pointer's test against null as constant.
        for (const ChoiceDescription& choice : Choices)
            if (member == choice.Member)
                return choice.Options[choice.Default].Number;
        throw std::logic_error("no such choice");
    }
    // The start value of a selector of whole numbers.
    constexpr std::int16_t defaultWhole(std::string_view member) const
    {
        const float number = defaultNumber(member);
        if (!(number >= -32768.0F && number <= 32767.0F))
            throw std::logic_error("not a 16-bit selector");
        const auto whole = static_cast<std::int16_t>(number);
        if (static_cast<float>(whole) != number)
            throw std::logic_error("not a whole selector");
        return whole;
    }
};

// One step of a ControlSteps list.
enum class StepAction { Enable, Disable, Lock, Unlock };
struct ControlStep {
    StepAction Action;
    std::string_view Control;
};

// Calls visit(step) for each step of the list, in order. Throws
// std::logic_error on a step without a known action or a name.
template <typename Visit>
constexpr void ForEachStep(ControlSteps steps, Visit visit)
{
    std::size_t at = 0;
    while (at < steps.size()) {
        if (steps[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = steps.find(' ', at);
        if (end == std::string_view::npos)
            end = steps.size();
        StepAction action{};
        switch (steps[at]) {
        case '+': action = StepAction::Enable; break;
        case '-': action = StepAction::Disable; break;
        case '#': action = StepAction::Lock; break;
        case '~': action = StepAction::Unlock; break;
        default: throw std::logic_error("a control step starts with + - # or ~");
        }
        if (end == at + 1)
            throw std::logic_error("a control step names its control");
        visit(ControlStep{action, steps.substr(at + 1, end - at - 1)});
        at = end;
    }
}

// Whether a field takes input on a page that started as designed and then
// had one option of each choice chosen, in the order of the choices:
// `chosen[i]` is the option index of choice i. A field takes input when it
// ends up enabled, not read-only and not inside a disabled group.
constexpr bool FieldTakesInput(const CalculationDescription& calculation, std::span<const std::size_t> chosen,
                               std::string_view field)
{
    const FieldDescription* described = calculation.fieldNamed(field);
    if (!described)
        throw std::logic_error("no such field");
    const std::string_view group = described->Within ? described->Within : "";
    bool enabled = true;
    bool groupEnabled = true;
    bool locked = false;
    const auto apply = [&](const ControlStep& step) {
        if (step.Control == field) {
            if (step.Action == StepAction::Enable || step.Action == StepAction::Disable)
                enabled = step.Action == StepAction::Enable;
            else
                locked = step.Action == StepAction::Lock;
        } else if (!group.empty() && step.Control == group) {
            if (step.Action == StepAction::Enable || step.Action == StepAction::Disable)
                groupEnabled = step.Action == StepAction::Enable;
        }
    };
    ForEachStep(calculation.Start, apply);
    if (chosen.size() != calculation.Choices.size())
        throw std::logic_error("one option per choice");
    for (std::size_t i = 0; i < chosen.size(); ++i)
        ForEachStep(calculation.Choices[i].Options[chosen[i]].Steps, apply);
    return enabled && groupEnabled && !locked;
}

}  // namespace kestrova
