// Fuzzes the three calculations on input records built from the fuzz bytes.
//
// Record layout, read front to back (missing bytes read as zero):
//   byte 0: the calculation, modulo 3: 0 spline, 1 key, 2 shaft;
//   then the fields of its input record in declaration order, a single as
//   4 bytes (its bits, little-endian, so NaN, infinities, subnormals and
//   negatives all occur), a 16-bit selector as 2 bytes (any value), an
//   enumeration or a flag as 1 byte (modulo the number of enumerators).
//   The handbook's allowables and the shaft's typed α are left out; the
//   shaft's power and speed follow its load choice only where the torque is
//   taken from them, and its A0 its estimate choice only where the estimate
//   is by A0, so that a single the calculation never reads cannot make a
//   record's inputs count as not all finite.
// fuzz/corpus/make_calculation_seeds.py writes records in this layout.
//
// Each run is compared with the reference implementation (reference/), which
// follows the design formulas: every intermediate is tested for a
// floating-point fault, values are rounded to single precision exactly where
// the formulas store them, and the allowable stresses come from the tables as
// printed. The intermediates the result records carry for the calculation
// sheet must be the reference's too,
// and the sheet of every run that returns, with its plain text, must be built
// without an exception, and warn of the same when it is made only for its
// warnings. The core must return
// exactly the reference's result, or throw when the reference runs into a
// fault. For finite inputs, the only ones the window delivers, the error must
// also be of the same kind; with an infinity or NaN among the inputs two
// different faults can be pending in the same expression, and which of them
// is raised first does not matter.

#include "calculations/key/keysheet.h"
#include "core/numbers.h"
#include "core/portablepow.h"
#include "calculations/shaft/shaftsheet.h"
#include "core/sheet.h"
#include "core/sheettext.h"
#include "calculations/spline/splinesheet.h"
#include "reference/calculations.h"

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

bool SameSingle(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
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

// Runs the reference and the calculation on one record and checks that they
// stop alike: both with a result, or both with a run-time error, of the same
// kind when every single of the record is finite. Returns the reference's
// result and the calculation's, or nothing when both stopped.
template <typename Result, typename Input>
std::optional<std::pair<Result, Result>> RunBoth(const char* name, const Input& in, const Reader& bytes,
                                                 Result (*oracle)(const Input&), Result (*calculation)(const Input&))
{
    std::optional<Result> expected;
    CalcErrorKind expectedError{};
    try {
        expected = oracle(in);
    } catch (const reference::Fault& f) {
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

// --- Spline ---------------------------------------------------------------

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

    const auto both = RunBoth<SplineResult>("spline", in, bytes, &reference::RunSpline, &RunSplineCheck);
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

    const auto both = RunBoth<KeyResult>("key", in, bytes, &reference::RunKey, &RunKeyCheck);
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
    in.Load = bytes.Choice<ShaftLoad>(2);
    if (in.Load == ShaftLoad::PowerAndSpeed) {
        in.Power = bytes.Single();
        in.Speed = bytes.Single();
    }
    in.EstimateBy = bytes.Choice<ShaftEstimateBy>(2);
    if (in.EstimateBy == ShaftEstimateBy::Coefficient)
        in.A0 = bytes.Single();

    const auto both = RunBoth<ShaftResult>("shaft", in, bytes, &reference::RunShaft, &RunShaftCalc);
    if (!both)
        return;
    const auto& [expected, got] = *both;
    Require(got.Outcome == expected.Outcome, "shaft: outcome differs from the reference");
    RequireSheet("shaft", &ShaftSheet, in, got);
    Require(SameSingle(got.Torque, expected.Torque) && got.HollowFactor == expected.HollowFactor
                && got.TorsionTerm == expected.TorsionTerm && got.OuterCubed == expected.OuterCubed && got.WeightedTorqueSquared == expected.WeightedTorqueSquared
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
