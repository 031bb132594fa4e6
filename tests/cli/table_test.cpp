// Whole tables through the tool: the worked examples of the window give the
// window's numbers and texts, bad cells give the window's messages in Error
// without harming the rows around them, and a table that is not usable
// stops the run with the line it fails on.
#include "outputtable.h"

#include "cli/jobdefinition.h"
#include "cli/tablerun.h"
#include "cli/usageerror.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kestrova::cli {
namespace {

using testing::OutputTable;
using Expected = std::vector<std::pair<std::string, std::string>>;

const JobDefinition& Job(const std::string& name)
{
    return *JobNamed(name);
}

struct ExampleCase {
    const char* Name;
    const char* Job;
    std::string Header;  // input columns besides the defaults
    std::string Row;
    Expected Cells;
};

void PrintTo(const ExampleCase& c, std::ostream* os)
{
    *os << c.Name;
}

const ExampleCase ExampleCases[] = {
    // Spline page defaults: involute, static, medium, heat-treated.
    {"SplineDefaults", "spline", "Name", "A1",
     {{"Outcome", "Computed"}, {"CrushStressText", "89.957"}, {"AllowCrush", "140"}, {"AllowCrushText", "140"},
      {"AllowFromTable", "1"}, {"Verdict", "Sufficient"}, {"VerdictText", "强度足够!"},
      {"CrushUtilisation", "64.255"}, {"LargestTorque", "694.575"}, {"ShortestLength", "19.277"}, {"Error", ""}}},
    {"SplineRectangular", "spline", "Form", "Rectangular",
     {{"CrushStressText", "156.880"}, {"Verdict", "Insufficient"}, {"VerdictText", "强度不够!"}}},
    {"SplineRectangularNoChamfer", "spline", "Form,Chamfer", "Rectangular,0",
     {{"CrushStressText", "106.679"}, {"Verdict", "Sufficient"}}},
    {"SplineAlmostAllChamfer", "spline", "Form,Chamfer", "Rectangular,0.6",
     {{"CrushStressText", "2666.968"}, {"Verdict", "Insufficient"}}},
    {"SplineMajorEqualsMinor", "spline", "Form,MajorDiameter,MinorDiameter", "Rectangular,20,20",
     {{"Outcome", "MajorNotAboveMinor"}, {"CrushStress", ""}, {"CrushStressText", ""}, {"Verdict", ""},
      {"LargestTorque", ""}, {"Error", ""}}},
    {"SplineChamferTooLarge", "spline", "Form,Chamfer", "Rectangular,0.625",
     {{"Outcome", "ChamferTooLarge"}, {"AllowCrush", ""}, {"Error", ""}}},
    {"SplineModuleIgnoredWhenRectangular", "spline", "Form,Module", "Rectangular,7",
     {{"CrushStressText", "156.880"}}},
    // A table entry of 0 forbids the combination: no margins.
    {"SplineNotPermittedEntry", "spline", "SplineConnIndex,SplineHeatIndex", "12,1",
     {{"AllowCrush", "0"}, {"AllowCrushText", "0"}, {"Verdict", "Insufficient"}, {"CrushUtilisation", ""},
      {"LargestTorque", ""}, {"ShortestLength", ""}}},
    {"SplineNotPermittedZeroTorque", "spline", "SplineConnIndex,SplineHeatIndex,Torque", "12,1,0",
     {{"CrushStressText", "0.000"}, {"Verdict", "Sufficient"}}},
    {"SplineStaticGoodUntreated", "spline", "SplineUseIndex,SplineHeatIndex", "3,1", {{"AllowCrushText", "120"}}},
    {"SplineSlidingMediumUntreated", "spline", "SplineConnIndex,SplineHeatIndex", "6,1", {{"AllowCrushText", "30"}}},
    {"SplineSlidingGoodUntreated", "spline", "SplineConnIndex,SplineUseIndex,SplineHeatIndex", "6,3,1",
     {{"AllowCrushText", "40"}}},
    {"SplineUnderLoadMediumTreated", "spline", "SplineConnIndex", "12", {{"AllowCrushText", "15"}}},
    {"SplineUserAllowableAsTyped", "spline", "UserAllowable,UserAllowCrush,SplineConnIndex", "1,80.50,12",
     {{"AllowCrush", "80.5"}, {"AllowCrushText", "80.50"}, {"AllowFromTable", "0"}, {"Verdict", "Insufficient"}}},
    {"SplineTeethInAnyNotation", "spline", "TeethCount", "1.4E1", {{"CrushStressText", "89.957"}}},

    // Key page defaults: flat key, static connection, light shock.
    {"KeyFlatDefaults", "key", "Name", "K1",
     {{"Outcome", "Computed"}, {"CrushStressText", "179.556"}, {"ShearStressText", "89.778"},
      {"AllowCrushText", "200"}, {"AllowShearText", "100"}, {"ShearApplies", "1"}, {"Verdict", "Sufficient"},
      {"VerdictText", "强度足够!"}, {"CrushUtilisation", "89.778"}, {"ShearUtilisation", "89.778"},
      {"GoverningStress", "Both"}, {"LargestTorque", "225.000"}, {"ShortestLength", "22.444"}}},
    {"KeyWoodruff", "key", "Form", "Woodruff", {{"CrushStressText", "179.556"}, {"ShearStressText", "89.778"}}},
    {"KeyTaper", "key", "Form", "Taper",
     {{"CrushStressText", "585.507"}, {"ShearStress", "0"}, {"ShearStressText", "0"}, {"ShearApplies", "0"},
      {"AllowShearText", "100"}, {"Verdict", "Insufficient"}, {"VerdictText", "强度不够!"},
      {"CrushUtilisation", "292.754"}, {"ShearUtilisation", ""}, {"GoverningStress", ""}, {"LargestTorque", "69.000"},
      {"ShortestLength", "73.188"}}},
    {"KeyTangential", "key", "Form,FaceWidth,Chamfer", "Tangential,20,1",
     {{"CrushStressText", "27.795"}, {"ShearStressText", "0"}, {"Verdict", "Sufficient"}}},
    {"KeyTangentialFaceEqualsChamfer", "key", "Form,FaceWidth,Chamfer", "Tangential,1,1",
     {{"Outcome", "FaceWidthNotAboveChamfer"}, {"CrushStress", ""}, {"VerdictText", ""}, {"Error", ""}}},
    {"KeyAtTheAllowables", "key", "Torque", "225",
     {{"CrushStressText", "200.000"}, {"ShearStressText", "100.000"}, {"Verdict", "Sufficient"}}},
    {"KeyJustAbove", "key", "Torque", "226", {{"Verdict", "Insufficient"}}},
    {"KeyZeroTorque", "key", "Torque", "0", {{"CrushStressText", "0.000"}, {"ShearStressText", "0.000"}}},
    {"KeySlidingShock", "key", "KeyConnIndex,KeyLoadIndex", "3,3",
     {{"AllowCrushText", "30"}, {"AllowShearText", "60"}, {"Verdict", "Insufficient"}}},
    {"KeyUserAllowables", "key", "Form,UserAllowables,UserAllowCrush,UserAllowShear", "Taper,1,600,1",
     {{"AllowCrushText", "600"}, {"AllowShearText", "1"}, {"AllowFromTable", "0"}, {"Verdict", "Sufficient"}}},

    // Shaft page defaults: estimate, torsion alone, T 446, [τ] 45.
    {"ShaftEstimateTorsion", "shaft", "Name", "S1",
     {{"Outcome", "DiameterEstimated"}, {"EstimatedDiameter", "36.730835"}, {"EstimatedDiameterText", "36.731"},
      {"WorkingStress", ""}, {"Verdict", ""}, {"VerdictText", ""}, {"Utilisation", ""}}},
    {"ShaftEstimateCombined", "shaft", "Basis", "BendingAndTorsion", {{"EstimatedDiameterText", "26.466"}}},
    {"ShaftEstimateCombinedConstant", "shaft", "Basis,Alpha", "BendingAndTorsion,0.65",
     {{"EstimatedDiameterText", "26.017"}}},
    {"ShaftEstimateCombinedSymmetric", "shaft", "Basis,Alpha", "BendingAndTorsion,1",
     {{"EstimatedDiameterText", "29.020"}}},
    {"ShaftEstimateNoTorque", "shaft", "Torque", "0", {{"EstimatedDiameterText", "0.000"}}},
    {"ShaftCheckSolidTorsion", "shaft", "Mode", "Check",
     {{"Outcome", "StressComputed"}, {"WorkingStressText", "35.492"}, {"Verdict", "Sufficient"},
      {"VerdictText", "强度足够!"}, {"EstimatedDiameter", ""}, {"Utilisation", "78.870"},
      {"AllowableRatio", "1.268"}}},
    {"ShaftCheckWithoutTorque", "shaft", "Mode,Torque", "Check,0",
     {{"WorkingStressText", "0.000"}, {"Utilisation", "0.000"}, {"AllowableRatio", ""}}},
    {"ShaftCheckHollowTorsion", "shaft", "Mode,Section,InnerDiameter", "Check,Hollow,20",
     {{"WorkingStressText", "37.858"}}},
    {"ShaftCheckSolidCombined", "shaft", "Mode,Basis", "Check,BendingAndTorsion", {{"WorkingStressText", "57.932"}}},
    {"ShaftCheckSolidCombinedConstant", "shaft", "Mode,Basis,Alpha", "Check,BendingAndTorsion,0.65",
     {{"WorkingStressText", "55.031"}}},
    {"ShaftCheckSolidCombinedSymmetric", "shaft", "Mode,Basis,Alpha", "Check,BendingAndTorsion,1.0",
     {{"WorkingStressText", "76.373"}}},
    {"ShaftCheckHollowCombined", "shaft", "Mode,Basis,Section,InnerDiameter", "Check,BendingAndTorsion,Hollow,20",
     {{"WorkingStressText", "61.795"}}},
    {"ShaftPureBendingAtAllowable", "shaft", "Mode,Basis,Torque,BendingMoment,AllowFatigue",
     "Check,BendingAndTorsion,0,1000,156.25",
     {{"WorkingStress", "156.25"}, {"WorkingStressText", "156.250"}, {"Verdict", "Sufficient"}}},
    {"ShaftPureBendingAbove", "shaft", "Mode,Basis,Torque,BendingMoment,AllowFatigue",
     "Check,BendingAndTorsion,0,1000,156.24", {{"Verdict", "Insufficient"}, {"VerdictText", "强度不够!"}}},
    {"ShaftCheckOfTheTorsionEstimate", "shaft", "Mode,OuterDiameter", "Check,36.731",
     {{"WorkingStressText", "45.836"}, {"Verdict", "Insufficient"}}},
    {"ShaftCheckOfTheCombinedEstimate", "shaft", "Mode,Basis,OuterDiameter", "Check,BendingAndTorsion,26.466",
     {{"WorkingStressText", "200.003"}, {"Verdict", "Insufficient"}}},
    {"ShaftHollowInnerEqualsOuter", "shaft", "Mode,Section,InnerDiameter", "Check,Hollow,40",
     {{"Outcome", "OuterNotAboveInner"}, {"WorkingStress", ""}, {"Error", ""}}},
    {"ShaftSolidIgnoresInner", "shaft", "Mode,InnerDiameter", "Check,99", {{"WorkingStressText", "35.492"}}},
};

class WorkedExamples : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(WorkedExamples, GiveTheWindowsNumbersAndTexts)
{
    const ExampleCase& c = GetParam();
    const TableRun run = RunTable(Job(c.Job), c.Header + "\n" + c.Row + "\n");
    EXPECT_EQ(run.ExitStatus(), 0);
    const OutputTable out(run.Csv);
    ASSERT_EQ(out.rows(), 1U);
    for (const auto& [column, value] : c.Cells)
        EXPECT_EQ(out.cell(0, column), value) << column;
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkedExamples, ::testing::ValuesIn(ExampleCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct BadCellCase {
    const char* Name;
    const char* Job;
    std::string Header;
    std::string Good;
    std::string Bad;
    std::string Error;  // empty: the row computes after all
};

void PrintTo(const BadCellCase& c, std::ostream* os)
{
    *os << c.Name;
}

const BadCellCase BadCellCases[] = {
    {"NotANumber", "spline", "Torque", "446.3", "abc", "Torque: 请输入一个有效数值!"},
    {"EmptyNumber", "spline", "Torque", "446.3", "", "Torque: 请输入一个有效数值!"},
    {"Blanks", "spline", "Torque", "446.3", "\"  \"", "Torque: 请输入一个有效数值!"},
    {"CommaDecimal", "spline", "Torque", "446.3", "\"446,3\"", "Torque: 请输入一个有效数值!"},
    {"BlanksAroundANumber", "spline", "Torque", "446.3", "\" 446.3 \"", ""},
    {"NegativeTorque", "spline", "Torque", "446.3", "-1", "Torque: 请输入合适的扭矩!"},
    {"HalfTooth", "spline", "TeethCount", "14", "14.5", "TeethCount: 请输入合适的齿数!"},
    {"TooManyTeeth", "spline", "TeethCount", "14", "40000", "TeethCount: 请输入合适的齿数!"},
    {"ZeroModule", "spline", "Module", "1.5", "0", "Module: 请输入合适的模数!"},
    {"LoadFactorAboveOne", "spline", "LoadFactor", "0.75", "1.01", "LoadFactor: 请输入合适的载荷不均匀系数!"},
    {"LoadFactorOne", "spline", "LoadFactor", "0.75", "1", ""},
    {"BeyondSingle", "spline", "Torque", "446.3", "1e39", "Torque: 请输入合适的扭矩!"},
    {"TwoFaultsInTheWindowsOrder", "spline", "Module,Torque", "1.5,446.3", "0,-1",
     "Torque: 请输入合适的扭矩!; Module: 请输入合适的模数!"},
    // A field the form disables is never validated, but still converted.
    {"DisabledFieldNotJudged", "spline", "Form,Module", "Rectangular,1.5", "Rectangular,0", ""},
    {"DisabledFieldEmpty", "spline", "Form,Module", "Rectangular,1.5", "Rectangular,", ""},
    {"DisabledFieldNotANumber", "spline", "Form,Module", "Rectangular,1.5", "Rectangular,abc", "Module: 类型不匹配"},
    {"DisabledFieldBeyondSingle", "spline", "Form,Module", "Rectangular,1.5", "Rectangular,1e39", "Module: 溢出"},
    {"UserAllowableJudged", "spline", "UserAllowable,UserAllowCrush", "1,100", "1,0",
     "UserAllowCrush: 请输入合适的许用挤压应力!"},
    {"UserAllowableNotRead", "spline", "UserAllowable,UserAllowCrush", "0,100", "0,abc", ""},
    {"SelectorOutsideTheOptions", "spline", "SplineConnIndex", "6", "3", "SplineConnIndex: not one of 0, 6, 12"},
    {"SelectorInAnyNotation", "spline", "SplineUseIndex", "2", "3.0", ""},
    {"SelectorNotANumber", "spline", "SplineHeatIndex", "2", "x", "SplineHeatIndex: not one of 1, 2"},
    {"RunTimeError", "spline", "Module", "1.5", "1e-30", "溢出"},

    {"KeyTaperHeightNotJudged", "key", "Form,WorkingHeight", "Taper,3", "Taper,0", ""},
    {"KeyTaperHeightNotANumber", "key", "Form,WorkingHeight", "Taper,3", "Taper,x", "WorkingHeight: 类型不匹配"},
    {"KeyFlatHeightJudged", "key", "Form,WorkingHeight", "Flat,3", "Flat,0", "WorkingHeight: 请输入合适的工作高度!"},
    {"KeyTangentialWidthNotJudged", "key", "Form,KeyWidth", "Tangential,6", "Tangential,0", ""},
    {"KeyTangentialFace", "key", "Form,FaceWidth", "Tangential,20", "Tangential,0",
     "FaceWidth: 请输入合适的工作面宽度!"},
    {"KeyTangentialChamfer", "key", "Form,Chamfer", "Tangential,1", "Tangential,-1", "Chamfer: 请输入合适的倒角!"},
    {"KeyFlatChamferNotJudged", "key", "Form,Chamfer", "Flat,1", "Flat,-1", ""},
    {"KeyUserShear", "key", "UserAllowables,UserAllowShear", "1,100", "1,0", "UserAllowShear: 请输入合适的许用剪切应力!"},
    {"KeyUserShearOfTaper", "key", "Form,UserAllowables,UserAllowShear", "Taper,1,100", "Taper,1,-5",
     "UserAllowShear: 请输入合适的许用剪切应力!"},
    {"KeyLoadIndex", "key", "KeyLoadIndex", "2", "0", "KeyLoadIndex: not one of 1, 2, 3"},
    {"KeyConnIndex", "key", "KeyConnIndex", "3", "6", "KeyConnIndex: not one of 0, 3"},

    {"ShaftEstimateOuterNotJudged", "shaft", "OuterDiameter", "40", "0", ""},
    {"ShaftCheckOuterJudged", "shaft", "Mode,OuterDiameter", "Check,40", "Check,0", "OuterDiameter: 请输入合适的外径!"},
    {"ShaftSolidInnerNotJudged", "shaft", "Mode,InnerDiameter", "Check,0", "Check,-5", ""},
    {"ShaftHollowInnerJudged", "shaft", "Mode,Section,InnerDiameter", "Check,Hollow,0", "Check,Hollow,-5",
     "InnerDiameter: 请输入合适的内径!"},
    {"ShaftEstimateInnerNotANumber", "shaft", "InnerDiameter", "0", "none", "InnerDiameter: 类型不匹配"},
    {"ShaftTorsionAllowable", "shaft", "AllowTorsion", "45", "0", "AllowTorsion: 请输入合适的许用扭转应力!"},
    {"ShaftTorsionFatigueNotJudged", "shaft", "AllowFatigue", "200", "0", ""},
    {"ShaftFatigueAllowable", "shaft", "Basis,AllowFatigue", "BendingAndTorsion,200", "BendingAndTorsion,0",
     "AllowFatigue: 请输入合适的许用疲劳应力!"},
    {"ShaftAlphaOutsideTheOptions", "shaft", "Alpha", "0.7", "0.5", "Alpha: not one of 1, 0.7, 0.65"},
    {"ShaftAlphaInAnyNotation", "shaft", "Alpha", "0.7", "0.650", ""},
    {"ShaftRunTimeError", "shaft", "Mode,OuterDiameter", "Check,40", "Check,1e-45", "溢出"},
};

class BadCells : public ::testing::TestWithParam<BadCellCase> {};

TEST_P(BadCells, GiveTheWindowsMessageAndSpareTheOtherRows)
{
    const BadCellCase& c = GetParam();
    const std::string table = "Name," + c.Header + "\nbefore," + c.Good + "\nbad," + c.Bad + "\nafter," + c.Good + "\n";
    const TableRun run = RunTable(Job(c.Job), table);
    EXPECT_EQ(run.ExitStatus(), c.Error.empty() ? 0 : 1);
    const OutputTable out(run.Csv);
    ASSERT_EQ(out.rows(), 3U);
    EXPECT_EQ(out.cell(1, "Name"), "bad");
    EXPECT_EQ(out.cell(1, "Error"), c.Error);
    if (!c.Error.empty()) {
        EXPECT_EQ(out.cell(1, "Outcome"), "");
    }
    for (const std::size_t good : {0U, 2U}) {
        EXPECT_EQ(out.cell(good, "Error"), "");
        EXPECT_NE(out.cell(good, "Outcome"), "");
    }
    EXPECT_EQ(out.row(0).size(), out.row(1).size());
    EXPECT_EQ(out.row(0)[0], "before");
    EXPECT_EQ(out.row(2)[0], "after");
}

INSTANTIATE_TEST_SUITE_P(Cases, BadCells, ::testing::ValuesIn(BadCellCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct UsageCase {
    const char* Name;
    const char* Job;
    std::string Table;
    long Line;
    std::string Says;  // a part of the message
};

void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.Name;
}

const UsageCase UsageCases[] = {
    {"UnknownEnumerator", "spline", "Name,Form\na,Involute\nb,Spur\nc,Involute\n", 3, "Form: \"Spur\" is not one of"},
    {"EnumeratorOfAnotherJob", "key", "Form\nFlat\nInvolute\n", 3, "Flat, Woodruff, Taper, Tangential"},
    {"EnumeratorInOtherCase", "shaft", "Mode\ncheck\n", 2, "Mode"},
    {"EmptyEnumerator", "shaft", "Name,Basis\na,\n", 2, "Basis"},
    {"FlagNotZeroOrOne", "key", "UserAllowables\n0\n1\nyes\n", 4, "UserAllowables"},
    {"TooFewCells", "spline", "Name,Torque\na,1\nb\n", 3, "1 cells where the header has 2"},
    {"TooManyCells", "spline", "Name,Torque\na,1,2\n", 2, "3 cells"},
    {"ColumnTwice", "key", "Torque,Name,Torque\n1,a,2\n", 1, "Torque is given twice"},
    {"QuoteNeverClosed", "spline", "Name,Torque\na,1\n\"b,2\nc,3\n", 3, "never closed"},
    {"NotUtf8", "spline", "Name,Torque\na,1\n\xB5m,2\n", 3, "UTF-8"},
    {"Empty", "spline", "", 0, "empty"},
    {"OnlyAByteOrderMark", "spline", "\xEF\xBB\xBF", 0, "empty"},
};

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrors, StopTheRunWithTheLine)
{
    const UsageCase& c = GetParam();
    try {
        RunTable(Job(c.Job), c.Table);
        FAIL() << "no usage error";
    } catch (const UsageError& error) {
        EXPECT_EQ(error.line(), c.Line);
        EXPECT_NE(std::string(error.what()).find(c.Says), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UsageErrors, ::testing::ValuesIn(UsageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A table as spreadsheets write it: a byte order mark, CRLF, a label with a
// comma, quotes and a line break, blank lines and a row of empty cells, no
// line end after the last row.
TEST(TableShape, SpreadsheetExportReadsAsItsRows)
{
    const std::string table = "\xEF\xBB\xBF" "Name,Torque,Position\r\n"
                              "\"shaft A, \"\"input\"\"\r\nend\",446.3,1\r\n"
                              "\r\n"
                              "B,0,2\r\n"
                              ",,\r\n"
                              "C,-3,3";
    const TableRun run = RunTable(SplineJob(), table);
    EXPECT_EQ(run.ExitStatus(), 1);
    const OutputTable out(run.Csv);
    EXPECT_EQ(out.header().front(), "Name");
    ASSERT_EQ(out.rows(), 3U);
    EXPECT_EQ(out.cell(0, "Name"), "shaft A, \"input\"\r\nend");
    EXPECT_EQ(out.cell(0, "CrushStressText"), "89.957");
    EXPECT_EQ(out.cell(0, "Position"), "1");
    EXPECT_EQ(out.cell(1, "CrushStressText"), "0.000");
    EXPECT_EQ(out.cell(2, "Name"), "C");
    EXPECT_EQ(out.cell(2, "Error"), "Torque: 请输入合适的扭矩!");
}

TEST(TableShape, ColumnsKeepTheirPlaceAndTheResultsFollow)
{
    const TableRun run = RunTable(KeyJob(), "Position,Torque,Name,Form\n3,202,K,Taper\n");
    const OutputTable out(run.Csv);
    const std::vector<std::string> expected{
        "Position",       "Torque",         "Name",           "Form",          "Outcome",      "CrushStress",
        "ShearStress",    "ShearApplies",   "AllowCrush",     "AllowShear",    "AllowFromTable", "Verdict",
        "CrushStressText", "ShearStressText", "AllowCrushText", "AllowShearText", "VerdictText",
        "CrushUtilisation", "ShearUtilisation", "GoverningStress", "LargestTorque", "ShortestLength", "Error"};
    EXPECT_EQ(out.header(), expected);
    EXPECT_EQ(out.row(0)[0], "3");
    EXPECT_EQ(out.row(0)[2], "K");
}

TEST(TableShape, ATableTheToolWroteIsCheckedAgain)
{
    const TableRun first = RunTable(SplineJob(), "Name,Torque\na,446.3\n");
    std::string edited = first.Csv;
    edited.replace(edited.find("446.3"), 5, "100");
    const TableRun second = RunTable(SplineJob(), edited);
    const OutputTable out(second.Csv);
    EXPECT_EQ(out.header(), OutputTable(first.Csv).header());
    EXPECT_EQ(out.cell(0, "CrushStressText"), "20.156");
}

TEST(TableShape, AHeaderAloneGivesAHeaderAlone)
{
    const TableRun run = RunTable(ShaftJob(), "Name,Mode\n");
    EXPECT_EQ(run.ExitStatus(), 0);
    EXPECT_EQ(OutputTable(run.Csv).rows(), 0U);
}

TEST(TableShape, AMisspeltInputColumnIsNoted)
{
    const TableRun run = RunTable(SplineJob(), "Name,torque,Module \n a,1,2\n");
    ASSERT_EQ(run.Notes.size(), 2U);
    EXPECT_NE(run.Notes[0].find("did you mean Torque?"), std::string::npos) << run.Notes[0];
    EXPECT_NE(run.Notes[1].find("did you mean Module?"), std::string::npos) << run.Notes[1];
    EXPECT_EQ(OutputTable(run.Csv).cell(0, "CrushStressText"), "89.957");
}

}  // namespace
}  // namespace kestrova::cli
