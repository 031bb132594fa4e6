#pragma once

// The interference fit of a hub on a shaft by the thick-walled-cylinder
// method of GB/T 5371-2004: the least pressure and interference that carry
// the load, the greatest that hub and shaft bear without yielding, the
// standard fits whose limits lie between them, and for the chosen fit its
// verdict, the press-in force or the shrink temperature.

#include "fittables.h"

#include "core/numbers.h"

#include <cstdint>

namespace kestrova {

// Press-in (纵向过盈联接) flattens the roughness peaks and needs an allowance
// for them; a shrink fit (横向, by heating the hub) does not.
enum class InterferenceAssembly { PressIn, Shrink };

struct InterferenceInput {
    InterferenceAssembly Assembly = InterferenceAssembly::PressIn;
    std::int16_t FitIndex = 1;  // into interference::InterferenceFits: H7/s6
    float Torque = 0;           // T, N.m
    float AxialForce = 0;       // Fx, N
    float FitDiameter = 0;      // d, mm
    float HubDiameter = 0;      // da, the hub's outer diameter, mm
    float ShaftBore = 0;        // di, a hollow shaft's bore, 0 for a solid one, mm
    float FitLength = 0;        // lf, mm
    float HubModulus = 0;       // Ea, MPa
    float HubPoisson = 0;       // νa
    float HubYield = 0;         // σsa, MPa
    float ShaftModulus = 0;     // Ei, MPa
    float ShaftPoisson = 0;     // νi
    float ShaftYield = 0;       // σsi, MPa
    float Friction = 0;         // μ
    float HubRoughness = 0;     // Ra of the hub's bore, µm
    float ShaftRoughness = 0;   // Ra of the shaft, µm
    float HubExpansion = 0;     // αa, the hub's heating expansion, 10^-6/°C
    float AssemblyClearance = 0;  // Δ, the least clearance a shrink fit is assembled with, mm
    float RoomTemperature = 0;    // t0, °C
};

enum class InterferenceOutcome {
    Computed,
    SizeOutsideTables,  // d not over 3 up to 500 mm
    HubNotAroundFit,    // da ≤ d
    BoreNotInsideFit,   // di ≥ d
    FitNotDefined,      // the chosen fit's shaft has no deviation at d (t up to 24 mm)
};

// The results the page shows are held in single precision, as the other
// calculations' are; the steps go on with the double they were formed in.
struct InterferenceResult {
    InterferenceOutcome Outcome = InterferenceOutcome::Computed;
    // The load and the least pressure that carries it.
    double TransmittedForce = 0;  // Ft = √(Fx² + (2000 T / d)²), N
    float LeastPressure = 0;     // pfmin = Ft / (π d lf μ), MPa
    double HubRatio = 0;          // qa = d / da
    double ShaftRatio = 0;        // qi = di / d
    double HubFactor = 0;         // Ca = (1 + qa²) / (1 − qa²) + νa
    double ShaftFactor = 0;       // Ci = (1 + qi²) / (1 − qi²) − νi
    // Interferences in µm.
    double LeastEffective = 0;      // δemin = 1000 pfmin d (Ca / Ea + Ci / Ei)
    double RoughnessAllowance = 0;  // 2 (Sa + Si), Sa = 1.6 Ra; 0 for a shrink fit
    float LeastInterference = 0;   // δbmin = δemin + the allowance
    double HubYieldFactor = 0;      // a = (1 − qa²) / √(3 + qa⁴)
    double ShaftYieldFactor = 0;    // c = (1 − qi²) / 2
    double HubPressureLimit = 0;    // pfamax = a σsa, MPa
    double ShaftPressureLimit = 0;  // pfimax = c σsi, MPa
    float GreatestPressure = 0;    // pfmax, the smaller, MPa
    float GreatestInterference = 0;  // δemax = 1000 pfmax d (Ca / Ea + Ci / Ei)
    // The fits of the list whose Ymin ≥ δbmin and Ymax ≤ δemax, one bit each
    // by their index in interference::InterferenceFits.
    std::uint32_t SuitableFits = 0;
    // The chosen fit.
    interference::FitLimits Fit{};
    float FitPressure = 0;       // at Ymax: Ymax / (1000 d (Ca / Ea + Ci / Ei)), MPa
    float PressForce = 0;        // press-in: π d lf μ × that pressure, N
    float ShrinkTemperature = 0;  // shrink: (Ymax / 1000 + Δ) / (αa 10^-6 d) + t0, °C
    kestrova::Verdict Verdict = kestrova::Verdict::Sufficient;
};

// Whether fit `index` of the list is among the suitable ones.
constexpr bool FitSuitable(const InterferenceResult& result, std::size_t index) noexcept
{
    return index < 32 && ((result.SuitableFits >> index) & 1U) != 0;
}

// Throws CalcError on a floating-point fault and IndexOutOfRange for a fit
// index outside the list.
InterferenceResult RunInterferenceCheck(const InterferenceInput& input);

}  // namespace kestrova
