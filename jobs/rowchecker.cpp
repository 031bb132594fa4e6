#include "rowchecker.h"

#include "calculations/fieldrules.h"
#include "core/numbers.h"

#include <optional>

namespace kestrova::cli {

namespace {

std::string ValueList(std::span<const ChoiceOption> values)
{
    std::string list;
    for (const ChoiceOption& value : values) {
        if (!list.empty())
            list += ", ";
        list += value.Value;
    }
    return list;
}

// The window's caption of an option names it too, as a field's caption names
// its column: a table typed in the window's words ("半圆键") reads as the page.
std::optional<std::size_t> ByCaption(std::span<const ChoiceOption> values, std::string_view text)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i].Caption != nullptr && text == values[i].Caption)
            return i;
    return std::nullopt;
}

}  // namespace

std::size_t RowChecker::option(std::size_t column)
{
    const InputColumn& described = m_texts.column(column);
    if (described.Kind == ColumnKind::Selector)
        return selected(column);
    const std::string_view text = m_texts[column];
    for (std::size_t i = 0; i < described.Values.size(); ++i)
        if (text == described.Values[i].Value)
            return i;
    if (const auto byCaption = ByCaption(described.Values, text))
        return *byCaption;
    fault(column, "\"" + std::string(text) + "\" is not one of " + ValueList(described.Values));
    return 0;
}

std::string_view RowChecker::textOf(std::size_t column, FieldState state) const
{
    const std::string_view text = m_texts[column];
    if (state != FieldState::Enabled && text.empty())
        return m_texts.column(column).Default;
    return text;
}

bool RowChecker::validate(std::size_t column, FieldState state)
{
    if (state == FieldState::Disabled)
        return true;
    if (state == FieldState::Unused && (!m_texts.given(column) || m_texts[column].empty()))
        return true;
    if (!m_texts.given(column)) {
        if (TakesStartValueWhenLeftOut(m_texts.column(column), m_texts.defaultsAllowed()))
            return true;
        fault(column, "the table has no such column (--defaults would take " + std::string(m_texts.column(column).Default)
                          + ")");
        return false;
    }
    const std::string_view text = m_texts[column];
    const FieldDescription& field = *m_texts.column(column).Field;
    // A text that meets its rule is numeric; only a rejected one needs the
    // numeric test, to tell which of the two messages the window gives.
    if (SatisfiesRule(field.Rule, text))
        return true;
    fault(column, IsNumericText(text) ? field.Message : NotNumericMessage);
    return false;
}

float RowChecker::number(std::size_t column, FieldState state)
{
    if (!validate(column, state))
        return 0;
    try {
        return TextToSingle(textOf(column, state));
    } catch (const CalcError& error) {
        fault(column, error.what());
        return 0;
    }
}

std::int16_t RowChecker::whole(std::size_t column, FieldState state)
{
    if (!validate(column, state))
        return 0;
    try {
        return TextToInt16(textOf(column, state));
    } catch (const CalcError& error) {
        fault(column, error.what());
        return 0;
    }
}

std::size_t RowChecker::selected(std::size_t column)
{
    const InputColumn& described = m_texts.column(column);
    const std::string_view text = m_texts[column];
    if (const auto byCaption = ByCaption(described.Values, text))
        return *byCaption;
    // An option without a number of its own is named by its value.
    for (std::size_t i = 0; i < described.Values.size(); ++i)
        if (text == described.Values[i].Value && described.Values[i].Number != described.Values[i].Number)
            return i;
    try {
        if (IsNumericText(text)) {
            const float value = TextToSingle(text);
            for (std::size_t i = 0; i < described.Values.size(); ++i)
                if (described.Values[i].Number == value)
                    return i;
        }
    } catch (const CalcError&) {
        // Beyond single precision: no option sets it.
    }
    fault(column, "not one of " + ValueList(described.Values));
    return 0;
}

void RowChecker::fault(std::size_t column, std::string_view message)
{
    if (!m_faults.empty())
        m_faults += "; ";
    m_faults += m_texts.column(column).Name;
    m_faults += ": ";
    m_faults += message;
}

}  // namespace kestrova::cli
