#include "jobs/csvwriter.h"
#include "jobs/describedrow.h"
#include "jobs/enumnames.h"
#include "jobs/jobdefinition.h"
#include "jobs/jobrow.h"
#include "jobs/rowchecker.h"

#include "calculations/interference/interference.h"
#include "calculations/interference/interferencedescription.h"
#include "calculations/interference/interferencesheet.h"

#include "core/sheetnumbers.h"
#include "core/sheet.h"

namespace kestrova::cli {

namespace {

constexpr auto Columns =
    DescribedColumns<InterferenceChoices.size() + InterferenceFields.size()>(InterferenceDescription);

constexpr std::array<std::string_view, 19> OwnResults{
    "Outcome",           "TransmittedForce",     "LeastPressure",    "HubFactor",          "ShaftFactor",
    "LeastEffective",    "RoughnessAllowance",   "LeastInterference", "GreatestPressure",  "GreatestInterference",
    "SuitableFits",      "FitLeast",             "FitGreatest",      "FitPressure",        "PressForce",
    "ShrinkTemperature", "Verdict",              "VerdictText",      "LeastInterferenceText",
};
// Then the Warnings of the row's sheet, as every job has.
constexpr auto Results = WithWarnings(OwnResults);

const char* OutcomeOf(InterferenceOutcome outcome) noexcept
{
    switch (outcome) {
    case InterferenceOutcome::Computed: return "Computed";
    case InterferenceOutcome::SizeOutsideTables: return "SizeOutsideTables";
    case InterferenceOutcome::HubNotAroundFit: return "HubNotAroundFit";
    case InterferenceOutcome::BoreNotInsideFit: return "BoreNotInsideFit";
    case InterferenceOutcome::FitNotDefined: return "FitNotDefined";
    }
    return "";
}

// The page's gathering, as its description tells: the roughness is read for
// a press-in fit, the heating's data for a shrink fit.
InterferenceInput GatherInput(RowChecker& check)
{
    static FieldStates states(InterferenceDescription);
    DescribedRow row(InterferenceDescription, states, check);
    InterferenceInput in;
    in.Assembly = row.enumeration<InterferenceAssembly>("Assembly");
    in.FitIndex = row.whole("FitIndex");
    row.fields(InterferenceTargets, in);
    return in;
}

void WriteComputed(const InterferenceInput& in, const InterferenceResult& r, CsvWriter& out)
{
    const bool pressIn = in.Assembly == InterferenceAssembly::PressIn;
    out.cell(OutcomeOf(r.Outcome));
    // The steps' doubles with the sheet's three decimals: no value of them
    // is too large to write, once the row has begun.
    out.margin(r.TransmittedForce, Rounding::Nearest);
    out.number(r.LeastPressure);
    out.margin(r.HubFactor, Rounding::Nearest);
    out.margin(r.ShaftFactor, Rounding::Nearest);
    out.margin(r.LeastEffective, Rounding::Nearest);
    out.margin(r.RoughnessAllowance, Rounding::Nearest);
    out.number(r.LeastInterference);
    out.number(r.GreatestPressure);
    out.number(r.GreatestInterference);
    out.cell(SuitableFitNames(r));
    out.cell(std::to_string(r.Fit.Least));
    out.cell(std::to_string(r.Fit.Greatest));
    out.number(r.FitPressure);
    if (pressIn)
        out.number(r.PressForce);
    else
        out.empty();
    if (pressIn)
        out.empty();
    else
        out.number(r.ShrinkTemperature);
    out.cell(VerdictName(r.Verdict));
    out.cell(InterferenceConclusion(r.Verdict));
    out.cell(FormatResult(r.LeastInterference));
}

struct InterferenceRows {
    static constexpr std::size_t ResultColumns = OwnResults.size();
    static InterferenceInput Gather(RowChecker& check) { return GatherInput(check); }
    static InterferenceResult Calculate(const InterferenceInput& in) { return RunInterferenceCheck(in); }
    static bool Refused(const InterferenceResult& r) { return r.Outcome != InterferenceOutcome::Computed; }
    static Sheet MakeSheet(const InterferenceInput& in, const InterferenceResult& r, const InputTexts& typed,
                           SheetExtent extent)
    {
        return InterferenceSheet(in, r, typed, extent);
    }
    static void Write(const InterferenceInput& in, const InterferenceResult& r, const RowTexts&, CsvWriter& out)
    {
        WriteComputed(in, r, out);
    }
    static std::string WriteRefusal(const InterferenceInput&, const InterferenceResult& r, CsvWriter& out)
    {
        out.cell(OutcomeOf(r.Outcome));
        out.empties(ResultColumns - 1);
        return OutcomeOf(r.Outcome);
    }
};

}  // namespace

const JobDefinition& InterferenceJob()
{
    static const JobDefinition job{"interference", "interference fit (过盈联接, GB/T 5371)", Columns, Results,
                                   RunJobRow<InterferenceRows>, CheckJobRow<InterferenceRows>};
    return job;
}

}  // namespace kestrova::cli
