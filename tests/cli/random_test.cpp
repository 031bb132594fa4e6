// Thousands of random valid rows of each job through the tool, each compared
// with the core's own result for the same texts: every number read back
// from the output table must be the very single the core gave, and the
// Warnings, made without the rest of the sheet, must be the whole sheet's.
#include "outputtable.h"

#include "jobs/jobdefinition.h"
#include "jobs/tablerun.h"

#include "calculations/key/key.h"
#include "calculations/shaft/shaft.h"
#include "calculations/spline/spline.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace kestrova::cli {
namespace {

using testing::OutputTable;

constexpr int Rows = 3000;

class RandomTexts {
public:
    explicit RandomTexts(unsigned seed) : m_random(seed) {}

    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    int whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool coin() { return whole(0, 1) == 1; }
    template <typename T>
    const T& pick(const std::vector<T>& values)
    {
        return values[static_cast<std::size_t>(whole(0, static_cast<int>(values.size()) - 1))];
    }

    // A number between low and high, written in one of the notations a
    // spreadsheet or a script would use; redrawn when the notation rounds it
    // out of the range (0.3 written as 0), so that every row passes its rules.
    std::string number(double low, double high)
    {
        static const std::vector<const char*> formats{"%.0f", "%.1f", "%.3f", "%.6f", "%g", "%.4e", "%.9g"};
        for (;;) {
            char text[64];
            std::snprintf(text, sizeof text, pick(formats), uniform(low, high));
            const double written = std::strtod(text, nullptr);
            if (written >= low && written <= high)
                return text;
        }
    }

private:
    std::mt19937 m_random;
};

float Single(const std::string& text)
{
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(ec == std::errc{} && end == text.data() + text.size()) << "not a number: " << text;
    return value;
}

// Bit for bit: a shortest text that did not read back as the very single
// would show here, and so would a -0 written as 0.
void ExpectSameSingle(const std::string& text, float expected, const char* column)
{
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Single(text)), std::bit_cast<std::uint32_t>(expected))
        << column << ": " << text << " for " << expected;
}

std::string Flag(bool value)
{
    return value ? "1" : "0";
}

std::string VerdictText(Verdict verdict)
{
    return verdict == Verdict::Sufficient ? "Sufficient" : "Insufficient";
}

// A table's Warnings are made only as far as the sheet's warnings go, unless
// the sheets are wanted too; either way each row's cell holds the warnings
// of its whole sheet, and the tables are the same. Some rows must warn,
// unless the job's sheets never do.
void ExpectTheWholeSheetsWarnings(const JobDefinition& job, const std::string& table, bool someWarn = true)
{
    const TableRun alone = RunTable(job, table);
    TableOptions withSheets;
    withSheets.WantSheets = true;
    const TableRun sheets = RunTable(job, table, withSheets);
    EXPECT_EQ(alone.Csv, sheets.Csv);
    const OutputTable out(alone.Csv);
    std::size_t sheet = 0;
    int warned = 0;
    for (std::size_t row = 0; row < out.rows(); ++row) {
        if (!out.cell(row, "Error").empty())
            continue;  // no sheet
        ASSERT_LT(sheet, sheets.Sheets.size());
        std::string expected;
        for (const std::string& warning : sheets.Sheets[sheet++].Warnings)
            expected += (expected.empty() ? "" : "；") + warning;
        EXPECT_EQ(out.cell(row, "Warnings"), expected) << "row " << row + 1;
        warned += expected.empty() ? 0 : 1;
    }
    EXPECT_EQ(sheet, sheets.Sheets.size());
    if (someWarn) {
        EXPECT_GT(warned, 0) << job.Name;
    }
}

TEST(RandomRows, SplineAgreesWithTheCore)
{
    RandomTexts random(20261222);
    std::string table = "Form,Torque,TeethCount,Module,WorkingLength,MajorDiameter,MinorDiameter,Chamfer,LoadFactor,"
                        "SplineConnIndex,SplineUseIndex,SplineHeatIndex,UserAllowable,UserAllowCrush\n";
    std::vector<SplineInput> inputs;
    for (int i = 0; i < Rows; ++i) {
        SplineInput in;
        in.Form = random.coin() ? SplineForm::Involute : SplineForm::Rectangular;
        const std::string torque = random.number(0, 3000);
        const std::string teeth = std::to_string(random.whole(1, 60));
        const std::string module = random.number(0.2, 10);
        const std::string length = random.number(1, 200);
        const std::string major = random.number(10, 120);
        const std::string minor = random.number(5, 110);
        const std::string chamfer = random.number(0, 3);
        const std::string load = random.number(0.05, 1);
        in.SplineConnIndex = static_cast<std::int16_t>(random.pick(std::vector<int>{0, 6, 12}));
        in.SplineUseIndex = static_cast<std::int16_t>(random.whole(1, 3));
        in.SplineHeatIndex = static_cast<std::int16_t>(random.whole(1, 2));
        in.UserAllowable = random.whole(0, 3) == 0;
        const std::string allow = random.number(1, 400);
        in.Torque = TextToSingle(torque);
        in.TeethCount = TextToInt16(teeth);
        in.Module = TextToSingle(module);
        in.WorkingLength = TextToSingle(length);
        in.MajorDiameter = TextToSingle(major);
        in.MinorDiameter = TextToSingle(minor);
        in.Chamfer = TextToSingle(chamfer);
        in.LoadFactor = TextToSingle(load);
        in.UserAllowCrush = in.UserAllowable ? TextToSingle(allow) : 0.0F;
        inputs.push_back(in);
        table += std::string(in.Form == SplineForm::Involute ? "Involute" : "Rectangular") + "," + torque + ","
                 + teeth + "," + module + "," + length + "," + major + "," + minor + "," + chamfer + "," + load + ","
                 + std::to_string(in.SplineConnIndex) + "," + std::to_string(in.SplineUseIndex) + ","
                 + std::to_string(in.SplineHeatIndex) + "," + Flag(in.UserAllowable) + "," + allow + "\n";
    }
    ExpectTheWholeSheetsWarnings(SplineJob(), table);
    const TableRun run = RunTable(SplineJob(), table);
    EXPECT_EQ(run.ExitStatus(), 0);
    const OutputTable out(run.Csv);
    ASSERT_EQ(out.rows(), inputs.size());
    int computed = 0;
    for (std::size_t row = 0; row < inputs.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row + 1));
        const SplineResult r = RunSplineCheck(inputs[row]);
        ASSERT_EQ(out.cell(row, "Error"), "");
        if (r.Outcome != SplineOutcome::Computed) {
            EXPECT_EQ(out.cell(row, "CrushStress"), "");
            continue;
        }
        ++computed;
        EXPECT_EQ(out.cell(row, "Outcome"), "Computed");
        ExpectSameSingle(out.cell(row, "CrushStress"), r.CrushStress, "CrushStress");
        ExpectSameSingle(out.cell(row, "AllowCrush"), r.AllowCrush, "AllowCrush");
        EXPECT_EQ(out.cell(row, "AllowFromTable"), Flag(r.AllowFromTable));
        EXPECT_EQ(out.cell(row, "Verdict"), VerdictText(r.Verdict));
        EXPECT_EQ(out.cell(row, "CrushStressText"), FormatResult(r.CrushStress));
    }
    EXPECT_GT(computed, Rows / 3);
}

TEST(RandomRows, KeyAgreesWithTheCore)
{
    RandomTexts random(7);
    std::string table = "Form,Torque,ShaftDiameter,WorkingHeight,WorkingLength,KeyWidth,FaceWidth,Chamfer,"
                        "UserAllowables,UserAllowCrush,UserAllowShear,KeyConnIndex,KeyLoadIndex\n";
    const std::vector<std::pair<KeyForm, const char*>> forms{
        {KeyForm::Flat, "Flat"}, {KeyForm::Woodruff, "Woodruff"}, {KeyForm::Taper, "Taper"},
        {KeyForm::Tangential, "Tangential"}};
    std::vector<KeyInput> inputs;
    for (int i = 0; i < Rows; ++i) {
        KeyInput in;
        const auto& [form, formName] = random.pick(forms);
        in.Form = form;
        const std::string texts[] = {random.number(0, 2000), random.number(8, 150), random.number(1, 12),
                                     random.number(5, 150),  random.number(2, 40),  random.number(2, 40),
                                     random.number(0, 4),    random.number(10, 300), random.number(10, 200)};
        in.Torque = TextToSingle(texts[0]);
        in.ShaftDiameter = TextToSingle(texts[1]);
        in.WorkingHeight = TextToSingle(texts[2]);
        in.WorkingLength = TextToSingle(texts[3]);
        in.KeyWidth = TextToSingle(texts[4]);
        in.FaceWidth = TextToSingle(texts[5]);
        in.Chamfer = TextToSingle(texts[6]);
        in.UserAllowables = random.whole(0, 3) == 0;
        if (in.UserAllowables) {
            in.UserAllowCrush = TextToSingle(texts[7]);
            in.UserAllowShear = TextToSingle(texts[8]);
        }
        in.KeyConnIndex = static_cast<std::int16_t>(random.coin() ? 3 : 0);
        in.KeyLoadIndex = static_cast<std::int16_t>(random.whole(1, 3));
        inputs.push_back(in);
        table += formName;
        for (int t = 0; t < 7; ++t)
            table += "," + texts[t];
        table += "," + Flag(in.UserAllowables) + "," + texts[7] + "," + texts[8] + "," + std::to_string(in.KeyConnIndex)
                 + "," + std::to_string(in.KeyLoadIndex) + "\n";
    }
    ExpectTheWholeSheetsWarnings(KeyJob(), table);
    const TableRun run = RunTable(KeyJob(), table);
    EXPECT_EQ(run.ExitStatus(), 0);
    const OutputTable out(run.Csv);
    ASSERT_EQ(out.rows(), inputs.size());
    for (std::size_t row = 0; row < inputs.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row + 1));
        const KeyResult r = RunKeyCheck(inputs[row]);
        ASSERT_EQ(out.cell(row, "Error"), "");
        if (r.Outcome != KeyOutcome::Computed) {
            EXPECT_EQ(out.cell(row, "Outcome"), "FaceWidthNotAboveChamfer");
            continue;
        }
        ExpectSameSingle(out.cell(row, "CrushStress"), r.CrushStress, "CrushStress");
        ExpectSameSingle(out.cell(row, "ShearStress"), r.ShearStress, "ShearStress");
        ExpectSameSingle(out.cell(row, "AllowCrush"), r.AllowCrush, "AllowCrush");
        ExpectSameSingle(out.cell(row, "AllowShear"), r.AllowShear, "AllowShear");
        EXPECT_EQ(out.cell(row, "ShearApplies"), Flag(r.ShearApplies));
        EXPECT_EQ(out.cell(row, "AllowFromTable"), Flag(r.AllowFromTable));
        EXPECT_EQ(out.cell(row, "Verdict"), VerdictText(r.Verdict));
        EXPECT_EQ(out.cell(row, "CrushStressText"), FormatResult(r.CrushStress));
        EXPECT_EQ(out.cell(row, "ShearStressText"),
                  r.ShearApplies ? FormatResult(r.ShearStress) : FormatPlain(r.ShearStress));
    }
}

TEST(RandomRows, ShaftAgreesWithTheCore)
{
    RandomTexts random(45);
    std::string table = "Mode,Basis,Section,Torque,BendingMoment,AllowFatigue,AllowTorsion,OuterDiameter,"
                        "InnerDiameter,Alpha\n";
    const std::vector<const char*> alphas{"1", "0.7", "0.65"};
    std::vector<ShaftInput> inputs;
    for (int i = 0; i < Rows; ++i) {
        ShaftInput in;
        in.Mode = random.coin() ? ShaftMode::Estimate : ShaftMode::Check;
        in.Basis = random.coin() ? ShaftBasis::TorsionOnly : ShaftBasis::BendingAndTorsion;
        in.Section = random.coin() ? ShaftSection::Solid : ShaftSection::Hollow;
        const std::string texts[] = {random.number(0, 5000), random.number(0, 5000), random.number(20, 400),
                                     random.number(10, 200), random.number(5, 150),  random.number(0, 140)};
        const char* alpha = random.pick(alphas);
        in.Torque = TextToSingle(texts[0]);
        in.BendingMoment = TextToSingle(texts[1]);
        in.AllowFatigue = TextToSingle(texts[2]);
        in.AllowTorsion = TextToSingle(texts[3]);
        in.OuterDiameter = TextToSingle(texts[4]);
        in.InnerDiameter = TextToSingle(texts[5]);
        in.Alpha = TextToSingle(alpha);
        inputs.push_back(in);
        table += std::string(in.Mode == ShaftMode::Estimate ? "Estimate" : "Check") + ","
                 + (in.Basis == ShaftBasis::TorsionOnly ? "TorsionOnly" : "BendingAndTorsion") + ","
                 + (in.Section == ShaftSection::Solid ? "Solid" : "Hollow");
        for (const std::string& text : texts)
            table += "," + text;
        table += std::string(",") + alpha + "\n";
    }
    ExpectTheWholeSheetsWarnings(ShaftJob(), table);
    const TableRun run = RunTable(ShaftJob(), table);
    EXPECT_EQ(run.ExitStatus(), 0);
    const OutputTable out(run.Csv);
    ASSERT_EQ(out.rows(), inputs.size());
    for (std::size_t row = 0; row < inputs.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row + 1));
        const ShaftResult r = RunShaftCalc(inputs[row]);
        ASSERT_EQ(out.cell(row, "Error"), "");
        switch (r.Outcome) {
        case ShaftOutcome::DiameterEstimated:
            ExpectSameSingle(out.cell(row, "EstimatedDiameter"), r.OuterDiameter, "EstimatedDiameter");
            EXPECT_EQ(out.cell(row, "EstimatedDiameterText"), FormatResult(r.OuterDiameter));
            EXPECT_EQ(out.cell(row, "WorkingStress"), "");
            break;
        case ShaftOutcome::StressComputed:
            ExpectSameSingle(out.cell(row, "WorkingStress"), r.WorkingStress, "WorkingStress");
            EXPECT_EQ(out.cell(row, "WorkingStressText"), FormatResult(r.WorkingStress));
            EXPECT_EQ(out.cell(row, "Verdict"), VerdictText(r.Verdict));
            break;
        case ShaftOutcome::OuterNotAboveInner:
            EXPECT_EQ(out.cell(row, "Outcome"), "OuterNotAboveInner");
            break;
        case ShaftOutcome::NoHandbookValue:
            ADD_FAILURE() << "the random rows take no value from a table";
            break;
        }
    }
}

// The proposals' sheets take the warnings of the check of what they propose.
TEST(RandomRows, ProposalsWarnAsTheirWholeSheets)
{
    RandomTexts random(2027);
    std::string keys = "Torque,ShaftDiameter,HubLength,KeyConnIndex,KeyLoadIndex\n";
    std::string splines = "Form,Series,ShaftDiameter,Torque,TeethCount,WorkingLength,Chamfer,LoadFactor,"
                          "SplineConnIndex,SplineUseIndex,SplineHeatIndex\n";
    std::string shafts = "Basis,Alpha,Torque,BendingMoment,AllowFatigue,AllowTorsion,Keyways,Allowance\n";
    const std::vector<const char*> alphas{"1", "0.7", "0.65"};
    for (int i = 0; i < Rows / 3; ++i) {
        keys += random.number(0, 3000) + "," + random.number(6, 200) + "," + random.number(0, 300) + ","
                + (random.coin() ? "3" : "0") + "," + std::to_string(random.whole(1, 3)) + "\n";
        // A torque of 0 passes even a combination the table forbids, whose sheet warns of it.
        const std::string torque = random.whole(0, 9) == 0 ? "0" : random.number(0, 3000);
        splines += std::string(random.coin() ? "Involute" : "Rectangular") + "," + (random.coin() ? "Light" : "Medium")
                   + "," + random.number(10, 120) + "," + torque + ","
                   + std::to_string(random.whole(6, 40)) + "," + random.number(5, 120) + "," + random.number(0, 0.5)
                   + "," + random.number(0.5, 1) + "," + random.pick(std::vector<std::string>{"0", "6", "12"}) + ","
                   + std::to_string(random.whole(1, 3)) + "," + std::to_string(random.whole(1, 2)) + "\n";
        // Torsion alone leaves most estimates warned of, until their standard size is checked.
        shafts += std::string(random.coin() ? "TorsionOnly" : "BendingAndTorsion") + "," + random.pick(alphas) + ","
                  + random.number(0, 20000) + "," + random.number(0, 20000) + "," + random.number(20, 400) + ","
                  + random.number(10, 200) + "," + std::to_string(random.whole(0, 2)) + "," + random.number(0, 15)
                  + "\n";
    }
    // The key proposal's sheet lists the lengths tried, and warns of nothing.
    ExpectTheWholeSheetsWarnings(StandardKeyJob(), keys, false);
    ExpectTheWholeSheetsWarnings(StandardSplineJob(), splines);
    ExpectTheWholeSheetsWarnings(StandardDiameterJob(), shafts);
}

}  // namespace
}  // namespace kestrova::cli
