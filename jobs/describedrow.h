#pragma once

#include "jobdefinition.h"
#include "rowchecker.h"

#include "core/description.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kestrova::cli {

// Which fields of a calculation take input under each combination of its
// options. Working it out walks every option's control steps, too much for
// every row of a long table, so each combination is worked out once, when
// it first occurs.
class FieldStates {
public:
    explicit FieldStates(const CalculationDescription& calculation) : m_calculation(calculation)
    {
        std::size_t combinations = 1;
        for (const ChoiceDescription& choice : calculation.Choices)
            combinations *= choice.Options.size();
        m_states.resize(combinations);
    }

    // Field by field, in the description's order.
    const std::vector<bool>& of(std::span<const std::size_t> chosen)
    {
        std::size_t combination = 0;
        for (std::size_t i = 0; i < chosen.size(); ++i)
            combination = combination * m_calculation.Choices[i].Options.size() + chosen[i];
        std::vector<bool>& states = m_states[combination];
        if (states.empty())
            for (const FieldDescription& field : m_calculation.Fields)
                states.push_back(FieldTakesInput(m_calculation, chosen, field.Name));
        return states;
    }

private:
    const CalculationDescription& m_calculation;
    std::vector<std::vector<bool>> m_states;  // by combination; empty until it occurs
};

// One row read as the calculation's page reads itself: the option of each
// choice first, then every field, judged only where the chosen options
// leave it taking input, and not read at all without the flag it is read
// with. The job's columns are DescribedColumns() of the same description.
class DescribedRow {
public:
    static constexpr std::size_t MaxChoices = 8;
    static constexpr std::size_t MaxFields = 20;

    DescribedRow(const CalculationDescription& calculation, FieldStates& states, RowChecker& check)
        : m_calculation(calculation), m_states(states), m_check(check)
    {
        if (calculation.Choices.size() > MaxChoices || calculation.Fields.size() > MaxFields)
            throw std::logic_error("a calculation with more choices or fields than a row holds");
        for (std::size_t i = 0; i < calculation.Choices.size(); ++i)
            m_chosen[i] = check.option(i);
    }

    // The value of the chosen option: an enumerator's index, a flag's 0 or
    // 1, a selector's number.
    float number(std::string_view member) const
    {
        const std::size_t choice = choiceIndex(member);
        return m_calculation.Choices[choice].Options[m_chosen[choice]].Number;
    }
    std::int16_t whole(std::string_view member) const
    {
        const float value = number(member);
        if (!(value >= -32768.0F && value <= 32767.0F))
            throw std::logic_error("an option's value is not a 16-bit number");
        return static_cast<std::int16_t>(value);
    }
    template <typename Enumeration>
    Enumeration enumeration(std::string_view member) const
    {
        return static_cast<Enumeration>(whole(member));
    }
    bool flag(std::string_view member) const { return whole(member) == 1; }

    // Marks a field the page keeps enabled as one the chosen options do not
    // use (FieldState::Unused), unless used.
    void unusedUnless(std::string_view member, bool used)
    {
        for (std::size_t i = 0; i < m_calculation.Fields.size(); ++i)
            if (member == m_calculation.Fields[i].Member) {
                m_unused[i] = !used;
                return;
            }
        throw std::logic_error("no such field");
    }

    // Reads the fields into their members of the record.
    template <typename Input, std::size_t Size>
    void fields(const std::array<FieldTarget<Input>, Size>& targets, Input& in)
    {
        const std::size_t firstField = m_calculation.Choices.size();
        const std::vector<bool>& takesInput = m_states.of(chosen());
        for (std::size_t i = 0; i < Size; ++i) {
            const FieldDescription& field = m_calculation.Fields[i];
            if (field.ReadWith != nullptr && !flag(field.ReadWith))
                continue;
            const FieldState state = !takesInput[i] ? FieldState::Disabled
                                     : m_unused[i]   ? FieldState::Unused
                                                     : FieldState::Enabled;
            if (targets[i].Single != nullptr)
                in.*targets[i].Single = m_check.number(firstField + i, state);
            else
                in.*targets[i].Whole = m_check.whole(firstField + i, state);
        }
    }

private:
    std::span<const std::size_t> chosen() const { return {m_chosen.data(), m_calculation.Choices.size()}; }

    std::size_t choiceIndex(std::string_view member) const
    {
        for (std::size_t i = 0; i < m_calculation.Choices.size(); ++i)
            if (member == m_calculation.Choices[i].Member)
                return i;
        throw std::logic_error("no such choice");
    }

    const CalculationDescription& m_calculation;
    FieldStates& m_states;
    RowChecker& m_check;
    std::array<std::size_t, MaxChoices> m_chosen{};
    std::array<bool, MaxFields> m_unused{};
};

}  // namespace kestrova::cli
