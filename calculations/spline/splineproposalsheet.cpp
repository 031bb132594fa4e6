#include "splineproposalsheet.h"

#include "core/sheetnumbers.h"
#include "core/sheetparts.h"
#include "splinesheet.h"

#include <string>

namespace kestrova::standards {

namespace {

std::string Plain(float value)
{
    return SheetPlainNumber(value);
}

bool IsInvolute(const SplineProposalInput& in)
{
    return in.Check.Form == SplineForm::Involute;
}

std::string SeriesNote(const SplineProposalInput& in)
{
    if (IsInvolute(in)) {
        std::string modules;
        for (const InvoluteModuleEntry& entry : InvoluteModuleSeries)
            modules += (modules.empty() ? "" : ", ") + Plain(entry.Module);
        return std::string(InvoluteSplineStandard) + " 模数系列（30° 压力角）：m = " + modules + " mm";
    }
    std::string first;
    std::string last;
    int rows = 0;
    for (const RectSplineEntry& entry : RectSplineTable) {
        if (entry.Row.Series != in.Series)
            continue;
        (first.empty() ? first : last) = RectSplineSize(entry.Row);
        ++rows;
    }
    return std::string(RectSplineStandard) + " " + SeriesCaption(in.Series) + " N×d×D×B：" + first + " 至 " + last +
           "，共 " + std::to_string(rows) + " 个尺寸";
}

std::string RuleNote(const SplineProposalInput& in)
{
    const std::string order = IsInvolute(in)
                                  ? "齿数取给定的 z，模数从分度圆直径 D = m·z 不小于轴径 d 的最小模数起由小到大"
                                  : "小径 d 从不小于轴径的最小尺寸起由小到大";
    return "选用规则（本程序的规则，不是标准的规定）：" + order +
           "，逐个按花键页的校核计算，取第一个强度足够的尺寸";
}

std::string FormNote(const SplineProposalInput& in)
{
    if (IsInvolute(in))
        return "渐开线花键按页面的校核：分度圆直径 D = m·z，平均直径 dm = m·z，工作高度 h = m；"
               "标准的齿数范围未经核对，齿数由用户给定";
    return "倒角 C 取页面上的 " + Plain(in.Check.Chamfer) + " mm：GB/T 1144 各尺寸的倒角未经两个来源核对";
}

std::string TrialText(const SplineTrial& trial)
{
    const SplineResult& r = trial.Check;
    if (r.Outcome == SplineOutcome::ChamferTooLarge)
        return trial.Size + "：倒角过大，工作高度 h ≤ 0";
    if (r.Outcome == SplineOutcome::MajorNotAboveMinor)
        return trial.Size + "：大径不大于小径";
    const bool fails = r.CrushStress > r.AllowCrush;
    return trial.Size + "：dm = " + SheetSingleText(r.MeanDiameter) + " mm，h = " + SheetSingleText(r.WorkingHeight) +
           " mm，σp = " + StressText(r.CrushStress, r.AllowCrush) + (fails ? " MPa > " : " MPa ≤ ") + "[σp] = " + Plain(r.AllowCrush) +
           " MPa" + (r.Verdict == Verdict::Sufficient ? "，强度足够" : "，强度不够");
}

void AddGiven(Sheet& sheet, const SplineProposalInput& in)
{
    const SplineInput& c = in.Check;
    sheet.Given = {{"扭矩", "T", Plain(c.Torque), "N·m", ""},
                   {"轴径", "d", Plain(in.ShaftDiameter), "mm", ""},
                   {"工作长度", "l", Plain(c.WorkingLength), "mm", ""},
                   {"载荷不均匀系数", "ψ", Plain(c.LoadFactor), "", ""}};
    if (IsInvolute(in))
        sheet.Given.push_back({"齿数", "z", std::to_string(c.TeethCount), "", ""});
    else
        sheet.Given.push_back({"倒角", "C", Plain(c.Chamfer), "mm", ""});
}

}  // namespace

Sheet SplineProposalSheet(const SplineProposalInput& in, const SplineProposal& p, SheetExtent extent)
{
    const bool whole = extent == SheetExtent::Whole;
    Sheet sheet;
    sheet.Title = "标准花键选用计算书";
    sheet.Drawing = IsInvolute(in) ? SheetDrawing::InvoluteSpline : SheetDrawing::RectangularSpline;
    sheet.Choices.push_back({"花键的形式", IsInvolute(in) ? "渐开线花键" : "矩形花键"});
    if (!IsInvolute(in))
        sheet.Choices.push_back({"系列", SeriesCaption(in.Series)});
    AddGiven(sheet, in);
    if (whole) {
        sheet.Notes = {SeriesNote(in), RuleNote(in), FormNote(in)};
        for (const SplineTrial& trial : p.Trials)
            sheet.Comparisons.push_back(TrialText(trial));
    }
    if (p.Outcome != SplineProposalOutcome::Proposed) {
        sheet.Conclusion = DescribeSplineProposal(p, in);
        sheet.Summary = sheet.Conclusion;
        return sheet;
    }
    // The chosen size's check, step by step with its margins, as the page's own
    // sheet writes it. Its comparison comes first, before the sizes tried, as
    // the one that decides: the batch summary shows a sheet's first.
    const Sheet check = SplineSheet(p.ChosenInput, p.Trials.back().Check, {}, extent);
    if (whole)
        sheet.Comparisons.insert(sheet.Comparisons.begin(),
                                 "选用 " + p.Trials.back().Size + "：" + check.Comparisons.front());
    sheet.Steps = check.Steps;
    sheet.Allowables = check.Allowables;
    sheet.Margins = check.Margins;
    sheet.Warnings = check.Warnings;
    sheet.Sources = check.Sources;
    sheet.Assumptions = check.Assumptions;
    sheet.DrawingData = check.DrawingData;
    sheet.Conclusion = p.Designation + "：第一个强度足够的尺寸" +
                       (p.Trials.size() > 1 ? "，更小的尺寸强度不够" : "，是不小于轴径的最小尺寸");
    sheet.Verdict = Verdict::Sufficient;
    sheet.Summary = p.Designation;
    return sheet;
}

}  // namespace kestrova::standards
