#include "jobs/csvwriter.h"
#include "jobs/describedrow.h"
#include "jobs/enumnames.h"
#include "jobs/jobdefinition.h"
#include "jobs/jobrow.h"
#include "jobs/rowchecker.h"
#include "splinesheet.h"

#include "splinemargins.h"
#include "core/sheet.h"
#include "core/sheetnumbers.h"
#include "spline.h"
#include "splinedescription.h"

namespace kestrova {

// The enumerators of the result record by their names in core, as the
// output table writes them; static, and in the record's namespace, where
// the job's rows (jobs/jobrow.h) find them by their type.
static const char* OutcomeName(SplineOutcome outcome) noexcept
{
    switch (outcome) {
    case SplineOutcome::Computed: return "Computed";
    case SplineOutcome::MajorNotAboveMinor: return "MajorNotAboveMinor";
    case SplineOutcome::ChamferTooLarge: return "ChamferTooLarge";
    case SplineOutcome::NoHandbookValue: return "NoHandbookValue";
    }
    return "";
}

}  // namespace kestrova

namespace kestrova::cli {

namespace {

// The handbook's choice came after the tables written without it; at its
// start, the built-in table, such a table runs as it always did.
constexpr auto Columns =
    WithQuietColumns(DescribedColumns<SplineChoices.size() + SplineFields.size()>(SplineDescription),
                     std::array<std::string_view, 1>{"AllowableSource"});

constexpr std::size_t UserAllowCrush = ColumnIndex(Columns, "UserAllowCrush");

constexpr std::array<std::string_view, 11> OwnResults{
    "Outcome",         "CrushStress",    "AllowCrush",  "AllowFromTable",   "Verdict",       "CrushStressText",
    "AllowCrushText",  "VerdictText",    "CrushUtilisation", "LargestTorque", "ShortestLength",
};
// Then the Warnings of the row's sheet, as every job has.
constexpr auto Results = WithWarnings(OwnResults);

// The spline page's gathering, as its description tells: the form decides
// which of the module and the rectangular sizes are enabled, the check box
// whether the user's allowable stress is read at all.
SplineInput GatherInput(RowChecker& check)
{
    static FieldStates states(SplineDescription);
    DescribedRow row(SplineDescription, states, check);
    SplineInput in;
    in.Form = row.enumeration<SplineForm>("Form");
    in.UserAllowable = row.flag("UserAllowable");
    in.SplineConnIndex = row.whole("SplineConnIndex");
    in.SplineUseIndex = row.whole("SplineUseIndex");
    in.SplineHeatIndex = row.whole("SplineHeatIndex");
    in.HandbookAllowable = row.flag("AllowableSource");
    row.fields(SplineTargets, in);
    return in;
}

// What the window shows for a computed check: the stress with three
// decimals, the table's allowable as its plain number in Text7 (the user's
// own stays as typed), the verdict caption.
// Then the design margins as the sheet gives them, none where the table's
// allowable stress is 0 and forbids the combination.
struct ShownTexts {
    std::string CrushStress;
    std::string AllowCrush;
    const char* Verdict;
    JointMargin Margin;
    double Torque;         // T and l as the sheet prints them, which the
    double WorkingLength;  // capacities are read against
};

ShownTexts Shown(const SplineInput& in, const SplineResult& r, const RowTexts& texts)
{
    return {FormatResult(r.CrushStress),
            r.AllowFromTable ? FormatPlain(r.AllowCrush) : std::string(texts[UserAllowCrush]),
            VerdictCaption(r.Verdict), SplineMargins(in, r),
            SheetInputValue(texts.typed(), "Torque", in.Torque),
            SheetInputValue(texts.typed(), "WorkingLength", in.WorkingLength)};
}

void WriteComputed(const SplineResult& r, const ShownTexts& shown, CsvWriter& out)
{
    out.cell(OutcomeName(r.Outcome));
    out.number(r.CrushStress);
    out.number(r.AllowCrush);
    out.flag(r.AllowFromTable);
    out.cell(VerdictName(r.Verdict));
    out.cell(shown.CrushStress);
    out.cell(shown.AllowCrush);
    out.cell(shown.Verdict);
    if (!shown.Margin.Permitted) {
        out.empties(3);
        return;
    }
    out.margin(shown.Margin.UtilisationPercent, Rounding::Up);
    out.capacity(shown.Margin.LargestTorque, shown.Torque, false, r.Verdict);
    out.capacity(shown.Margin.ShortestLength, shown.WorkingLength, true, r.Verdict);
}

// The job's row, for RunJobRow.
struct SplineRows {
    static constexpr std::size_t ResultColumns = OwnResults.size();
    static SplineInput Gather(RowChecker& check) { return GatherInput(check); }
    static SplineResult Calculate(const SplineInput& in) { return RunSplineCheck(in); }
    static bool Refused(const SplineResult& r) { return r.Outcome != SplineOutcome::Computed; }
    static Sheet MakeSheet(const SplineInput& in, const SplineResult& r, const InputTexts& typed, SheetExtent extent)
    {
        return SplineSheet(in, r, typed, extent);
    }
    static void Write(const SplineInput& in, const SplineResult& r, const RowTexts& texts, CsvWriter& out)
    {
        WriteComputed(r, Shown(in, r, texts), out);
    }
};

}  // namespace

const JobDefinition& SplineJob()
{
    static const JobDefinition job{"spline", "spline joint check (花键)", Columns, Results, RunJobRow<SplineRows>,
                                   CheckJobRow<SplineRows>};
    return job;
}

}  // namespace kestrova::cli
