#pragma once

// The three calculations as the design formulas write them: every
// intermediate tested for a floating-point fault right where it is formed,
// values rounded to single precision exactly where the formulas store them,
// the allowable stresses read from the tables as printed. Each gives the
// whole result record the core gives, intermediates included, or raises the
// fault the core raises as CalcError.
//
// The handbook's allowables are not covered: the built-in table's or the
// user's are taken.

#include "core/calcerror.h"
#include "calculations/key/key.h"
#include "calculations/shaft/shaft.h"
#include "calculations/spline/spline.h"

namespace kestrova::reference {

// The first fault a calculation runs into.
struct Fault {
    CalcErrorKind Kind;
};

SplineResult RunSpline(const SplineInput& in);
KeyResult RunKey(const KeyInput& in);
ShaftResult RunShaft(const ShaftInput& in);

}  // namespace kestrova::reference
