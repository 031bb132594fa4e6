#include "rowtexts.h"

#include <stdexcept>
#include <string>

namespace kestrova::cli {

RowTexts::RowTexts(std::span<const InputColumn> columns) : m_columns(columns)
{
    if (columns.size() > MaxColumns)
        throw std::logic_error("a job with more input columns than a row holds");
    for (std::size_t i = 0; i < columns.size(); ++i)
        m_typedTexts[i] = &m_typed[std::string(columns[i].Name)];
    reset();
}

void RowTexts::reset()
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        m_texts[i] = m_columns[i].Default;
}

const InputTexts& RowTexts::typed() const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        m_typedTexts[i]->assign(m_texts[i]);
    return m_typed;
}

}  // namespace kestrova::cli
