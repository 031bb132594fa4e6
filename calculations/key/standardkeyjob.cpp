// The "standardkey" job: the standard flat key for each row's shaft and
// torque, from the verified tables, with the check of the proposal. A row for
// which no standard key passes ends as the window's refused runs do: its
// Outcome says why and its Reason says it in words.

#include "jobs/csvwriter.h"
#include "jobs/jobdefinition.h"
#include "jobs/jobrow.h"
#include "jobs/rowchecker.h"

#include "keydescription.h"
#include "core/numbers.h"
#include "keyproposal.h"
#include "keyproposalsheet.h"

namespace kestrova::cli {

namespace {

using standards::FlatKeyEnds;
using standards::KeyProposal;
using standards::KeyProposalInput;
using standards::KeyProposalOutcome;

// A hub length has no field in the window; it follows the rule of a length
// that may be left at 0, meaning no limit. As the dialog's field may be left
// empty, a table may leave the column out; a cell of the column, though,
// must hold a number, so that a forgotten one is not taken for no limit.
constexpr FieldDescription HubLengthField{"", "HubLength", "轮毂长度", "mm", "0", FieldRule::NonNegative,
                                          "请输入合适的轮毂长度!",
                                          "hub length; the key is the longest standard length not longer than "
                                          "HubLength - HubMargin, then checked; 0: no hub, the shortest length that passes"};
// The textbooks' key is 5 to 10 mm shorter than the hub; the lower end by default.
constexpr FieldDescription HubMarginField{"", "HubMargin", "键长比轮毂短", "mm", "5", FieldRule::NonNegative,
                                          "请输入合适的键长余量!", "how much shorter than the hub the key is"};

// Listed in the order of FlatKeyEnds, so that a value's index is its enumerator.
constexpr std::array<ChoiceOption, 3> EndsOptions{{
    {nullptr, nullptr, "A", 0, "round ends, l = L - b"},
    {nullptr, nullptr, "B", 1, "square ends, l = L"},
    {nullptr, nullptr, "C", 2, "one round end, l = L - b/2"},
}};

constexpr std::array<InputColumn, 11> Columns{{
    DescribedColumn(KeyDescription, "Form"),
    {"Ends", ColumnKind::Enumeration, "A", "ends of the flat key", EndsOptions, nullptr},
    DescribedColumn(KeyDescription, "Torque"),
    DescribedColumn(KeyDescription, "ShaftDiameter"),
    OptionalColumn(FieldColumn(HubLengthField)),
    OptionalColumn(FieldColumn(HubMarginField)),
    DescribedColumn(KeyDescription, "UserAllowables"),
    DescribedColumn(KeyDescription, "UserAllowCrush"),
    DescribedColumn(KeyDescription, "UserAllowShear"),
    DescribedColumn(KeyDescription, "KeyConnIndex"),
    DescribedColumn(KeyDescription, "KeyLoadIndex"),
}};

constexpr std::size_t Form = ColumnIndex(Columns, "Form");
constexpr std::size_t EndsColumn = ColumnIndex(Columns, "Ends");
constexpr std::size_t Torque = ColumnIndex(Columns, "Torque");
constexpr std::size_t ShaftDiameter = ColumnIndex(Columns, "ShaftDiameter");
constexpr std::size_t HubLength = ColumnIndex(Columns, "HubLength");
constexpr std::size_t HubMargin = ColumnIndex(Columns, "HubMargin");
constexpr std::size_t UserAllowables = ColumnIndex(Columns, "UserAllowables");
constexpr std::size_t UserAllowCrush = ColumnIndex(Columns, "UserAllowCrush");
constexpr std::size_t UserAllowShear = ColumnIndex(Columns, "UserAllowShear");
constexpr std::size_t KeyConnIndex = ColumnIndex(Columns, "KeyConnIndex");
constexpr std::size_t KeyLoadIndex = ColumnIndex(Columns, "KeyLoadIndex");

constexpr std::array<std::string_view, 15> OwnResults{
    "Outcome",     "Designation",   "KeyWidth",   "KeyHeight",  "ShaftDepth",
    "HubDepth",    "WorkingHeight", "KeyLength",  "WorkingLength", "LengthsTried",
    "CrushStress", "ShearStress",   "AllowCrush", "AllowShear", "Reason",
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

KeyProposalInput GatherInput(RowChecker& check)
{
    KeyProposalInput in;
    in.Form = static_cast<KeyForm>(ChosenValue(check, Form));
    in.Ends = static_cast<FlatKeyEnds>(ChosenValue(check, EndsColumn));
    in.UserAllowables = ChosenValue(check, UserAllowables) == 1;
    in.Torque = check.number(Torque, FieldState::Enabled);
    in.ShaftDiameter = check.number(ShaftDiameter, FieldState::Enabled);
    in.HubLength = check.number(HubLength, FieldState::Enabled);
    in.HubMargin = check.number(HubMargin, FieldState::Enabled);
    if (in.UserAllowables) {
        in.UserAllowCrush = check.number(UserAllowCrush, FieldState::Enabled);
        in.UserAllowShear = check.number(UserAllowShear, FieldState::Enabled);
    }
    in.KeyConnIndex = ChosenValue(check, KeyConnIndex);
    in.KeyLoadIndex = ChosenValue(check, KeyLoadIndex);
    return in;
}

const char* OutcomeText(KeyProposalOutcome outcome)
{
    switch (outcome) {
    case KeyProposalOutcome::Proposed: return "Proposed";
    case KeyProposalOutcome::NoTableForForm: return "NoTableForForm";
    case KeyProposalOutcome::DiameterBelowTable: return "DiameterBelowTable";
    case KeyProposalOutcome::DiameterAboveTable: return "DiameterAboveTable";
    case KeyProposalOutcome::LengthsUnverified: return "LengthsUnverified";
    case KeyProposalOutcome::HubShorterThanKeys: return "HubShorterThanKeys";
    case KeyProposalOutcome::NoLengthCarries: return "NoLengthCarries";
    case KeyProposalOutcome::OneKeyTooWeak: return "OneKeyTooWeak";
    }
    return "";
}

void WriteProposal(const KeyProposalInput& in, const KeyProposal& p, CsvWriter& out)
{
    out.cell(OutcomeText(p.Outcome));
    const bool proposed = p.Outcome == KeyProposalOutcome::Proposed;
    out.cell(p.Designation);
    if (p.Section) {
        out.number(p.Section->Width);
        out.number(p.Section->Height);
        out.number(p.Section->ShaftDepth);
        out.number(p.Section->HubDepth);
    } else {
        out.empties(4);
    }
    if (proposed) {
        out.number(p.ChosenInput.WorkingHeight);
        out.number(p.Trials.back().KeyLength);
        out.number(p.ChosenInput.WorkingLength);
    } else {
        out.empties(3);
    }
    out.cell(std::to_string(p.Trials.size()));
    if (proposed) {
        const KeyResult& check = p.Trials.back().Check;
        out.cell(FormatResult(check.CrushStress));
        out.cell(FormatResult(check.ShearStress));
        out.number(check.AllowCrush);
        out.number(check.AllowShear);
        out.empty();
    } else {
        out.empties(4);
        out.cell(DescribeKeyProposal(p, in));
    }
}

// The job's row, for RunJobRow. A refused proposal still gives the section
// it found and the lengths it tried, and says why in words.
struct StandardKeyRows {
    static KeyProposalInput Gather(RowChecker& check) { return GatherInput(check); }
    static KeyProposal Calculate(const KeyProposalInput& in) { return ProposeFlatKey(in); }
    static bool Refused(const KeyProposal& p) { return p.Outcome != KeyProposalOutcome::Proposed; }
    static Sheet MakeSheet(const KeyProposalInput& in, const KeyProposal& p, const InputTexts&, SheetExtent extent)
    {
        return standards::KeyProposalSheet(in, p, extent);
    }
    static void Write(const KeyProposalInput& in, const KeyProposal& p, const RowTexts&, CsvWriter& out)
    {
        WriteProposal(in, p, out);
    }
    static std::string WriteRefusal(const KeyProposalInput& in, const KeyProposal& p, CsvWriter& out)
    {
        WriteProposal(in, p, out);
        return DescribeKeyProposal(p, in);
    }
};

}  // namespace

const JobDefinition& StandardKeyJob()
{
    static const JobDefinition job{"standardkey", "standard flat key for a shaft (选用标准键)", Columns, Results,
                                   RunJobRow<StandardKeyRows>};
    return job;
}

}  // namespace kestrova::cli
