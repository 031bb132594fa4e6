#include "jobs/csvwriter.h"
#include "jobs/describedrow.h"
#include "jobs/enumnames.h"
#include "jobs/jobdefinition.h"
#include "jobs/jobrow.h"
#include "jobs/rowchecker.h"
#include "keysheet.h"

#include "key.h"
#include "keydescription.h"
#include "keymargins.h"
#include "core/sheet.h"
#include "core/sheetnumbers.h"

namespace kestrova {

// The enumerators of the result record by their names in core, as the
// output table writes them; static, and in the record's namespace, where
// the job's rows (jobs/jobrow.h) find them by their type.
static const char* OutcomeName(KeyOutcome outcome) noexcept
{
    switch (outcome) {
    case KeyOutcome::Computed: return "Computed";
    case KeyOutcome::FaceWidthNotAboveChamfer: return "FaceWidthNotAboveChamfer";
    case KeyOutcome::NoHandbookValue: return "NoHandbookValue";
    }
    return "";
}

static const char* GoverningName(GoverningStress governing) noexcept
{
    switch (governing) {
    case GoverningStress::Crush: return "Crush";
    case GoverningStress::Shear: return "Shear";
    case GoverningStress::Both: return "Both";
    }
    return "";
}

}  // namespace kestrova

namespace kestrova::cli {

namespace {

// The handbook's choice came after the tables written without it; at its
// start, the built-in table, such a table runs as it always did.
constexpr auto Columns = WithQuietColumns(DescribedColumns<KeyChoices.size() + KeyFields.size()>(KeyDescription),
                                          std::array<std::string_view, 2>{"AllowableSource", "HubMaterial"});

constexpr std::size_t UserAllowCrush = ColumnIndex(Columns, "UserAllowCrush");
constexpr std::size_t UserAllowShear = ColumnIndex(Columns, "UserAllowShear");

constexpr std::array<std::string_view, 18> OwnResults{
    "Outcome",          "CrushStress",      "ShearStress",     "ShearApplies",    "AllowCrush",
    "AllowShear",       "AllowFromTable",   "Verdict",         "CrushStressText", "ShearStressText",
    "AllowCrushText",   "AllowShearText",   "VerdictText",     "CrushUtilisation", "ShearUtilisation",
    "GoverningStress",  "LargestTorque",    "ShortestLength",
};
// Then the Warnings of the row's sheet, as every job has.
constexpr auto Results = WithWarnings(OwnResults);


// The key page's gathering, as its description tells: the key form
// enables the sizes it uses; with the check box ticked both allowable
// fields are read, and both are judged as the window judges them once the
// box has been ticked.
KeyInput GatherInput(RowChecker& check)
{
    static FieldStates states(KeyDescription);
    DescribedRow row(KeyDescription, states, check);
    KeyInput in;
    in.Form = row.enumeration<KeyForm>("Form");
    in.UserAllowables = row.flag("UserAllowables");
    in.KeyConnIndex = row.whole("KeyConnIndex");
    in.KeyLoadIndex = row.whole("KeyLoadIndex");
    in.HandbookAllowables = row.flag("AllowableSource");
    in.Hub = row.enumeration<standards::HubMaterial>("HubMaterial");
    row.fields(KeyTargets, in);
    return in;
}

// What the window shows for a computed check: the stresses with three
// decimals, but a shear stress that the key form does not compute as the
// plain 0; the table's allowables as plain numbers, the user's as typed.
// Then the design margins as the sheet gives them.
struct ShownTexts {
    std::string CrushStress;
    std::string ShearStress;
    std::string AllowCrush;
    std::string AllowShear;
    const char* Verdict;
    KeyMargins Margins;
    double Torque;         // T and l as the sheet prints them, which the
    double WorkingLength;  // capacities are read against
};

ShownTexts Shown(const KeyInput& in, const KeyResult& r, const RowTexts& texts)
{
    return {FormatResult(r.CrushStress),
            r.ShearApplies ? FormatResult(r.ShearStress) : FormatPlain(r.ShearStress),
            r.AllowFromTable ? FormatPlain(r.AllowCrush) : std::string(texts[UserAllowCrush]),
            r.AllowFromTable ? FormatPlain(r.AllowShear) : std::string(texts[UserAllowShear]),
            VerdictCaption(r.Verdict), KeyJointMargins(in, r),
            SheetInputValue(texts.typed(), "Torque", in.Torque),
            SheetInputValue(texts.typed(), "WorkingLength", in.WorkingLength)};
}

void WriteUtilisation(const JointMargin* margin, CsvWriter& out)
{
    if (margin != nullptr && margin->Permitted)
        out.margin(margin->UtilisationPercent, Rounding::Up);
    else
        out.empty();
}

void WriteMargins(const ShownTexts& shown, Verdict verdict, CsvWriter& out)
{
    const KeyMargins& margins = shown.Margins;
    WriteUtilisation(&margins.Crush, out);
    WriteUtilisation(margins.Shear ? &*margins.Shear : nullptr, out);
    if (margins.Governing)
        out.cell(GoverningName(*margins.Governing));
    else
        out.empty();
    if (!margins.Joint.Permitted) {
        out.empties(2);
        return;
    }
    out.capacity(margins.Joint.LargestTorque, shown.Torque, false, verdict);
    out.capacity(margins.Joint.ShortestLength, shown.WorkingLength, true, verdict);
}

void WriteComputed(const KeyResult& r, const ShownTexts& shown, CsvWriter& out)
{
    out.cell(OutcomeName(r.Outcome));
    out.number(r.CrushStress);
    out.number(r.ShearStress);
    out.flag(r.ShearApplies);
    out.number(r.AllowCrush);
    out.number(r.AllowShear);
    out.flag(r.AllowFromTable);
    out.cell(VerdictName(r.Verdict));
    out.cell(shown.CrushStress);
    out.cell(shown.ShearStress);
    out.cell(shown.AllowCrush);
    out.cell(shown.AllowShear);
    out.cell(shown.Verdict);
    WriteMargins(shown, r.Verdict, out);
}

// The job's row, for RunJobRow.
struct KeyRows {
    static constexpr std::size_t ResultColumns = OwnResults.size();
    static KeyInput Gather(RowChecker& check) { return GatherInput(check); }
    static KeyResult Calculate(const KeyInput& in) { return RunKeyCheck(in); }
    static bool Refused(const KeyResult& r) { return r.Outcome != KeyOutcome::Computed; }
    static Sheet MakeSheet(const KeyInput& in, const KeyResult& r, const InputTexts& typed, SheetExtent extent)
    {
        return KeySheet(in, r, typed, extent);
    }
    static void Write(const KeyInput& in, const KeyResult& r, const RowTexts& texts, CsvWriter& out)
    {
        WriteComputed(r, Shown(in, r, texts), out);
    }
};

}  // namespace

const JobDefinition& KeyJob()
{
    static const JobDefinition job{"key", "key joint check (键)", Columns, Results, RunJobRow<KeyRows>,
                                   CheckJobRow<KeyRows>};
    return job;
}

}  // namespace kestrova::cli
