// The "standardspline" job: the standard spline for each row's shaft, from the
// verified series, checked with the spline page's own check. A row for which
// no standard size passes ends as the window's refused runs do: its Outcome
// says why and its Reason says it in words.

#include "jobs/csvwriter.h"
#include "jobs/jobdefinition.h"
#include "jobs/jobrow.h"
#include "jobs/rowchecker.h"

#include "core/numbers.h"
#include "splinedescription.h"
#include "splineproposal.h"
#include "splineproposalsheet.h"

namespace kestrova::cli {

namespace {

using standards::SplineProposal;
using standards::SplineProposalInput;
using standards::SplineProposalOutcome;
using standards::SplineSeries;

// The shaft diameter has no field on the spline page: the dialog starts it
// from the minor diameter's text.
constexpr FieldDescription ShaftDiameterField{
    "", "ShaftDiameter", "轴径", "mm", "20", FieldRule::Positive, "请输入合适的轴径!",
    "shaft diameter d: the smallest minor diameter (rectangular) or pitch diameter m·z (involute)"};

// Listed in the order of SplineSeries, so that a value's index is its enumerator.
constexpr std::array<ChoiceOption, 2> SeriesOptions{{
    {nullptr, nullptr, "Light", 0, "light series of GB/T 1144-2001; rectangular only"},
    {nullptr, nullptr, "Medium", 1, "medium series of GB/T 1144-2001; rectangular only"},
}};

constexpr std::array<InputColumn, 13> Columns{{
    DescribedColumn(SplineDescription, "Form"),
    {"Series", ColumnKind::Enumeration, "Light", "series of a rectangular spline", SeriesOptions, nullptr},
    FieldColumn(ShaftDiameterField),
    DescribedColumn(SplineDescription, "Torque"),
    DescribedColumn(SplineDescription, "TeethCount"),
    DescribedColumn(SplineDescription, "WorkingLength"),
    DescribedColumn(SplineDescription, "Chamfer"),
    DescribedColumn(SplineDescription, "LoadFactor"),
    DescribedColumn(SplineDescription, "UserAllowable"),
    DescribedColumn(SplineDescription, "UserAllowCrush"),
    DescribedColumn(SplineDescription, "SplineConnIndex"),
    DescribedColumn(SplineDescription, "SplineUseIndex"),
    DescribedColumn(SplineDescription, "SplineHeatIndex"),
}};

constexpr std::size_t Form = ColumnIndex(Columns, "Form");
constexpr std::size_t Series = ColumnIndex(Columns, "Series");
constexpr std::size_t ShaftDiameter = ColumnIndex(Columns, "ShaftDiameter");
constexpr std::size_t Torque = ColumnIndex(Columns, "Torque");
constexpr std::size_t TeethCount = ColumnIndex(Columns, "TeethCount");
constexpr std::size_t WorkingLength = ColumnIndex(Columns, "WorkingLength");
constexpr std::size_t Chamfer = ColumnIndex(Columns, "Chamfer");
constexpr std::size_t LoadFactor = ColumnIndex(Columns, "LoadFactor");
constexpr std::size_t UserAllowable = ColumnIndex(Columns, "UserAllowable");
constexpr std::size_t UserAllowCrush = ColumnIndex(Columns, "UserAllowCrush");
constexpr std::size_t SplineConnIndex = ColumnIndex(Columns, "SplineConnIndex");
constexpr std::size_t SplineUseIndex = ColumnIndex(Columns, "SplineUseIndex");
constexpr std::size_t SplineHeatIndex = ColumnIndex(Columns, "SplineHeatIndex");

constexpr std::array<std::string_view, 13> OwnResults{
    "Outcome",       "Designation",   "TeethCount", "Module",      "MinorDiameter", "MajorDiameter", "KeyWidth",
    "PitchDiameter", "SizesTried",    "CrushStress", "AllowCrush", "VerdictText",   "Reason",
};
// Then the Warnings of the row's sheet, as every job has.
constexpr auto Results = WithWarnings(OwnResults);

// The value of a column's chosen option: an enumerator's index, a flag's 0
// or 1, a selector's number. The values are the program's own small whole
// numbers, so the conversion cannot leave the range.
std::int16_t ChosenValue(RowChecker& check, std::size_t column)
{
    return static_cast<std::int16_t>(Columns[column].Values[check.option(column)].Number);
}

// The numbers the proposal uses: the tooth number of an involute spline,
// the chamfer of a rectangular one, the user's allowable stress when ticked.
SplineProposalInput GatherInput(RowChecker& check)
{
    SplineProposalInput in;
    SplineInput& c = in.Check;
    c.Form = static_cast<SplineForm>(ChosenValue(check, Form));
    in.Series = static_cast<SplineSeries>(ChosenValue(check, Series));
    c.UserAllowable = ChosenValue(check, UserAllowable) == 1;
    c.SplineConnIndex = ChosenValue(check, SplineConnIndex);
    c.SplineUseIndex = ChosenValue(check, SplineUseIndex);
    c.SplineHeatIndex = ChosenValue(check, SplineHeatIndex);
    in.ShaftDiameter = check.number(ShaftDiameter, FieldState::Enabled);
    c.Torque = check.number(Torque, FieldState::Enabled);
    if (c.Form == SplineForm::Involute)
        c.TeethCount = check.whole(TeethCount, FieldState::Enabled);
    c.WorkingLength = check.number(WorkingLength, FieldState::Enabled);
    if (c.Form == SplineForm::Rectangular)
        c.Chamfer = check.number(Chamfer, FieldState::Enabled);
    c.LoadFactor = check.number(LoadFactor, FieldState::Enabled);
    if (c.UserAllowable)
        c.UserAllowCrush = check.number(UserAllowCrush, FieldState::Enabled);
    return in;
}

const char* OutcomeText(SplineProposalOutcome outcome)
{
    switch (outcome) {
    case SplineProposalOutcome::Proposed: return "Proposed";
    case SplineProposalOutcome::DiameterNotPositive: return "DiameterNotPositive";
    case SplineProposalOutcome::TeethNotPositive: return "TeethNotPositive";
    case SplineProposalOutcome::DiameterAboveSeries: return "DiameterAboveSeries";
    case SplineProposalOutcome::NoSizeCarries: return "NoSizeCarries";
    }
    return "";
}

void WriteSizes(const SplineProposal& p, CsvWriter& out)
{
    const SplineInput& chosen = p.ChosenInput;
    out.cell(std::to_string(chosen.TeethCount));
    if (chosen.Form == SplineForm::Involute) {
        out.number(chosen.Module);
        out.empties(3);
        out.number(p.Trials.back().Check.MeanDiameter);
        return;
    }
    out.empty();
    out.number(p.Row->MinorDiameter);
    out.number(p.Row->MajorDiameter);
    out.number(p.Row->KeyWidth);
    out.empty();
}

void WriteProposal(const SplineProposalInput& in, const SplineProposal& p, CsvWriter& out)
{
    out.cell(OutcomeText(p.Outcome));
    out.cell(p.Designation);
    const bool proposed = p.Outcome == SplineProposalOutcome::Proposed;
    if (proposed)
        WriteSizes(p, out);
    else
        out.empties(6);
    out.cell(std::to_string(p.Trials.size()));
    if (!proposed) {
        out.empties(3);
        out.cell(DescribeSplineProposal(p, in));
        return;
    }
    const SplineResult& check = p.Trials.back().Check;
    out.cell(FormatResult(check.CrushStress));
    out.number(check.AllowCrush);
    out.cell(VerdictCaption(check.Verdict));
    out.empty();
}

// The job's row, for RunJobRow. A refused proposal still gives the sizes it
// tried, and says why in words.
struct StandardSplineRows {
    static SplineProposalInput Gather(RowChecker& check) { return GatherInput(check); }
    static SplineProposal Calculate(const SplineProposalInput& in) { return ProposeStandardSpline(in); }
    static bool Refused(const SplineProposal& p) { return p.Outcome != SplineProposalOutcome::Proposed; }
    static Sheet MakeSheet(const SplineProposalInput& in, const SplineProposal& p, const InputTexts&, SheetExtent extent)
    {
        return standards::SplineProposalSheet(in, p, extent);
    }
    static void Write(const SplineProposalInput& in, const SplineProposal& p, const RowTexts&, CsvWriter& out)
    {
        WriteProposal(in, p, out);
    }
    static std::string WriteRefusal(const SplineProposalInput& in, const SplineProposal& p, CsvWriter& out)
    {
        WriteProposal(in, p, out);
        return DescribeSplineProposal(p, in);
    }
};

}  // namespace

const JobDefinition& StandardSplineJob()
{
    static const JobDefinition job{"standardspline", "standard spline for a shaft (选用标准花键)", Columns, Results,
                                   RunJobRow<StandardSplineRows>};
    return job;
}

}  // namespace kestrova::cli
