#include "sheetparts.h"

#include <cmath>
#include <utility>
#include <vector>
#include <limits>

namespace kestrova {

namespace {

constexpr double BoundaryWidth = 0.0005;  // half the last decimal of a stress

int Side(double value, double limit)
{
    return (value > limit) - (value < limit);
}

}  // namespace

SheetStep MakeStep(const std::string& quantity, const std::string& symbol, const std::string& formula,
                   const std::string& numbers, const std::string& value, const std::string& unit)
{
    return {quantity, symbol + " = " + formula, symbol + " = " + numbers, value, unit};
}

SheetStep HeldInSingle(SheetStep step)
{
    step.HeldInSingle = true;
    return step;
}

bool ReproducesSingle(double redone, const std::string& printed)
{
    const bool fits = std::fabs(redone) <= std::numeric_limits<float>::max();
    return Reproduces(fits ? static_cast<double>(static_cast<float>(redone)) : redone, printed);
}

SheetStep MakeEstimateStep(const std::string& quantity, const std::string& symbol, const std::string& formula,
                           const std::string& numbers, const std::string& value, const std::string& unit)
{
    return {quantity, symbol + " ≥ " + formula, symbol + " = " + numbers, value, unit};
}

SheetQuantity MakeGiven(const std::string& caption, const std::string& symbol, const SheetInputNumber& number,
                        const std::string& unit)
{
    return {caption, symbol, number.Value, unit, number.Typed};
}

std::string GivenValue(const Sheet& sheet, const std::string& symbol)
{
    for (const SheetQuantity& q : sheet.Given) {
        if (q.Symbol == symbol)
            return Operand(q.Value);
    }
    return {};
}

InputOperands::InputOperands(const Sheet& sheet, const std::map<std::string, float>& values)
    : m_sheet(sheet), m_values(values)
{
}

std::string InputOperands::Text(const std::string& symbol) const
{
    for (const SheetAllowable& a : m_sheet.Allowables) {
        if (a.Symbol == symbol)
            return Operand(a.Value);
    }
    return GivenValue(m_sheet, symbol);
}

double InputOperands::Value(const std::string& symbol) const
{
    std::string text = Text(symbol);
    if (text.size() > 2 && text.front() == '(')
        text = text.substr(1, text.size() - 2);
    const double value = SheetNumberValue(text);
    const bool single = m_values.count(symbol) != 0 && std::fabs(value) <= std::numeric_limits<float>::max();
    return single ? static_cast<double>(static_cast<float>(value)) : value;
}

namespace {

// The text an input or allowable with this symbol reads as on the sheet.
std::string ShownValue(const Sheet& sheet, const std::string& symbol)
{
    for (const SheetAllowable& a : sheet.Allowables) {
        if (a.Symbol == symbol)
            return a.Value;
    }
    for (const SheetQuantity& q : sheet.Given) {
        if (q.Symbol == symbol)
            return q.Value;
    }
    return {};
}

}  // namespace

void AddInputSteps(Sheet& sheet, const std::map<std::string, float>& values,
                   const std::function<void(const InputOperands&)>& add)
{
    add(InputOperands(sheet, values));
    sheet.Assumptions.push_back("输入和各步标明的结果按单精度浮点数保存（约 7 位有效数字），其余中间量按双精度计算。");
}

SheetAllowable MakeAllowable(const std::string& quantity, const std::string& symbol)
{
    SheetAllowable allowable;
    allowable.Quantity = quantity;
    allowable.Symbol = symbol;
    allowable.Unit = "MPa";
    return allowable;
}

void SetUserValue(SheetAllowable& allowable, const SheetInputNumber& number)
{
    allowable.Value = number.Value;
    allowable.Typed = number.Typed;
    allowable.Source = "用户输入";
}

std::string StressText(float stress, float allowable)
{
    const std::string text = SheetResultText(stress);
    if (Side(SheetNumberValue(text), allowable) != Side(stress, allowable))
        return SheetMarginText(stress, allowable);
    return text;
}

std::string ComparisonText(const std::string& symbol, float stress, const SheetAllowable& allowable,
                           float allowableValue)
{
    const bool exceeds = JudgeStress(stress, allowableValue) == Verdict::Insufficient;
    const std::string stressText = StressText(stress, allowableValue);
    return symbol + " = " + stressText + " " + allowable.Unit + (exceeds ? " > " : " ≤ ") + allowable.Symbol
           + " = " + allowable.Value + " " + allowable.Unit;
}

void AddBoundaryWarning(Sheet& sheet, const std::string& symbol, float stress, const SheetAllowable& allowable,
                        float allowableValue)
{
    // An allowable of 0 or less forbids the combination; that warning is the joint's own.
    if (!(allowableValue > 0) || !std::isfinite(allowableValue) || std::fabs(static_cast<double>(stress) - allowableValue) >= BoundaryWidth)
        return;
    const std::string limit = allowable.Symbol + " = " + allowable.Value + " " + allowable.Unit;
    if (stress == allowableValue) {
        sheet.Warnings.push_back("临界：" + symbol + " 等于 " + limit + "，相等按强度足够，没有余量。");
        return;
    }
    const std::string stressText = SheetMarginText(stress, allowableValue) + " " + allowable.Unit;
    if (stress > allowableValue)
        sheet.Warnings.push_back("临界：" + symbol + " = " + stressText + " 仅略大于 " + limit
                                 + "（三位小数下两者相同），强度不够。");
    else
        sheet.Warnings.push_back("临界：" + symbol + " = " + stressText + " 仅略小于 " + limit
                                 + "，余量不足 0.001 " + allowable.Unit + "。");
}

void AddTypedWarnings(Sheet& sheet)
{
    const auto warn = [&sheet](const std::string& caption, const std::string& symbol, const std::string& typed,
                               const std::string& value) {
        sheet.Warnings.push_back(caption + " " + symbol + " 输入为“" + typed + "”，按其数值 " + value + " 计算。");
    };
    for (const SheetQuantity& q : sheet.Given) {
        if (!q.Typed.empty())
            warn(q.Caption, q.Symbol, q.Typed, q.Value);
    }
    for (const SheetAllowable& a : sheet.Allowables) {
        if (!a.Typed.empty())
            warn(a.Quantity, a.Symbol, a.Typed, a.Value);
    }
}

void SetVerdict(Sheet& sheet, Verdict verdict)
{
    sheet.Verdict = verdict;
    sheet.Conclusion = VerdictCaption(verdict);
}

void AddUtilisation(Sheet& sheet, const std::string& stressName, const JointMargin& margin)
{
    sheet.Margins.push_back({stressName + "利用率", SheetMarginText(margin.UtilisationPercent, 100.0, Rounding::Up), "%"});
}

namespace {

const std::string Tie = "临界 ";

// A least figure (a length) passes at or below its limit, a greatest one (a
// torque) at or above it; a least one is rounded up, a greatest one down.
std::string CapacityText(double value, double limit, bool least, Verdict verdict)
{
    const Rounding rounding = least ? Rounding::Up : Rounding::Down;
    if (!CapacityIsTie(value, limit, least, verdict))
        return SheetMarginText(value, limit, rounding);
    return Tie + SheetTieText(value, limit, rounding);
}

// The value of a given quantity as the sheet prints it, which is what its
// margin is read against; the single itself where the sheet has none.
double PrintedGiven(const Sheet& sheet, const std::string& symbol, float value)
{
    const double printed = SheetNumberValue(ShownValue(sheet, symbol));
    return std::isfinite(printed) && static_cast<float>(printed) == value ? printed : value;
}

}  // namespace

void AddCapacity(Sheet& sheet, const JointMargin& margin, float torque, float length, Verdict verdict)
{
    const double T = PrintedGiven(sheet, "T", torque);
    const double l = PrintedGiven(sheet, "l", length);
    sheet.Margins.push_back({"可传递的最大扭矩", CapacityText(margin.LargestTorque, T, false, verdict), "N·m"});
    sheet.Margins.push_back({"所需的最短工作长度", CapacityText(margin.ShortestLength, l, true, verdict), "mm"});
}

void AddRecommendation(Sheet& sheet, const JointMargin& margin, Verdict verdict)
{
    if (verdict != Verdict::Insufficient || !margin.Permitted || sheet.Margins.size() < 2)
        return;
    const std::string& torque = sheet.Margins[sheet.Margins.size() - 2].Value;
    const std::string& length = sheet.Margins.back().Value;
    if (torque.starts_with(Tie) || length.starts_with(Tie))
        return;
    sheet.Notes.push_back("强度不够：工作长度取 l ≥ " + length + " mm，或扭矩不超过 Tmax = " + torque
                          + " N·m（其余不变），可满足校核。");
}

void AddMarginSource(Sheet& sheet, const std::string& stress, const std::string& allowable)
{
    sheet.Sources.push_back("设计裕度：利用率 η = " + stress + " / " + allowable
                            + " × 100 %；应力与扭矩成正比、与工作长度 l 成反比，故可传递的最大扭矩 Tmax = T × "
                            + allowable + " / " + stress + "，所需的最短工作长度 lmin = l × " + stress + " / "
                            + allowable + "。");
}

}  // namespace kestrova
