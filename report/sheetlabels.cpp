#include "report/sheetlabels.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace kestrova {

namespace {

// Cuts the text to the longest shown, counting characters, not bytes: the
// characters it had, or 0 when it was short enough.
std::size_t Cut(std::string& text)
{
    if (text.size() <= LongestShownLabel)
        return 0;
    const std::u32string characters = QString::fromStdString(text).toStdU32String();
    if (characters.size() <= LongestShownLabel)
        return 0;
    text = QString::fromStdU32String(characters.substr(0, LongestShownLabel)).toStdString() + "…";
    return characters.size();
}

// A label of the sheet, the name a warning gives it, and whether the
// warning is this file's: the title block names an entry of its boxes that
// it cannot show whole (WithCutEntriesNamed), this one cut too among them.
struct Label {
    std::string Caption;
    std::string* Text;
    bool Named;
};

std::vector<Label> Labels(Sheet& sheet)
{
    TitleBlock& block = sheet.Block;
    std::vector<Label> labels;
    for (auto& [caption, value] : sheet.Heading)
        labels.push_back({caption, &value, true});
    for (const auto& [caption, text] :
         {std::pair<const char*, std::string*>{"项目", &block.Project}, {"图号/零件", &block.Part},
          {"位置", &block.Position}, {"版本", &block.Revision}, {"设计", &block.DesignedBy},
          {"校对", &block.CheckedBy}, {"审核", &block.ReviewedBy}, {"批准", &block.ApprovedBy}})
        labels.push_back({caption, text, false});
    labels.push_back({"日期", &block.Date, true});
    return labels;
}

}  // namespace

Sheet CutLongLabels(const Sheet& sheet)
{
    Sheet shown = sheet;
    for (const auto& [caption, text, named] : Labels(shown)) {
        if (const std::size_t length = Cut(*text); length > 0 && named)
            shown.Warnings.push_back("“" + caption + "”长 " + std::to_string(length) + " 个字符，本计算书只写出前 "
                                     + std::to_string(LongestShownLabel) + " 个，全文见表格。");
    }
    return shown;
}

}  // namespace kestrova
