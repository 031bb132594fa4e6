#include "enumnames.h"

namespace kestrova::cli {

const char* OutcomeName(SplineOutcome outcome) noexcept
{
    switch (outcome) {
    case SplineOutcome::Computed: return "Computed";
    case SplineOutcome::MajorNotAboveMinor: return "MajorNotAboveMinor";
    case SplineOutcome::ChamferTooLarge: return "ChamferTooLarge";
    case SplineOutcome::NoHandbookValue: return "NoHandbookValue";
    }
    return "";
}

const char* OutcomeName(KeyOutcome outcome) noexcept
{
    switch (outcome) {
    case KeyOutcome::Computed: return "Computed";
    case KeyOutcome::FaceWidthNotAboveChamfer: return "FaceWidthNotAboveChamfer";
    case KeyOutcome::NoHandbookValue: return "NoHandbookValue";
    }
    return "";
}

const char* OutcomeName(ShaftOutcome outcome) noexcept
{
    switch (outcome) {
    case ShaftOutcome::DiameterEstimated: return "DiameterEstimated";
    case ShaftOutcome::StressComputed: return "StressComputed";
    case ShaftOutcome::OuterNotAboveInner: return "OuterNotAboveInner";
    case ShaftOutcome::NoHandbookValue: return "NoHandbookValue";
    }
    return "";
}

const char* VerdictName(Verdict verdict) noexcept
{
    return verdict == Verdict::Sufficient ? "Sufficient" : "Insufficient";
}

const char* GoverningName(GoverningStress governing) noexcept
{
    switch (governing) {
    case GoverningStress::Crush: return "Crush";
    case GoverningStress::Shear: return "Shear";
    case GoverningStress::Both: return "Both";
    }
    return "";
}

}  // namespace kestrova::cli
