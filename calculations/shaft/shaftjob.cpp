#include "jobs/csvwriter.h"
#include "jobs/describedrow.h"
#include "jobs/enumnames.h"
#include "jobs/jobdefinition.h"
#include "jobs/jobrow.h"
#include "jobs/rowchecker.h"
#include "shaftsheet.h"

#include "shaftmargins.h"
#include "shaft.h"
#include "shaftdescription.h"
#include "core/sheet.h"
#include "core/sheetnumbers.h"

namespace kestrova {

// The enumerators of the result record by their names in core, as the
// output table writes them; static, and in the record's namespace, where
// the job's rows (jobs/jobrow.h) find them by their type.
static const char* OutcomeName(ShaftOutcome outcome) noexcept
{
    switch (outcome) {
    case ShaftOutcome::DiameterEstimated: return "DiameterEstimated";
    case ShaftOutcome::StressComputed: return "StressComputed";
    case ShaftOutcome::OuterNotAboveInner: return "OuterNotAboveInner";
    case ShaftOutcome::NoHandbookValue: return "NoHandbookValue";
    }
    return "";
}

}  // namespace kestrova

namespace kestrova::cli {

namespace {

// The table's A0 came after the tables written without it; at its start, A0
// as typed, such a table runs as it always did.
constexpr auto Columns = WithQuietColumns(DescribedColumns<ShaftChoices.size() + ShaftFields.size()>(ShaftDescription),
                                          std::array<std::string_view, 2>{"AllowableSource", "ShaftMaterial"});

// The estimate's diameter is not called OuterDiameter here: that is an input column.
constexpr std::array<std::string_view, 9> OwnResults{
    "Outcome",           "EstimatedDiameter", "WorkingStress", "Verdict",        "EstimatedDiameterText",
    "WorkingStressText", "VerdictText",       "Utilisation",   "AllowableRatio",
};
// Then the Warnings of the row's sheet, as every job has.
constexpr auto Results = WithWarnings(OwnResults);


// The shaft page's gathering, as its description tells: the geometry
// group is enabled for a check only, the inner diameter for a hollow shaft
// only, and the basis enables its own allowable stress. All the numbers are
// converted on every run; torsion alone uses no bending moment, and the
// estimate by A0 no [τ], so a row may leave them out.
ShaftInput GatherInput(RowChecker& check)
{
    static FieldStates states(ShaftDescription);
    DescribedRow row(ShaftDescription, states, check);
    ShaftInput in;
    in.Mode = row.enumeration<ShaftMode>("Mode");
    in.Basis = row.enumeration<ShaftBasis>("Basis");
    in.Section = row.enumeration<ShaftSection>("Section");
    in.Alpha = row.number("Alpha");
    in.Load = row.enumeration<ShaftLoad>("Load");
    in.EstimateBy = row.enumeration<ShaftEstimateBy>("EstimateBy");
    in.A0FromTable = row.flag("AllowableSource");
    in.Material = row.enumeration<standards::ShaftMaterial>("ShaftMaterial");
    const bool torsionEstimate = in.Mode == ShaftMode::Estimate && in.Basis == ShaftBasis::TorsionOnly;
    const bool byA0 = torsionEstimate && in.EstimateBy == ShaftEstimateBy::Coefficient;
    row.unusedUnless("BendingMoment", in.Basis == ShaftBasis::BendingAndTorsion);
    row.unusedUnless("TypedAlpha", in.Basis == ShaftBasis::BendingAndTorsion);
    row.unusedUnless("A0", byA0);
    row.unusedUnless("AllowTorsion", !byA0);
    row.fields(ShaftTargets, in);
    in.Alpha = ChosenAlpha(in.Alpha, in.TypedAlpha);
    return in;
}

void WriteOptional(const std::optional<double>& value, Rounding rounding, CsvWriter& out)
{
    if (value)
        out.margin(*value, rounding);
    else
        out.empty();
}

// An estimate gives its diameter; a check its working stress, its verdict
// and the margins of the sheet (no ratio for a stress of 0).
void WriteResult(const ShaftInput& in, const ShaftResult& r, CsvWriter& out)
{
    const bool estimated = r.Outcome == ShaftOutcome::DiameterEstimated;
    // Formatted first: a value FormatResult refuses leaves no half-written row.
    const std::string shown = FormatResult(estimated ? r.OuterDiameter : r.WorkingStress);
    out.cell(OutcomeName(r.Outcome));
    if (estimated) {
        out.number(r.OuterDiameter);
        out.empties(2);
        out.cell(shown);
        out.empties(4);
        return;
    }
    const ShaftMargins margins = ShaftCheckMargins(in, r);
    out.empty();
    out.number(r.WorkingStress);
    out.cell(VerdictName(r.Verdict));
    out.empty();
    out.cell(shown);
    out.cell(VerdictCaption(r.Verdict));
    WriteOptional(margins.UtilisationPercent, Rounding::Up, out);
    WriteOptional(margins.AllowableRatio, Rounding::Down, out);
}

// The job's row, for RunJobRow.
struct ShaftRows {
    static constexpr std::size_t ResultColumns = OwnResults.size();
    static ShaftInput Gather(RowChecker& check) { return GatherInput(check); }
    static ShaftResult Calculate(const ShaftInput& in) { return RunShaftCalc(in); }
    static bool Refused(const ShaftResult& r)
    {
        return r.Outcome == ShaftOutcome::OuterNotAboveInner || r.Outcome == ShaftOutcome::NoHandbookValue;
    }
    // A refusal of the table's A0 says why, as the window's message does.
    static std::string WriteRefusal(const ShaftInput& in, const ShaftResult& r, CsvWriter& out)
    {
        out.cell(OutcomeName(r.Outcome));
        out.empties(ResultColumns - 1);
        if (r.Outcome == ShaftOutcome::NoHandbookValue)
            return std::string(OutcomeName(r.Outcome)) + ": " + ShaftHandbookRefusal(in);
        return OutcomeName(r.Outcome);
    }
    static Sheet MakeSheet(const ShaftInput& in, const ShaftResult& r, const InputTexts& typed, SheetExtent extent)
    {
        return ShaftSheet(in, r, typed, extent);
    }
    static void Write(const ShaftInput& in, const ShaftResult& r, const RowTexts&, CsvWriter& out)
    {
        WriteResult(in, r, out);
    }
};

}  // namespace

const JobDefinition& ShaftJob()
{
    static const JobDefinition job{"shaft", "shaft diameter estimate and working-stress check (轴)", Columns,
                                   Results, RunJobRow<ShaftRows>, CheckJobRow<ShaftRows>};
    return job;
}

}  // namespace kestrova::cli
