#include "keyproposalsheet.h"

#include "core/numbers.h"
#include "core/sheetnumbers.h"
#include "core/sheetparts.h"

#include <cmath>
#include <string>

namespace kestrova::standards {

namespace {

std::string Plain(float value)
{
    return SheetPlainNumber(value);
}

const char* EndsCaption(FlatKeyEnds ends)
{
    switch (ends) {
    case FlatKeyEnds::B: return "B 型（方头）";
    case FlatKeyEnds::C: return "C 型（单圆头）";
    case FlatKeyEnds::A: break;
    }
    return "A 型（圆头）";
}

std::string LimitText(float upper)
{
    return std::isnan(upper) ? "（偏差未经核对）" : "（+" + Plain(upper) + "/0）";
}

// The shaft diameters of a row as the keyway table means them: over the lower
// bound, up to the upper; the first row takes its lower bound too.
std::string DiameterRange(const KeywayRow& row)
{
    const bool firstRow = row.DiameterOver == KeywayTable.front().DiameterOver;
    return Plain(row.DiameterOver) + (firstRow ? " mm ≤ d ≤ " : " mm < d ≤ ") + Plain(row.DiameterUpTo) + " mm";
}

std::string KeywayNote(const KeywayRow& row)
{
    return std::string(KeywayStandard) + "：" + DiameterRange(row) + "，b×h = " + Plain(row.Width) + "×" +
           Plain(row.Height) + "，轴槽深 t = " + Plain(row.ShaftDepth) + LimitText(row.ShaftDepthUpper) +
           "，毂槽深 t1 = " + Plain(row.HubDepth) + LimitText(row.HubDepthUpper);
}

std::string LengthNote(const KeyLengthRange& range)
{
    return std::string(KeyStandard) + "：键 " + Plain(range.Width) + "×" + Plain(range.Height) + " 的标准长度 L 为 " +
           Plain(range.Shortest) + " mm 至 " + Plain(range.Longest) + " mm";
}

// The working length's formula and the numbers it takes, for a form.
struct LengthRelation {
    const char* Formula;
    std::string Numbers;
};

LengthRelation RelationOf(FlatKeyEnds ends, float keyLength, float width)
{
    switch (ends) {
    case FlatKeyEnds::B: return {"L", Plain(keyLength)};
    case FlatKeyEnds::C: return {"L − b/2", Plain(keyLength) + " − " + Plain(width) + "/2"};
    case FlatKeyEnds::A: break;
    }
    return {"L − b", Plain(keyLength) + " − " + Plain(width)};
}

std::string RelationNote(FlatKeyEnds ends)
{
    switch (ends) {
    case FlatKeyEnds::B: return "工作长度 l = L（B 型，方头），工作高度 k = h/2";
    case FlatKeyEnds::C: return "工作长度 l = L − b/2（C 型，单圆头），工作高度 k = h/2";
    case FlatKeyEnds::A: break;
    }
    return "工作长度 l = L − b（A 型，圆头），工作高度 k = h/2";
}

std::string TrialText(const KeyLengthTrial& trial)
{
    const KeyResult& r = trial.Check;
    const bool crushFails = r.CrushStress > r.AllowCrush;
    std::string text = "L = " + Plain(trial.KeyLength) + " mm，l = " + Plain(trial.WorkingLength) +
                       " mm：σp = " + StressText(r.CrushStress, r.AllowCrush) + (crushFails ? " MPa > " : " MPa ≤ ") +
                       "[σp] = " + Plain(r.AllowCrush) + " MPa，τ = " + StressText(r.ShearStress, r.AllowShear) +
                       (r.ShearStress > r.AllowShear ? " MPa > " : " MPa ≤ ") + "[τ] = " + Plain(r.AllowShear) + " MPa";
    return text + (r.Verdict == Verdict::Sufficient ? "，强度足够" : "，强度不够");
}

}  // namespace

Sheet KeyProposalSheet(const KeyProposalInput& in, const KeyProposal& p, SheetExtent extent)
{
    Sheet sheet;
    // The proposal's sheet warns of nothing.
    if (extent == SheetExtent::Warnings)
        return sheet;
    sheet.Title = "标准平键选用计算书";
    sheet.Drawing = SheetDrawing::FlatKey;
    sheet.Choices.push_back({"键的形式", "平键"});
    sheet.Choices.push_back({"平键型式", EndsCaption(in.Ends)});
    sheet.Given = {{"扭矩", "T", Plain(in.Torque), "N·m", ""}, {"轴的直径", "d", Plain(in.ShaftDiameter), "mm", ""}};
    if (in.HubLength > 0)
        sheet.Given.push_back({"轮毂长度", "", Plain(in.HubLength), "mm", ""});
    if (p.Section)
        sheet.Notes.push_back(KeywayNote(*p.Section));
    if (p.Lengths) {
        sheet.Notes.push_back(LengthNote(*p.Lengths));
        sheet.Notes.push_back(RelationNote(in.Ends));
    }
    for (const KeyLengthTrial& trial : p.Trials)
        sheet.Comparisons.push_back(TrialText(trial));
    if (p.Outcome != KeyProposalOutcome::Proposed) {
        sheet.Conclusion = DescribeKeyProposal(p, in);
        sheet.Summary = sheet.Conclusion;
        return sheet;
    }
    // The chosen length's check comes first, before the lengths tried, as the
    // one that decides: the batch summary shows a sheet's first comparison.
    sheet.Comparisons.insert(sheet.Comparisons.begin(), "选用 " + TrialText(p.Trials.back()));
    const KeyInput& chosen = p.ChosenInput;
    sheet.Steps.push_back(MakeStep("工作高度", "k", "h/2", Plain(p.Section->Height) + "/2", Plain(chosen.WorkingHeight),
                                   "mm"));
    const LengthRelation relation = RelationOf(in.Ends, p.Trials.back().KeyLength, chosen.KeyWidth);
    sheet.Steps.push_back(
        MakeStep("工作长度", "l", relation.Formula, relation.Numbers, Plain(chosen.WorkingLength), "mm"));
    sheet.Conclusion = p.Designation + "：标准长度中第一个强度足够的 L = " + Plain(p.Trials.back().KeyLength) +
                       " mm" + (p.Trials.size() > 1 ? "，更短的标准长度强度不够" : "，是该键的最短标准长度");
    sheet.Verdict = Verdict::Sufficient;
    sheet.Summary = p.Designation;
    return sheet;
}

}  // namespace kestrova::standards
