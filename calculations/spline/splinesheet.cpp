#include "splinesheet.h"

#include "splinemargins.h"
#include "core/sheetnumbers.h"
#include "core/sheetparts.h"

#include <map>
#include <string>
#include <vector>

namespace kestrova {

namespace {

// What the drawing takes from the run.
SheetDrawingData SplineDrawingData(const SplineInput& input) noexcept
{
    // A count the calculation refuses (zero or negative) is drawn as no teeth.
    return SheetDrawingData{input.TeethCount > 0 ? int{input.TeethCount} : 0};
}

struct Caption {
    std::int16_t Selector;
    const char* Text;
};

const Caption ConnectionCaptions[] = {{0, "静联接"}, {6, "无载荷动联接"}, {12, "有载荷动联接"}};
const Caption UseCaptions[] = {{1, "一般"}, {2, "中等"}, {3, "良好"}};
const Caption HeatCaptions[] = {{1, "未经热处理"}, {2, "经热处理"}};

// The option's caption; a selector that no option sets is shown as its number.
template <std::size_t Size>
std::string CaptionOf(const Caption (&captions)[Size], std::int16_t selector)
{
    for (const Caption& c : captions) {
        if (c.Selector == selector)
            return c.Text;
    }
    return std::to_string(selector);
}

SheetChoice ConnectionChoice(const SplineInput& in)
{
    return {"联接方式", CaptionOf(ConnectionCaptions, in.SplineConnIndex)};
}

// The three conditions that select the table entry, as the page's groups name them.
std::vector<SheetChoice> TableConditions(const SplineInput& in)
{
    return {ConnectionChoice(in),
            {"使用和制造情况", CaptionOf(UseCaptions, in.SplineUseIndex)},
            {"齿面热处理情况", CaptionOf(HeatCaptions, in.SplineHeatIndex)}};
}

bool Sliding(const SplineInput& in)
{
    return in.SplineConnIndex != 0;
}

// The inputs the chosen form uses, in the page's order.
std::vector<SheetQuantity> Given(const SplineInput& in, const InputTexts& typed)
{
    const bool involute = in.Form == SplineForm::Involute;
    const auto given = [&](const char* caption, const char* symbol, const char* member, float value,
                           const char* unit) { return MakeGiven(caption, symbol, SheetInput(typed, member, value), unit); };
    std::vector<SheetQuantity> list{given("扭矩", "T", "Torque", in.Torque, "N·m"),
                                    given("齿数", "z", "TeethCount", in.TeethCount, "")};
    if (involute)
        list.push_back(given("模数", "m", "Module", in.Module, "mm"));
    list.push_back(given("工作长度", "l", "WorkingLength", in.WorkingLength, "mm"));
    if (!involute) {
        list.push_back(given("大径", "D", "MajorDiameter", in.MajorDiameter, "mm"));
        list.push_back(given("小径", "d", "MinorDiameter", in.MinorDiameter, "mm"));
        list.push_back(given("倒角", "C", "Chamfer", in.Chamfer, "mm"));
    }
    list.push_back(given("载荷不均匀系数", "ψ", "LoadFactor", in.LoadFactor, ""));
    return list;
}

std::map<std::string, float> InputValues(const SplineInput& in)
{
    return {{"T", in.Torque},         {"z", static_cast<float>(in.TeethCount)}, {"m", in.Module},
            {"l", in.WorkingLength},  {"D", in.MajorDiameter},                  {"d", in.MinorDiameter},
            {"C", in.Chamfer},        {"ψ", in.LoadFactor}};
}

// dm and h are held in single precision; the steps that take them show as
// many digits as read back as those singles.
void AddSteps(Sheet& sheet, const SplineInput& in, const SplineResult& r, const InputOperands& x)
{
    const std::string dm = SheetSingleText(r.MeanDiameter);
    const std::string h = SheetSingleText(r.WorkingHeight);
    if (in.Form == SplineForm::Involute) {
        sheet.Steps.push_back(HeldInSingle(MakeStep("平均直径", "dm", "z × m", x.Text("z") + " × " + x.Text("m"), dm, "mm")));
        sheet.Steps.push_back(HeldInSingle(MakeStep("工作高度", "h", "m", x.Text("m"), h, "mm")));
    } else {
        const std::string D = x.Text("D");
        const std::string d = x.Text("d");
        sheet.Steps.push_back(
            HeldInSingle(MakeStep("平均直径", "dm", "(D + d) / 2", "(" + D + " + " + d + ") / 2", dm, "mm")));
        sheet.Steps.push_back(HeldInSingle(MakeStep("工作高度", "h", "(D − d) / 2 − 2 × C",
                                                    "(" + D + " − " + d + ") / 2 − 2 × " + x.Text("C"), h, "mm")));
    }
    const std::string numbers = "2000 × " + x.Text("T") + " / (" + x.Text("z") + " × " + x.Text("ψ") + " × "
                                + Operand(h) + " × " + x.Text("l") + " × " + Operand(dm) + ")";
    sheet.Steps.push_back(HeldInSingle(MakeStep("挤压应力", "σp", "2000 × T / (z × ψ × h × l × dm)", numbers,
                                                SheetResultText(r.CrushStress), "MPa")));
}

void AddStepSources(Sheet& sheet, const SplineInput& in)
{
    if (in.Form == SplineForm::Involute)
        sheet.Sources.push_back("dm、h：渐开线花键，dm = z m 为分度圆直径；h = m 为压力角 30° 的渐开线花键的工作齿高。");
    else
        sheet.Sources.push_back("dm、h：矩形花键，dm = (D + d) / 2 为大径与小径的平均值；h = (D − d) / 2 − 2C 为扣除两端倒角后的齿侧工作高度。");
    sheet.Sources.push_back("σp：按齿侧工作面上的平均挤压应力作条件性计算，σp = 2T / (ψ z h l dm)，"
                            "各齿间载荷分布不均由 ψ 计入；2000 = 2 × 1000，1000 把 T 由 N·m 换算为 N·mm，"
                            "长度以 mm 代入，应力得 MPa（N/mm²）。");
}

SheetAllowable Allowable(const SplineInput& in, const SplineResult& r, const InputTexts& typed)
{
    SheetAllowable a = MakeAllowable("许用挤压应力", "[σp]");
    a.FromTable = r.AllowFromTable;
    if (r.AllowFromTable) {
        a.Value = SheetPlainNumber(r.AllowCrush);
        a.Source = "查表";
        a.Conditions = TableConditions(in);
    } else {
        SetUserValue(a, SheetInput(typed, "UserAllowCrush", r.AllowCrush));
    }
    return a;
}

std::string ConditionsText(const SplineInput& in)
{
    const auto conditions = TableConditions(in);
    return conditions[0].Chosen + "、" + conditions[1].Chosen + "、" + conditions[2].Chosen;
}

std::string RangeText(const standards::AllowableRange& range)
{
    return SheetPlainNumber(range.Lowest) + "~" + SheetPlainNumber(range.Highest);
}

void AddBuiltInSources(Sheet& sheet, const SplineInput& in)
{
    sheet.Sources.push_back("[σp]：Kestrova 内置表（花键联接的许用挤压应力），按" + ConditionsText(in) + "取值 "
                            + sheet.Allowables.front().Value
                            + " MPa；表中未注明轴与轮毂的材料及齿面硬度，用于轮毂材料较弱（如铸铁、非铁金属）的联接时应另行确定。");
    // The built-in value is the upper end of the handbook's line: said, so
    // that the choice of the end is not silent.
    if (const standards::SplineAllowableRow* line = SplineHandbookLine(in))
        sheet.Sources.push_back("内置表的 [σp] 为" + std::string(standards::SplineAllowablesName) + "表中" + ConditionsText(in)
                                + "的 " + RangeText(line->Range) + " MPa 的上限；按表查取可取范围内的其他值。");
}

void AddAllowableSources(Sheet& sheet, const SplineInput& in, const SplineResult& r)
{
    if (r.AllowFromTable && in.HandbookAllowable)
        sheet.Sources.push_back("[σp]：按表查取，" + std::string(standards::SplineAllowablesName)
                                + "（机械设计教材的表，版次与表号未经核对）中" + ConditionsText(in) + "的 "
                                + RangeText(SplineHandbookLine(in)->Range) + " MPa，取值 "
                                + sheet.Allowables.front().Value + " MPa。");
    else if (r.AllowFromTable)
        AddBuiltInSources(sheet, in);
    else
        sheet.Sources.push_back("[σp]：用户输入，计算书不核对其来源。");
    if (Sliding(in))
        sheet.Sources.push_back("动联接的失效形式是齿面磨损，通常按耐磨性以 p ≤ [p]（许用压强）计算；本计算书沿用 σp、[σp] 的记号，算式相同。");
}

void AddAssumptions(Sheet& sheet, const SplineInput& in)
{
    sheet.Assumptions.push_back("扭矩由全部 z 个齿共同传递，齿间载荷分布的不均匀只由系数 ψ 计入。");
    sheet.Assumptions.push_back("挤压应力沿工作长度 l 和工作高度 h 均匀分布，作用在平均直径 dm 处。");
    if (in.Form == SplineForm::Involute)
        sheet.Assumptions.push_back("渐开线花键的压力角为 30°，故工作高度 h 取模数 m。");
    if (!in.UserAllowable && !in.HandbookAllowable)
        sheet.Assumptions.push_back("许用值表未注明材料及硬度条件；本计算假定花键轴与轮毂均为钢制，轮毂材料较弱时需另定 [σp]。");
}

// A zero table entry forbids the combination, whatever the stress; the
// window still shows the verdict of the comparison.
void AddNotPermitted(Sheet& sheet, const SplineInput& in, const SplineResult& r)
{
    std::string where = "许用挤压应力 [σp] = " + sheet.Allowables.front().Value + " MPa";
    if (r.AllowFromTable)
        where = ConditionsText(in) + "时表中" + where;
    // The first thing a checker must see.
    sheet.Warnings.insert(sheet.Warnings.begin(), where + "，不允许采用这种组合。");
    sheet.Notes.push_back("[σp] 不大于 0，不计算设计裕度。");
    if (r.AllowFromTable) {
        sheet.Conclusion = "不允许采用这种组合";
        sheet.Verdict = Verdict::Insufficient;
    }
}

void AddMargins(Sheet& sheet, const SplineInput& in, const SplineResult& r, SheetExtent extent)
{
    const JointMargin margin = SplineMargins(in, r);
    if (!margin.Permitted) {
        AddNotPermitted(sheet, in, r);
        return;
    }
    if (extent == SheetExtent::Warnings)
        return;
    AddUtilisation(sheet, "挤压应力", margin);
    AddCapacity(sheet, margin, in.Torque, in.WorkingLength, r.Verdict);
    AddRecommendation(sheet, margin, r.Verdict);
    AddMarginSource(sheet, "σp", "[σp]");
}

}  // namespace

Sheet SplineSheet(const SplineInput& input, const SplineResult& result, const InputTexts& typed,
                  SheetExtent extent)
{
    const bool whole = extent == SheetExtent::Whole;
    Sheet sheet;
    sheet.Title = "花键联接强度校核计算书";
    const bool involute = input.Form == SplineForm::Involute;
    sheet.Drawing = involute ? SheetDrawing::InvoluteSpline : SheetDrawing::RectangularSpline;
    if (whole)
        sheet.DrawingData = SplineDrawingData(input);
    sheet.Choices.push_back({"花键的形式", involute ? "渐开线花键" : "矩形花键"});
    if (input.UserAllowable) {
        sheet.Choices.push_back(ConnectionChoice(input));
    } else {
        for (const SheetChoice& c : TableConditions(input))
            sheet.Choices.push_back(c);
        if (input.HandbookAllowable)
            sheet.Choices.push_back({"许用应力来源", "按表查取"});
    }
    sheet.Given = Given(input, typed);

    switch (result.Outcome) {
    case SplineOutcome::MajorNotAboveMinor:
        sheet.Conclusion = "大径不能小于或等于小径!";
        AddTypedWarnings(sheet);
        return sheet;
    case SplineOutcome::ChamferTooLarge:
        sheet.Conclusion = "倒角过大!";
        AddTypedWarnings(sheet);
        return sheet;
    case SplineOutcome::NoHandbookValue:
        sheet.Conclusion = SplineHandbookRefusal(input);
        AddTypedWarnings(sheet);
        return sheet;
    case SplineOutcome::Computed:
        break;
    }

    if (whole) {
        const auto values = InputValues(input);
        AddInputSteps(sheet, values, [&](const InputOperands& x) { AddSteps(sheet, input, result, x); });
        AddStepSources(sheet, input);
    }
    sheet.Allowables.push_back(Allowable(input, result, typed));
    if (whole) {
        AddAllowableSources(sheet, input, result);
        AddAssumptions(sheet, input);
    }
    AddTypedWarnings(sheet);
    if (whole)
        sheet.Comparisons.push_back(ComparisonText("σp", result.CrushStress, sheet.Allowables.front(), result.AllowCrush));
    AddBoundaryWarning(sheet, "σp", result.CrushStress, sheet.Allowables.front(), result.AllowCrush);
    SetVerdict(sheet, result.Verdict);
    AddMargins(sheet, input, result, extent);
    return sheet;
}

}  // namespace kestrova
