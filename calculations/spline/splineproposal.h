#pragma once

// The standard spline for a shaft, checked as the spline page checks it.
// Rectangular splines (GB/T 1144): in the series the user chose, the rows
// whose minor diameter d is at or above the shaft diameter, by rising d.
// Involute splines (GB/T 3478.1): for the user's tooth number z, the modules
// of the series whose pitch diameter m·z is at or above the shaft diameter,
// by rising m. Each size is checked with RunSplineCheck and the page's
// torque, working length, load factor and allowable stress, and the first
// that passes is proposed. Both rules are the program's: the standards give
// the sizes, not the choice. Nothing outside the verified series is tried.

#include "spline.h"
#include "involutetable.h"
#include "splinetable.h"

#include <optional>
#include <string>
#include <vector>

namespace kestrova::standards {

enum class SplineProposalOutcome {
    Proposed,
    DiameterNotPositive,
    TeethNotPositive,     // an involute spline needs a tooth number of at least 1
    DiameterAboveSeries,  // no size of the series reaches the shaft diameter
    NoSizeCarries,        // sizes reach it, but none of them passes the check
};

struct SplineProposalInput {
    float ShaftDiameter = 0;                    // mm
    SplineSeries Series = SplineSeries::Light;  // rectangular splines only
    // The page's check: the form, torque, working length, load factor and
    // allowable stress, with the chamfer C (rectangular) or the tooth number
    // z (involute). The proposal writes the standard's sizes into it.
    SplineInput Check;
};

// One standard size tried, with the check it gave.
struct SplineTrial {
    std::string Size;  // "6×23×26×6", "m = 1.5, z = 14"
    SplineInput Input;
    SplineResult Check;
};

struct SplineProposal {
    SplineProposalOutcome Outcome = SplineProposalOutcome::Proposed;
    std::vector<SplineTrial> Trials;    // in the order tried, the chosen one last
    std::optional<RectSplineRow> Row;   // the rectangular size proposed
    SplineInput ChosenInput;            // the check of the proposal, as the page would run it
    std::string Designation;            // "花键 6×23×26×6 GB/T 1144-2001"
};

SplineProposal ProposeStandardSpline(const SplineProposalInput& input);

// The message for an outcome other than Proposed, naming the limit reached;
// the designation for a proposal.
std::string DescribeSplineProposal(const SplineProposal& proposal, const SplineProposalInput& input);

// Whether a check lets the joint pass: computed, and strong enough.
bool SplinePasses(const SplineResult& check) noexcept;

std::string RectSplineSize(const RectSplineRow& row);  // "6×23×26×6"

const char* SeriesCaption(SplineSeries series) noexcept;  // "轻系列", "中系列"

}  // namespace kestrova::standards
