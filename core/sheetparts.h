#pragma once

// Small pieces the spline, key and shaft sheets are built from.

#include "margins.h"
#include "sheet.h"

#include <string>

namespace kestrova {

// A step "symbol = formula", "symbol = numbers", value, unit.
SheetStep MakeStep(const std::string& quantity, const std::string& symbol, const std::string& formula,
                   const std::string& numbers, const std::string& value, const std::string& unit);

// The value of the given quantity with this symbol, ready to be put into a
// formula; empty when the sheet has no such quantity.
std::string GivenValue(const Sheet& sheet, const std::string& symbol);

// An allowable stress in MPa, its value and source still to be filled in.
SheetAllowable MakeAllowable(const std::string& quantity, const std::string& symbol);

// "σp = 89.957 MPa ≤ [σp] = 140 MPa", with ">" where the stress exceeds the
// allowable stress, decided as the verdict is.
std::string ComparisonText(const std::string& symbol, float stress, const SheetAllowable& allowable,
                           float allowableValue);

// The conclusion of a check: the verdict and its caption.
void SetVerdict(Sheet& sheet, Verdict verdict);

// "挤压应力利用率" and the like: stress / allowable in percent.
void AddUtilisation(Sheet& sheet, const std::string& stressName, const JointMargin& margin);

// The largest torque the joint carries at its allowable stress and the
// shortest working length that carries the given torque.
void AddCapacity(Sheet& sheet, const JointMargin& margin);

}  // namespace kestrova
