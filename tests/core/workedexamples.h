#pragma once

// The inputs of the window's worked examples: each page's default texts and
// selections.

#include "core/key.h"
#include "core/shaft.h"
#include "core/spline.h"

namespace kestrova::examples {

// Involute, static connection, medium conditions, heat-treated flanks.
inline SplineInput Spline(SplineForm form = SplineForm::Involute)
{
    SplineInput in;
    in.Torque = 446.3F;
    in.TeethCount = 14;
    in.Module = 1.5F;
    in.WorkingLength = 30.0F;
    in.MajorDiameter = 22.5F;
    in.MinorDiameter = 20.0F;
    in.Chamfer = 0.2F;
    in.LoadFactor = 0.75F;
    in.Form = form;
    return in;
}

// Flat key, static connection, light shock; t 20 and c 1 for the tangential key.
inline KeyInput Key(KeyForm form = KeyForm::Flat)
{
    KeyInput in;
    in.Form = form;
    in.Torque = 202;
    in.ShaftDiameter = 30;
    in.WorkingHeight = 3;
    in.WorkingLength = 25;
    in.KeyWidth = 6;
    in.FaceWidth = 20;
    in.Chamfer = 1;
    return in;
}

// T 446, M 200, [σ-1] 200, [τ] 45, D 40; d 20 for a hollow shaft; α 0.7.
inline ShaftInput Shaft(ShaftMode mode, ShaftBasis basis, ShaftSection section = ShaftSection::Solid)
{
    ShaftInput in;
    in.Mode = mode;
    in.Basis = basis;
    in.Section = section;
    in.Torque = 446;
    in.BendingMoment = 200;
    in.AllowFatigue = 200;
    in.AllowTorsion = 45;
    in.OuterDiameter = 40;
    in.InnerDiameter = section == ShaftSection::Hollow ? 20.0F : 0.0F;
    in.Alpha = 0.7F;
    return in;
}

}  // namespace kestrova::examples
