#include "calculations.h"

#include "core/portablepow.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace kestrova::reference {

namespace {

// The helpers are forced inline: each is a step of the arithmetic, and the
// benchmark takes the reference for the cost of the arithmetic with its
// checks and nothing around it (the throw in each would otherwise keep the
// compiler from inlining them).

// NaN is an invalid operation, an infinity an overflow.
[[gnu::always_inline]] inline double Test(double value)
{
    if (!std::isfinite(value))
        throw Fault{std::isnan(value) ? CalcErrorKind::InvalidOperation : CalcErrorKind::Overflow};
    return value;
}

[[gnu::always_inline]] inline double Div(double numerator, double divisor)
{
    if (divisor == 0)
        throw Fault{numerator == 0 ? CalcErrorKind::InvalidOperation : CalcErrorKind::DivisionByZero};
    return Test(numerator / divisor);
}

// Every power and root goes through the program's own pow, which gives the
// same bits on every platform; the C library's differs from it in the last
// place now and then, and on Windows often.
[[gnu::always_inline]] inline double Pow(double base, double exponent)
{
    return Test(PortablePower(base, exponent));
}

// Storing in a single: a value that rounds beyond the largest single, that
// is, from the midpoint between it and the next power of two up (half its
// step of 2^104), overflows.
[[gnu::always_inline]] inline float Store(double value)
{
    constexpr double Beyond = static_cast<double>(FLT_MAX) + 0x1p+103;
    if (std::fabs(Test(value)) >= Beyond)
        throw Fault{CalcErrorKind::Overflow};
    return static_cast<float>(value);
}

// 16-bit index arithmetic and table lookups.
[[gnu::always_inline]] inline std::int16_t Index16(int value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        throw Fault{CalcErrorKind::Overflow};
    return static_cast<std::int16_t>(value);
}

template <std::size_t Size>
[[gnu::always_inline]] inline float Entry(const std::array<int, Size>& table, int index)
{
    if (index < 0 || index >= static_cast<int>(Size))
        throw Fault{CalcErrorKind::IndexOutOfRange};
    return static_cast<float>(table[static_cast<std::size_t>(index)]);
}

// The allowable-stress tables as the design tables print them.
constexpr std::array<int, 19> SplineTable{0,  50, 70, 100, 140, 120, 200, 20, 35, 30,
                                          60, 40, 70, 0,   10,  0,   15,  0,  20};
constexpr std::array<int, 10> KeyTable{0, 250, 200, 100, 50, 40, 30, 125, 100, 60};

[[gnu::always_inline]] inline Verdict Judge(float stress, float allowable)
{
    return stress > allowable ? Verdict::Insufficient : Verdict::Sufficient;
}

}  // namespace

// Each calculation starts on a cache line, as the core's do, so that the
// benchmark compares the two wherever the linker places them.
[[gnu::aligned(64)]] SplineResult RunSpline(const SplineInput& in)
{
    SplineResult r;
    const double z = static_cast<float>(in.TeethCount);
    float dm;
    float h;
    if (in.Form == SplineForm::Involute) {
        h = in.Module;
        dm = Store(Test(z * in.Module));
    } else {
        if (!(in.MajorDiameter > in.MinorDiameter)) {
            r.Outcome = SplineOutcome::MajorNotAboveMinor;
            return r;
        }
        const double D = in.MajorDiameter;
        const double d = in.MinorDiameter;
        const double C = in.Chamfer;
        dm = Store(Test(D + d) / 2);
        h = Store(Test(Test(Test(D - d) / 2) - Test(C + C)));
        if (!(h > 0)) {
            r.Outcome = SplineOutcome::ChamferTooLarge;
            return r;
        }
    }
    const double numerator = Test(in.Torque * 2000.0);
    const double denominator = Test(Test(Test(Test(z * in.LoadFactor) * h) * in.WorkingLength) * dm);
    r.MeanDiameter = dm;
    r.WorkingHeight = h;
    r.CrushDenominator = denominator;
    r.CrushStress = Store(Div(numerator, denominator));
    if (in.UserAllowable) {
        r.AllowCrush = in.UserAllowCrush;
    } else {
        const std::int16_t use = Index16(Index16(in.SplineUseIndex - 1) * 2);
        const std::int16_t index = Index16(Index16(in.SplineConnIndex + use) + in.SplineHeatIndex);
        r.AllowCrush = Entry(SplineTable, index);
        r.AllowFromTable = true;
    }
    r.Verdict = Judge(r.CrushStress, r.AllowCrush);
    return r;
}

[[gnu::aligned(64)]] KeyResult RunKey(const KeyInput& in)
{
    KeyResult r;
    const double T = in.Torque;
    const double d = in.ShaftDiameter;
    const double l = in.WorkingLength;
    const double b = in.KeyWidth;
    switch (in.Form) {
    case KeyForm::Flat:
    case KeyForm::Woodruff:
        r.CrushDenominator = Test(Test(d * in.WorkingHeight) * l);
        r.CrushStress = Store(Div(Test(T * 2000), r.CrushDenominator));
        r.ShearDenominator = Test(Test(d * b) * l);
        r.ShearStress = Store(Div(Test(T * 2000), r.ShearDenominator));
        r.ShearApplies = true;
        break;
    case KeyForm::Taper:
        r.CrushDenominator = Test(Test(Test(d * 0.72) + b) * Test(b * l));
        r.CrushStress = Store(Div(Test(T * 12000), r.CrushDenominator));
        break;
    case KeyForm::Tangential:
        if (!(in.FaceWidth > in.Chamfer)) {
            r.Outcome = KeyOutcome::FaceWidthNotAboveChamfer;
            return r;
        }
        r.CrushDenominator = Test(Test(Test(d * 0.51) * l) * Test(in.FaceWidth - double{in.Chamfer}));
        r.CrushStress = Store(Div(Test(T * 1000), r.CrushDenominator));
        break;
    }
    if (in.UserAllowables) {
        r.AllowCrush = in.UserAllowCrush;
        r.AllowShear = in.UserAllowShear;
    } else {
        r.AllowCrush = Entry(KeyTable, Index16(in.KeyConnIndex + in.KeyLoadIndex));
        r.AllowShear = Entry(KeyTable, Index16(in.KeyLoadIndex + 6));
        r.AllowFromTable = true;
    }
    const bool fails = r.CrushStress > r.AllowCrush || r.ShearStress > r.AllowShear;
    r.Verdict = fails ? Verdict::Insufficient : Verdict::Sufficient;
    return r;
}

[[gnu::aligned(64)]] ShaftResult RunShaft(const ShaftInput& in)
{
    ShaftResult r;
    // T = 9550 P / n, N.m from kW and r/min, stored as the typed torque is.
    const bool fromPower = in.Load == ShaftLoad::PowerAndSpeed;
    r.Torque = fromPower ? Store(Div(Test(9550 * double{in.Power}), in.Speed)) : in.Torque;
    const double T = r.Torque;
    const double M = in.BendingMoment;
    const double alpha = in.Alpha;
    const double third = 1.0 / 3.0;
    const bool torsion = in.Basis == ShaftBasis::TorsionOnly;
    if (in.Mode == ShaftMode::Estimate) {
        r.Outcome = ShaftOutcome::DiameterEstimated;
        if (torsion && in.EstimateBy == ShaftEstimateBy::Coefficient) {
            // d = A0 (P / n)^(1/3), with T / 9550 for P / n where T is typed.
            r.EstimateCube = fromPower ? Div(in.Power, in.Speed) : Div(T, 9550);
            r.OuterDiameter = Store(Test(in.A0 * Pow(r.EstimateCube, third)));
        } else if (torsion) {
            r.EstimateCube = Div(Div(Test(T * 5), in.AllowTorsion), 1000000);
            r.OuterDiameter = Store(Test(Pow(r.EstimateCube, third) * 1000));
        } else {
            r.WeightedTorqueSquared = Pow(Test(Test(alpha * T) * 1000), 2);
            r.BendingSquared = Pow(Test(M * 1000), 2);
            r.EstimateCube = Div(Test(Pow(Test(r.BendingSquared + r.WeightedTorqueSquared), 0.5) * 10), in.AllowFatigue);
            r.OuterDiameter = Store(Pow(r.EstimateCube, third));
        }
        return r;
    }

    const double D = in.OuterDiameter;
    const float inner = in.Section == ShaftSection::Solid ? 0.0F : in.InnerDiameter;
    if (!(in.OuterDiameter > inner)) {
        r.Outcome = ShaftOutcome::OuterNotAboveInner;
        return r;
    }
    const double h = Div(1, Test(1 - Pow(Div(inner, D), 4)));
    r.HollowFactor = h;
    r.Outcome = ShaftOutcome::StressComputed;
    if (torsion) {
        const double p = Div(Test(T * 16), 3.14159265358979);
        const double q = Pow(Test(D / 1000), 3);
        r.TorsionTerm = p;
        r.OuterCubed = q;
        r.WorkingStress = Store(Div(Test(Div(p, q) * h), 1000000));
        r.Verdict = Judge(r.WorkingStress, in.AllowTorsion);
    } else {
        const double a = Pow(Test(Test(alpha * T) * 1000), 2);
        const double b = Pow(Test(M * 1000), 2);
        const double s = Test(Pow(Test(b + a), 0.5) * 10);
        const double t = Div(s, Pow(D, 3));
        r.WeightedTorqueSquared = a;
        r.BendingSquared = b;
        r.EquivalentTerm = s;
        r.SolidStress = t;
        r.WorkingStress = Store(Test(h * t));
        r.Verdict = Judge(r.WorkingStress, in.AllowFatigue);
    }
    return r;
}

}  // namespace kestrova::reference
