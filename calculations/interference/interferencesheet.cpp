#include "interferencesheet.h"

#include "fittables.h"

#include "core/sheetnumbers.h"
#include "core/sheetparts.h"

#include <functional>
#include <string>
#include <vector>

namespace kestrova {

namespace {

using interference::InterferenceFits;

bool PressIn(const InterferenceInput& in)
{
    return in.Assembly == InterferenceAssembly::PressIn;
}

const char* AssemblyCaption(InterferenceAssembly assembly)
{
    return assembly == InterferenceAssembly::PressIn ? "压入法" : "温差法（加热轮毂）";
}

// The inputs the chosen assembly uses, in the page's order, by symbol.
struct GivenInput {
    const char* Caption;
    const char* Symbol;
    const char* Member;
    float InterferenceInput::*Value;
    const char* Unit;
    bool PressIn;
    bool Shrink;
};

constexpr GivenInput GivenInputs[] = {
    {"扭矩", "T", "Torque", &InterferenceInput::Torque, "N·m", true, true},
    {"轴向力", "Fx", "AxialForce", &InterferenceInput::AxialForce, "N", true, true},
    {"结合直径", "d", "FitDiameter", &InterferenceInput::FitDiameter, "mm", true, true},
    {"轮毂外径", "da", "HubDiameter", &InterferenceInput::HubDiameter, "mm", true, true},
    {"空心轴内径", "di", "ShaftBore", &InterferenceInput::ShaftBore, "mm", true, true},
    {"结合长度", "lf", "FitLength", &InterferenceInput::FitLength, "mm", true, true},
    {"轮毂弹性模量", "Ea", "HubModulus", &InterferenceInput::HubModulus, "MPa", true, true},
    {"轮毂泊松比", "νa", "HubPoisson", &InterferenceInput::HubPoisson, "", true, true},
    {"轮毂屈服强度", "σsa", "HubYield", &InterferenceInput::HubYield, "MPa", true, true},
    {"轴弹性模量", "Ei", "ShaftModulus", &InterferenceInput::ShaftModulus, "MPa", true, true},
    {"轴泊松比", "νi", "ShaftPoisson", &InterferenceInput::ShaftPoisson, "", true, true},
    {"轴屈服强度", "σsi", "ShaftYield", &InterferenceInput::ShaftYield, "MPa", true, true},
    {"摩擦因数", "μ", "Friction", &InterferenceInput::Friction, "", true, true},
    {"孔表面粗糙度", "Raa", "HubRoughness", &InterferenceInput::HubRoughness, "µm", true, false},
    {"轴表面粗糙度", "Rai", "ShaftRoughness", &InterferenceInput::ShaftRoughness, "µm", true, false},
    {"轮毂线膨胀系数", "αa", "HubExpansion", &InterferenceInput::HubExpansion, "10^-6/°C", false, true},
    {"最小装配间隙", "Δ", "AssemblyClearance", &InterferenceInput::AssemblyClearance, "mm", false, true},
    {"环境温度", "t0", "RoomTemperature", &InterferenceInput::RoomTemperature, "°C", false, true},
};

bool Uses(const GivenInput& given, const InterferenceInput& in)
{
    return PressIn(in) ? given.PressIn : given.Shrink;
}

std::vector<SheetQuantity> Given(const InterferenceInput& in, const InputTexts& typed)
{
    std::vector<SheetQuantity> list;
    for (const GivenInput& given : GivenInputs)
        if (Uses(given, in))
            list.push_back(MakeGiven(given.Caption, given.Symbol, SheetInput(typed, given.Member, in.*given.Value),
                                     given.Unit));
    return list;
}

// The input of a symbol as the sheet writes it, ready to be put into a formula.
class Operands {
public:
    Operands(const InterferenceInput& in, const InputTexts& typed) : m_in(in), m_typed(typed) {}
    std::string operator()(const char* symbol) const
    {
        for (const GivenInput& given : GivenInputs)
            if (std::string_view(symbol) == given.Symbol)
                return Operand(SheetInput(m_typed, given.Member, m_in.*given.Value).Value);
        return symbol;
    }

private:
    const InterferenceInput& m_in;
    const InputTexts& m_typed;
};

std::string V(double value)
{
    return Operand(SheetValueText(value));
}

std::string R(float value)
{
    return Operand(SheetResultText(value));
}

void AddLeastSteps(Sheet& sheet, const InterferenceInput& in, const InterferenceResult& r, const Operands& x)
{
    sheet.Steps.push_back(MakeStep("传递载荷所需的轴向合力", "Ft", "√(Fx² + (2000 × T / d)²)",
                                   "√(" + x("Fx") + "² + (2000 × " + x("T") + " / " + x("d") + ")²)",
                                   SheetValueText(r.TransmittedForce), "N"));
    sheet.Steps.push_back(HeldInSingle(MakeStep("传递载荷所需的最小结合压力", "pfmin", "Ft / (π × d × lf × μ)",
                                                V(r.TransmittedForce) + " / (π × " + x("d") + " × " + x("lf")
                                                    + " × " + x("μ") + ")",
                                                SheetResultText(r.LeastPressure), "MPa")));
    sheet.Steps.push_back(MakeStep("包容件直径比", "qa", "d / da", x("d") + " / " + x("da"),
                                   SheetValueText(r.HubRatio), ""));
    sheet.Steps.push_back(MakeStep("被包容件直径比", "qi", "di / d", x("di") + " / " + x("d"),
                                   SheetValueText(r.ShaftRatio), ""));
    sheet.Steps.push_back(MakeStep("包容件系数", "Ca", "(1 + qa²) / (1 − qa²) + νa",
                                   "(1 + " + V(r.HubRatio) + "²) / (1 − " + V(r.HubRatio) + "²) + " + x("νa"),
                                   SheetValueText(r.HubFactor), ""));
    sheet.Steps.push_back(MakeStep("被包容件系数", "Ci", "(1 + qi²) / (1 − qi²) − νi",
                                   "(1 + " + V(r.ShaftRatio) + "²) / (1 − " + V(r.ShaftRatio) + "²) − " + x("νi"),
                                   SheetValueText(r.ShaftFactor), ""));
    sheet.Steps.push_back(MakeStep("传递载荷所需的最小有效过盈量", "δemin", "1000 × pfmin × d × (Ca / Ea + Ci / Ei)",
                                   "1000 × " + R(r.LeastPressure) + " × " + x("d") + " × (" + V(r.HubFactor) + " / "
                                       + x("Ea") + " + " + V(r.ShaftFactor) + " / " + x("Ei") + ")",
                                   SheetValueText(r.LeastEffective), "µm"));
    if (PressIn(in)) {
        sheet.Steps.push_back(MakeStep("压平量", "2(Sa + Si)", "2 × (1.6 × Raa + 1.6 × Rai)",
                                       "2 × (1.6 × " + x("Raa") + " + 1.6 × " + x("Rai") + ")",
                                       SheetValueText(r.RoughnessAllowance), "µm"));
        sheet.Steps.push_back(HeldInSingle(MakeStep("考虑压平量的最小过盈量", "δbmin", "δemin + 2(Sa + Si)",
                                                    V(r.LeastEffective) + " + " + V(r.RoughnessAllowance),
                                                    SheetResultText(r.LeastInterference), "µm")));
    } else {
        sheet.Steps.push_back(HeldInSingle(MakeStep("最小过盈量（温差法不计压平量）", "δbmin", "δemin",
                                                    V(r.LeastEffective), SheetResultText(r.LeastInterference), "µm")));
    }
}

void AddGreatestSteps(Sheet& sheet, const InterferenceResult& r, const Operands& x)
{
    sheet.Steps.push_back(MakeStep("包容件系数", "a", "(1 − qa²) / √(3 + qa⁴)",
                                   "(1 − " + V(r.HubRatio) + "²) / √(3 + " + V(r.HubRatio) + "⁴)",
                                   SheetValueText(r.HubYieldFactor), ""));
    sheet.Steps.push_back(MakeStep("被包容件系数", "c", "(1 − qi²) / 2", "(1 − " + V(r.ShaftRatio) + "²) / 2",
                                   SheetValueText(r.ShaftYieldFactor), ""));
    sheet.Steps.push_back(MakeStep("包容件不产生塑性变形的最大结合压力", "pfamax", "a × σsa",
                                   V(r.HubYieldFactor) + " × " + x("σsa"), SheetValueText(r.HubPressureLimit), "MPa"));
    sheet.Steps.push_back(MakeStep("被包容件不产生塑性变形的最大结合压力", "pfimax", "c × σsi",
                                   V(r.ShaftYieldFactor) + " × " + x("σsi"), SheetValueText(r.ShaftPressureLimit),
                                   "MPa"));
    sheet.Steps.push_back(HeldInSingle(MakeStep("允许的最大结合压力", "pfmax", "min(pfamax, pfimax)",
                                                "min(" + V(r.HubPressureLimit) + ", " + V(r.ShaftPressureLimit) + ")",
                                                SheetResultText(r.GreatestPressure), "MPa")));
    sheet.Steps.push_back(HeldInSingle(MakeStep("不产生塑性变形的最大有效过盈量", "δemax",
                                                "1000 × pfmax × d × (Ca / Ea + Ci / Ei)",
                                                "1000 × " + R(r.GreatestPressure) + " × " + x("d") + " × ("
                                                    + V(r.HubFactor) + " / " + x("Ea") + " + " + V(r.ShaftFactor)
                                                    + " / " + x("Ei") + ")",
                                                SheetResultText(r.GreatestInterference), "µm")));
}

void AddFitSteps(Sheet& sheet, const InterferenceInput& in, const InterferenceResult& r, const Operands& x)
{
    const interference::FitLimits& f = r.Fit;
    sheet.Steps.push_back(MakeStep("所选配合的最小过盈", "Ymin", "ei − ES",
                                   std::to_string(f.ShaftLower) + " − " + std::to_string(f.HoleUpper),
                                   std::to_string(f.Least), "µm"));
    sheet.Steps.push_back(MakeStep("所选配合的最大过盈", "Ymax", "es − EI", std::to_string(f.ShaftUpper) + " − 0",
                                   std::to_string(f.Greatest), "µm"));
    sheet.Steps.push_back(HeldInSingle(MakeStep("最大过盈时的结合压力", "pf", "Ymax / (1000 × d × (Ca / Ea + Ci / Ei))",
                                                std::to_string(f.Greatest) + " / (1000 × " + x("d") + " × ("
                                                    + V(r.HubFactor) + " / " + x("Ea") + " + " + V(r.ShaftFactor)
                                                    + " / " + x("Ei") + "))",
                                                SheetResultText(r.FitPressure), "MPa")));
    if (PressIn(in)) {
        sheet.Steps.push_back(HeldInSingle(MakeStep("最大压入力", "Fxi", "π × d × lf × μ × pf",
                                                    "π × " + x("d") + " × " + x("lf") + " × " + x("μ") + " × "
                                                        + R(r.FitPressure),
                                                    SheetResultText(r.PressForce), "N")));
    } else {
        sheet.Steps.push_back(HeldInSingle(MakeStep("轮毂的加热温度", "t", "(Ymax / 1000 + Δ) / (αa × 10^-6 × d) + t0",
                                                    "(" + std::to_string(f.Greatest) + " / 1000 + " + x("Δ") + ") / ("
                                                        + x("αa") + " × 10^-6 × " + x("d") + ") + " + x("t0"),
                                                    SheetResultText(r.ShrinkTemperature), "°C")));
    }
}

const interference::StandardFit& ChosenFit(const InterferenceInput& in)
{
    return InterferenceFits[static_cast<std::size_t>(in.FitIndex)];
}

void AddComparisons(Sheet& sheet, const InterferenceResult& r)
{
    const bool leastHolds = r.Fit.Least >= r.LeastInterference;
    const bool greatestHolds = r.Fit.Greatest <= r.GreatestInterference;
    sheet.Comparisons.push_back("Ymin = " + std::to_string(r.Fit.Least) + " µm " + (leastHolds ? "≥" : "<")
                                + " δbmin = " + SheetResultText(r.LeastInterference) + " µm");
    sheet.Comparisons.push_back("Ymax = " + std::to_string(r.Fit.Greatest) + " µm " + (greatestHolds ? "≤" : ">")
                                + " δemax = " + SheetResultText(r.GreatestInterference) + " µm");
    if (!(r.LeastInterference < r.GreatestInterference))
        sheet.Warnings.push_back("δbmin 不小于 δemax：没有过盈配合能既传递载荷又不使零件屈服，需加大结合长度、轮毂外径或改用更强的材料。");
}

void AddSources(Sheet& sheet, const InterferenceInput& in)
{
    sheet.Sources.push_back("计算方法：GB/T 5371-2004《极限与配合 过盈配合的计算和选用》，按厚壁圆筒的弹性理论；"
                            "与 GB 50231 附录 G 的压入力和加热温度公式相同。2000 把 T 由 N·m 换算为 N·mm 并乘 2，"
                            "1000 把 mm 换算为 µm。");
    sheet.Sources.push_back("Ca、Ci：按 GB/T 5371 与 GB 50231 附录 G，Ca 加 νa、Ci 减 νi；有公开的压装力计算表把 Ca 的 νa "
                            "写成减号，与二者不同，本程序不采用。");
    if (PressIn(in))
        sheet.Sources.push_back("压平量：纵向过盈联接（压入法）Sa = 1.6 Raa、Si = 1.6 Rai（亦可写作 0.4 Rz；"
                                "濮良贵《机械设计》写作 0.8 (Rz1 + Rz2)，同一规则）。");
    sheet.Sources.push_back("a、c：由拉梅公式在孔壁的应力按第四强度理论（von Mises）得出，与 GB/T 5371 所列相同；"
                            "本程序未找到另一公开来源印出此二式。");
    sheet.Sources.push_back("配合的极限偏差：" + std::string(interference::ToleranceStandard) + " 的标准公差和基本偏差，"
                            + std::string(interference::FitStandard) + " 的基孔制过盈配合；各值经两个公开来源核对"
                            "（docs/standards.md）。");
}

void AddAssumptions(Sheet& sheet)
{
    sheet.Assumptions.push_back("包容件与被包容件均为塑性材料，在弹性范围内工作；结合压力沿结合长度均匀分布。");
    sheet.Assumptions.push_back("最大有效过盈量不计压平量（只按最小过盈量计入），偏于安全。");
    sheet.Assumptions.push_back("只计装配后的静止状态：离心力、工作温度差与轴向力引起的泊松效应不计。");
}

void AddSuitable(Sheet& sheet, const InterferenceResult& r)
{
    const std::string names = SuitableFitNames(r);
    sheet.Notes.push_back(names.empty() ? "表中没有过盈落在 δbmin 与 δemax 之间的标准配合。"
                                        : "过盈落在 δbmin 与 δemax 之间的标准配合（优先配合在前）：" + names + "。");
}

}  // namespace

std::string InterferenceRefusal(InterferenceOutcome outcome)
{
    switch (outcome) {
    case InterferenceOutcome::SizeOutsideTables: return "结合直径须大于 3 mm、不大于 500 mm（公差表的范围）!";
    case InterferenceOutcome::HubNotAroundFit: return "轮毂外径必须大于结合直径!";
    case InterferenceOutcome::BoreNotInsideFit: return "空心轴内径必须小于结合直径!";
    case InterferenceOutcome::FitNotDefined: return "所选配合在此直径没有标准偏差（t 的偏差只在 24 mm 以上给出）!";
    case InterferenceOutcome::Computed: break;
    }
    return {};
}

const char* InterferenceConclusion(Verdict verdict) noexcept
{
    return verdict == Verdict::Sufficient ? "所选配合满足要求!" : "所选配合不满足要求!";
}

std::string SuitableFitNames(const InterferenceResult& result)
{
    std::string names;
    for (std::size_t i = 0; i < InterferenceFits.size(); ++i)
        if (FitSuitable(result, i))
            names += (names.empty() ? "" : " ") + std::string(InterferenceFits[i].Name);
    return names;
}

Sheet InterferenceSheet(const InterferenceInput& input, const InterferenceResult& result, const InputTexts& typed,
                        SheetExtent extent)
{
    const bool whole = extent == SheetExtent::Whole;
    Sheet sheet;
    sheet.Title = "过盈联接计算书";
    sheet.Drawing = SheetDrawing::InterferenceFit;
    sheet.Choices.push_back({"装配方法", AssemblyCaption(input.Assembly)});
    sheet.Choices.push_back({"选用配合", ChosenFit(input).Name});
    sheet.Given = Given(input, typed);
    AddTypedWarnings(sheet);
    if (result.Outcome != InterferenceOutcome::Computed) {
        sheet.Conclusion = InterferenceRefusal(result.Outcome);
        return sheet;
    }
    if (whole) {
        sheet.DrawingData.BoreRatio = result.ShaftRatio;
        sheet.DrawingData.HubRatio = result.HubRatio;
        const Operands x(input, typed);
        AddLeastSteps(sheet, input, result, x);
        AddGreatestSteps(sheet, result, x);
        AddFitSteps(sheet, input, result, x);
        AddSources(sheet, input);
        AddAssumptions(sheet);
        sheet.Notes.push_back("中间值按双精度计算，计算书按三位小数印出；重算末位可能相差一个单位。");
    }
    AddComparisons(sheet, result);
    if (whole)
        AddSuitable(sheet, result);
    sheet.Verdict = result.Verdict;
    sheet.Conclusion = InterferenceConclusion(result.Verdict);
    return sheet;
}

}  // namespace kestrova
