#include "minimalcalc.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace kestrova::bench {

using enum CalcErrorKind;

namespace {

// A double from here up rounds to infinity when stored in a single.
constexpr double SingleOverflow = 0x1.ffffffp+127;
constexpr double Pi = 3.14159265358979;
constexpr double OneThird = 1.0 / 3.0;

}  // namespace

SplineResult MinimalSplineInvolute(const SplineInput& in)
{
    SplineResult r;
    const double z = static_cast<float>(in.TeethCount);
    const double dmWide = z * in.Module;
    if (!std::isfinite(dmWide)) throw CalcError(std::isnan(dmWide) ? InvalidOperation : Overflow);
    if (std::fabs(dmWide) >= SingleOverflow) throw CalcError(Overflow);
    const float dm = static_cast<float>(dmWide);
    const float h = in.Module;

    const double numerator = in.Torque * 2000.0;
    if (!std::isfinite(numerator)) throw CalcError(std::isnan(numerator) ? InvalidOperation : Overflow);
    double denominator = z * in.LoadFactor;
    if (!std::isfinite(denominator)) throw CalcError(std::isnan(denominator) ? InvalidOperation : Overflow);
    denominator *= h;
    if (!std::isfinite(denominator)) throw CalcError(std::isnan(denominator) ? InvalidOperation : Overflow);
    denominator *= in.WorkingLength;
    if (!std::isfinite(denominator)) throw CalcError(std::isnan(denominator) ? InvalidOperation : Overflow);
    denominator *= dm;
    if (!std::isfinite(denominator)) throw CalcError(std::isnan(denominator) ? InvalidOperation : Overflow);
    if (denominator == 0) throw CalcError(numerator == 0 ? InvalidOperation : DivisionByZero);
    const double stress = numerator / denominator;
    if (!std::isfinite(stress)) throw CalcError(std::isnan(stress) ? InvalidOperation : Overflow);
    if (std::fabs(stress) >= SingleOverflow) throw CalcError(Overflow);
    r.CrushStress = static_cast<float>(stress);

    if (in.UserAllowable) {
        r.AllowCrush = in.UserAllowCrush;
    } else {
        const int use = in.SplineUseIndex - 1;
        if (use < INT16_MIN || use > INT16_MAX) throw CalcError(Overflow);
        const int useOffset = 2 * use;
        if (useOffset < INT16_MIN || useOffset > INT16_MAX) throw CalcError(Overflow);
        const int block = in.SplineConnIndex + useOffset;
        if (block < INT16_MIN || block > INT16_MAX) throw CalcError(Overflow);
        const int index = block + in.SplineHeatIndex;
        if (index < INT16_MIN || index > INT16_MAX) throw CalcError(Overflow);
        if (index < 0 || index >= static_cast<int>(SplineAllowTable.size())) throw CalcError(IndexOutOfRange);
        r.AllowCrush = SplineAllowTable[static_cast<std::size_t>(index)];
        r.AllowFromTable = true;
    }
    r.Verdict = r.CrushStress > r.AllowCrush ? Verdict::Insufficient : Verdict::Sufficient;
    return r;
}

SplineResult MinimalSplineRectangular(const SplineInput& in)
{
    SplineResult r;
    if (!(in.MajorDiameter > in.MinorDiameter)) {
        r.Outcome = SplineOutcome::MajorNotAboveMinor;
        return r;
    }
    const double D = in.MajorDiameter;
    const double d = in.MinorDiameter;
    const double C = in.Chamfer;
    const double sum = D + d;
    if (!std::isfinite(sum)) throw CalcError(std::isnan(sum) ? InvalidOperation : Overflow);
    const double dmWide = sum / 2;
    if (!std::isfinite(dmWide)) throw CalcError(std::isnan(dmWide) ? InvalidOperation : Overflow);
    if (std::fabs(dmWide) >= SingleOverflow) throw CalcError(Overflow);
    const float dm = static_cast<float>(dmWide);
    const double difference = D - d;
    if (!std::isfinite(difference)) throw CalcError(std::isnan(difference) ? InvalidOperation : Overflow);
    const double half = difference / 2;
    if (!std::isfinite(half)) throw CalcError(std::isnan(half) ? InvalidOperation : Overflow);
    const double chamfers = C + C;
    if (!std::isfinite(chamfers)) throw CalcError(std::isnan(chamfers) ? InvalidOperation : Overflow);
    const double hWide = half - chamfers;
    if (!std::isfinite(hWide)) throw CalcError(std::isnan(hWide) ? InvalidOperation : Overflow);
    if (std::fabs(hWide) >= SingleOverflow) throw CalcError(Overflow);
    const float h = static_cast<float>(hWide);
    if (!(h > 0)) {
        r.Outcome = SplineOutcome::ChamferTooLarge;
        return r;
    }

    const double z = static_cast<float>(in.TeethCount);
    const double numerator = in.Torque * 2000.0;
    if (!std::isfinite(numerator)) throw CalcError(std::isnan(numerator) ? InvalidOperation : Overflow);
    double denominator = z * in.LoadFactor;
    if (!std::isfinite(denominator)) throw CalcError(std::isnan(denominator) ? InvalidOperation : Overflow);
    denominator *= h;
    if (!std::isfinite(denominator)) throw CalcError(std::isnan(denominator) ? InvalidOperation : Overflow);
    denominator *= in.WorkingLength;
    if (!std::isfinite(denominator)) throw CalcError(std::isnan(denominator) ? InvalidOperation : Overflow);
    denominator *= dm;
    if (!std::isfinite(denominator)) throw CalcError(std::isnan(denominator) ? InvalidOperation : Overflow);
    if (denominator == 0) throw CalcError(numerator == 0 ? InvalidOperation : DivisionByZero);
    const double stress = numerator / denominator;
    if (!std::isfinite(stress)) throw CalcError(std::isnan(stress) ? InvalidOperation : Overflow);
    if (std::fabs(stress) >= SingleOverflow) throw CalcError(Overflow);
    r.CrushStress = static_cast<float>(stress);

    if (in.UserAllowable) {
        r.AllowCrush = in.UserAllowCrush;
    } else {
        const int use = in.SplineUseIndex - 1;
        if (use < INT16_MIN || use > INT16_MAX) throw CalcError(Overflow);
        const int useOffset = 2 * use;
        if (useOffset < INT16_MIN || useOffset > INT16_MAX) throw CalcError(Overflow);
        const int block = in.SplineConnIndex + useOffset;
        if (block < INT16_MIN || block > INT16_MAX) throw CalcError(Overflow);
        const int index = block + in.SplineHeatIndex;
        if (index < INT16_MIN || index > INT16_MAX) throw CalcError(Overflow);
        if (index < 0 || index >= static_cast<int>(SplineAllowTable.size())) throw CalcError(IndexOutOfRange);
        r.AllowCrush = SplineAllowTable[static_cast<std::size_t>(index)];
        r.AllowFromTable = true;
    }
    r.Verdict = r.CrushStress > r.AllowCrush ? Verdict::Insufficient : Verdict::Sufficient;
    return r;
}

KeyResult MinimalKeyFlat(const KeyInput& in)
{
    KeyResult r;
    const double numerator = in.Torque * 2000.0;
    if (!std::isfinite(numerator)) throw CalcError(std::isnan(numerator) ? InvalidOperation : Overflow);

    double crushArea = static_cast<double>(in.ShaftDiameter) * in.WorkingHeight;
    if (!std::isfinite(crushArea)) throw CalcError(std::isnan(crushArea) ? InvalidOperation : Overflow);
    crushArea *= in.WorkingLength;
    if (!std::isfinite(crushArea)) throw CalcError(std::isnan(crushArea) ? InvalidOperation : Overflow);
    if (crushArea == 0) throw CalcError(numerator == 0 ? InvalidOperation : DivisionByZero);
    const double crush = numerator / crushArea;
    if (!std::isfinite(crush)) throw CalcError(std::isnan(crush) ? InvalidOperation : Overflow);
    if (std::fabs(crush) >= SingleOverflow) throw CalcError(Overflow);
    r.CrushStress = static_cast<float>(crush);

    double shearArea = static_cast<double>(in.ShaftDiameter) * in.KeyWidth;
    if (!std::isfinite(shearArea)) throw CalcError(std::isnan(shearArea) ? InvalidOperation : Overflow);
    shearArea *= in.WorkingLength;
    if (!std::isfinite(shearArea)) throw CalcError(std::isnan(shearArea) ? InvalidOperation : Overflow);
    if (shearArea == 0) throw CalcError(numerator == 0 ? InvalidOperation : DivisionByZero);
    const double shear = numerator / shearArea;
    if (!std::isfinite(shear)) throw CalcError(std::isnan(shear) ? InvalidOperation : Overflow);
    if (std::fabs(shear) >= SingleOverflow) throw CalcError(Overflow);
    r.ShearStress = static_cast<float>(shear);
    r.ShearApplies = true;

    if (in.UserAllowables) {
        r.AllowCrush = in.UserAllowCrush;
        r.AllowShear = in.UserAllowShear;
    } else {
        const int crushIndex = in.KeyConnIndex + in.KeyLoadIndex;
        if (crushIndex < INT16_MIN || crushIndex > INT16_MAX) throw CalcError(Overflow);
        if (crushIndex < 0 || crushIndex >= static_cast<int>(KeyAllowTable.size())) throw CalcError(IndexOutOfRange);
        r.AllowCrush = KeyAllowTable[static_cast<std::size_t>(crushIndex)];
        const int shearIndex = in.KeyLoadIndex + 6;
        if (shearIndex > INT16_MAX) throw CalcError(Overflow);
        if (shearIndex < 0 || shearIndex >= static_cast<int>(KeyAllowTable.size())) throw CalcError(IndexOutOfRange);
        r.AllowShear = KeyAllowTable[static_cast<std::size_t>(shearIndex)];
        r.AllowFromTable = true;
    }
    const bool fails = r.CrushStress > r.AllowCrush || r.ShearStress > r.AllowShear;
    r.Verdict = fails ? Verdict::Insufficient : Verdict::Sufficient;
    return r;
}

KeyResult MinimalKeyTaper(const KeyInput& in)
{
    KeyResult r;
    const double numerator = in.Torque * 12000.0;
    if (!std::isfinite(numerator)) throw CalcError(std::isnan(numerator) ? InvalidOperation : Overflow);
    double wedge = in.ShaftDiameter * 0.72;
    if (!std::isfinite(wedge)) throw CalcError(std::isnan(wedge) ? InvalidOperation : Overflow);
    wedge += in.KeyWidth;
    if (!std::isfinite(wedge)) throw CalcError(std::isnan(wedge) ? InvalidOperation : Overflow);
    const double bearing = static_cast<double>(in.KeyWidth) * in.WorkingLength;
    if (!std::isfinite(bearing)) throw CalcError(std::isnan(bearing) ? InvalidOperation : Overflow);
    const double denominator = wedge * bearing;
    if (!std::isfinite(denominator)) throw CalcError(std::isnan(denominator) ? InvalidOperation : Overflow);
    if (denominator == 0) throw CalcError(numerator == 0 ? InvalidOperation : DivisionByZero);
    const double crush = numerator / denominator;
    if (!std::isfinite(crush)) throw CalcError(std::isnan(crush) ? InvalidOperation : Overflow);
    if (std::fabs(crush) >= SingleOverflow) throw CalcError(Overflow);
    r.CrushStress = static_cast<float>(crush);

    if (in.UserAllowables) {
        r.AllowCrush = in.UserAllowCrush;
        r.AllowShear = in.UserAllowShear;
    } else {
        const int crushIndex = in.KeyConnIndex + in.KeyLoadIndex;
        if (crushIndex < INT16_MIN || crushIndex > INT16_MAX) throw CalcError(Overflow);
        if (crushIndex < 0 || crushIndex >= static_cast<int>(KeyAllowTable.size())) throw CalcError(IndexOutOfRange);
        r.AllowCrush = KeyAllowTable[static_cast<std::size_t>(crushIndex)];
        const int shearIndex = in.KeyLoadIndex + 6;
        if (shearIndex > INT16_MAX) throw CalcError(Overflow);
        if (shearIndex < 0 || shearIndex >= static_cast<int>(KeyAllowTable.size())) throw CalcError(IndexOutOfRange);
        r.AllowShear = KeyAllowTable[static_cast<std::size_t>(shearIndex)];
        r.AllowFromTable = true;
    }
    const bool fails = r.CrushStress > r.AllowCrush || r.ShearStress > r.AllowShear;
    r.Verdict = fails ? Verdict::Insufficient : Verdict::Sufficient;
    return r;
}

KeyResult MinimalKeyTangential(const KeyInput& in)
{
    KeyResult r;
    if (!(in.FaceWidth > in.Chamfer)) {
        r.Outcome = KeyOutcome::FaceWidthNotAboveChamfer;
        return r;
    }
    const double numerator = in.Torque * 1000.0;
    if (!std::isfinite(numerator)) throw CalcError(std::isnan(numerator) ? InvalidOperation : Overflow);
    const double face = static_cast<double>(in.FaceWidth) - in.Chamfer;
    if (!std::isfinite(face)) throw CalcError(std::isnan(face) ? InvalidOperation : Overflow);
    double denominator = in.ShaftDiameter * 0.51;
    if (!std::isfinite(denominator)) throw CalcError(std::isnan(denominator) ? InvalidOperation : Overflow);
    denominator *= in.WorkingLength;
    if (!std::isfinite(denominator)) throw CalcError(std::isnan(denominator) ? InvalidOperation : Overflow);
    denominator *= face;
    if (!std::isfinite(denominator)) throw CalcError(std::isnan(denominator) ? InvalidOperation : Overflow);
    if (denominator == 0) throw CalcError(numerator == 0 ? InvalidOperation : DivisionByZero);
    const double crush = numerator / denominator;
    if (!std::isfinite(crush)) throw CalcError(std::isnan(crush) ? InvalidOperation : Overflow);
    if (std::fabs(crush) >= SingleOverflow) throw CalcError(Overflow);
    r.CrushStress = static_cast<float>(crush);

    if (in.UserAllowables) {
        r.AllowCrush = in.UserAllowCrush;
        r.AllowShear = in.UserAllowShear;
    } else {
        const int crushIndex = in.KeyConnIndex + in.KeyLoadIndex;
        if (crushIndex < INT16_MIN || crushIndex > INT16_MAX) throw CalcError(Overflow);
        if (crushIndex < 0 || crushIndex >= static_cast<int>(KeyAllowTable.size())) throw CalcError(IndexOutOfRange);
        r.AllowCrush = KeyAllowTable[static_cast<std::size_t>(crushIndex)];
        const int shearIndex = in.KeyLoadIndex + 6;
        if (shearIndex > INT16_MAX) throw CalcError(Overflow);
        if (shearIndex < 0 || shearIndex >= static_cast<int>(KeyAllowTable.size())) throw CalcError(IndexOutOfRange);
        r.AllowShear = KeyAllowTable[static_cast<std::size_t>(shearIndex)];
        r.AllowFromTable = true;
    }
    const bool fails = r.CrushStress > r.AllowCrush || r.ShearStress > r.AllowShear;
    r.Verdict = fails ? Verdict::Insufficient : Verdict::Sufficient;
    return r;
}

ShaftResult MinimalShaftEstimateTorsion(const ShaftInput& in)
{
    ShaftResult r;
    const double torque = in.Torque * 5.0;
    if (!std::isfinite(torque)) throw CalcError(std::isnan(torque) ? InvalidOperation : Overflow);
    if (in.AllowTorsion == 0) throw CalcError(torque == 0 ? InvalidOperation : DivisionByZero);
    const double perStress = torque / in.AllowTorsion;
    if (!std::isfinite(perStress)) throw CalcError(std::isnan(perStress) ? InvalidOperation : Overflow);
    const double cube = perStress / 1000000.0;
    if (!std::isfinite(cube)) throw CalcError(std::isnan(cube) ? InvalidOperation : Overflow);
    const double root = std::pow(cube, OneThird);
    if (!std::isfinite(root)) throw CalcError(std::isnan(root) ? InvalidOperation : Overflow);
    const double diameter = root * 1000.0;
    if (!std::isfinite(diameter)) throw CalcError(std::isnan(diameter) ? InvalidOperation : Overflow);
    if (std::fabs(diameter) >= SingleOverflow) throw CalcError(Overflow);
    r.Outcome = ShaftOutcome::DiameterEstimated;
    r.OuterDiameter = static_cast<float>(diameter);
    return r;
}

ShaftResult MinimalShaftEstimateCombined(const ShaftInput& in)
{
    ShaftResult r;
    double torque = static_cast<double>(in.Alpha) * in.Torque;
    if (!std::isfinite(torque)) throw CalcError(std::isnan(torque) ? InvalidOperation : Overflow);
    torque *= 1000.0;
    if (!std::isfinite(torque)) throw CalcError(std::isnan(torque) ? InvalidOperation : Overflow);
    const double a = std::pow(torque, 2.0);
    if (!std::isfinite(a)) throw CalcError(std::isnan(a) ? InvalidOperation : Overflow);
    const double bending = in.BendingMoment * 1000.0;
    if (!std::isfinite(bending)) throw CalcError(std::isnan(bending) ? InvalidOperation : Overflow);
    const double b = std::pow(bending, 2.0);
    if (!std::isfinite(b)) throw CalcError(std::isnan(b) ? InvalidOperation : Overflow);
    const double sum = b + a;
    if (!std::isfinite(sum)) throw CalcError(std::isnan(sum) ? InvalidOperation : Overflow);
    const double root = std::pow(sum, 0.5);
    if (!std::isfinite(root)) throw CalcError(std::isnan(root) ? InvalidOperation : Overflow);
    const double moment = root * 10.0;
    if (!std::isfinite(moment)) throw CalcError(std::isnan(moment) ? InvalidOperation : Overflow);
    if (in.AllowFatigue == 0) throw CalcError(moment == 0 ? InvalidOperation : DivisionByZero);
    const double c = moment / in.AllowFatigue;
    if (!std::isfinite(c)) throw CalcError(std::isnan(c) ? InvalidOperation : Overflow);
    const double diameter = std::pow(c, OneThird);
    if (!std::isfinite(diameter)) throw CalcError(std::isnan(diameter) ? InvalidOperation : Overflow);
    if (std::fabs(diameter) >= SingleOverflow) throw CalcError(Overflow);
    r.Outcome = ShaftOutcome::DiameterEstimated;
    r.OuterDiameter = static_cast<float>(diameter);
    return r;
}

ShaftResult MinimalShaftCheckTorsion(const ShaftInput& in)
{
    ShaftResult r;
    const float inner = in.Section == ShaftSection::Solid ? 0.0F : in.InnerDiameter;
    if (!(in.OuterDiameter > inner)) {
        r.Outcome = ShaftOutcome::OuterNotAboveInner;
        return r;
    }
    const double D = in.OuterDiameter;
    if (D == 0) throw CalcError(inner == 0 ? InvalidOperation : DivisionByZero);
    const double ratio = inner / D;
    if (!std::isfinite(ratio)) throw CalcError(std::isnan(ratio) ? InvalidOperation : Overflow);
    const double ratio4 = std::pow(ratio, 4.0);
    if (!std::isfinite(ratio4)) throw CalcError(std::isnan(ratio4) ? InvalidOperation : Overflow);
    const double solidPart = 1.0 - ratio4;
    if (!std::isfinite(solidPart)) throw CalcError(std::isnan(solidPart) ? InvalidOperation : Overflow);
    if (solidPart == 0) throw CalcError(DivisionByZero);
    const double hollow = 1.0 / solidPart;
    if (!std::isfinite(hollow)) throw CalcError(std::isnan(hollow) ? InvalidOperation : Overflow);

    const double torque = in.Torque * 16.0;
    if (!std::isfinite(torque)) throw CalcError(std::isnan(torque) ? InvalidOperation : Overflow);
    const double p = torque / Pi;
    if (!std::isfinite(p)) throw CalcError(std::isnan(p) ? InvalidOperation : Overflow);
    const double q = std::pow(D / 1000.0, 3.0);
    if (!std::isfinite(q)) throw CalcError(std::isnan(q) ? InvalidOperation : Overflow);
    if (q == 0) throw CalcError(p == 0 ? InvalidOperation : DivisionByZero);
    double stress = p / q;
    if (!std::isfinite(stress)) throw CalcError(std::isnan(stress) ? InvalidOperation : Overflow);
    stress *= hollow;
    if (!std::isfinite(stress)) throw CalcError(std::isnan(stress) ? InvalidOperation : Overflow);
    stress /= 1000000.0;
    if (!std::isfinite(stress)) throw CalcError(std::isnan(stress) ? InvalidOperation : Overflow);
    if (std::fabs(stress) >= SingleOverflow) throw CalcError(Overflow);
    r.Outcome = ShaftOutcome::StressComputed;
    r.WorkingStress = static_cast<float>(stress);
    r.Verdict = r.WorkingStress > in.AllowTorsion ? Verdict::Insufficient : Verdict::Sufficient;
    return r;
}

ShaftResult MinimalShaftCheckCombined(const ShaftInput& in)
{
    ShaftResult r;
    const float inner = in.Section == ShaftSection::Solid ? 0.0F : in.InnerDiameter;
    if (!(in.OuterDiameter > inner)) {
        r.Outcome = ShaftOutcome::OuterNotAboveInner;
        return r;
    }
    const double D = in.OuterDiameter;
    if (D == 0) throw CalcError(inner == 0 ? InvalidOperation : DivisionByZero);
    const double ratio = inner / D;
    if (!std::isfinite(ratio)) throw CalcError(std::isnan(ratio) ? InvalidOperation : Overflow);
    const double ratio4 = std::pow(ratio, 4.0);
    if (!std::isfinite(ratio4)) throw CalcError(std::isnan(ratio4) ? InvalidOperation : Overflow);
    const double solidPart = 1.0 - ratio4;
    if (!std::isfinite(solidPart)) throw CalcError(std::isnan(solidPart) ? InvalidOperation : Overflow);
    if (solidPart == 0) throw CalcError(DivisionByZero);
    const double hollow = 1.0 / solidPart;
    if (!std::isfinite(hollow)) throw CalcError(std::isnan(hollow) ? InvalidOperation : Overflow);

    double torque = static_cast<double>(in.Alpha) * in.Torque;
    if (!std::isfinite(torque)) throw CalcError(std::isnan(torque) ? InvalidOperation : Overflow);
    torque *= 1000.0;
    if (!std::isfinite(torque)) throw CalcError(std::isnan(torque) ? InvalidOperation : Overflow);
    const double a = std::pow(torque, 2.0);
    if (!std::isfinite(a)) throw CalcError(std::isnan(a) ? InvalidOperation : Overflow);
    const double bending = in.BendingMoment * 1000.0;
    if (!std::isfinite(bending)) throw CalcError(std::isnan(bending) ? InvalidOperation : Overflow);
    const double b = std::pow(bending, 2.0);
    if (!std::isfinite(b)) throw CalcError(std::isnan(b) ? InvalidOperation : Overflow);
    const double sum = b + a;
    if (!std::isfinite(sum)) throw CalcError(std::isnan(sum) ? InvalidOperation : Overflow);
    const double root = std::pow(sum, 0.5);
    if (!std::isfinite(root)) throw CalcError(std::isnan(root) ? InvalidOperation : Overflow);
    const double moment = root * 10.0;
    if (!std::isfinite(moment)) throw CalcError(std::isnan(moment) ? InvalidOperation : Overflow);
    const double cube = std::pow(D, 3.0);
    if (!std::isfinite(cube)) throw CalcError(std::isnan(cube) ? InvalidOperation : Overflow);
    if (cube == 0) throw CalcError(moment == 0 ? InvalidOperation : DivisionByZero);
    const double t = moment / cube;
    if (!std::isfinite(t)) throw CalcError(std::isnan(t) ? InvalidOperation : Overflow);
    const double stress = hollow * t;
    if (!std::isfinite(stress)) throw CalcError(std::isnan(stress) ? InvalidOperation : Overflow);
    if (std::fabs(stress) >= SingleOverflow) throw CalcError(Overflow);
    r.Outcome = ShaftOutcome::StressComputed;
    r.WorkingStress = static_cast<float>(stress);
    r.Verdict = r.WorkingStress > in.AllowFatigue ? Verdict::Insufficient : Verdict::Sufficient;
    return r;
}

std::string MinimalFormatResult(float value)
{
    if (std::isnan(value)) throw CalcError(InvalidOperation);
    if (std::isinf(value)) throw CalcError(Overflow);
    // A single times 1000 is exact in double, so round() sees the exact value
    // and takes its halves away from zero.
    const double thousandths = std::round(static_cast<double>(value) * 1000.0);
    char text[64];
    char* const end = text + sizeof text;
    if (!(std::fabs(thousandths) < 1e18)) {
        // A single this large is a whole number: its exact digits, then .000.
        const auto written = std::to_chars(text, end, static_cast<double>(value), std::chars_format::fixed, 3);
        return std::string(text, written.ptr);
    }
    auto digits = static_cast<std::uint64_t>(std::fabs(thousandths));
    char* first = end;
    for (int i = 0; i < 3; ++i) {
        *--first = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    *--first = '.';
    do {
        *--first = static_cast<char>('0' + digits % 10);
        digits /= 10;
    } while (digits != 0);
    if (thousandths < 0)
        *--first = '-';
    return std::string(first, end);
}

}  // namespace kestrova::bench
