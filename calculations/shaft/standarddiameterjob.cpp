// The "standarddiameter" job: the standard diameter of GB/T 2822 (R40) for
// each row's shaft loads, after the keyway allowance, with the shaft page's
// check of a solid shaft of that size. A row with no standard size ends as
// the window's refused runs do: its Outcome says why and its Reason says it
// in words.

#include "jobs/csvwriter.h"
#include "jobs/jobdefinition.h"
#include "jobs/jobrow.h"
#include "jobs/rowchecker.h"

#include "core/numbers.h"
#include "shaftdescription.h"
#include "shaftdiameterdesign.h"
#include "shaftdiametersheet.h"
#include "jobs/enumnames.h"

namespace kestrova::cli {

namespace {

using standards::ShaftDiameterDesign;
using standards::ShaftDiameterOutcome;

// The allowance has no field on the page, only in the dialog; it is read
// only when keyways are declared.
constexpr FieldDescription AllowanceField{"",  "Allowance", "键槽增大量", "%", "0", FieldRule::NonNegative,
                                          "请输入合适的键槽增大量!",
                                          "keyway allowance in per cent, added to the estimate; read with Keyways 1 "
                                          "or 2 (the handbooks' figures differ, none is built in)"};

constexpr std::array<ChoiceOption, 3> KeywayOptions{{
    {nullptr, nullptr, "0", 0, "no keyway"},
    {nullptr, nullptr, "1", 1, "one keyway"},
    {nullptr, nullptr, "2", 2, "two keyways"},
}};

// The estimate's columns of the shaft job, then the keyways and the allowance.
// The torque from power and speed and the estimate by A0 came after the
// tables written without them; at their start such a table runs as it did.
constexpr auto Columns = WithQuietColumns(
    std::array<InputColumn, 16>{{
        DescribedColumn(ShaftDescription, "Basis"),
        DescribedColumn(ShaftDescription, "Alpha"),
        DescribedColumn(ShaftDescription, "TypedAlpha"),
        DescribedColumn(ShaftDescription, "Torque"),
        DescribedColumn(ShaftDescription, "BendingMoment"),
        DescribedColumn(ShaftDescription, "AllowFatigue"),
        DescribedColumn(ShaftDescription, "AllowTorsion"),
        DescribedColumn(ShaftDescription, "Load"),
        DescribedColumn(ShaftDescription, "Power"),
        DescribedColumn(ShaftDescription, "Speed"),
        DescribedColumn(ShaftDescription, "EstimateBy"),
        DescribedColumn(ShaftDescription, "A0"),
        DescribedColumn(ShaftDescription, "AllowableSource"),
        DescribedColumn(ShaftDescription, "ShaftMaterial"),
        {"Keyways", ColumnKind::Selector, "0", "keyways on the shaft: 0, 1 or 2", KeywayOptions, nullptr},
        FieldColumn(AllowanceField),
    }},
    std::array<std::string_view, 4>{"Load", "EstimateBy", "AllowableSource", "ShaftMaterial"});

constexpr std::size_t Basis = ColumnIndex(Columns, "Basis");
constexpr std::size_t Alpha = ColumnIndex(Columns, "Alpha");
constexpr std::size_t TypedAlpha = ColumnIndex(Columns, "TypedAlpha");
constexpr std::size_t Torque = ColumnIndex(Columns, "Torque");
constexpr std::size_t BendingMoment = ColumnIndex(Columns, "BendingMoment");
constexpr std::size_t AllowFatigue = ColumnIndex(Columns, "AllowFatigue");
constexpr std::size_t AllowTorsion = ColumnIndex(Columns, "AllowTorsion");
constexpr std::size_t Load = ColumnIndex(Columns, "Load");
constexpr std::size_t Power = ColumnIndex(Columns, "Power");
constexpr std::size_t Speed = ColumnIndex(Columns, "Speed");
constexpr std::size_t EstimateBy = ColumnIndex(Columns, "EstimateBy");
constexpr std::size_t A0 = ColumnIndex(Columns, "A0");
constexpr std::size_t AllowableSource = ColumnIndex(Columns, "AllowableSource");
constexpr std::size_t ShaftMaterialColumn = ColumnIndex(Columns, "ShaftMaterial");
constexpr std::size_t Keyways = ColumnIndex(Columns, "Keyways");
constexpr std::size_t Allowance = ColumnIndex(Columns, "Allowance");

constexpr std::array<std::string_view, 11> OwnResults{
    "Outcome",       "EstimatedDiameter", "AllowanceApplied",  "EnlargedDiameter",
    "StandardDiameter", "WorkingStress",  "Verdict",           "EstimatedDiameterText",
    "WorkingStressText", "VerdictText",   "Reason",
};
// Then the Warnings of the row's sheet, as every job has.
constexpr auto Results = WithWarnings(OwnResults);

struct RowInput {
    ShaftInput Loads;
    int Keyways = 0;
    double AllowancePercent = 0;
};

// The page's gathering for an estimate: the basis enables its own allowable
// stress; the bending moment and α are read under either basis, as the page
// keeps them enabled, but torsion alone uses no bending moment. Power and
// speed stand for the torque when chosen; the estimate by A0 still takes
// [τ] for the check of the size.
RowInput GatherInput(RowChecker& check)
{
    RowInput in;
    const auto chosen = [&](std::size_t column) { return Columns[column].Values[check.option(column)].Number; };
    in.Loads.Basis = static_cast<ShaftBasis>(chosen(Basis));
    in.Loads.Alpha = chosen(Alpha);
    in.Loads.Load = static_cast<ShaftLoad>(chosen(Load));
    in.Loads.EstimateBy = static_cast<ShaftEstimateBy>(chosen(EstimateBy));
    in.Loads.A0FromTable = chosen(AllowableSource) == 1;
    in.Loads.Material = static_cast<standards::ShaftMaterial>(chosen(ShaftMaterialColumn));
    const bool torsion = in.Loads.Basis == ShaftBasis::TorsionOnly;
    const bool typed = in.Loads.Alpha != in.Loads.Alpha;
    const bool fromPower = in.Loads.Load == ShaftLoad::PowerAndSpeed;
    const bool byA0 = torsion && in.Loads.EstimateBy == ShaftEstimateBy::Coefficient;
    in.Loads.TypedAlpha = check.number(TypedAlpha, !typed ? FieldState::Disabled : torsion ? FieldState::Unused : FieldState::Enabled);
    in.Loads.Alpha = ChosenAlpha(in.Loads.Alpha, in.Loads.TypedAlpha);
    in.Loads.Torque = check.number(Torque, fromPower ? FieldState::Unused : FieldState::Enabled);
    in.Loads.BendingMoment = check.number(BendingMoment, torsion ? FieldState::Unused : FieldState::Enabled);
    in.Loads.AllowFatigue = check.number(AllowFatigue, EnabledWhen(!torsion));
    in.Loads.AllowTorsion = check.number(AllowTorsion, EnabledWhen(torsion));
    in.Loads.Power = check.number(Power, EnabledWhen(fromPower));
    in.Loads.Speed = check.number(Speed, EnabledWhen(fromPower));
    in.Loads.A0 = check.number(A0, EnabledWhen(byA0));
    // The keyway counts are the program's own 0, 1 and 2.
    in.Keyways = static_cast<int>(chosen(Keyways));
    in.AllowancePercent = check.number(Allowance, EnabledWhen(in.Keyways > 0));
    return in;
}

const char* OutcomeText(ShaftDiameterOutcome outcome)
{
    switch (outcome) {
    case ShaftDiameterOutcome::Proposed: return "Proposed";
    case ShaftDiameterOutcome::EstimateBelowSeries: return "EstimateBelowSeries";
    case ShaftDiameterOutcome::EstimateAboveSeries: return "EstimateAboveSeries";
    case ShaftDiameterOutcome::EstimateNotPositive: return "EstimateNotPositive";
    case ShaftDiameterOutcome::NoHandbookValue: return "NoHandbookValue";
    }
    return "";
}

void WriteDesign(const ShaftDiameterDesign& d, CsvWriter& out)
{
    // A refused A0 gives no estimate at all, only the reason.
    if (d.Proposal.Outcome == ShaftDiameterOutcome::NoHandbookValue) {
        out.cell(OutcomeText(d.Proposal.Outcome));
        out.empties(OwnResults.size() - 2);
        out.cell(DescribeShaftDiameterDesign(d));
        return;
    }
    // Formatted first: a value FormatResult refuses leaves no half-written row.
    const std::string estimate = FormatResult(d.Estimate.OuterDiameter);
    const bool proposed = d.Proposal.Outcome == ShaftDiameterOutcome::Proposed;
    const std::string stress = proposed ? FormatResult(d.Check->WorkingStress) : std::string();
    out.cell(OutcomeText(d.Proposal.Outcome));
    out.number(d.Estimate.OuterDiameter);
    out.number(static_cast<float>(d.Allowance.AllowancePercent));
    if (d.Proposal.Outcome == ShaftDiameterOutcome::EstimateNotPositive)
        out.empty();
    else
        out.number(static_cast<float>(d.Proposal.Enlarged));
    if (!proposed) {
        out.empties(3);
        out.cell(estimate);
        out.empties(2);
        out.cell(DescribeShaftDiameterDesign(d));
        return;
    }
    out.number(static_cast<float>(d.Proposal.Standard));
    out.number(d.Check->WorkingStress);
    out.cell(VerdictName(d.Check->Verdict));
    out.cell(estimate);
    out.cell(stress);
    out.cell(VerdictCaption(d.Check->Verdict));
    out.empty();
}

// The job's row, for RunJobRow. A row with no standard size still gives its
// estimate, and says why in words.
struct StandardDiameterRows {
    static RowInput Gather(RowChecker& check) { return GatherInput(check); }
    static ShaftDiameterDesign Calculate(const RowInput& in)
    {
        return standards::DesignShaftDiameter(in.Loads, in.Keyways, in.AllowancePercent);
    }
    static bool Refused(const ShaftDiameterDesign& d) { return d.Proposal.Outcome != ShaftDiameterOutcome::Proposed; }
    static Sheet MakeSheet(const RowInput&, const ShaftDiameterDesign& d, const InputTexts&, SheetExtent extent)
    {
        return standards::ShaftDiameterSheet(d, {}, extent);
    }
    static void Write(const RowInput&, const ShaftDiameterDesign& d, const RowTexts&, CsvWriter& out)
    {
        WriteDesign(d, out);
    }
    static std::string WriteRefusal(const RowInput&, const ShaftDiameterDesign& d, CsvWriter& out)
    {
        WriteDesign(d, out);
        return DescribeShaftDiameterDesign(d);
    }
};

}  // namespace

const JobDefinition& StandardDiameterJob()
{
    static const JobDefinition job{"standarddiameter", "standard shaft diameter from the estimate (选用标准直径)",
                                   Columns, Results, RunJobRow<StandardDiameterRows>};
    return job;
}

}  // namespace kestrova::cli
