// Fuzzes the three calculations on input records built from the fuzz bytes.
//
// Record layout, read front to back (missing bytes read as zero):
//   byte 0: the calculation, modulo 3: 0 spline, 1 key, 2 shaft;
//   then the fields of its input record in declaration order, a single as
//   4 bytes (its bits, little-endian, so NaN, infinities, subnormals and
//   negatives all occur), a 16-bit selector as 2 bytes (any value), an
//   enumeration or a flag as 1 byte (modulo the number of enumerators).
// fuzz/corpus/make_calculation_seeds.py writes records in this layout.
//
// Each run is compared with a reference written here from the design
// formulas: every intermediate is tested for a floating-point fault, values are
// rounded to single precision exactly where the formulas store them, and the
// allowable stresses come from the tables as printed. The intermediates the
// result records carry for the calculation sheet must be the reference's too,
// and the sheet of every run that returns, with its plain text, must be built
// without an exception, and warn of the same when it is made only for its
// warnings. The core must return
// exactly the reference's result, or throw when the reference runs into a
// fault. For finite inputs, the only ones the window delivers, the error must
// also be of the same kind; with an infinity or NaN among the inputs two
// different faults can be pending in the same expression, and which of them
// is raised first does not matter.

#include "core/key.h"
#include "core/numbers.h"
#include "core/portablepow.h"
#include "core/shaft.h"
#include "core/sheet.h"
#include "core/sheettext.h"
#include "core/spline.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace {

using namespace kestrova;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "\n*** invariant broken: %s\n", what);
    std::abort();
}

void Require(bool condition, const char* what)
{
    if (!condition)
        Fail(what);
}

// Require for one calculation's check, its name before the message.
void RequireOf(const char* calculation, bool condition, const char* what)
{
    if (!condition)
        Fail((std::string(calculation) + ": " + what).c_str());
}

// The calculation sheet of a run, as the window and the command-line tool
// build it; it writes extreme values without throwing, and the sheet made
// only for its warnings (a table's Warnings column) warns of the same.
template <typename Input, typename Result>
void RequireSheet(const char* calculation,
                  Sheet (*build)(const Input&, const Result&, const InputTexts&, SheetExtent), const Input& in,
                  const Result& got)
{
    try {
        const Sheet whole = build(in, got, {}, SheetExtent::Whole);
        SheetPlainText(whole);
        RequireOf(calculation, build(in, got, {}, SheetExtent::Warnings).Warnings == whole.Warnings,
                  "the sheet made for its warnings warns otherwise");
    } catch (const std::exception& e) {
        Fail((std::string(calculation) + ": the sheet threw: " + e.what()).c_str());
    }
}

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    template <typename Enum>
    Enum Choice(int count)
    {
        return static_cast<Enum>(Byte() % count);
    }

    bool Flag() { return (Byte() & 1) != 0; }

    std::int16_t Int16()
    {
        const unsigned low = Byte();
        const unsigned high = Byte();
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
    }

    float Single()
    {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8)
            bits |= static_cast<std::uint32_t>(Byte()) << shift;
        float value;
        std::memcpy(&value, &bits, sizeof value);
        m_allFinite = m_allFinite && std::isfinite(value);
        return value;
    }

    // Whether every single read was finite, as the window's conversion
    // always delivers.
    bool AllFinite() const { return m_allFinite; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    bool m_allFinite = true;
};

// --- The reference arithmetic ---------------------------------------------

// The first fault a calculation runs into; the core raises it as CalcError.
struct Fault {
    CalcErrorKind Kind;
};

double Test(double value)
{
    if (std::isnan(value))
        throw Fault{CalcErrorKind::InvalidOperation};
    if (std::isinf(value))
        throw Fault{CalcErrorKind::Overflow};
    return value;
}

double Div(double numerator, double divisor)
{
    if (divisor == 0)
        throw Fault{numerator == 0 ? CalcErrorKind::InvalidOperation : CalcErrorKind::DivisionByZero};
    return Test(numerator / divisor);
}

// The general power operation itself, as the calculations take every power
// and root: the program's own pow, which gives the same bits on every
// platform (its tests hold it to glibc's). The C library's pow would differ
// from it in the last place now and then, and on Windows often. Left to
// itself the compiler would turn pow(x, 2) with its constant exponent into
// x * x, so the exponent goes through a volatile.
double Pow(double base, double exponent)
{
    volatile double general = exponent;
    return Test(PortablePower(base, general));
}

// Storing in a single: a value that rounds beyond the largest single, that
// is, from the midpoint between it and the next power of two up, overflows.
float Store(double value)
{
    const double largest = FLT_MAX;
    const double halfStep = (largest - static_cast<double>(std::nextafter(FLT_MAX, 0.0F))) / 2;
    if (std::fabs(Test(value)) >= largest + halfStep)
        throw Fault{CalcErrorKind::Overflow};
    return static_cast<float>(value);
}

// 16-bit index arithmetic and table lookups.
std::int16_t Index16(int value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        throw Fault{CalcErrorKind::Overflow};
    return static_cast<std::int16_t>(value);
}

template <std::size_t Size>
float Entry(const std::array<int, Size>& table, int index)
{
    if (index < 0 || index >= static_cast<int>(Size))
        throw Fault{CalcErrorKind::IndexOutOfRange};
    return static_cast<float>(table[static_cast<std::size_t>(index)]);
}

// The allowable-stress tables as the design tables print them.
const std::array<int, 19> SplineTable{0,  50, 70, 100, 140, 120, 200, 20, 35, 30,
                                      60, 40, 70, 0,   10,  0,   15,  0,  20};
const std::array<int, 10> KeyTable{0, 250, 200, 100, 50, 40, 30, 125, 100, 60};

Verdict Judge(float stress, float allowable)
{
    return stress > allowable ? Verdict::Insufficient : Verdict::Sufficient;
}

// --- Spline ---------------------------------------------------------------

SplineResult ReferenceSpline(const SplineInput& in)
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

// Runs the reference and the calculation on one record and checks that they
// stop alike: both with a result, or both with a run-time error, of the same
// kind when every single of the record is finite. Returns the reference's
// result and the calculation's, or nothing when both stopped.
template <typename Result, typename Input>
std::optional<std::pair<Result, Result>> RunBoth(const char* name, const Input& in, const Reader& bytes,
                                                 Result (*reference)(const Input&), Result (*calculation)(const Input&))
{
    std::optional<Result> expected;
    CalcErrorKind expectedError{};
    try {
        expected = reference(in);
    } catch (const Fault& f) {
        expectedError = f.Kind;
    }

    try {
        Result got = calculation(in);
        RequireOf(name, expected.has_value(), "returned where the reference runs into a fault");
        return std::pair{*expected, got};
    } catch (const CalcError& e) {
        RequireOf(name, !expected, "threw where the reference computes");
        RequireOf(name, !bytes.AllFinite() || e.kind() == expectedError, "threw the wrong kind of error");
        return std::nullopt;
    }
}

void CheckSpline(Reader& bytes)
{
    SplineInput in;
    in.Torque = bytes.Single();
    in.TeethCount = bytes.Int16();
    in.Module = bytes.Single();
    in.WorkingLength = bytes.Single();
    in.MajorDiameter = bytes.Single();
    in.MinorDiameter = bytes.Single();
    in.Chamfer = bytes.Single();
    in.LoadFactor = bytes.Single();
    in.Form = bytes.Choice<SplineForm>(2);
    in.SplineConnIndex = bytes.Int16();
    in.SplineUseIndex = bytes.Int16();
    in.SplineHeatIndex = bytes.Int16();
    in.UserAllowable = bytes.Flag();
    in.UserAllowCrush = bytes.Single();

    const auto both = RunBoth<SplineResult>("spline", in, bytes, &ReferenceSpline, &RunSplineCheck);
    if (!both)
        return;
    const auto& [expected, got] = *both;
    Require(got.Outcome == expected.Outcome, "spline: outcome differs from the reference");
    RequireSheet("spline", &SplineSheet, in, got);
    if (got.Outcome != SplineOutcome::Computed)
        return;
    Require(got.MeanDiameter == expected.MeanDiameter && got.WorkingHeight == expected.WorkingHeight
                && got.CrushDenominator == expected.CrushDenominator,
            "spline: intermediates differ from the reference");
    Require(std::isfinite(got.CrushStress), "spline: stress without digits");
    FormatResult(got.CrushStress);
    Require(got.CrushStress == expected.CrushStress, "spline: stress differs from the reference");
    Require(got.AllowFromTable == expected.AllowFromTable, "spline: source of the allowable differs");
    if (bytes.AllFinite())
        Require(std::isfinite(got.AllowCrush), "spline: allowable without digits from finite inputs");
    Require(got.AllowCrush == expected.AllowCrush || (std::isnan(got.AllowCrush) && std::isnan(expected.AllowCrush)),
            "spline: allowable differs from the reference");
    if (got.AllowFromTable)
        FormatPlain(got.AllowCrush);
    Require(got.Verdict == JudgeStress(got.CrushStress, got.AllowCrush), "spline: verdict disagrees with JudgeStress");
    Require(got.Verdict == expected.Verdict, "spline: verdict differs from the reference");
}

// --- Key ------------------------------------------------------------------

KeyResult ReferenceKey(const KeyInput& in)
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

bool SameSingle(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

void CheckKey(Reader& bytes)
{
    KeyInput in;
    in.Form = bytes.Choice<KeyForm>(4);
    in.Torque = bytes.Single();
    in.ShaftDiameter = bytes.Single();
    in.WorkingHeight = bytes.Single();
    in.WorkingLength = bytes.Single();
    in.KeyWidth = bytes.Single();
    in.FaceWidth = bytes.Single();
    in.Chamfer = bytes.Single();
    in.UserAllowables = bytes.Flag();
    in.UserAllowCrush = bytes.Single();
    in.UserAllowShear = bytes.Single();
    in.KeyConnIndex = bytes.Int16();
    in.KeyLoadIndex = bytes.Int16();

    const auto both = RunBoth<KeyResult>("key", in, bytes, &ReferenceKey, &RunKeyCheck);
    if (!both)
        return;
    const auto& [expected, got] = *both;
    Require(got.Outcome == expected.Outcome, "key: outcome differs from the reference");
    RequireSheet("key", &KeySheet, in, got);
    if (got.Outcome != KeyOutcome::Computed)
        return;
    Require(got.CrushDenominator == expected.CrushDenominator && got.ShearDenominator == expected.ShearDenominator,
            "key: stress divisors differ from the reference");
    Require(std::isfinite(got.CrushStress) && std::isfinite(got.ShearStress), "key: stress without digits");
    FormatResult(got.CrushStress);
    FormatResult(got.ShearStress);
    Require(got.CrushStress == expected.CrushStress, "key: crushing stress differs from the reference");
    Require(got.ShearStress == expected.ShearStress, "key: shear stress differs from the reference");
    Require(got.ShearApplies == expected.ShearApplies, "key: ShearApplies differs from the reference");
    Require(got.ShearApplies || (got.ShearStress == 0 && !std::signbit(got.ShearStress)),
            "key: a shear stress that is not computed is not 0");
    Require(got.AllowFromTable == expected.AllowFromTable, "key: source of the allowables differs");
    if (bytes.AllFinite())
        Require(std::isfinite(got.AllowCrush) && std::isfinite(got.AllowShear),
                "key: allowable without digits from finite inputs");
    Require(SameSingle(got.AllowCrush, expected.AllowCrush) && SameSingle(got.AllowShear, expected.AllowShear),
            "key: allowables differ from the reference");
    if (got.AllowFromTable) {
        FormatPlain(got.AllowCrush);
        FormatPlain(got.AllowShear);
    }
    const bool fails = JudgeStress(got.CrushStress, got.AllowCrush) == Verdict::Insufficient
                       || JudgeStress(got.ShearStress, got.AllowShear) == Verdict::Insufficient;
    Require(got.Verdict == (fails ? Verdict::Insufficient : Verdict::Sufficient),
            "key: verdict disagrees with JudgeStress");
    Require(got.Verdict == expected.Verdict, "key: verdict differs from the reference");
}

// --- Shaft ----------------------------------------------------------------

ShaftResult ReferenceShaft(const ShaftInput& in)
{
    ShaftResult r;
    const double T = in.Torque;
    const double M = in.BendingMoment;
    const double alpha = in.Alpha;
    const double third = 1.0 / 3.0;
    const bool torsion = in.Basis == ShaftBasis::TorsionOnly;
    if (in.Mode == ShaftMode::Estimate) {
        r.Outcome = ShaftOutcome::DiameterEstimated;
        if (torsion) {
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

void CheckShaft(Reader& bytes)
{
    ShaftInput in;
    in.Mode = bytes.Choice<ShaftMode>(2);
    in.Basis = bytes.Choice<ShaftBasis>(2);
    in.Section = bytes.Choice<ShaftSection>(2);
    in.Torque = bytes.Single();
    in.BendingMoment = bytes.Single();
    in.AllowFatigue = bytes.Single();
    in.AllowTorsion = bytes.Single();
    in.OuterDiameter = bytes.Single();
    in.InnerDiameter = bytes.Single();
    in.Alpha = bytes.Single();

    const auto both = RunBoth<ShaftResult>("shaft", in, bytes, &ReferenceShaft, &RunShaftCalc);
    if (!both)
        return;
    const auto& [expected, got] = *both;
    Require(got.Outcome == expected.Outcome, "shaft: outcome differs from the reference");
    RequireSheet("shaft", &ShaftSheet, in, got);
    Require(got.HollowFactor == expected.HollowFactor && got.TorsionTerm == expected.TorsionTerm
                && got.OuterCubed == expected.OuterCubed && got.WeightedTorqueSquared == expected.WeightedTorqueSquared
                && got.BendingSquared == expected.BendingSquared && got.EstimateCube == expected.EstimateCube
                && got.EquivalentTerm == expected.EquivalentTerm && got.SolidStress == expected.SolidStress,
            "shaft: steps differ from the reference");
    switch (got.Outcome) {
    case ShaftOutcome::DiameterEstimated:
        Require(std::isfinite(got.OuterDiameter), "shaft: diameter without digits");
        FormatResult(got.OuterDiameter);
        Require(got.OuterDiameter == expected.OuterDiameter, "shaft: diameter differs from the reference");
        break;
    case ShaftOutcome::StressComputed: {
        Require(std::isfinite(got.WorkingStress), "shaft: stress without digits");
        FormatResult(got.WorkingStress);
        Require(got.WorkingStress == expected.WorkingStress, "shaft: stress differs from the reference");
        const float allowable = in.Basis == ShaftBasis::TorsionOnly ? in.AllowTorsion : in.AllowFatigue;
        Require(got.Verdict == JudgeStress(got.WorkingStress, allowable), "shaft: verdict disagrees with JudgeStress");
        Require(got.Verdict == expected.Verdict, "shaft: verdict differs from the reference");
        break;
    }
    case ShaftOutcome::OuterNotAboveInner:
    case ShaftOutcome::NoHandbookValue:
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader bytes(data, size);
    switch (bytes.Byte() % 3) {
    case 0: CheckSpline(bytes); break;
    case 1: CheckKey(bytes); break;
    default: CheckShaft(bytes); break;
    }
    return 0;
}
