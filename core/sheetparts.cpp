#include "sheetparts.h"

#include "sheetnumbers.h"

namespace kestrova {

SheetStep MakeStep(const std::string& quantity, const std::string& symbol, const std::string& formula,
                   const std::string& numbers, const std::string& value, const std::string& unit)
{
    return {quantity, symbol + " = " + formula, symbol + " = " + numbers, value, unit};
}

std::string GivenValue(const Sheet& sheet, const std::string& symbol)
{
    for (const SheetQuantity& q : sheet.Given) {
        if (q.Symbol == symbol)
            return Operand(q.Value);
    }
    return {};
}

SheetAllowable MakeAllowable(const std::string& quantity, const std::string& symbol)
{
    SheetAllowable allowable;
    allowable.Quantity = quantity;
    allowable.Symbol = symbol;
    allowable.Unit = "MPa";
    return allowable;
}

std::string ComparisonText(const std::string& symbol, float stress, const SheetAllowable& allowable,
                           float allowableValue)
{
    const char* relation = JudgeStress(stress, allowableValue) == Verdict::Insufficient ? " > " : " ≤ ";
    return symbol + " = " + SheetResultText(stress) + " " + allowable.Unit + relation + allowable.Symbol + " = "
           + allowable.Value + " " + allowable.Unit;
}

void SetVerdict(Sheet& sheet, Verdict verdict)
{
    sheet.Verdict = verdict;
    sheet.Conclusion = VerdictCaption(verdict);
}

void AddUtilisation(Sheet& sheet, const std::string& stressName, const JointMargin& margin)
{
    sheet.Margins.push_back({stressName + "利用率", SheetValueText(margin.UtilisationPercent), "%"});
}

void AddCapacity(Sheet& sheet, const JointMargin& margin)
{
    sheet.Margins.push_back({"可传递的最大扭矩", SheetValueText(margin.LargestTorque), "N.m"});
    sheet.Margins.push_back({"所需的最短工作长度", SheetValueText(margin.ShortestLength), "mm"});
}

}  // namespace kestrova
