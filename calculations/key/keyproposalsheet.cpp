#include "keyproposalsheet.h"

#include "core/numbers.h"
#include "core/sheetnumbers.h"
#include "core/sheetparts.h"
#include "keysheet.h"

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

std::string LengthRule(const KeyProposalInput& in)
{
    return in.HubLength > 0 ? "按轮毂长度：不长于轮毂长度减余量的最长标准长度" : "未给轮毂长度：强度足够的最短标准长度";
}

// The key check's own sheet of a key: its allowables with their source and
// conditions, its formulas, margins, sources and assumptions.
void TakeCheckSheet(Sheet& sheet, const KeyInput& check)
{
    const Sheet own = KeySheet(check, RunKeyCheck(check));
    sheet.Steps.insert(sheet.Steps.end(), own.Steps.begin(), own.Steps.end());
    sheet.Allowables = own.Allowables;
    sheet.Margins = own.Margins;
    // The check's own line for its formulas is written for the check sheet;
    // its allowables' lines are taken as they are.
    sheet.Sources.push_back("σp、τ：合力 F = 2T / d 作用在轴的表面，工作面的挤压应力 σp = F / (k l)，键的剪切应力 "
                            "τ = F / (b l)；2000 = 2 × 1000，1000 把 T 由 N·m 换算为 N·mm。");
    for (const std::string& source : own.Sources)
        if (!source.starts_with("σp"))
            sheet.Sources.push_back(source);
    sheet.Assumptions.insert(sheet.Assumptions.end(), own.Assumptions.begin(), own.Assumptions.end());
    for (const SheetChoice& choice : own.Choices)
        if (choice.Group != "键的形式")
            sheet.Choices.push_back(choice);
}

void AddLengthSteps(Sheet& sheet, const KeyProposalInput& in, const KeyProposal& p, const KeyLengthTrial& trial)
{
    sheet.Steps.push_back(MakeStep("工作高度", "k", "h/2", Plain(p.Section->Height) + "/2", Plain(p.WorkingHeight), "mm"));
    const LengthRelation relation = RelationOf(in.Ends, trial.KeyLength, p.Section->Width);
    sheet.Steps.push_back(MakeStep("工作长度", "l", relation.Formula, relation.Numbers, Plain(trial.WorkingLength), "mm"));
}

void AddTwoKeySteps(Sheet& sheet, const KeyProposalInput& in, const KeyProposal& p, const KeyLengthTrial& trial)
{
    const std::string common = "2000 × " + Plain(in.Torque) + " / (1.5 × " + Plain(in.ShaftDiameter) + " × ";
    const std::string tail = " × " + Plain(trial.WorkingLength) + ")";
    sheet.Steps.push_back(MakeStep("两键挤压应力", "σp", "2000 × T / (1.5 × d × k × l)",
                                   common + Plain(p.WorkingHeight) + tail, SheetResultText(p.Offers.CrushStress), "MPa"));
    sheet.Steps.push_back(MakeStep("两键剪切应力", "τ", "2000 × T / (1.5 × d × b × l)",
                                   common + Plain(p.Section->Width) + tail, SheetResultText(p.Offers.ShearStress), "MPa"));
}

void AddRuleSources(Sheet& sheet, const KeyProposalInput& in)
{
    sheet.Sources.push_back("键的截面 b×h 按轴径 d 由 GB/T 1095-2003 选取，键长 L 取 GB/T 1096-2003 的标准长度系列。");
    if (in.HubLength > 0) {
        sheet.Sources.push_back("键长按轮毂长度取：键长等于或略短于轮毂长度（一般短 5~10 mm），从标准长度系列中选取，再校核强度（机械设计教材）。");
        sheet.Sources.push_back("一个键强度不够时，可用两个键相隔 180° 布置，考虑载荷分配不均，按 1.5 个键计算（机械设计教材）。");
    }
    sheet.Sources.push_back("标记按 GB/T 1096-2003：GB/T 1096 键 b×h×L，B 型、C 型在尺寸前加 B 或 C。");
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
    sheet.Choices.push_back({"键长的取法", LengthRule(in)});
    sheet.Given = {{"扭矩", "T", Plain(in.Torque), "N·m", ""}, {"轴的直径", "d", Plain(in.ShaftDiameter), "mm", ""}};
    if (in.HubLength > 0) {
        sheet.Given.push_back({"轮毂长度", "", Plain(in.HubLength), "mm", ""});
        sheet.Given.push_back({"键长比轮毂短", "", Plain(in.HubMargin), "mm", ""});
    }
    if (p.Section)
        sheet.Notes.push_back(KeywayNote(*p.Section));
    if (p.Lengths) {
        sheet.Notes.push_back(LengthNote(*p.Lengths));
        sheet.Notes.push_back(RelationNote(in.Ends));
    }
    if (p.Lengths && in.HubLength > 0)
        sheet.Notes.push_back("键长上限 = 轮毂长度 − 余量 = " + Plain(in.HubLength) + " − " + Plain(in.HubMargin) +
                              " = " + Plain(p.LengthLimit) + " mm");
    for (const KeyLengthTrial& trial : p.Trials)
        sheet.Comparisons.push_back(TrialText(trial));
    if (p.Section)
        AddRuleSources(sheet, in);
    if (p.Outcome != KeyProposalOutcome::Proposed) {
        if (p.Outcome == KeyProposalOutcome::OneKeyTooWeak) {
            AddLengthSteps(sheet, in, p, p.Trials.back());
            AddTwoKeySteps(sheet, in, p, p.Trials.back());
            sheet.Comparisons.push_back(std::string("两个键（按 1.5 个键）：σp = ") + SheetResultText(p.Offers.CrushStress) +
                                        " MPa，τ = " + SheetResultText(p.Offers.ShearStress) + " MPa，" +
                                        (p.Offers.TwoKeysPass ? "强度足够" : "强度不够"));
        }
        sheet.Conclusion = DescribeKeyProposal(p, in);
        sheet.Summary = sheet.Conclusion;
        return sheet;
    }
    // The chosen length's check comes first, before the lengths tried, as the
    // one that decides: the batch summary shows a sheet's first comparison.
    sheet.Comparisons.insert(sheet.Comparisons.begin(), "选用 " + TrialText(p.Trials.back()));
    AddLengthSteps(sheet, in, p, p.Trials.back());
    TakeCheckSheet(sheet, p.ChosenInput);
    const std::string length = Plain(p.Trials.back().KeyLength);
    if (in.HubLength > 0)
        sheet.Conclusion = p.Designation + "：不长于 " + Plain(p.LengthLimit) + " mm 的最长标准长度 L = " + length +
                           " mm，强度足够";
    else
        sheet.Conclusion = p.Designation + "：标准长度中第一个强度足够的 L = " + length + " mm" +
                           (p.Trials.size() > 1 ? "，更短的标准长度强度不够" : "，是该键的最短标准长度");
    sheet.Verdict = Verdict::Sufficient;
    sheet.Summary = p.Designation;
    return sheet;
}

}  // namespace kestrova::standards
