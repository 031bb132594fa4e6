#pragma once

// Small pieces the spline, key and shaft sheets are built from.

#include "margins.h"
#include "sheet.h"
#include "sheetnumbers.h"

#include <functional>
#include <map>
#include <string>

namespace kestrova {

// A step "symbol = formula", "symbol = numbers", value, unit.
SheetStep MakeStep(const std::string& quantity, const std::string& symbol, const std::string& formula,
                   const std::string& numbers, const std::string& value, const std::string& unit);

// The step as one whose value the calculation holds in single precision.
SheetStep HeldInSingle(SheetStep step);

// Reproduces() for a value held in single precision: the redone value is
// rounded to single first.
bool ReproducesSingle(double redone, const std::string& printed);

// The step of an estimate: "symbol ≥ formula", the smallest value that meets it.
SheetStep MakeEstimateStep(const std::string& quantity, const std::string& symbol, const std::string& formula,
                           const std::string& numbers, const std::string& value, const std::string& unit);

// A given quantity with its value as the sheet writes it (SheetInput).
SheetQuantity MakeGiven(const std::string& caption, const std::string& symbol, const SheetInputNumber& number,
                        const std::string& unit);

// The value of the given quantity with this symbol, ready to be put into a
// formula; empty when the sheet has no such quantity.
std::string GivenValue(const Sheet& sheet, const std::string& symbol);

// The inputs as the steps put them in, by symbol (the allowables by theirs):
// the texts the sheet gives them, each standing for the single it reads back
// as, which is the value the calculation held.
class InputOperands {
public:
    InputOperands(const Sheet& sheet, const std::map<std::string, float>& values);
    std::string Text(const std::string& symbol) const;  // ready to be put into a formula
    double Value(const std::string& symbol) const;      // the single the text stands for

private:
    const Sheet& m_sheet;
    const std::map<std::string, float>& m_values;
};

// Adds the steps with `add`, which puts the inputs into the formulas as
// `values` holds them, and says on the sheet that they are substituted as
// the singles they are.
void AddInputSteps(Sheet& sheet, const std::map<std::string, float>& values,
                   const std::function<void(const InputOperands&)>& add);

SheetAllowable MakeAllowable(const std::string& quantity, const std::string& symbol);

// An allowable stress the user typed.
void SetUserValue(SheetAllowable& allowable, const SheetInputNumber& number);

// A stress beside its allowable: the window's text, or, where that would
// stand on the other side of the allowable, the decimals that show the side.
std::string StressText(float stress, float allowable);

// "σp = 89.957 MPa ≤ [σp] = 140 MPa", with ">" where the stress exceeds the
// allowable stress, decided as the verdict is; a stress that exceeds it by
// less than the last decimal is written with the decimals that show it.
std::string ComparisonText(const std::string& symbol, float stress, const SheetAllowable& allowable,
                           float allowableValue);

// A warning when the stress lies within a thousandth of its allowable.
void AddBoundaryWarning(Sheet& sheet, const std::string& symbol, float stress, const SheetAllowable& allowable,
                        float allowableValue);

// A warning for each given quantity and allowable whose typed text is not
// the value written on the sheet.
void AddTypedWarnings(Sheet& sheet);

// The conclusion of a check: the verdict and its caption.
void SetVerdict(Sheet& sheet, Verdict verdict);

// "挤压应力利用率" and the like: stress / allowable in percent.
void AddUtilisation(Sheet& sheet, const std::string& stressName, const JointMargin& margin);

// The largest torque the joint carries at its allowable stress and the
// shortest working length that carries the given torque, each written so that
// it stands on the side of the given torque and length the verdict puts it.
// The figures are exact, the verdict is of the stored single stress: where
// that rounding alone decides (the stress rounded onto its allowable), the
// figure is written "临界" with the digits that show how near it lies.
void AddCapacity(Sheet& sheet, const JointMargin& margin, float torque, float length, Verdict verdict);

// For a joint that fails its check: the working length, or the torque, at
// which it would pass, the rest kept. After AddCapacity; none where the
// capacity is 临界, which only the stress's rounding makes fail.
void AddRecommendation(Sheet& sheet, const JointMargin& margin, Verdict verdict);

// How the margins of a joint follow from its stress ("σp", "[σp]").
void AddMarginSource(Sheet& sheet, const std::string& stress, const std::string& allowable);

}  // namespace kestrova
