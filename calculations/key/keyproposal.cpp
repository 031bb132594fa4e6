#include "keyproposal.h"

#include "core/checkedmath.h"
#include "core/numbers.h"
#include "core/sheetnumbers.h"

#include <algorithm>

namespace kestrova::standards {

namespace {

bool InRow(const KeywayRow& row, float d)
{
    const bool firstRow = row.DiameterOver == KeywayTable.front().DiameterOver;
    return (d > row.DiameterOver || (firstRow && d == row.DiameterOver)) && d <= row.DiameterUpTo;
}

std::optional<KeyLengthRange> FindLengths(const KeywayRow& row)
{
    for (const KeyLengthRange& range : KeyLengthRanges) {
        if (range.Width == row.Width && range.Height == row.Height)
            return range;
    }
    return std::nullopt;
}

// Whole and half millimetres, so each difference is exact in single precision.
float WorkingLengthOf(FlatKeyEnds ends, float keyLength, float width)
{
    switch (ends) {
    case FlatKeyEnds::B: return keyLength;
    case FlatKeyEnds::C: return keyLength - width * 0.5f;
    case FlatKeyEnds::A: break;
    }
    return keyLength - width;
}

// The largest shaft diameter whose section has a verified length range.
float LengthsVerifiedUpTo()
{
    float upTo = 0;
    for (const KeywayRow& row : KeywayTable)
        if (FindLengths(row))
            upTo = row.DiameterUpTo;
    return upTo;
}

KeyInput CheckInput(const KeyProposalInput& in, const KeywayRow& row, float workingHeight, float workingLength)
{
    KeyInput check;
    check.Form = KeyForm::Flat;
    check.Torque = in.Torque;
    check.ShaftDiameter = in.ShaftDiameter;
    check.WorkingHeight = workingHeight;
    check.WorkingLength = workingLength;
    check.KeyWidth = row.Width;
    check.UserAllowables = in.UserAllowables;
    check.UserAllowCrush = in.UserAllowCrush;
    check.UserAllowShear = in.UserAllowShear;
    check.KeyConnIndex = in.KeyConnIndex;
    check.KeyLoadIndex = in.KeyLoadIndex;
    return check;
}

const char* EndsLetter(FlatKeyEnds ends)
{
    switch (ends) {
    case FlatKeyEnds::B: return "B";
    case FlatKeyEnds::C: return "C";
    case FlatKeyEnds::A: break;
    }
    return "A";
}

// The marking, and the same with the standard's edition for a sheet.
void Designate(KeyProposal& out, FlatKeyEnds ends, float keyLength)
{
    const KeywayRow& row = *out.Section;
    out.Designation = KeyMarking(ends, row.Width, row.Height, keyLength);
    const std::string bare = "GB/T 1096";
    out.StandardPart = KeyStandard + out.Designation.substr(bare.size());
}

bool InSection(const KeyLengthRange& range, float keyLength)
{
    return keyLength >= range.Shortest && keyLength <= range.Longest;
}

// The one key of length L, checked as the key page would check it.
KeyLengthTrial TryLength(const KeyProposalInput& in, const KeywayRow& row, float workingHeight, float keyLength,
                         KeyInput& check)
{
    const float workingLength = WorkingLengthOf(in.Ends, keyLength, row.Width);
    check = CheckInput(in, row, workingHeight, workingLength);
    return {keyLength, workingLength, RunKeyCheck(check)};
}

// σ = 2000 T / (1.5 × d × x × l), x = k or b: the one-key formula with the
// two keys' share, grouped as the key check groups it.
float TwoKeyStress(const KeyInput& in, double across)
{
    const double numerator = Checked(in.Torque * 2000.0);
    const double denominator =
        Checked(Checked(Checked(static_cast<double>(in.ShaftDiameter) * across) * in.WorkingLength) * TwoKeyShare);
    return StoreSingle(CheckedDivide(numerator, denominator));
}

// With a hub length: the longest standard length within the hub less the
// margin, checked; when it fails, what the textbooks offer instead.
void FitHub(const KeyProposalInput& in, KeyProposal& out)
{
    const KeywayRow& row = *out.Section;
    float fitting = 0;
    for (const float keyLength : KeyLengthSeries)
        if (InSection(*out.Lengths, keyLength) && keyLength <= out.LengthLimit)
            fitting = keyLength;
    if (fitting == 0) {
        out.Outcome = KeyProposalOutcome::HubShorterThanKeys;
        return;
    }
    KeyInput check;
    out.Trials.push_back(TryLength(in, row, out.WorkingHeight, fitting, check));
    if (out.Trials.back().Check.Verdict == Verdict::Sufficient) {
        out.ChosenInput = check;
        Designate(out, in.Ends, fitting);
        return;
    }
    out.Outcome = KeyProposalOutcome::OneKeyTooWeak;
    const KeyResult& one = out.Trials.back().Check;
    out.Offers.CrushStress = TwoKeyStress(check, check.WorkingHeight);
    out.Offers.ShearStress = TwoKeyStress(check, check.KeyWidth);
    out.Offers.TwoKeysPass = JudgeStress(out.Offers.CrushStress, one.AllowCrush) == Verdict::Sufficient &&
                             JudgeStress(out.Offers.ShearStress, one.AllowShear) == Verdict::Sufficient;
    for (const float keyLength : KeyLengthSeries) {
        if (keyLength <= fitting || !InSection(*out.Lengths, keyLength))
            continue;
        KeyInput longer;
        if (TryLength(in, row, out.WorkingHeight, keyLength, longer).Check.Verdict == Verdict::Sufficient) {
            out.Offers.LongerHubKey = keyLength;
            out.Offers.LongerHub = keyLength + in.HubMargin;
            return;
        }
    }
}

// Without a hub length: the shortest standard length that passes.
void ShortestPassing(const KeyProposalInput& in, KeyProposal& out)
{
    for (const float keyLength : KeyLengthSeries) {
        if (!InSection(*out.Lengths, keyLength))
            continue;
        KeyInput check;
        out.Trials.push_back(TryLength(in, *out.Section, out.WorkingHeight, keyLength, check));
        if (out.Trials.back().Check.Verdict == Verdict::Sufficient) {
            out.ChosenInput = check;
            Designate(out, in.Ends, keyLength);
            return;
        }
    }
    out.Outcome = KeyProposalOutcome::NoLengthCarries;
}

}  // namespace

std::string KeyMarking(FlatKeyEnds ends, float width, float height, float keyLength)
{
    const std::string form = ends == FlatKeyEnds::A ? "" : std::string(EndsLetter(ends)) + " ";
    return "GB/T 1096 键 " + form + FormatPlain(width) + "×" + FormatPlain(height) + "×" + FormatPlain(keyLength);
}

std::optional<KeywayRow> FindKeyway(float shaftDiameter)
{
    for (const KeywayRow& row : KeywayTable) {
        if (InRow(row, shaftDiameter))
            return row;
    }
    return std::nullopt;
}

KeyProposal ProposeFlatKey(const KeyProposalInput& in)
{
    KeyProposal out;
    if (in.Form != KeyForm::Flat) {
        out.Outcome = KeyProposalOutcome::NoTableForForm;
        return out;
    }
    out.Section = FindKeyway(in.ShaftDiameter);
    if (!out.Section) {
        out.Outcome = in.ShaftDiameter < KeywayTable.front().DiameterOver ? KeyProposalOutcome::DiameterBelowTable
                                                                          : KeyProposalOutcome::DiameterAboveTable;
        return out;
    }
    const KeywayRow& row = *out.Section;
    out.Lengths = FindLengths(row);
    if (!out.Lengths) {
        out.Outcome = KeyProposalOutcome::LengthsUnverified;
        return out;
    }
    // h / 2 is exact in single precision for every section of the table.
    out.WorkingHeight = row.Height * WorkingHeightShare;
    if (in.HubLength > 0) {
        out.LengthLimit = StoreSingle(static_cast<double>(in.HubLength) - in.HubMargin);
        FitHub(in, out);
    } else {
        ShortestPassing(in, out);
    }
    return out;
}

std::string DescribeKeyOffers(const KeyProposal& p)
{
    const KeyOffers& o = p.Offers;
    std::string text = "可选：";
    if (o.LongerHub > 0)
        text += "加长轮毂至 " + SheetPlainNumber(o.LongerHub) + " mm（一个键 L = " + SheetPlainNumber(o.LongerHubKey) +
                " mm 强度足够）；";
    else
        text += "该键的标准长度中没有一个键强度足够的，加长轮毂无济于事；";
    text += std::string("两个键相隔 180° 布置（按 1.5 个键计算，σp = ") + SheetResultText(o.CrushStress) +
            " MPa，τ = " + SheetResultText(o.ShearStress) + " MPa，" + (o.TwoKeysPass ? "强度足够" : "强度也不够") +
            "）；或改用花键（选用标准花键）。";
    return text;
}

std::string DescribeKeyProposal(const KeyProposal& p, const KeyProposalInput& in)
{
    const std::string d = SheetPlainNumber(in.ShaftDiameter);
    switch (p.Outcome) {
    case KeyProposalOutcome::Proposed:
        return p.Designation;
    case KeyProposalOutcome::NoTableForForm:
        return "只有平键有已核对的标准表，此键形不能选用标准键。";
    case KeyProposalOutcome::DiameterBelowTable:
        return "轴径 d = " + d + " mm 小于 GB/T 1095 表的最小轴径 6 mm。";
    case KeyProposalOutcome::DiameterAboveTable:
        return "轴径 d = " + d + " mm 大于 GB/T 1095 表的最大轴径 230 mm。";
    case KeyProposalOutcome::LengthsUnverified:
        return "轴径 d = " + d + " mm 的键 " + SheetPlainNumber(p.Section->Width) + "×" + SheetPlainNumber(p.Section->Height) +
               " 没有经核对的标准长度范围（已核对至 d = " + SheetPlainNumber(LengthsVerifiedUpTo()) + " mm）。";
    case KeyProposalOutcome::HubShorterThanKeys:
        return "轮毂长度 " + SheetPlainNumber(in.HubLength) + " mm 减去余量 " + SheetPlainNumber(in.HubMargin) +
               " mm 后短于该键的最短标准长度 " + SheetPlainNumber(p.Lengths->Shortest) + " mm。";
    case KeyProposalOutcome::NoLengthCarries:
        return "该键的标准键长中，最长的 L = " + SheetPlainNumber(p.Trials.back().KeyLength) +
               " mm 也不能传递扭矩 T = " + SheetPlainNumber(in.Torque) + " N·m。";
    case KeyProposalOutcome::OneKeyTooWeak:
        return "轮毂长度 " + SheetPlainNumber(in.HubLength) + " mm 所容的一个键 L = " +
               SheetPlainNumber(p.Trials.back().KeyLength) + " mm 强度不够。" + DescribeKeyOffers(p);
    }
    return {};
}

}  // namespace kestrova::standards
