#include "splineproposal.h"

#include "core/sheetnumbers.h"

namespace kestrova::standards {

namespace {

std::string Plain(float value)
{
    return SheetPlainNumber(value);
}

// The pitch diameter m·z as the involute check forms its mean diameter:
// the product rounded to single.
float PitchDiameter(float module, std::int16_t teeth)
{
    return static_cast<float>(static_cast<double>(static_cast<float>(teeth)) * module);
}

std::string InvoluteDesignation(float module, std::int16_t teeth)
{
    return "渐开线花键 m = " + Plain(module) + "，z = " + std::to_string(teeth) + "（" + InvoluteSplineStandard +
           " 模数系列）";
}

// Tries each candidate that fits the shaft in turn until one passes, and
// gives that one; none, with the outcome saying why, when none passes.
template <typename Candidates, typename Fit, typename Sized, typename Named>
const typename Candidates::value_type* TryInTurn(SplineProposal& out, const Candidates& candidates, Fit fits,
                                                 Sized sized, Named named)
{
    for (const auto& candidate : candidates) {
        if (!fits(candidate))
            continue;
        SplineTrial trial{named(candidate), sized(candidate), {}};
        trial.Check = RunSplineCheck(trial.Input);
        out.Trials.push_back(trial);
        if (SplinePasses(trial.Check)) {
            out.ChosenInput = trial.Input;
            return &candidate;
        }
    }
    out.Outcome = out.Trials.empty() ? SplineProposalOutcome::DiameterAboveSeries
                                     : SplineProposalOutcome::NoSizeCarries;
    return nullptr;
}

void ProposeRectangular(const SplineProposalInput& in, SplineProposal& out)
{
    const RectSplineEntry* chosen = TryInTurn(
        out, RectSplineTable,
        [&](const RectSplineEntry& e) { return e.Row.Series == in.Series && e.Row.MinorDiameter >= in.ShaftDiameter; },
        [&](const RectSplineEntry& e) {
            SplineInput sized = in.Check;
            sized.Form = SplineForm::Rectangular;
            sized.TeethCount = e.Row.Teeth;
            sized.MajorDiameter = e.Row.MajorDiameter;
            sized.MinorDiameter = e.Row.MinorDiameter;
            return sized;
        },
        [](const RectSplineEntry& e) { return RectSplineSize(e.Row); });
    if (chosen) {
        out.Row = chosen->Row;
        out.Designation = "花键 " + RectSplineSize(chosen->Row) + " " + RectSplineStandard;
    }
}

void ProposeInvolute(const SplineProposalInput& in, SplineProposal& out)
{
    const std::int16_t z = in.Check.TeethCount;
    const InvoluteModuleEntry* chosen = TryInTurn(
        out, InvoluteModuleSeries,
        [&](const InvoluteModuleEntry& e) { return PitchDiameter(e.Module, z) >= in.ShaftDiameter; },
        [&](const InvoluteModuleEntry& e) {
            SplineInput sized = in.Check;
            sized.Form = SplineForm::Involute;
            sized.Module = e.Module;
            return sized;
        },
        [&](const InvoluteModuleEntry& e) { return "m = " + Plain(e.Module) + "，z = " + std::to_string(z); });
    if (chosen)
        out.Designation = InvoluteDesignation(chosen->Module, z);
}

std::string AboveSeriesText(const SplineProposalInput& in)
{
    if (in.Check.Form == SplineForm::Involute) {
        const float largest = InvoluteModuleSeries.back().Module;
        return "齿数 z = " + std::to_string(in.Check.TeethCount) + " 时，" + InvoluteSplineStandard + " 的最大模数 m = " +
               Plain(largest) + " 的分度圆直径 " + Plain(PitchDiameter(largest, in.Check.TeethCount)) +
               " mm 也小于轴径 d = " + Plain(in.ShaftDiameter) + " mm。";
    }
    float largest = 0;
    for (const RectSplineEntry& entry : RectSplineTable)
        if (entry.Row.Series == in.Series)
            largest = entry.Row.MinorDiameter;
    return "轴径 d = " + Plain(in.ShaftDiameter) + " mm 大于 GB/T 1144 " + SeriesCaption(in.Series) + "的最大小径 " +
           Plain(largest) + " mm。";
}

std::string NoneCarriesText(const SplineProposal& p, const SplineProposalInput& in)
{
    const std::string tried = in.Check.Form == SplineForm::Involute
                                  ? std::string(InvoluteSplineStandard) + " 模数系列中分度圆直径不小于轴径的模数"
                                  : std::string(RectSplineStandard) + " " + SeriesCaption(in.Series) +
                                        "中小径不小于轴径的尺寸";
    return tried + "都强度不够，最大的 " + p.Trials.back().Size + " 也不能传递扭矩 T = " + Plain(in.Check.Torque) +
           " N·m。";
}

}  // namespace

bool SplinePasses(const SplineResult& check) noexcept
{
    return check.Outcome == SplineOutcome::Computed && check.Verdict == Verdict::Sufficient;
}

std::string RectSplineSize(const RectSplineRow& row)
{
    return std::to_string(row.Teeth) + "×" + Plain(row.MinorDiameter) + "×" + Plain(row.MajorDiameter) + "×" +
           Plain(row.KeyWidth);
}

const char* SeriesCaption(SplineSeries series) noexcept
{
    return series == SplineSeries::Light ? "轻系列" : "中系列";
}

SplineProposal ProposeStandardSpline(const SplineProposalInput& in)
{
    SplineProposal out;
    if (!(in.ShaftDiameter > 0)) {
        out.Outcome = SplineProposalOutcome::DiameterNotPositive;
        return out;
    }
    if (in.Check.Form == SplineForm::Involute && in.Check.TeethCount < 1) {
        out.Outcome = SplineProposalOutcome::TeethNotPositive;
        return out;
    }
    if (in.Check.Form == SplineForm::Involute)
        ProposeInvolute(in, out);
    else
        ProposeRectangular(in, out);
    return out;
}

std::string DescribeSplineProposal(const SplineProposal& p, const SplineProposalInput& in)
{
    switch (p.Outcome) {
    case SplineProposalOutcome::Proposed: return p.Designation;
    case SplineProposalOutcome::DiameterNotPositive: return "轴径必须大于 0。";
    case SplineProposalOutcome::TeethNotPositive: return "齿数必须是不小于 1 的整数。";
    case SplineProposalOutcome::DiameterAboveSeries: return AboveSeriesText(in);
    case SplineProposalOutcome::NoSizeCarries: return NoneCarriesText(p, in);
    }
    return {};
}

}  // namespace kestrova::standards
