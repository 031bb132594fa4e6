#include "shaftsheet.h"

#include "core/calcerror.h"
#include "shaftmargins.h"
#include "core/numbers.h"
#include "core/portablepow.h"
#include "core/sheetnumbers.h"
#include "core/sheetparts.h"
#include "shaftdescription.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace kestrova {

namespace {

// What the drawing takes from the run.
SheetDrawingData ShaftDrawingData(const ShaftInput& input) noexcept
{
    SheetDrawingData data;
    data.BoreRatio = DrawingRatio(input.InnerDiameter, input.OuterDiameter);
    return data;
}

// π as the calculation writes it.
constexpr double Pi = 3.14159265358979;

struct AlphaCaption {
    float Alpha;
    const char* Text;
};

const AlphaCaption AlphaCaptions[] = {{1.0F, "对称循环变化"}, {0.7F, "脉动循环变化"}, {0.65F, "不变化"}};

std::string VariationCaption(float alpha)
{
    for (const AlphaCaption& c : AlphaCaptions) {
        if (c.Alpha == alpha)
            return c.Text;
    }
    return "α = " + SheetPlainNumber(alpha);
}

bool Torsion(const ShaftInput& in)
{
    return in.Basis == ShaftBasis::TorsionOnly;
}

// The estimate by the coefficient A0, which asks for no allowable stress.
bool ByCoefficient(const ShaftInput& in)
{
    return Torsion(in) && in.Mode == ShaftMode::Estimate && in.EstimateBy == ShaftEstimateBy::Coefficient;
}

// A0 within the line of the textbook's table, not the user's own.
bool A0FromTable(const ShaftInput& in)
{
    return ByCoefficient(in) && in.A0FromTable;
}

std::string MaterialCaption(standards::ShaftMaterial material)
{
    return ShaftMaterialOptions[static_cast<std::size_t>(material)].Caption;
}

std::string RangeText(const standards::AllowableRange& range)
{
    return SheetPlainNumber(range.Lowest) + "~" + SheetPlainNumber(range.Highest);
}

bool FromPower(const ShaftInput& in)
{
    return in.Load == ShaftLoad::PowerAndSpeed;
}

bool Hollow(const ShaftInput& in)
{
    return in.Mode == ShaftMode::Check && in.Section == ShaftSection::Hollow;
}

std::vector<SheetChoice> Choices(const ShaftInput& in)
{
    const bool check = in.Mode == ShaftMode::Check;
    std::vector<SheetChoice> choices{{"计算项目", check ? "工作应力计算" : "轴径估算"},
                                     {"计算依据", Torsion(in) ? "许用扭转应力[τ]" : "许用疲劳应力[σ-1]"}};
    if (!Torsion(in))
        choices.push_back({"转应力变化性质", VariationCaption(in.Alpha)});
    if (FromPower(in))
        choices.push_back({"扭矩来源", "功率和转速"});
    if (ByCoefficient(in))
        choices.push_back({"估算依据", "按系数 A0"});
    if (A0FromTable(in)) {
        choices.push_back({"A0 来源", "按材料查表"});
        choices.push_back({"轴的材料", MaterialCaption(in.Material)});
    }
    if (check)
        choices.push_back({"几何尺寸", in.Section == ShaftSection::Solid ? "实心圆轴" : "空心圆轴"});
    return choices;
}

// The inputs the job and basis use, in the page's order; the allowable
// stress is listed with the allowables.
std::vector<SheetQuantity> Given(const ShaftInput& in, const ShaftResult& r, const InputTexts& typed)
{
    const auto given = [&](const char* caption, const char* symbol, const char* member, float value,
                           const char* unit) { return MakeGiven(caption, symbol, SheetInput(typed, member, value), unit); };
    std::vector<SheetQuantity> list;
    if (FromPower(in)) {
        list.push_back(given("功率", "P", "Power", in.Power, "kW"));
        list.push_back(given("转速", "n", "Speed", in.Speed, "r/min"));
        // The torque the steps go on with, as the calculation stored it.
        list.push_back({"扭矩（T = 9550 P / n）", "T", SheetPlainNumber(r.Torque), "N·m", ""});
    } else {
        list.push_back(given("扭矩", "T", "Torque", in.Torque, "N·m"));
    }
    if (ByCoefficient(in))
        list.push_back(given("系数", "A0", "A0", in.A0, ""));
    if (!Torsion(in)) {
        list.push_back(given("弯矩", "M", "BendingMoment", in.BendingMoment, "N·m"));
        list.push_back({"应力校正系数", "α", SheetPlainNumber(in.Alpha), "", ""});
    }
    if (in.Mode == ShaftMode::Check) {
        list.push_back(given("外径", "D", "OuterDiameter", in.OuterDiameter, "mm"));
        if (in.Section == ShaftSection::Hollow)
            list.push_back(given("内径", "d", "InnerDiameter", in.InnerDiameter, "mm"));
    }
    return list;
}

SheetAllowable Allowable(const ShaftInput& in, const InputTexts& typed)
{
    SheetAllowable a = Torsion(in) ? MakeAllowable("许用扭转应力", "[τ]") : MakeAllowable("许用疲劳应力", "[σ-1]");
    SetUserValue(a, Torsion(in) ? SheetInput(typed, "AllowTorsion", in.AllowTorsion)
                                : SheetInput(typed, "AllowFatigue", in.AllowFatigue));
    return a;
}

float AllowableOf(const ShaftInput& in)
{
    return Torsion(in) ? in.AllowTorsion : in.AllowFatigue;
}

// The value of a number as printed on the sheet.
double Printed(const std::string& text)
{
    if (text.size() > 2 && text.front() == '(' && text.back() == ')')
        return SheetNumberValue(text.substr(1, text.size() - 2));
    return SheetNumberValue(text);
}

double EquivalentMoment(double M, double alpha, double T)
{
    return std::sqrt(M * M + PortablePower(alpha * T, 2));
}

// WT = π D³ (1 − (d / D)⁴) / 16 for torsion, W = 0.1 D³ (1 − (d / D)⁴) for
// bending (the approximation of π D³ / 32 the program's factor 10 stands for).
double Modulus(bool polar, double D, double d)
{
    const double solid = polar ? Pi * PortablePower(D, 3) / 16 : 0.1 * PortablePower(D, 3);
    return d == 0 ? solid : solid * (1 - PortablePower(d / D, 4));
}

// The shaft's steps in the textbooks' form: the moments in N·mm, the
// equivalent moment, the section modulus, then the stress or the diameter.
// The program forms the same quantities in another order (torque over [τ] in
// m³, the factors 5 and 10, π / 16 in the torque term). Each intermediate is
// printed with the digits at which its own step, and the last one, redone
// from the printed numbers give what they print; the last value is the
// window's. Intermediates not yet printed enter the last step as the
// program's values.
class ShaftSteps {
public:
    ShaftSteps(Sheet& sheet, const ShaftInput& in, const ShaftResult& r, const InputOperands& x)
        : m_sheet(sheet), m_in(in), m_result(r), m_x(x)
    {
        m_Tmm = 1000.0 * r.Torque;
        m_Mmm = 1000.0 * in.BendingMoment;
        m_Mca = PortablePower(PortablePower(in.BendingMoment * 1000.0, 2) + PortablePower(in.Alpha * r.Torque * 1000.0, 2), 0.5);
        if (in.Mode == ShaftMode::Check)
            m_modulus = Modulus(Torsion(in), in.OuterDiameter, Hollow(in) ? in.InnerDiameter : 0.0F);
        m_lastText = SheetResultText(in.Mode == ShaftMode::Check ? r.WorkingStress : r.OuterDiameter);
    }

    // T = 9550 P / n, in N·m as the calculation stored it.
    void AddTorqueFromPower()
    {
        if (!FromPower(m_in))
            return;
        m_sheet.Steps.push_back(HeldInSingle(MakeStep("扭矩", "T", "9550 × P / n",
                                                      "9550 × " + m_x.Text("P") + " / " + m_x.Text("n"),
                                                      SheetPlainNumber(m_result.Torque), "N·m")));
    }

    // D ≥ A0 × ³√(P / n), P / n standing as T / 9550 for a typed torque.
    void AddCoefficientEstimate()
    {
        const std::string ratio = FromPower(m_in) ? m_x.Text("P") + " / " + m_x.Text("n") : m_x.Text("T") + " / 9550";
        m_sheet.Steps.push_back(HeldInSingle(MakeEstimateStep("估算轴径", "D",
                                                              FromPower(m_in) ? "A0 × ³√(P / n)" : "A0 × ³√(T / 9550)",
                                                              m_x.Text("A0") + " × ³√(" + ratio + ")", m_lastText, "mm")));
    }

    void AddMoments()
    {
        if (!Torsion(m_in))
            m_MmmText = Convert("弯矩", "M", m_Mmm);
        m_TmmText = Convert("扭矩", "T", m_Tmm);
        if (Torsion(m_in))
            return;
        const double alpha = Number("α");
        m_McaText = Choose(m_Mca, [&](const std::string& t) {
            m_Mca = Printed(t);
            return Reproduces(EquivalentMoment(Printed(m_MmmText), alpha, Printed(m_TmmText)), t);
        });
        m_sheet.Steps.push_back(MakeStep("当量弯矩", "Mca", "√(M² + (α × T)²)",
                                         "√(" + m_MmmText + "² + (" + m_x.Text("α") + " × " + m_TmmText + ")²)",
                                         m_McaText, "N·mm"));
    }

    void AddCheck()
    {
        const bool polar = Torsion(m_in);
        const bool hollow = Hollow(m_in);
        const double D = Number("D");
        const double d = hollow ? Number("d") : 0;
        const std::string modulus = Choose(m_modulus, [&](const std::string& t) {
            m_modulus = Printed(t);
            return Reproduces(Modulus(polar, D, d), t);
        });
        const std::string Dt = m_x.Text("D");
        const std::string ratio = hollow ? " × (1 − (" + m_x.Text("d") + " / " + Dt + ")⁴)" : "";
        const std::string ratioSymbols = hollow ? " × (1 − (d / D)⁴)" : "";
        if (polar)
            m_sheet.Steps.push_back(MakeStep("抗扭截面系数", "WT", "π × D³" + ratioSymbols + " / 16",
                                             "π × " + Dt + "³" + ratio + " / 16", modulus, "mm³"));
        else
            m_sheet.Steps.push_back(MakeStep("抗弯截面系数", "W", "0.1 × D³" + ratioSymbols,
                                             "0.1 × " + Dt + "³" + ratio, modulus, "mm³"));
        if (polar)
            m_sheet.Steps.push_back(HeldInSingle(
                MakeStep("工作应力", "τ", "T / WT", m_TmmText + " / " + Operand(modulus), m_lastText, "MPa")));
        else
            m_sheet.Steps.push_back(HeldInSingle(
                MakeStep("工作应力", "σca", "Mca / W", Operand(m_McaText) + " / " + Operand(modulus), m_lastText, "MPa")));
    }

    void AddEstimate()
    {
        const std::string allowable = AllowableText();
        if (Torsion(m_in))
            m_sheet.Steps.push_back(HeldInSingle(MakeEstimateStep(
                "估算轴径", "D", "³√(T / (0.2 × [τ]))", "³√(" + m_TmmText + " / (0.2 × " + allowable + "))", m_lastText, "mm")));
        else
            m_sheet.Steps.push_back(HeldInSingle(MakeEstimateStep("估算轴径", "D", "³√(Mca / (0.1 × [σ-1]))",
                                                                  "³√(" + Operand(m_McaText) + " / (0.1 × " + allowable + "))",
                                                                  m_lastText, "mm")));
    }

private:
    double Number(const std::string& symbol) const { return m_x.Value(symbol); }

    std::string AllowableText() const { return m_x.Text(m_sheet.Allowables.front().Symbol); }

    // Whether the last step, redone from the numbers as they now stand, gives the window's text.
    bool LastGives() const
    {
        // A divisor printed as zero (a section modulus or an allowable too
        // small for the digits tried) redoes nothing: the candidate fails.
        const double numerator = Torsion(m_in) ? m_Tmm : m_Mca;
        if (m_in.Mode == ShaftMode::Check)
            return m_modulus != 0 && ReproducesSingle(numerator / m_modulus, m_lastText);
        const double divisor = (Torsion(m_in) ? 0.2 : 0.1) * Number(m_sheet.Allowables.front().Symbol);
        return divisor != 0 && ReproducesSingle(std::cbrt(numerator / divisor), m_lastText);
    }

    // The text of an intermediate: `own` puts the candidate in and tells
    // whether its own step gives it; the steps after it are redone too.
    std::string Choose(double& exact, const std::function<bool(const std::string&)>& own)
    {
        const double program = exact;
        const std::optional<std::string> text = ReproducingText(program, [&](const std::string& t) {
            const bool gives = own(t) && LastGives();
            exact = program;
            return gives;
        });
        if (!text)
            return SheetValueText(program);
        exact = Printed(*text);
        return *text;
    }

    std::string Convert(const char* caption, const std::string& symbol, double& exact)
    {
        const double typed = Number(symbol);
        const std::string text = Choose(exact, [&](const std::string& t) {
            exact = Printed(t);
            if (!Torsion(m_in))
                m_Mca = EquivalentMoment(m_Mmm, m_in.Alpha, m_Tmm);
            return Reproduces(1000.0 * typed, t);
        });
        if (!Torsion(m_in))
            m_Mca = EquivalentMoment(m_Mmm, m_in.Alpha, m_Tmm);
        m_sheet.Steps.push_back(MakeStep(std::string(caption) + "换算", symbol, "1000 × " + symbol + "(N·m)",
                                         "1000 × " + m_x.Text(symbol), text, "N·mm"));
        return Operand(text);
    }

    Sheet& m_sheet;
    const ShaftInput& m_in;
    const ShaftResult& m_result;
    const InputOperands& m_x;
    double m_Tmm, m_Mmm, m_Mca, m_modulus = 0;
    std::string m_lastText, m_TmmText, m_MmmText, m_McaText;
};

void AddSources(Sheet& sheet, const ShaftInput& in)
{
    const bool estimate = in.Mode == ShaftMode::Estimate;
    if (FromPower(in))
        sheet.Sources.push_back("T：由功率和转速换算，T = 9550 P / n，P 以 kW、n 以 r/min 代入，T 得 N·m"
                                "（9550 ≈ 60000 / (2π)，1 kW = 1000 N·m/s，1 r/min = 2π / 60 rad/s）。");
    if (ByCoefficient(in)) {
        sheet.Sources.push_back(std::string("D：按扭转强度估算，d ≥ A0 ³√(P / n)，A0 = ³√(9550000 / (0.2[τ]))，"
                                            "即把许用扭转切应力 [τ]、抗扭截面系数 WT ≈ 0.2D³ 与单位换算并入一个系数")
                                + (FromPower(in) ? "。" : "；扭矩 T（N·m）给出时 P / n = T / 9550。"));
        const standards::ShaftAllowableRow* line = ShaftHandbookLine(in);
        if (A0FromTable(in) && line != nullptr)
            sheet.Sources.push_back("A0：按材料查表，" + std::string(standards::ShaftAllowablesName) + "（版次未经核对）中 "
                                    + MaterialCaption(in.Material) + " 的 " + RangeText(line->Range)
                                    + "，取值 " + SheetPlainNumber(in.A0) + "；A0 越大估算直径越大，上限偏于安全。");
        else
            sheet.Sources.push_back("A0：用户输入，计算书不核对其来源；教材按轴的材料列出 A0 的取值范围。");
        return;
    }
    if (Torsion(in) && estimate)
        sheet.Sources.push_back("D：按扭转强度估算，τ = T / WT ≤ [τ]，实心圆轴的抗扭截面系数取 WT ≈ 0.2D³"
                                "（πD³ / 16 ≈ 0.196D³ 的近似），得 D ≥ ³√(T / (0.2[τ]))。");
    if (Torsion(in) && !estimate)
        sheet.Sources.push_back("τ：按扭转强度校核，τ = T / WT，WT = πD³(1 − (d / D)⁴) / 16，实心圆轴 d = 0。");
    if (!Torsion(in)) {
        sheet.Sources.push_back("Mca：当量弯矩 Mca = √(M² + (αT)²)，α 按扭矩的变化性质把扭转应力折合为弯曲应力，"
                                "取 Kestrova 的选项值（对称循环变化 1，脉动循环变化 0.7，不变化 0.65），这是程序自身的取值；"
                                "教材对扭转切应力为对称循环者取 α = 1，脉动循环者取 α ≈ 0.6，不变化者取 α ≈ 0.3。");
        sheet.Sources.push_back(estimate ? "D：按弯扭合成强度估算，σca = Mca / W ≤ [σ-1]，实心圆轴的抗弯截面系数取 W ≈ 0.1D³"
                                           "（πD³ / 32 ≈ 0.098D³ 的近似），得 D ≥ ³√(Mca / (0.1[σ-1]))。"
                                         : "σca：按弯扭合成强度校核，σca = Mca / W，W = 0.1D³(1 − (d / D)⁴)"
                                           "（πD³ / 32 ≈ 0.098D³ 的近似），实心圆轴 d = 0。");
    }
    sheet.Sources.push_back(std::string(Torsion(in) ? "[τ]" : "[σ-1]") + "：用户输入，计算书不核对其来源。");
}

void AddAssumptions(Sheet& sheet, const ShaftInput& in)
{
    sheet.Assumptions.push_back("T、M 在公式中以 N·mm 代入（1 N·m = 1000 N·mm），直径以 mm 代入，应力得 MPa。");
    if (in.Mode == ShaftMode::Check && Torsion(in))
        sheet.Assumptions.push_back("π 取 3.14159265358979。");
    if (in.Mode == ShaftMode::Estimate && !ByCoefficient(in))
        sheet.Assumptions.push_back(std::string("程序内部按 ") + (Torsion(in) ? "T × 5 / [τ]（5 = 1 / 0.2）" : "Mca × 10 / [σ-1]（10 = 1 / 0.1）")
                                    + "计算，与上列算式相同。");
    sheet.Assumptions.push_back("轴为圆截面；未计入键槽、过渡圆角等应力集中和轴上其他载荷。");
}

// The least diameter the sheet concludes: the estimate rounded up to the
// result's three decimals, never below what the formula asks for.
std::string ConcludedDiameter(float estimate)
{
    return SheetBoundText(estimate, Rounding::Up);
}

// The concluded diameter read back as a user would type it into the check.
std::optional<float> CheckedDiameter(float estimate)
{
    if (!std::isfinite(estimate) || !(estimate > 0) || estimate >= 1e9F)
        return std::nullopt;
    return TextToSingle(ConcludedDiameter(estimate));
}

// Where the concluded least diameter is not the window's nearest thousandth,
// the sheet says why the two differ.
void AddRoundedUpNote(Sheet& sheet, float estimate)
{
    const std::string shown = SheetResultText(estimate);
    if (ConcludedDiameter(estimate) != shown)
        sheet.Notes.push_back("估算轴径是所需的最小值，结论按三位小数向上取整（计算值四舍五入为 " + shown + " mm）。");
}

// The check of `check` (a check run) with another outer diameter.
std::optional<ShaftResult> CheckWithOuter(ShaftInput check, float diameter)
{
    check.OuterDiameter = diameter;
    try {
        const ShaftResult r = RunShaftCalc(check);
        if (r.Outcome == ShaftOutcome::StressComputed)
            return r;
    } catch (const CalcError&) {
    }
    return std::nullopt;
}

// The check an estimate's diameter is put to: a solid shaft at the same allowable.
ShaftInput SolidCheck(const ShaftInput& in)
{
    ShaftInput check = in;
    check.Mode = ShaftMode::Check;
    check.Section = ShaftSection::Solid;
    return check;
}

// The smallest outer diameter in thousandths of a millimetre, above `from`
// and up to `to`, at which `check` passes: the stress falls as the diameter
// grows, so halving the interval finds it.
std::optional<float> SmallestPassingDiameter(const ShaftInput& check, double from, double to)
{
    constexpr double MostThousandths = 1e12;
    if (!(from > 0) || !(to > from) || to * 1000 > MostThousandths)
        return std::nullopt;
    const auto diameter = [](double thousandths) { return TextToSingle(SheetDecimals(thousandths / 1000, 3)); };
    const auto passes = [&](double thousandths) {
        const auto r = CheckWithOuter(check, diameter(thousandths));
        return r && r->Verdict == Verdict::Sufficient;
    };
    double low = std::floor(from * 1000);
    double high = std::ceil(to * 1000);
    if (!passes(high))
        return std::nullopt;
    while (high - low > 1) {
        const double middle = std::floor((low + high) / 2);
        (passes(middle) ? high : low) = middle;
    }
    return diameter(high);
}

// How far a diameter must grow for a stress to fall to its allowable: by the
// cube root of their ratio, with a little room for the rounding to thousandths.
double GrownDiameter(double diameter, double ratio)
{
    return diameter * std::cbrt(ratio) * 1.01 + 0.002;
}

// The estimate's diameter checked at the same allowable stress: the check
// uses the exact modulus πD³/16 in torsion, and the shown diameter is
// rounded to thousandths, so the estimate can fail its own check.
void AddEstimateCheck(Sheet& sheet, const ShaftInput& in, const ShaftResult& r)
{
    std::optional<float> D;
    try {
        D = CheckedDiameter(r.OuterDiameter);
    } catch (const CalcError&) {
    }
    if (!D)
        return;
    const auto check = CheckWithOuter(SolidCheck(in), *D);
    if (!check)
        return;
    const SheetAllowable& allowable = sheet.Allowables.front();
    const std::string symbol = Torsion(in) ? "τ" : "σca";
    const std::string where = "按工作应力计算校核 D = " + SheetResultText(*D) + " mm（"
                              + (Torsion(in) ? "WT = πD³ / 16" : "W = 0.1D³") + "）：";
    sheet.Comparisons.push_back(where + ComparisonText(symbol, check->WorkingStress, allowable, AllowableOf(in)) + "，"
                                + VerdictCaption(check->Verdict));
    if (check->Verdict == Verdict::Sufficient)
        return;
    std::string warning = "估算轴径 D = " + SheetResultText(*D) + " mm 按同一 " + allowable.Symbol + " 校核不满足："
                          + ComparisonText(symbol, check->WorkingStress, allowable, AllowableOf(in))
                          + (Torsion(in) ? "（估算取 WT ≈ 0.2D³，校核取 πD³ / 16）" : "（估算值已舍入到三位小数）");
    // The check's modulus πD³/16 is smaller than the estimate's 0.2D³ by the ratio 16 × 0.2 / π.
    const double ratio = Torsion(in) ? 16 * 0.2 / Pi : static_cast<double>(check->WorkingStress) / AllowableOf(in);
    if (const auto passing = SmallestPassingDiameter(SolidCheck(in), *D, GrownDiameter(*D, ratio)))
        warning += "；满足校核需 D ≥ " + SheetResultText(*passing) + " mm";
    sheet.Warnings.push_back(warning + "。");
}

// For a shaft that fails its check: the outer diameter that would pass, the
// inner one kept.
void AddRecommendation(Sheet& sheet, const ShaftInput& in, const ShaftResult& r)
{
    const float allowable = AllowableOf(in);
    if (r.Verdict != Verdict::Insufficient || !(allowable > 0))
        return;
    const double ratio = static_cast<double>(r.WorkingStress) / allowable;
    const auto passing = SmallestPassingDiameter(in, in.OuterDiameter, GrownDiameter(in.OuterDiameter, ratio));
    if (passing)
        sheet.Notes.push_back("强度不够：外径取 D ≥ " + SheetResultText(*passing) + " mm"
                              + (Hollow(in) ? "（内径不变）" : "") + "可满足校核。");
}

void AddCheckMargins(Sheet& sheet, const ShaftInput& in, const ShaftResult& r)
{
    const ShaftMargins margins = ShaftCheckMargins(in, r);
    const SheetAllowable& allowable = sheet.Allowables.front();
    if (margins.UtilisationPercent)
        sheet.Margins.push_back({"工作应力利用率", SheetMarginText(*margins.UtilisationPercent, 100.0, Rounding::Up), "%"});
    else
        sheet.Notes.push_back(allowable.Quantity + " " + allowable.Symbol + " = " + allowable.Value + " "
                              + allowable.Unit + "，不计算工作应力利用率。");
    const std::string ratio = Torsion(in) ? "[τ] / τ" : "[σ-1] / σca";
    sheet.Margins.push_back({"许用应力与工作应力之比 " + ratio,
                             margins.AllowableRatio ? SheetMarginText(*margins.AllowableRatio, 1.0, Rounding::Down) : "∞", ""});
}

}  // namespace

Sheet ShaftSheet(const ShaftInput& input, const ShaftResult& result, const InputTexts& typed, SheetExtent extent)
{
    const bool whole = extent == SheetExtent::Whole;
    Sheet sheet;
    const bool check = input.Mode == ShaftMode::Check;
    sheet.Title = check ? "轴的工作应力计算书" : "轴径估算计算书";
    sheet.Drawing = Hollow(input) ? SheetDrawing::HollowShaft : SheetDrawing::SolidShaft;
    if (whole)
        sheet.DrawingData = ShaftDrawingData(input);
    sheet.Choices = Choices(input);
    sheet.Given = Given(input, result, typed);
    if (!ByCoefficient(input))
        sheet.Allowables.push_back(Allowable(input, typed));
    AddTypedWarnings(sheet);
    if (result.Outcome == ShaftOutcome::OuterNotAboveInner) {
        sheet.Conclusion = "轴的外径不能小于或等于内径!";
        return sheet;
    }
    if (result.Outcome == ShaftOutcome::NoHandbookValue) {
        sheet.Conclusion = ShaftHandbookRefusal(input);
        return sheet;
    }
    if (whole) {
        std::map<std::string, float> values{{"T", result.Torque},          {"M", input.BendingMoment},
                                            {"α", input.Alpha},            {"D", input.OuterDiameter},
                                            {"d", input.InnerDiameter},    {"P", input.Power},
                                            {"n", input.Speed},            {"A0", input.A0}};
        if (!sheet.Allowables.empty())
            values.emplace(sheet.Allowables.front().Symbol, AllowableOf(input));
        AddAssumptions(sheet, input);
        AddInputSteps(sheet, values, [&](const InputOperands& x) {
            ShaftSteps steps(sheet, input, result, x);
            steps.AddTorqueFromPower();
            if (ByCoefficient(input)) {
                steps.AddCoefficientEstimate();
                return;
            }
            steps.AddMoments();
            if (check)
                steps.AddCheck();
            else
                steps.AddEstimate();
        });
        AddSources(sheet, input);
    }
    if (!check) {
        sheet.Conclusion = "估算轴径 D ≥ " + ConcludedDiameter(result.OuterDiameter) + " mm";
        AddRoundedUpNote(sheet, result.OuterDiameter);
        if (!ByCoefficient(input))
            AddEstimateCheck(sheet, input, result);
        return sheet;
    }
    const std::string symbol = Torsion(input) ? "τ" : "σca";
    sheet.Comparisons.push_back(ComparisonText(symbol, result.WorkingStress, sheet.Allowables.front(), AllowableOf(input)));
    AddBoundaryWarning(sheet, symbol, result.WorkingStress, sheet.Allowables.front(), AllowableOf(input));
    SetVerdict(sheet, result.Verdict);
    // The margins and the recommendation hold no warning.
    if (whole) {
        AddCheckMargins(sheet, input, result);
        AddRecommendation(sheet, input, result);
    }
    return sheet;
}

}  // namespace kestrova
