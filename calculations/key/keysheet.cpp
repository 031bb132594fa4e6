#include "keysheet.h"

#include "keymargins.h"
#include "core/sheetnumbers.h"
#include "core/sheetparts.h"

#include <map>
#include <string>
#include <vector>

namespace kestrova {

namespace {

// What the drawing takes from the run.
SheetDrawingData KeyDrawingData(const KeyInput& input) noexcept
{
    SheetDrawingData data;
    data.WidthRatio = DrawingRatio(input.KeyWidth, input.ShaftDiameter);
    return data;
}

const char* FormCaption(KeyForm form)
{
    switch (form) {
    case KeyForm::Woodruff: return "半圆键";
    case KeyForm::Taper: return "楔键";
    case KeyForm::Tangential: return "切向键";
    case KeyForm::Flat: break;
    }
    return "平键";
}

SheetDrawing DrawingOf(KeyForm form)
{
    switch (form) {
    case KeyForm::Woodruff: return SheetDrawing::WoodruffKey;
    case KeyForm::Taper: return SheetDrawing::TaperKey;
    case KeyForm::Tangential: return SheetDrawing::TangentialKey;
    case KeyForm::Flat: break;
    }
    return SheetDrawing::FlatKey;
}

std::string ConnectionCaption(std::int16_t selector)
{
    switch (selector) {
    case 0: return "静联接";
    case 3: return "动联接";
    default: return std::to_string(selector);
    }
}

std::string LoadCaption(std::int16_t selector)
{
    switch (selector) {
    case 1: return "静载";
    case 2: return "轻微冲击";
    case 3: return "冲击";
    default: return std::to_string(selector);
    }
}

SheetChoice ConnectionChoice(const KeyInput& in)
{
    return {"联接方式", ConnectionCaption(in.KeyConnIndex)};
}

SheetChoice LoadChoice(const KeyInput& in)
{
    return {"载荷性质", LoadCaption(in.KeyLoadIndex)};
}

const char* HubCaption(standards::HubMaterial hub)
{
    return hub == standards::HubMaterial::CastIron ? "铸铁" : "钢";
}

SheetChoice HubChoice(const KeyInput& in)
{
    return {"轮毂材料", HubCaption(in.Hub)};
}

std::string RangeText(const standards::AllowableRange& range)
{
    if (range.Lowest == range.Highest)
        return SheetPlainNumber(range.Lowest);
    return SheetPlainNumber(range.Lowest) + "~" + SheetPlainNumber(range.Highest);
}

// The handbook's line named with its conditions, as the sources and the
// warnings word it.
std::string HandbookLineText(const KeyInput& in, standards::HubMaterial hub, const standards::KeyAllowableRow& line)
{
    return std::string(standards::KeyAllowablesName) + "（版次未经核对）中" + HubCaption(hub) + "制轮毂、"
           + ConnectionCaption(in.KeyConnIndex) + "、" + LoadCaption(in.KeyLoadIndex) + "的 " + RangeText(line.Range)
           + " MPa";
}

// The built-in [σp] is the program's own; where the handbook's steel hub
// allows less under the same conditions, the sheet says so.
void WarnAboveHandbook(Sheet& sheet, const KeyInput& in, const KeyResult& r)
{
    KeyInput steel = in;
    steel.Hub = standards::HubMaterial::Steel;
    const standards::KeyAllowableRow* line = KeyHandbookLine(steel);
    if (line == nullptr || !(r.AllowCrush > line->Range.Highest))
        return;
    sheet.Warnings.push_back("[σp] = " + SheetPlainNumber(r.AllowCrush) + " MPa（内置表）高于机械设计表 6-2 钢制轮毂、"
                             + ConnectionCaption(in.KeyConnIndex) + "、" + LoadCaption(in.KeyLoadIndex) + "的 "
                             + RangeText(line->Range) + " MPa。");
}

bool HasShear(KeyForm form)
{
    return form == KeyForm::Flat || form == KeyForm::Woodruff;
}

// The inputs the chosen key form uses, in the page's order.
std::vector<SheetQuantity> Given(const KeyInput& in, const InputTexts& typed)
{
    const auto given = [&](const char* caption, const char* symbol, const char* member, float value) {
        return MakeGiven(caption, symbol, SheetInput(typed, member, value), symbol == std::string("T") ? "N·m" : "mm");
    };
    std::vector<SheetQuantity> list{given("扭矩", "T", "Torque", in.Torque),
                                    given("轴的直径", "d", "ShaftDiameter", in.ShaftDiameter)};
    if (HasShear(in.Form))
        list.push_back(given("工作高度", "k", "WorkingHeight", in.WorkingHeight));
    list.push_back(given("工作长度", "l", "WorkingLength", in.WorkingLength));
    if (in.Form != KeyForm::Tangential) {
        list.push_back(given("键宽", "b", "KeyWidth", in.KeyWidth));
    } else {
        list.push_back(given("工作面宽度", "t", "FaceWidth", in.FaceWidth));
        list.push_back(given("倒角", "c", "Chamfer", in.Chamfer));
    }
    return list;
}

std::map<std::string, float> InputValues(const KeyInput& in)
{
    return {{"T", in.Torque},       {"d", in.ShaftDiameter}, {"k", in.WorkingHeight}, {"l", in.WorkingLength},
            {"b", in.KeyWidth},     {"t", in.FaceWidth},     {"c", in.Chamfer}};
}

void AddSteps(Sheet& sheet, const KeyInput& in, const KeyResult& r, const InputOperands& x)
{
    const std::string T = x.Text("T");
    const std::string d = x.Text("d");
    const std::string l = x.Text("l");
    const std::string b = x.Text("b");
    const std::string crush = SheetResultText(r.CrushStress);
    switch (in.Form) {
    case KeyForm::Flat:
    case KeyForm::Woodruff:
        sheet.Steps.push_back(HeldInSingle(MakeStep("挤压应力", "σp", "2000 × T / (d × k × l)",
                                       "2000 × " + T + " / (" + d + " × " + x.Text("k") + " × " + l + ")", crush, "MPa")));
        sheet.Steps.push_back(HeldInSingle(MakeStep("剪切应力", "τ", "2000 × T / (d × b × l)",
                                       "2000 × " + T + " / (" + d + " × " + b + " × " + l + ")",
                                       SheetResultText(r.ShearStress), "MPa")));
        return;
    case KeyForm::Taper:
        sheet.Steps.push_back(HeldInSingle(MakeStep("挤压应力", "σp", "12000 × T / ((0.72 × d + b) × b × l)",
                                       "12000 × " + T + " / ((0.72 × " + d + " + " + b + ") × " + b + " × " + l + ")",
                                       crush, "MPa")));
        return;
    case KeyForm::Tangential:
        sheet.Steps.push_back(HeldInSingle(MakeStep("挤压应力", "σp", "1000 × T / (0.51 × d × l × (t − c))",
                                       "1000 × " + T + " / (0.51 × " + d + " × " + l + " × (" + x.Text("t") + " − "
                                           + x.Text("c") + "))",
                                       crush, "MPa")));
        return;
    }
}

void AddStepSources(Sheet& sheet, KeyForm form)
{
    switch (form) {
    case KeyForm::Flat:
    case KeyForm::Woodruff:
        sheet.Sources.push_back("σp、τ：键的工作面上压力沿工作长度均匀分布，合力 F = 2T / d 作用在轴的表面；"
                                "σp = F / (k l) 为工作面的挤压应力，τ = F / (b l) 为键的剪切应力。"
                                "2000 = 2 × 1000，1000 把 T 由 N·m 换算为 N·mm。");
        break;
    case KeyForm::Taper:
        sheet.Sources.push_back("σp：楔键按工作面挤压计算；12000 = 12 × 1000（1000 把 T 由 N·m 换算为 N·mm），"
                                "0.72 是 Kestrova 自身公式中与轴径 d 相乘的系数，不取自所列来源；它等于楔键挤压式 "
                                "σp = 12T / (b l (b + 6μd)) 中的 6μ 在摩擦系数 μ = 0.12 时的值，即本式假定 μ = 0.12。");
        break;
    case KeyForm::Tangential:
        sheet.Sources.push_back("σp：切向键按工作面挤压计算，(t − c) 为扣除倒角后的工作面宽度；1000 把 T 由 N·m 换算为 N·mm，"
                                "0.51 是 Kestrova 自身公式中与轴径 d 相乘的系数，不取自所列来源；它等于切向键挤压式 "
                                "σp = T / ((0.45 + 0.5μ) d l (t − c)) 中的 0.45 + 0.5μ 在摩擦系数 μ = 0.12 时的值，"
                                "即本式假定 μ = 0.12。");
        break;
    }
}

// [σp] comes from the row of the connection and the load; [τ] from the load alone.
void AddAllowables(Sheet& sheet, const KeyInput& in, const KeyResult& r, const InputTexts& typed)
{
    SheetAllowable crush = MakeAllowable("许用挤压应力", "[σp]");
    SheetAllowable shear = MakeAllowable("许用剪切应力", "[τ]");
    crush.FromTable = shear.FromTable = r.AllowFromTable;
    if (r.AllowFromTable) {
        crush.Value = SheetPlainNumber(r.AllowCrush);
        shear.Value = SheetPlainNumber(r.AllowShear);
        crush.Source = shear.Source = "查表";
        crush.Conditions = {ConnectionChoice(in), LoadChoice(in)};
        shear.Conditions = {LoadChoice(in)};
        if (in.HandbookAllowables) {
            crush.Conditions.push_back(HubChoice(in));
            sheet.Sources.push_back("[σp]：按材料查表，" + HandbookLineText(in, in.Hub, *KeyHandbookLine(in)) + "，取值 "
                                    + crush.Value + " MPa。");
        } else {
            sheet.Sources.push_back("[σp]：Kestrova 内置表（键联接的许用挤压应力），按" + ConnectionCaption(in.KeyConnIndex)
                                    + "、" + LoadCaption(in.KeyLoadIndex) + "取值 " + crush.Value + " MPa。");
        }
        if (r.ShearApplies)
            sheet.Sources.push_back("[τ]：Kestrova 内置表（键的许用剪切应力），只按载荷性质（" + LoadCaption(in.KeyLoadIndex)
                                    + "）取值 " + shear.Value + " MPa。");
    } else {
        SetUserValue(crush, SheetInput(typed, "UserAllowCrush", r.AllowCrush));
        SetUserValue(shear, SheetInput(typed, "UserAllowShear", r.AllowShear));
        sheet.Sources.push_back("许用应力：用户输入，计算书不核对其来源。");
    }
    sheet.Allowables.push_back(crush);
    if (r.ShearApplies)
        sheet.Allowables.push_back(shear);
}

void AddAssumptions(Sheet& sheet, const KeyInput& in)
{
    sheet.Assumptions.push_back("键、轴与轮毂的工作面上压力沿工作长度 l 均匀分布。");
    if (in.Form == KeyForm::Flat)
        sheet.Assumptions.push_back("l 为键的工作长度，由键长 L 得出：圆头平键 l = L − b，平头平键 l = L，单圆头平键 l = L − b / 2。");
    if (in.KeyConnIndex != 0)
        sheet.Assumptions.push_back("动联接的失效形式是工作面磨损，通常以 p ≤ [p] 计算；本计算书沿用 σp、[σp] 的记号，算式相同。");
    if (!in.UserAllowables && !in.HandbookAllowables)
        sheet.Assumptions.push_back("许用值表未注明材料；本计算假定键、轴与轮毂均为钢制，轮毂材料较弱时需另定许用应力。");
}

void AddComparisons(Sheet& sheet, const KeyResult& r)
{
    sheet.Comparisons.push_back(ComparisonText("σp", r.CrushStress, sheet.Allowables[0], r.AllowCrush));
    AddBoundaryWarning(sheet, "σp", r.CrushStress, sheet.Allowables[0], r.AllowCrush);
    if (r.ShearApplies) {
        sheet.Comparisons.push_back(ComparisonText("τ", r.ShearStress, sheet.Allowables[1], r.AllowShear));
        AddBoundaryWarning(sheet, "τ", r.ShearStress, sheet.Allowables[1], r.AllowShear);
    }
}

const char* GoverningCaption(GoverningStress governing)
{
    switch (governing) {
    case GoverningStress::Crush: return "挤压应力";
    case GoverningStress::Shear: return "剪切应力";
    case GoverningStress::Both: break;
    }
    return "挤压应力和剪切应力";
}

// Only a user's allowable stress can be 0 here: the key table has no such entry.
void AddNotPermitted(Sheet& sheet, const SheetAllowable& allowable, const char* stressName)
{
    sheet.Notes.push_back(allowable.Quantity + " " + allowable.Symbol + " = " + allowable.Value + " " + allowable.Unit
                          + "，不计算" + stressName + "的设计裕度。");
}

void AddMargins(Sheet& sheet, const KeyInput& in, const KeyResult& r)
{
    const KeyMargins margins = KeyJointMargins(in, r);
    if (margins.Crush.Permitted)
        AddUtilisation(sheet, "挤压应力", margins.Crush);
    else
        AddNotPermitted(sheet, sheet.Allowables[0], "挤压应力");
    if (margins.Shear) {
        if (margins.Shear->Permitted)
            AddUtilisation(sheet, "剪切应力", *margins.Shear);
        else
            AddNotPermitted(sheet, sheet.Allowables[1], "剪切应力");
    }
    if (margins.Governing)
        sheet.Margins.push_back({"控制应力", GoverningCaption(*margins.Governing), ""});
    if (margins.Joint.Permitted) {
        AddCapacity(sheet, margins.Joint, in.Torque, in.WorkingLength, r.Verdict);
        AddRecommendation(sheet, margins.Joint, r.Verdict);
        AddMarginSource(sheet, "σ", "[σ]");
    }
}

}  // namespace

Sheet KeySheet(const KeyInput& input, const KeyResult& result, const InputTexts& typed, SheetExtent extent)
{
    const bool whole = extent == SheetExtent::Whole;
    Sheet sheet;
    sheet.Title = "键联接强度校核计算书";
    sheet.Drawing = DrawingOf(input.Form);
    if (whole)
        sheet.DrawingData = KeyDrawingData(input);
    sheet.Choices.push_back({"键的形式", FormCaption(input.Form)});
    sheet.Choices.push_back(ConnectionChoice(input));
    if (!input.UserAllowables)
        sheet.Choices.push_back(LoadChoice(input));
    if (!input.UserAllowables && input.HandbookAllowables) {
        sheet.Choices.push_back({"许用应力来源", "按材料查表"});
        sheet.Choices.push_back(HubChoice(input));
    }
    sheet.Given = Given(input, typed);
    if (result.Outcome != KeyOutcome::Computed) {
        sheet.Conclusion = result.Outcome == KeyOutcome::FaceWidthNotAboveChamfer ? "切向键的工作面宽度不能小于或等于倒角!"
                                                                                   : KeyHandbookRefusal(input);
        AddTypedWarnings(sheet);
        return sheet;
    }
    if (whole) {
        const auto values = InputValues(input);
        AddInputSteps(sheet, values, [&](const InputOperands& x) { AddSteps(sheet, input, result, x); });
        AddStepSources(sheet, input.Form);
    }
    AddAllowables(sheet, input, result, typed);
    if (whole)
        AddAssumptions(sheet, input);
    AddTypedWarnings(sheet);
    AddComparisons(sheet, result);
    if (result.AllowFromTable && !input.HandbookAllowables)
        WarnAboveHandbook(sheet, input, result);
    SetVerdict(sheet, result.Verdict);
    // The margins hold no warning.
    if (whole)
        AddMargins(sheet, input, result);
    return sheet;
}

}  // namespace kestrova
