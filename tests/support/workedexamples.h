#pragma once

// The inputs of the window's worked examples: each page as it starts, its
// fields' start texts and its start selections, as the calculations'
// descriptions give them.

#include "calculations/key/keydescription.h"
#include "core/numbers.h"
#include "calculations/shaft/shaftdescription.h"
#include "calculations/spline/splinedescription.h"

namespace kestrova::examples {

// The input record with every field's start text in it, read as the page
// reads it, the allowable fields that only a ticked box reads included.
template <typename Input, std::size_t Size>
Input StartFields(const CalculationDescription& calculation, const std::array<FieldTarget<Input>, Size>& targets)
{
    Input in;
    for (std::size_t i = 0; i < Size; ++i) {
        const char* text = calculation.Fields[i].InitialText;
        if (targets[i].Single)
            in.*targets[i].Single = TextToSingle(text);
        else
            in.*targets[i].Whole = TextToInt16(text);
    }
    return in;
}

// Involute unless told; static connection, medium conditions, heat-treated flanks.
inline SplineInput Spline(SplineForm form = SplineForm::Involute)
{
    SplineInput in = StartFields(SplineDescription, SplineTargets);
    in.Form = form;
    in.SplineConnIndex = SplineDescription.defaultWhole("SplineConnIndex");
    in.SplineUseIndex = SplineDescription.defaultWhole("SplineUseIndex");
    in.SplineHeatIndex = SplineDescription.defaultWhole("SplineHeatIndex");
    return in;
}

// Flat key unless told; static connection, light shock; t 20 and c 1 for the tangential key.
inline KeyInput Key(KeyForm form = KeyForm::Flat)
{
    KeyInput in = StartFields(KeyDescription, KeyTargets);
    in.Form = form;
    in.KeyConnIndex = KeyDescription.defaultWhole("KeyConnIndex");
    in.KeyLoadIndex = KeyDescription.defaultWhole("KeyLoadIndex");
    return in;
}

// T 446, M 200, [σ-1] 200, [τ] 45, D 40; d 20 for a hollow shaft (0 at
// start, which a hollow shaft cannot have); α 0.7.
inline ShaftInput Shaft(ShaftMode mode, ShaftBasis basis, ShaftSection section = ShaftSection::Solid)
{
    ShaftInput in = StartFields(ShaftDescription, ShaftTargets);
    in.Mode = mode;
    in.Basis = basis;
    in.Section = section;
    if (section == ShaftSection::Hollow)
        in.InnerDiameter = 20.0F;
    in.Alpha = ShaftDescription.defaultNumber("Alpha");
    return in;
}

}  // namespace kestrova::examples
