#include "titleblockcolumns.h"

#include "usageerror.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

namespace kestrova::cli {

namespace {

struct BlockColumn {
    const char* Name;
    const char* Caption;
    std::string TitleBlock::*Member;
};

constexpr std::array<BlockColumn, 8> Columns = {{
    {"Project", "项目", &TitleBlock::Project},
    {"Part", "图号/零件", &TitleBlock::Part},
    {"Position", "位置", &TitleBlock::Position},
    {"DesignedBy", "设计", &TitleBlock::DesignedBy},
    {"CheckedBy", "校对", &TitleBlock::CheckedBy},
    {"ReviewedBy", "审核", &TitleBlock::ReviewedBy},
    {"ApprovedBy", "批准", &TitleBlock::ApprovedBy},
    {"Revision", "版本", &TitleBlock::Revision},
}};

const BlockColumn* ColumnNamed(const std::string& name)
{
    const auto found = std::find_if(Columns.begin(), Columns.end(), [&name](const BlockColumn& column) {
        return name == column.Name || name == column.Caption;
    });
    return found == Columns.end() ? nullptr : &*found;
}

}  // namespace

TitleBlock TitleBlockOf(const std::vector<std::pair<std::string, std::string>>& labels, const TitleBlock& wholeFile)
{
    TitleBlock block = wholeFile;
    if (block.Date.empty())
        block.Date = TodaysDate();
    for (const auto& [name, cell] : labels)
        if (const BlockColumn* column = ColumnNamed(name); column != nullptr && !cell.empty())
            block.*(column->Member) = cell;
    return block;
}

std::vector<std::pair<std::string, std::string>> TitleBlockColumns(const TitleBlock& block)
{
    std::vector<std::pair<std::string, std::string>> columns;
    for (const BlockColumn& column : Columns)
        columns.emplace_back(column.Name, block.*(column.Member));
    return columns;
}

void SetTitleBlockEntry(TitleBlock& block, const std::string& assignment)
{
    const std::size_t equals = assignment.find('=');
    const BlockColumn* column = equals == std::string::npos ? nullptr : ColumnNamed(assignment.substr(0, equals));
    if (column == nullptr)
        throw UsageError("--title-block needs FIELD=TEXT, FIELD one of Project, Part, Position, DesignedBy, "
                         "CheckedBy, ReviewedBy, ApprovedBy, Revision: \"" + assignment + "\"");
    block.*(column->Member) = assignment.substr(equals + 1);
}

std::string TodaysDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return {};
    char text[16];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return std::string(text, length);
}

}  // namespace kestrova::cli
