#include "shaftdiametersheet.h"

#include "core/numbers.h"
#include "core/sheetnumbers.h"
#include "core/sheetparts.h"
#include "core/standards/preferrednumbers.h"
#include "shaftsheet.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kestrova::standards {

namespace {

std::string Size(double millimetres)
{
    return SheetPlainNumber(static_cast<float>(millimetres));
}

// Appends the lines `from` holds that `to` does not: the estimate's and the
// check's sheets share their sources and assumptions.
void AppendNew(std::vector<std::string>& to, const std::vector<std::string>& from)
{
    for (const std::string& line : from)
        if (std::find(to.begin(), to.end(), line) == to.end())
            to.push_back(line);
}

// d′ = D × (1 + k / 100), with D as the calculation held it: the step is
// redone from the single's shortest text, not from the three decimals the
// page shows.
SheetStep AllowanceStep(const ShaftDiameterDesign& d)
{
    const std::string numbers = SheetPlainNumber(d.Estimate.OuterDiameter) + " × (1 + "
                                + SheetPlainNumber(static_cast<float>(d.Allowance.AllowancePercent)) + " / 100)";
    return MakeStep("计入键槽的直径", "d′", "D × (1 + k / 100)", numbers, SheetValueText(d.Proposal.Enlarged), "mm");
}

// d′ as its step shows it, with the digits it takes to stand strictly
// between the sizes beside it (39.9996 is not written 40.000 < 40).
std::string BetweenText(const ShaftDiameterProposal& p)
{
    const std::string text = SheetMarginText(p.Enlarged, p.Standard);
    if (p.Below > 0 && !(SheetNumberValue(text) > p.Below))
        return SheetMarginText(p.Enlarged, p.Below);
    return text;
}

// Why the size chosen is the one: the series' sizes on either side of d′.
std::string ChoiceText(const ShaftDiameterDesign& d)
{
    const ShaftDiameterProposal& p = d.Proposal;
    // Without keyways the estimate itself is rounded; it is named, as the
    // check's D is the size chosen.
    const bool allowed = d.Allowance.Keyways > 0;
    const std::string reason = allowed ? " mm 小于 d′，取不小于 d′ 的" : " mm 小于估算直径，取不小于估算直径的";
    const std::string enlarged = (allowed ? "d′" : "估算直径 D") + std::string(" = ") + BetweenText(p) + " mm";
    if (p.Enlarged == p.Standard)
        return enlarged + " 恰为 R40 系列的标准直径，取 " + Size(p.Standard) + " mm";
    return "R40 系列中 " + Size(p.Below) + " mm < " + enlarged + " < " + Size(p.Standard) + " mm：" + Size(p.Below)
           + reason + "最小标准直径 " + Size(p.Standard) + " mm";
}

std::string AllowanceNote(const ShaftDiameterDesign& d)
{
    if (d.Allowance.Keyways == 0)
        return "未声明键槽，估算直径不增大。";
    return std::string("键槽增大量 k = ") + SheetPlainNumber(static_cast<float>(d.Allowance.AllowancePercent))
           + " %（" + KeywaysCaption(d.Allowance.Keyways)
           + "）由用户输入：各手册给出的推荐值互不相同，未经两个来源核对，程序不预设。";
}

std::string SeriesNote()
{
    return std::string("标准直径：") + StandardSizeStandard + " 取 " + PreferredNumberStandard
           + "的 R40 系列，本程序收录 10 mm 至 1000 mm；" + StandardSizeStandard + " 的圆整尺寸（R′ 系列）未收录。";
}

bool SameStep(const SheetStep& a, const SheetStep& b)
{
    return a.Quantity == b.Quantity && a.WithNumbers == b.WithNumbers && a.Value == b.Value;
}

void AddCheck(Sheet& sheet, const Sheet& check, const ShaftResult& result, double standard)
{
    // The check converts the moments as the estimate did: those steps stand once.
    for (const SheetStep& step : check.Steps)
        if (std::none_of(sheet.Steps.begin(), sheet.Steps.end(), [&](const SheetStep& s) { return SameStep(s, step); }))
            sheet.Steps.push_back(step);
    for (const std::string& line : check.Comparisons)
        sheet.Comparisons.push_back("按工作应力计算校核 D = " + Size(standard) + " mm：" + line);
    sheet.Warnings = check.Warnings;
    sheet.Margins = check.Margins;
    AppendNew(sheet.Notes, check.Notes);
    AppendNew(sheet.Sources, check.Sources);
    AppendNew(sheet.Assumptions, check.Assumptions);
    sheet.Drawing = check.Drawing;
    sheet.DrawingData = check.DrawingData;
    sheet.Conclusion = "选用标准直径 D = " + Size(standard) + " mm（" + StandardSizeStandard + "，R40）："
                       + VerdictCaption(result.Verdict);
    sheet.Verdict = result.Verdict;
    sheet.Summary = "D = " + Size(standard) + " mm " + VerdictCaption(result.Verdict);
}

}  // namespace

const char* KeywaysCaption(int keyways) noexcept
{
    switch (keyways) {
    case 1: return "一个键槽";
    case 2: return "两个键槽";
    default: return "无键槽";
    }
}

Sheet ShaftDiameterSheet(const ShaftDiameterDesign& design, const InputTexts& typed, SheetExtent extent)
{
    Sheet sheet = ShaftSheet(design.Loads, design.Estimate, typed, extent);
    sheet.Title = "标准轴径选用计算书";
    sheet.Comparisons.clear();
    sheet.Choices.push_back({"键槽", KeywaysCaption(design.Allowance.Keyways)});
    const bool allowed = design.Allowance.Keyways > 0;
    if (allowed)
        sheet.Given.push_back({"键槽增大量", "k", SheetPlainNumber(static_cast<float>(design.Allowance.AllowancePercent)),
                               "%", ""});
    sheet.Notes.push_back(AllowanceNote(design));
    sheet.Notes.push_back(SeriesNote());
    const ShaftDiameterProposal& p = design.Proposal;
    if (p.Outcome == ShaftDiameterOutcome::EstimateNotPositive || p.Outcome == ShaftDiameterOutcome::NoHandbookValue) {
        sheet.Conclusion = DescribeShaftDiameterDesign(design);
        sheet.Summary = sheet.Conclusion;
        sheet.Verdict.reset();
        return sheet;
    }
    if (allowed)
        sheet.Steps.push_back(AllowanceStep(design));
    if (p.Outcome != ShaftDiameterOutcome::Proposed) {
        sheet.Conclusion = DescribeShaftDiameterProposal(p);
        sheet.Summary = sheet.Conclusion;
        sheet.Verdict.reset();
        return sheet;
    }
    AddCheck(sheet, ShaftSheet(*design.CheckInput, *design.Check, typed, extent), *design.Check, p.Standard);
    // After the check, which a table's summary takes as the sheet's control value.
    sheet.Comparisons.push_back(ChoiceText(design));
    return sheet;
}

}  // namespace kestrova::standards
