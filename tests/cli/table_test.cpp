// Whole tables through the tool: the worked examples of the window give the
// window's numbers and texts, bad cells give the window's messages in Error
// without harming the rows around them, and a table that is not usable
// stops the run with the line it fails on.
#include "outputtable.h"
#include "calculations/list.h"

#include "jobs/csvreader.h"
#include "jobs/jobdefinition.h"
#include "jobs/tablerun.h"
#include "jobs/textdecoder.h"
#include "jobs/usageerror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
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

// As with --defaults: the columns a table leaves out take the window's start values.
TableOptions WithDefaults()
{
    TableOptions options;
    options.Defaults = true;
    return options;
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
    {"SplineDefaults", "spline", "Name,Torque", "A1,446.3",
     {{"Outcome", "Computed"}, {"CrushStressText", "89.957"}, {"AllowCrush", "140"}, {"AllowCrushText", "140"},
      {"AllowFromTable", "1"}, {"Verdict", "Sufficient"}, {"VerdictText", "强度足够!"},
      {"CrushUtilisation", "64.256"}, {"LargestTorque", "694.575"}, {"ShortestLength", "19.277"}, {"Warnings", ""},
      {"Error", ""}}},
    {"SplineRectangular", "spline", "Form", "Rectangular",
     {{"CrushStressText", "156.880"}, {"Verdict", "Insufficient"}, {"VerdictText", "强度不够!"}}},
    {"SplineRectangularNoChamfer", "spline", "Form,Chamfer", "Rectangular,0",
     {{"CrushStressText", "106.679"}, {"Verdict", "Sufficient"}}},
    {"SplineAlmostAllChamfer", "spline", "Form,Chamfer", "Rectangular,0.6",
     {{"CrushStressText", "2666.968"}, {"Verdict", "Insufficient"}}},
    {"SplineMajorEqualsMinor", "spline", "Form,MajorDiameter,MinorDiameter", "Rectangular,20,20",
     {{"Outcome", "MajorNotAboveMinor"}, {"CrushStress", ""}, {"CrushStressText", ""}, {"Verdict", ""},
      {"LargestTorque", ""}, {"Warnings", ""}, {"Error", ""}}},
    // A refused row's sheet still warns of a number typed otherwise than it is read.
    {"SplineRefusedWarnsOfTheTypedText", "spline", "Form,MajorDiameter,MinorDiameter", "Rectangular,2.0E1,20",
     {{"Outcome", "MajorNotAboveMinor"}, {"Warnings", "大径 D 输入为“2.0E1”，按其数值 20 计算。"}, {"Error", ""}}},
    {"SplineChamferTooLarge", "spline", "Form,Chamfer", "Rectangular,0.625",
     {{"Outcome", "ChamferTooLarge"}, {"AllowCrush", ""}, {"Error", ""}}},
    {"SplineModuleIgnoredWhenRectangular", "spline", "Form,Module", "Rectangular,7",
     {{"CrushStressText", "156.880"}}},
    // A table entry of 0 forbids the combination: no margins, and the sheet's
    // warning beside the window's verdict.
    {"SplineNotPermittedEntry", "spline", "SplineConnIndex,SplineHeatIndex", "12,1",
     {{"AllowCrush", "0"}, {"AllowCrushText", "0"}, {"Verdict", "Insufficient"}, {"CrushUtilisation", ""},
      {"LargestTorque", ""}, {"ShortestLength", ""},
      {"Warnings", "有载荷动联接、中等、未经热处理时表中许用挤压应力 [σp] = 0 MPa，不允许采用这种组合。"}}},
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
    {"KeyFlatDefaults", "key", "Name,Torque", "K1,202",
     {{"Outcome", "Computed"}, {"CrushStressText", "179.556"}, {"ShearStressText", "89.778"},
      {"AllowCrushText", "200"}, {"AllowShearText", "100"}, {"ShearApplies", "1"}, {"Verdict", "Sufficient"},
      {"VerdictText", "强度足够!"}, {"CrushUtilisation", "89.778"}, {"ShearUtilisation", "89.778"},
      {"GoverningStress", "Both"}, {"LargestTorque", "225.000"}, {"ShortestLength", "22.445"}}},
    {"KeyWoodruff", "key", "Form", "Woodruff", {{"CrushStressText", "179.556"}, {"ShearStressText", "89.778"}}},
    {"KeyTaper", "key", "Form", "Taper",
     {{"CrushStressText", "585.507"}, {"ShearStress", "0"}, {"ShearStressText", "0"}, {"ShearApplies", "0"},
      {"AllowShearText", "100"}, {"Verdict", "Insufficient"}, {"VerdictText", "强度不够!"},
      {"CrushUtilisation", "292.754"}, {"ShearUtilisation", ""}, {"GoverningStress", ""}, {"LargestTorque", "69.000"},
      {"ShortestLength", "73.189"}}},
    {"KeyTangential", "key", "Form,FaceWidth,Chamfer", "Tangential,20,1",
     {{"CrushStressText", "27.795"}, {"ShearStressText", "0"}, {"Verdict", "Sufficient"}}},
    {"KeyTangentialFaceEqualsChamfer", "key", "Form,FaceWidth,Chamfer", "Tangential,1,1",
     {{"Outcome", "FaceWidthNotAboveChamfer"}, {"CrushStress", ""}, {"VerdictText", ""}, {"Error", ""}}},
    {"KeyAtTheAllowables", "key", "Torque", "225",
     {{"CrushStressText", "200.000"}, {"ShearStressText", "100.000"}, {"Verdict", "Sufficient"},
      {"Warnings", "临界：σp 等于 [σp] = 200 MPa，相等按强度足够，没有余量。；"
                   "临界：τ 等于 [τ] = 100 MPa，相等按强度足够，没有余量。；"
                   "[σp] = 200 MPa（内置表）高于机械设计表 6-2 钢制轮毂、静联接、轻微冲击的 100~120 MPa。"}}},
    {"KeyJustAbove", "key", "Torque", "226", {{"Verdict", "Insufficient"}}},
    {"SplineHandbook", "spline", "AllowableSource,HandbookAllowCrush", "1,100",
     {{"CrushStressText", "89.957"}, {"AllowCrushText", "100"}, {"Verdict", "Sufficient"}}},
    {"SplineHandbookRectangularGoodUntreated", "spline", "Form,SplineUseIndex,SplineHeatIndex,按表查取,取值",
     "Rectangular,3,1,1,80", {{"CrushStressText", "156.880"}, {"AllowCrushText", "80"}, {"Verdict", "Insufficient"}}},
    {"SplineHandbookLoadedUntreated", "spline", "SplineConnIndex,SplineHeatIndex,AllowableSource", "12,1,1",
     {{"Outcome", "NoHandbookValue"}, {"CrushStress", ""}}},
    // [σp] by the hub's material: the numbers the window gives for the same choice.
    {"KeyHandbookSteel", "key", "AllowableSource,HubMaterial,HandbookAllowCrush", "1,Steel,110",
     {{"CrushStressText", "179.556"}, {"AllowCrushText", "110"}, {"AllowShearText", "100"},
      {"AllowFromTable", "1"}, {"VerdictText", "强度不够!"}, {"Warnings", ""}}},
    {"KeyHandbookByCaptions", "key", "按材料查表,轮毂材料,取值", "1,钢,100",
     {{"AllowCrushText", "100"}, {"Verdict", "Insufficient"}}},
    {"KeyHandbookSlidingShock", "key", "KeyConnIndex,KeyLoadIndex,AllowableSource,HandbookAllowCrush", "3,3,1,30",
     {{"AllowCrushText", "30"}, {"AllowShearText", "60"}, {"Verdict", "Insufficient"}}},
    {"KeyHandbookCastIron", "key", "AllowableSource,HubMaterial,HandbookAllowCrush", "1,CastIron,50",
     {{"Outcome", "NoHandbookValue"}, {"CrushStress", ""}, {"VerdictText", ""}}},
    {"KeyHandbookOutsideTheRange", "key", "AllowableSource,HandbookAllowCrush", "1,130",
     {{"Outcome", "NoHandbookValue"}, {"AllowCrush", ""}}},
    {"KeyZeroTorque", "key", "Torque", "0", {{"CrushStressText", "0.000"}, {"ShearStressText", "0.000"}}},
    {"KeySlidingShock", "key", "KeyConnIndex,KeyLoadIndex", "3,3",
     {{"AllowCrushText", "30"}, {"AllowShearText", "60"}, {"Verdict", "Insufficient"}}},
    {"KeyUserAllowables", "key", "Form,UserAllowables,UserAllowCrush,UserAllowShear", "Taper,1,600,1",
     {{"AllowCrushText", "600"}, {"AllowShearText", "1"}, {"AllowFromTable", "0"}, {"Verdict", "Sufficient"}}},

    // Shaft page defaults: estimate, torsion alone, T 446, [τ] 45.
    {"ShaftEstimateTorsion", "shaft", "Name,Torque", "S1,446",
     {{"Outcome", "DiameterEstimated"}, {"EstimatedDiameter", "36.730835"}, {"EstimatedDiameterText", "36.731"},
      {"WorkingStress", ""}, {"Verdict", ""}, {"VerdictText", ""}, {"Utilisation", ""},
      {"Warnings", "估算轴径 D = 36.731 mm 按同一 [τ] 校核不满足：τ = 45.836 MPa > [τ] = 45 MPa"
                   "（估算取 WT ≈ 0.2D³，校核取 πD³ / 16）；满足校核需 D ≥ 36.958 mm。"}}},
    {"ShaftEstimateCombined", "shaft", "Basis", "BendingAndTorsion", {{"EstimatedDiameterText", "26.466"}}},
    {"ShaftEstimateCombinedConstant", "shaft", "Basis,Alpha", "BendingAndTorsion,0.65",
     {{"EstimatedDiameterText", "26.017"}}},
    {"ShaftEstimateCombinedSymmetric", "shaft", "Basis,Alpha", "BendingAndTorsion,1",
     {{"EstimatedDiameterText", "29.020"}}},
    {"ShaftEstimateNoTorque", "shaft", "Torque", "0", {{"EstimatedDiameterText", "0.000"}}},
    {"ShaftCheckSolidTorsion", "shaft", "Mode", "Check",
     {{"Outcome", "StressComputed"}, {"WorkingStressText", "35.492"}, {"Verdict", "Sufficient"},
      {"VerdictText", "强度足够!"}, {"EstimatedDiameter", ""}, {"Utilisation", "78.871"},
      {"AllowableRatio", "1.267"}, {"Warnings", ""}}},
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
    // From power and speed, as published: P 16 kW, n 720 r/min, A0 118, 126.5, 135
    // (33.18, 35.56, 37.95 mm); P 7.5 kW, n 100 r/min, [τ] 40 MPa (45 mm).
    {"ShaftPowerByA0Low", "shaft", "Load,Power,Speed,EstimateBy,A0", "PowerAndSpeed,16,720,Coefficient,118",
     {{"EstimatedDiameterText", "33.175"}, {"Warnings", ""}}},
    {"ShaftPowerByA0Middle", "shaft", "Load,Power,Speed,EstimateBy,A0", "功率和转速,16,720,按 A0,126.5",
     {{"EstimatedDiameterText", "35.565"}}},
    {"ShaftPowerByA0High", "shaft", "Load,Power,Speed,EstimateBy,A0,AllowTorsion", "PowerAndSpeed,16,720,Coefficient,135,",
     {{"EstimatedDiameterText", "37.954"}}},
    {"ShaftPowerByTau", "shaft", "Load,Power,Speed,AllowTorsion", "PowerAndSpeed,7.5,100,40",
     {{"EstimatedDiameterText", "44.736"}}},
    // α typed, as the window's option 输入 α reads it.
    {"ShaftTypedAlpha", "shaft", "Basis,Alpha,TypedAlpha", "BendingAndTorsion,Typed,0.6",
     {{"EstimatedDiameterText", "25.563"}}},
    {"ShaftTypedAlphaByCaption", "shaft", "Basis,Alpha,TypedAlpha", "BendingAndTorsion,输入 α,0.3",
     {{"EstimatedDiameterText", "22.914"}}},
    // A0 by the shaft's material, as the window's 按材料查表 takes it.
    {"ShaftA0FromTheTable", "shaft", "Load,EstimateBy,A0,AllowableSource,ShaftMaterial",
     "PowerAndSpeed,Coefficient,126,1,C45", {{"EstimatedDiameterText", "35.424"}, {"Warnings", ""}}},
    {"ShaftA0FromTheTableByCaptions", "shaft", "Load,EstimateBy,A0,按材料查表,轴的材料",
     "PowerAndSpeed,Coefficient,97,1,40Cr、35SiMn、38SiMnMo、3Cr13", {{"EstimatedDiameterText", "27.271"}}},
    {"ShaftA0OutsideTheLine", "shaft", "Load,EstimateBy,A0,AllowableSource", "PowerAndSpeed,Coefficient,127,1",
     {{"Outcome", "NoHandbookValue"}, {"EstimatedDiameter", ""}, {"Error", ""}}},
    {"ShaftA0NoVerifiedLine", "shaft", "Load,EstimateBy,A0,AllowableSource,ShaftMaterial",
     "PowerAndSpeed,Coefficient,140,1,Q235A", {{"Outcome", "NoHandbookValue"}, {"EstimatedDiameterText", ""}}},
    {"ShaftTableReadOnlyByA0", "shaft", "AllowableSource,ShaftMaterial", "1,Q235A",
     {{"Outcome", "DiameterEstimated"}, {"EstimatedDiameterText", "36.731"}}},
    // The torque column is the window's locked field: power and speed give the torque.
    {"ShaftPowerIgnoresTorque", "shaft", "Load,Torque,Power,Speed,Mode,Basis", "PowerAndSpeed,,7.5,100,Check,BendingAndTorsion",
     {{"WorkingStressText", "84.343"}}},
};

class WorkedExamples : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(WorkedExamples, GiveTheWindowsNumbersAndTexts)
{
    const ExampleCase& c = GetParam();
    const TableRun run = RunTable(Job(c.Job), c.Header + "\n" + c.Row + "\n", WithDefaults());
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
    // Blanks a spreadsheet pads a number with are no part of it.
    {"NoBreakSpacesAroundANumber", "spline", "Torque", "446.3", "\xC2\xA0" "446.3\xE3\x80\x80", ""},
    {"NarrowAndFigureSpacesAroundANumber", "spline", "Torque", "446.3", "\xE2\x80\xAF" "446.3\xE2\x80\x87", ""},
    {"TabsAroundANumber", "spline", "Torque", "446.3", "\t446.3 \t", ""},
    {"OnlyNoBreakSpaces", "spline", "Torque", "446.3", "\xC2\xA0\xC2\xA0", "Torque: 请输入一个有效数值!"},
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
    {"RunTimeError", "spline", "Module", "1.5", "1e-30", "CrushStress: 溢出"},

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
    {"ShaftAlphaOutsideTheOptions", "shaft", "Alpha", "0.7", "0.5", "Alpha: not one of 1, 0.7, 0.65, Typed"},
    {"ShaftAlphaInAnyNotation", "shaft", "Alpha", "0.7", "0.650", ""},
    {"ShaftTypedAlphaJudged", "shaft", "Basis,Alpha,TypedAlpha", "BendingAndTorsion,Typed,0.6",
     "BendingAndTorsion,Typed,0", "TypedAlpha: 请输入合适的应力校正系数!"},
    {"ShaftTypedAlphaOnlyWhenTyped", "shaft", "Basis,Alpha,TypedAlpha", "BendingAndTorsion,0.7,0.6",
     "BendingAndTorsion,0.7,0", ""},
    // A choice or a flag that is none of its values is only its row's fault.
    {"UnknownEnumerator", "spline", "Form", "Involute", "Spur",
     "Form: \"Spur\" is not one of Involute, Rectangular"},
    {"EnumeratorOfAnotherJob", "key", "Form", "Flat", "Involute",
     "Form: \"Involute\" is not one of Flat, Woodruff, Taper, Tangential"},
    {"EnumeratorWithABlank", "key", "Form", "Flat", "\"Flat \"", "Form: \"Flat \" is not one of Flat, Woodruff, Taper, Tangential"},
    {"EnumeratorInOtherCase", "shaft", "Mode", "Check", "check", "Mode: \"check\" is not one of Estimate, Check"},
    {"EmptyEnumerator", "shaft", "Basis", "TorsionOnly", "", "Basis: \"\" is not one of TorsionOnly, BendingAndTorsion"},
    {"FlagWord", "key", "UserAllowables", "0", "TRUE", "UserAllowables: \"TRUE\" is not one of 0, 1"},
    {"FlagDecimal", "key", "UserAllowables", "1", "1.0", "UserAllowables: \"1.0\" is not one of 0, 1"},
    {"ShaftRunTimeError", "shaft", "Mode,OuterDiameter", "Check,40", "Check,1e-45", "WorkingStress: 溢出"},
};

class BadCells : public ::testing::TestWithParam<BadCellCase> {};

TEST_P(BadCells, GiveTheWindowsMessageAndSpareTheOtherRows)
{
    const BadCellCase& c = GetParam();
    const std::string table = "Name," + c.Header + "\nbefore," + c.Good + "\nbad," + c.Bad + "\nafter," + c.Good + "\n";
    const TableRun run = RunTable(Job(c.Job), table, WithDefaults());
    EXPECT_EQ(run.ExitStatus(), c.Error.empty() ? 0 : 1);
    const OutputTable out(run.Csv);
    ASSERT_EQ(out.rows(), 3U);
    EXPECT_EQ(out.cell(1, "Name"), "bad");
    EXPECT_EQ(out.cell(1, "Error"), c.Error);
    if (!c.Error.empty()) {
        EXPECT_EQ(out.cell(1, "Outcome"), "");
        EXPECT_EQ(out.cell(1, "Warnings"), "");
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
    {"ColumnTwice", "key", "Torque,Name,Torque\n1,a,2\n", 1, "Torque is given twice"},
    {"QuoteNeverClosed", "spline", "Name,Torque\na,1\n\"b,2\nc,3\n", 3, "never closed"},
    {"NeitherUtf8NorGb18030", "spline", "Name,Torque\na,1\n\xFFm,2\n", 3, "neither UTF-8 nor GB18030"},
    // UTF-8 up to one Latin-1 cell: the line of that cell, not the first
    // Chinese one, where GB18030 would have failed.
    {"Utf8UpToOneLatin1Cell", "key", "Name,Torque\n\xE8\xBD\xB4,1\ncaf\xE9,2\n", 3, "neither UTF-8 nor GB18030"},
    // GB18030 up to a byte that is in neither: the line of that byte.
    {"Gb18030UpToABadByte", "key", "Name,Torque\n\xD6\xE1,1\nb,2\n\xFF\xFF,3\n", 4, "neither UTF-8 nor GB18030"},
    {"NoInputInTheHeader", "key", "Name,Position\na,1\n", 1, "no column of the header is an input of the key job"},
    {"SemicolonsNotSplitWhenACommaIs", "key", "Name;Torque,Pos\na;1,2\n", 1, "no column of the header"},
    {"Empty", "spline", "", 0, "empty"},
    {"OnlyAByteOrderMark", "spline", "\xEF\xBB\xBF", 0, "empty"},
};

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrors, StopTheRunWithTheLine)
{
    const UsageCase& c = GetParam();
    try {
        RunTable(Job(c.Job), c.Table, WithDefaults());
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
    const TableRun run = RunTable(SplineJob(), table, WithDefaults());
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
    const TableRun run = RunTable(KeyJob(), "Position,Torque,Name,Form\n3,202,K,Taper\n", WithDefaults());
    const OutputTable out(run.Csv);
    const std::vector<std::string> expected{
        "Position",       "Torque",         "Name",           "Form",          "Outcome",      "CrushStress",
        "ShearStress",    "ShearApplies",   "AllowCrush",     "AllowShear",    "AllowFromTable", "Verdict",
        "CrushStressText", "ShearStressText", "AllowCrushText", "AllowShearText", "VerdictText",
        "CrushUtilisation", "ShearUtilisation", "GoverningStress", "LargestTorque", "ShortestLength", "Warnings",
        "Error"};
    EXPECT_EQ(out.header(), expected);
    EXPECT_EQ(out.row(0)[0], "3");
    EXPECT_EQ(out.row(0)[2], "K");
}

TEST(TableShape, ATableTheToolWroteIsCheckedAgain)
{
    const TableRun first = RunTable(SplineJob(), "Name,Torque\na,446.3\n", WithDefaults());
    std::string edited = first.Csv;
    edited.replace(edited.find("446.3"), 5, "100");
    const TableRun second = RunTable(SplineJob(), edited, WithDefaults());
    const OutputTable out(second.Csv);
    EXPECT_EQ(out.header(), OutputTable(first.Csv).header());
    EXPECT_EQ(out.cell(0, "CrushStressText"), "20.156");
}

// The Warnings of a table read again are replaced as the other results
// are: a row that no longer warns has none, and the column stands once.
TEST(TableShape, TheWarningsOfATableReadAgainAreReplaced)
{
    // The user's allowables: the built-in table's would add a warning of their own.
    const TableRun first =
        RunTable(KeyJob(), "Name,Torque,UserAllowables,UserAllowCrush,UserAllowShear\na,225,1,200,100\n", WithDefaults());
    ASSERT_NE(OutputTable(first.Csv).cell(0, "Warnings"), "");
    std::string edited = first.Csv;
    edited.replace(edited.find(",225,"), 5, ",100,");
    const TableRun second = RunTable(KeyJob(), edited, WithDefaults());
    const OutputTable out(second.Csv);
    EXPECT_EQ(out.header(), OutputTable(first.Csv).header());
    EXPECT_EQ(out.cell(0, "Warnings"), "");
}

TEST(TableShape, AHeaderAloneGivesAHeaderAlone)
{
    const TableRun run = RunTable(ShaftJob(), "Name,Mode\n");
    EXPECT_EQ(run.ExitStatus(), 0);
    EXPECT_EQ(OutputTable(run.Csv).rows(), 0U);
}

// A header cell that is an input's name but for case, blanks or a unit
// would leave that input at its start value on every row: refused, naming
// the cell and the input.
TEST(TableHeader, NearMissesOfAnInputNameAreRefused)
{
    struct Case {
        std::string Header;
        const char* Cell;
        const char* Input;
    };
    const Case cases[] = {
        {"Name,Torque [N.m],ShaftDiameter", "Torque [N.m]", "Torque"},
        {"Name,torque,ShaftDiameter", "torque", "Torque"},
        {"Name,\"Torque \",ShaftDiameter", "Torque ", "Torque"},
        {"Name,Torque\xC2\xA0,ShaftDiameter", "Torque\xC2\xA0", "Torque"},
        {"Name,Torque,SHAFTDIAMETER (mm)", "SHAFTDIAMETER (mm)", "ShaftDiameter"},
        {"Name,Torque,\xE3\x80\x80ShaftDiameter（mm）", "\xE3\x80\x80ShaftDiameter（mm）", "ShaftDiameter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Header);
        try {
            RunTable(KeyJob(), c.Header + "\na,202,30\n", WithDefaults());
            ADD_FAILURE() << "no usage error";
        } catch (const UsageError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.line(), 1);
            EXPECT_NE(message.find("\"" + std::string(c.Cell) + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("looks like ") + c.Input), std::string::npos) << message;
        }
    }
}

// The window's captions name their inputs, with the unit as the page shows
// it beside the field or without; the cells are read as that input.
TEST(TableHeader, TheWindowsCaptionsNameTheirInputs)
{
    struct Case {
        const char* Job;
        std::string Header;
        std::string Row;
        const char* Column;
        const char* Value;
    };
    const Case cases[] = {
        {"key", "名称,扭矩,轴的直径", "a,101,30", "CrushStressText", "89.778"},
        {"key", "名称,扭矩 (N.m),轴的直径(mm)", "a,101,30", "CrushStressText", "89.778"},
        {"key", "名称,扭矩 N.m,轴的直径 [mm]", "a,101,30", "CrushStressText", "89.778"},
        {"key", "名称,扭矩（N.m）,Torque2", "a,101,x", "CrushStressText", "89.778"},
        {"spline", "名称,扭矩,齿数,模数", "a,446.3,14,1.5", "CrushStressText", "89.957"},
        {"shaft", "名称,扭矩,弯矩 (N.m)", "a,446,200", "EstimatedDiameterText", "36.731"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Header);
        const TableRun run = RunTable(Job(c.Job), c.Header + "\n" + c.Row + "\n", WithDefaults());
        EXPECT_EQ(run.ExitStatus(), 0);
        const OutputTable out(run.Csv);
        EXPECT_EQ(out.cell(0, c.Column), c.Value);
        // The header passes through as written.
        EXPECT_EQ(out.header()[1], OutputTable(c.Header + "\n").header()[1]);
    }
    // A caption that is no unit's form is refused as a near miss.
    EXPECT_THROW(RunTable(KeyJob(), "名称,扭矩 (Nm)\na,1\n", WithDefaults()), UsageError);
}

// The inputs a header leaves out, as the note of a run with --defaults lists them.
std::vector<std::string> LeftOutInputs(const TableRun& run)
{
    std::vector<std::string> names;
    const std::string_view start = "columns left out take the window's start values: ";
    for (const std::string& note : run.Notes) {
        if (!note.starts_with(start))
            continue;
        for (std::size_t at = start.size(); at < note.size();) {
            names.push_back(note.substr(at, note.find(' ', at) - at));
            const std::size_t next = note.find(", ", at);
            at = next == std::string::npos ? note.size() : next + 2;
        }
    }
    return names;
}

// Every job's inputs go by their names and by the window's captions, a
// choice's by its group's or check box's; a header cell that is almost one of
// them stops the run, naming the cell and the input it looks like.
TEST(TableHeader, AliasesAndNearMissesOfEveryJob)
{
    struct Case {
        const char* Job;
        std::string Cell;
        const char* Input;  // the input the cell names, or looks like
        bool Accepted;
    };
    const Case cases[] = {
        {"spline", "花键的形式", "Form", true},
        {"spline", "联接方式", "SplineConnIndex", true},
        {"spline", "使用和制造情况", "SplineUseIndex", true},
        {"spline", "齿面热处理情况", "SplineHeatIndex", true},
        {"spline", "输入许用挤压应力   [σp]=", "UserAllowable", true},
        {"spline", "扭矩（N·m）", "Torque", true},
        {"spline", "联接方式：", "SplineConnIndex", false},
        {"spline", "UserAllowables", "UserAllowable", false},
        {"spline", "Teeth Count", "TeethCount", false},
        {"key", "键的形式", "Form", true},
        {"key", "联接方式", "KeyConnIndex", true},
        {"key", "载荷性质", "KeyLoadIndex", true},
        {"key", "输入许用挤压和剪切应力", "UserAllowables", true},
        {"key", "扭矩（N·m）", "Torque", true},
        {"key", "扭矩 [N·m]", "Torque", true},
        {"key", "Ｆｏｒｍ", "Form", false},
        {"key", "Form:", "Form", false},
        {"key", "键的形式:", "Form", false},
        {"key", "UserAllowable", "UserAllowables", false},
        {"key", "Ｔｏｒｑｕｅ\xE3\x80\x80(N.m)", "Torque", false},
        {"key", "KeyWidht", "KeyWidth", false},
        {"key", "WorkingHeigt", "WorkingHeight", false},
        {"key", "扭矩 (N·mm)", "Torque", false},
        {"shaft", "几何尺寸", "Section", true},
        {"shaft", "转应力变化性质", "Alpha", true},
        {"shaft", "弯矩 (N·m)", "BendingMoment", true},
        {"shaft", "Alpha:", "Alpha", false},
        {"shaft", "mode", "Mode", false},
        {"shaft", "Sections", "Section", false},
        {"standardkey", "键的形式", "Form", true},
        {"standardkey", "轮毂长度（mm）", "HubLength", true},
        {"standardkey", "载荷性质", "KeyLoadIndex", true},
        {"standardkey", "HubLenght", "HubLength", false},
        {"standardspline", "花键的形式", "Form", true},
        {"standardspline", "轴径", "ShaftDiameter", true},
        {"standardspline", "Serie", "Series", false},
        {"standardspline", "LoadFactors", "LoadFactor", false},
        {"standarddiameter", "转应力变化性质", "Alpha", true},
        {"standarddiameter", "键槽增大量（%）", "Allowance", true},
        {"standarddiameter", "Keyway", "Keyways", false},
        {"standarddiameter", "ＡＬＬＯＷＡＮＣＥ", "Allowance", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Job) + " " + c.Cell);
        const JobDefinition& job = Job(c.Job);
        if (c.Accepted) {
            const std::vector<std::string> leftOut = LeftOutInputs(RunTable(job, c.Cell + "\n", WithDefaults()));
            for (const InputColumn& input : job.Inputs)
                EXPECT_EQ(std::find(leftOut.begin(), leftOut.end(), input.Name) == leftOut.end(),
                          input.Name == c.Input)
                    << input.Name;
            continue;
        }
        try {
            RunTable(job, "Name," + c.Cell + "\n", WithDefaults());
            ADD_FAILURE() << "no usage error";
        } catch (const UsageError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.line(), 1);
            EXPECT_NE(message.find("\"" + c.Cell + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("looks like ") + c.Input + ","), std::string::npos) << message;
        }
    }
}

// Each calculation of the list has its check job, named as the calculation,
// with a column for each of its fields and choices: the window saves and
// opens a page through it.
TEST(JobList, EachCalculationHasItsJob)
{
    for (const kestrova::CalculationDescription* calculation : kestrova::Calculations) {
        SCOPED_TRACE(calculation->Name);
        const JobDefinition* job = JobNamed(calculation->Name);
        ASSERT_NE(job, nullptr);
        const auto hasColumn = [job](std::string_view member) {
            return std::any_of(job->Inputs.begin(), job->Inputs.end(),
                               [member](const InputColumn& column) { return column.Name == member; });
        };
        for (const kestrova::FieldDescription& field : calculation->Fields)
            EXPECT_TRUE(hasColumn(field.Member)) << field.Member;
        for (const kestrova::ChoiceDescription& choice : calculation->Choices)
            EXPECT_TRUE(hasColumn(choice.Member)) << choice.Member;
    }
}

// The columns users keep beside the inputs pass through in every job, a
// title block's too: none is taken for a slip of an input's name.
TEST(TableHeader, LabelColumnsPassThroughInEveryJob)
{
    const char* const labels[] = {"Name",    "Label",    "Note",      "Notes",     "备注",      "名称",
                                  "Comment", "Remark",   "Position",  "Torque2",   "Project",   "Part",
                                  "项目",    "DesignedBy", "CheckedBy", "ReviewedBy", "ApprovedBy", "Revision"};
    for (const JobDefinition* job : Jobs()) {
        for (const char* label : labels) {
            SCOPED_TRACE(std::string(job->Name) + " " + label);
            const TableRun run = RunTable(*job, std::string("Torque,") + label + "\n", WithDefaults());
            EXPECT_EQ(OutputTable(run.Csv).header().at(1), label);
        }
        // A table another job wrote is no near miss either.
        for (const JobDefinition* other : Jobs())
            for (const std::string_view result : other->Results) {
                SCOPED_TRACE(std::string(job->Name) + " " + std::string(result));
                EXPECT_NO_THROW(RunTable(*job, "Torque," + std::string(result) + "\n", WithDefaults()));
            }
    }
}

TEST(TableCells, TheWindowsCaptionsNameTheirOptions)
{
    // The same options by their values and by the page's captions, none of
    // them the start value, so a caption that is not read shows as a difference.
    struct Case {
        const char* Job;
        std::string Header;
        std::string ByValue;
        std::string ByCaption;
    };
    const Case cases[] = {
        {"spline", "Form,SplineConnIndex,SplineUseIndex,SplineHeatIndex", "Rectangular,6,3,1",
         "矩形花键,无载荷动联接,良好,未经热处理"},
        {"key", "Form,KeyConnIndex,KeyLoadIndex", "Woodruff,3,1", "半圆键,动联接,静载"},
        {"shaft", "Mode,Basis,Section,Alpha,InnerDiameter", "Check,BendingAndTorsion,Hollow,0.65,20",
         "工作应力计算,许用疲劳应力[σ-1],空心圆轴,不变化,20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ByCaption);
        const std::string table = "Name," + c.Header + "\nvalue," + c.ByValue + "\ncaption," + c.ByCaption + "\n";
        const TableRun run = RunTable(Job(c.Job), table, WithDefaults());
        EXPECT_EQ(run.ExitStatus(), 0);
        const OutputTable out(run.Csv);
        ASSERT_EQ(out.rows(), 2U);
        EXPECT_EQ(out.cell(1, "Error"), "");
        const std::size_t firstResult = OutputTable(table).header().size();
        for (std::size_t i = firstResult; i < out.header().size(); ++i)
            EXPECT_EQ(out.row(1).at(i), out.row(0).at(i)) << out.header()[i];
    }
}

TEST(TableHeader, SemicolonsOrTabsSeparateTheWholeTableAndTheOutput)
{
    for (const char separator : {';', '\t'}) {
        std::string table = "Name;Torque;ShaftDiameter\na;202;30\n";
        std::replace(table.begin(), table.end(), ';', separator);
        const TableRun run = RunTable(KeyJob(), table, WithDefaults());
        EXPECT_EQ(run.ExitStatus(), 0);
        const std::string header = run.Csv.substr(0, run.Csv.find('\n'));
        EXPECT_EQ(header.substr(0, 28), std::string("Name") + separator + "Torque" + separator + "ShaftDiameter"
                                            + separator + "Ou");
        std::string asCommas = run.Csv;
        std::replace(asCommas.begin(), asCommas.end(), separator, ',');
        EXPECT_EQ(OutputTable(asCommas).cell(0, "CrushStressText"), "179.556");
    }
}

// A semicolon table whose header names a column with a comma, below a
// record of empty cells that set the separator: the output keeps the
// semicolons and reads back with them, the name whole.
TEST(TableHeader, ANameWithACommaInASemicolonTableReadsBackWhole)
{
    const std::string table = ";\n\"Part,left\";Torque;ShaftDiameter\nA;202;30\n";
    const TableRun run = RunTable(KeyJob(), table, WithDefaults());
    EXPECT_EQ(run.ExitStatus(), 0);
    ASSERT_EQ(run.Csv.rfind("\"Part,left\";Torque;", 0), 0U) << run.Csv;
    kestrova::cli::CsvReader reader(run.Csv);
    kestrova::cli::CsvRecord record;
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(reader.separator(), ';');
    EXPECT_EQ(record.Cells.at(0), "Part,left");
}

// A number the row's calculation uses has its column, or, with --defaults,
// its start value; choices and flags left out always take theirs. Either is
// said once, not on every row.
TEST(TableHeader, MissingColumnsFailTheRowsThatUseThemUnlessDefaultsAreAllowed)
{
    const std::string table = "Name,Torque,ShaftDiameter,WorkingLength,UserAllowables\na,202,30,25,1\nb,202,30,25,0\n";
    const TableRun strict = RunTable(KeyJob(), table);
    EXPECT_EQ(strict.ExitStatus(), 1);
    const OutputTable out(strict.Csv);
    EXPECT_EQ(out.cell(0, "Error"), "WorkingHeight: the table has no such column (--defaults would take 3); "
                                    "KeyWidth: the table has no such column (--defaults would take 6); "
                                    "UserAllowCrush: the table has no such column (--defaults would take 200); "
                                    "UserAllowShear: the table has no such column (--defaults would take 100)");
    EXPECT_EQ(out.cell(1, "Error"), "WorkingHeight: the table has no such column (--defaults would take 3); "
                                    "KeyWidth: the table has no such column (--defaults would take 6)");
    ASSERT_EQ(strict.Notes.size(), 1U);
    EXPECT_EQ(strict.Notes[0], "columns left out take the window's start values: Form Flat, KeyConnIndex 0, "
                               "KeyLoadIndex 2");

    const TableRun lenient = RunTable(KeyJob(), table, WithDefaults());
    EXPECT_EQ(lenient.ExitStatus(), 0);
    EXPECT_EQ(OutputTable(lenient.Csv).cell(0, "AllowCrushText"), "200");
    ASSERT_EQ(lenient.Notes.size(), 1U);
    EXPECT_NE(lenient.Notes[0].find("WorkingHeight 3, KeyWidth 6, FaceWidth 20"), std::string::npos)
        << lenient.Notes[0];
}

// Torsion alone uses no bending moment: its rows may leave the column out,
// or its cell empty, without --defaults; a row under bending and torsion
// still needs it, and a cell that is there is judged.
TEST(TableHeader, TorsionRowsNeedNoBendingMoment)
{
    struct Case {
        const char* Job;
        std::string Table;
        std::vector<std::string> Errors;  // by row
    };
    const std::string missing = "BendingMoment: the table has no such column (--defaults would take 200)";
    const Case cases[] = {
        {"shaft", "Basis,Torque,AllowTorsion,AllowFatigue\nTorsionOnly,446,45,200\nBendingAndTorsion,446,45,200\n",
         {"", missing}},
        {"shaft", "Basis,Torque,BendingMoment,AllowTorsion,AllowFatigue\nTorsionOnly,446,,45,200\n"
                  "TorsionOnly,446,x,45,200\nBendingAndTorsion,446,,45,200\n",
         {"", "BendingMoment: 请输入一个有效数值!", "BendingMoment: 请输入一个有效数值!"}},
        {"standarddiameter", "Basis,Torque,AllowTorsion,AllowFatigue,Keyways\nTorsionOnly,446,45,200,0\n"
                             "BendingAndTorsion,446,45,200,0\n",
         {"", missing}},
        {"standarddiameter", "Basis,Torque,BendingMoment,AllowTorsion,AllowFatigue,Keyways\n"
                             "TorsionOnly,446,,45,200,0\nTorsionOnly,446,-1,45,200,0\n",
         {"", "BendingMoment: 请输入合适的弯矩!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table);
        const OutputTable out(RunTable(Job(c.Job), c.Table).Csv);
        ASSERT_EQ(out.rows(), c.Errors.size());
        for (std::size_t row = 0; row < c.Errors.size(); ++row)
            EXPECT_EQ(out.cell(row, "Error"), c.Errors[row]) << row;
    }
    // The start value is the window's: the estimate is that of the page.
    EXPECT_EQ(OutputTable(RunTable(ShaftJob(), "Torque,AllowTorsion\n446,45\n").Csv).cell(0, "EstimatedDiameterText"),
              "36.731");
}

TEST(TableShape, AStrayQuoteSpoilsOnlyItsRow)
{
    const TableRun run = RunTable(KeyJob(), "Name,Torque\nbefore,202\nb\"ad,202\nafter,202\n", WithDefaults());
    EXPECT_EQ(run.ExitStatus(), 1);
    EXPECT_EQ(run.Counts.summary(), "3 rows read, 2 computed, 1 with Error, the first on line 3");
    const OutputTable out(run.Csv);
    ASSERT_EQ(out.rows(), 3U);
    EXPECT_EQ(out.cell(1, "Name"), "b\"ad");
    EXPECT_EQ(out.cell(1, "Error"), "a double quote inside a cell that does not start with one");
    EXPECT_EQ(out.cell(1, "Outcome"), "");
    EXPECT_EQ(out.cell(2, "CrushStressText"), "179.556");
}

TEST(TableShape, AGb18030TableFromAChineseSpreadsheet)
{
    // 名称 (name) and 键1 in GB18030, a CRLF table as such a spreadsheet saves it.
    const std::string table = "\xC3\xFB\xB3\xC6,Torque,ShaftDiameter\r\n\xBC\xFC" "1,202,30\r\n";
    const TableRun run = RunTable(KeyJob(), table, WithDefaults());
    EXPECT_EQ(run.ExitStatus(), 0);
    const OutputTable out(run.Csv);
    EXPECT_EQ(out.header().front(), "名称");
    EXPECT_EQ(out.cell(0, "名称"), "键1");
    EXPECT_EQ(out.cell(0, "VerdictText"), "强度足够!");
    EXPECT_NE(std::find(run.Notes.begin(), run.Notes.end(), Gb18030Note), run.Notes.end());
}

// A row with more or fewer cells than the header (a comma in a name not
// quoted) is that row's Error, which says its line, as its cells cannot be
// put in their columns; the rows around it go on.
TEST(TableShape, ARowWithAnotherNumberOfCellsIsOnlyItsError)
{
    const TableRun run = RunTable(KeyJob(), "Name,Torque\nbefore,202\nshaft A, left,202\nshort\nafter,202\n",
                                  WithDefaults());
    EXPECT_EQ(run.ExitStatus(), 1);
    EXPECT_EQ(run.Counts.summary(), "4 rows read, 2 computed, 2 with Error, the first on line 3");
    const OutputTable out(run.Csv);
    ASSERT_EQ(out.rows(), 4U);
    EXPECT_EQ(out.cell(1, "Error"), "line 3: 3 cells where the header has 2");
    EXPECT_EQ(out.cell(2, "Error"), "line 4: 1 cells where the header has 2");
    for (const std::size_t bad : {1U, 2U}) {
        EXPECT_EQ(out.cell(bad, "Name"), "");
        EXPECT_EQ(out.cell(bad, "Outcome"), "");
    }
    EXPECT_EQ(out.cell(0, "CrushStressText"), "179.556");
    EXPECT_EQ(out.cell(3, "Name"), "after");
    EXPECT_EQ(out.cell(3, "CrushStressText"), "179.556");

    TableOptions sheets = WithDefaults();
    sheets.WantSheets = true;
    const TableRun withSheets = RunTable(KeyJob(), "Name,Torque\nshaft A, left,202\nafter,202\n", sheets);
    EXPECT_EQ(withSheets.Sheets.size(), 1U);
    EXPECT_NE(std::find(withSheets.Notes.begin(), withSheets.Notes.end(),
                        "line 2: no calculation sheet: 3 cells where the header has 2"),
              withSheets.Notes.end());
}

// Blank lines before the header are skipped, but counted: the messages name
// the lines as an editor numbers them, and the header still chooses the
// separator.
TEST(TableShape, BlankLinesBeforeTheHeaderKeepTheLineNumbers)
{
    for (const char* table : {"\nName,Torque\na,202\nb,-1\n", "\r\n\nName;Torque\na;202\nb;-1\n"}) {
        SCOPED_TRACE(table);
        const TableRun run = RunTable(KeyJob(), table, WithDefaults());
        EXPECT_EQ(run.Counts.Read, 2);
        EXPECT_EQ(run.Counts.FirstErrorLine, table[1] == 'N' ? 4 : 5);
        EXPECT_EQ(run.Csv.substr(0, 11), table[1] == 'N' ? "Name,Torque" : "Name;Torque");
    }
    try {
        RunTable(KeyJob(), "\n\nName,Torque [N.m]\na,1\n", WithDefaults());
        ADD_FAILURE() << "no usage error";
    } catch (const UsageError& error) {
        EXPECT_EQ(error.line(), 3);
    }
    EXPECT_THROW(RunTable(KeyJob(), "\n\r\n,,\n", WithDefaults()), UsageError);
}

// A spreadsheet's "Unicode text": UTF-16 with a byte order mark, tab separated.
TEST(TableShape, AUtf16TableFromASpreadsheet)
{
    const std::u16string text = u"名称\tTorque\tShaftDiameter\r\n键1\t202\t30\r\n";
    std::string table = "\xFF\xFE";
    for (const char16_t unit : text)
        table += std::string{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    const TableRun run = RunTable(KeyJob(), table, WithDefaults());
    EXPECT_EQ(run.ExitStatus(), 0);
    std::string asCommas = run.Csv;
    std::replace(asCommas.begin(), asCommas.end(), '\t', ',');
    const OutputTable out(asCommas);
    EXPECT_EQ(out.cell(0, "名称"), "键1");
    EXPECT_EQ(out.cell(0, "CrushStressText"), "179.556");
    EXPECT_NE(std::find(run.Notes.begin(), run.Notes.end(), Utf16Note), run.Notes.end());
}

TEST(TableShape, ExcelGetsAByteOrderMarkAndCrLf)
{
    TableOptions options = WithDefaults();
    options.Excel = true;
    const TableRun run = RunTable(KeyJob(), "Name,Torque\na,202\n", options);
    ASSERT_EQ(run.Csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(std::count(run.Csv.begin(), run.Csv.end(), '\n'), 2);
    EXPECT_EQ(std::count(run.Csv.begin(), run.Csv.end(), '\r'), 2);
    EXPECT_EQ(run.Csv.substr(run.Csv.size() - 2), "\r\n");
}

// With --excel, a cell of the user's that a spreadsheet would evaluate is
// written as text: headers and cells passed through, a title block's
// column, an input cell; numbers keep their sign. Without it the bytes stay
// as given.
TEST(TableShape, ExcelGetsTheUsersFormulasAsText)
{
    const std::string table = "Name,=Label,Torque,Project,Form\n"
                              "\"=HYPERLINK(\"\"http://example.com\"\",\"\"go\"\")\",-A1,202,@SUM(A1),Flat\n"
                              "plain,-5,+202,+x,=Flat\n";
    const std::vector<std::string> given = OutputTable(table).header();
    TableOptions options = WithDefaults();
    options.Excel = true;
    const TableRun excel = RunTable(KeyJob(), table, options);
    const OutputTable out(excel.Csv.substr(3));  // after the byte order mark
    EXPECT_EQ(std::vector<std::string>(out.header().begin(), out.header().begin() + 5),
              (std::vector<std::string>{"Name", "'=Label", "Torque", "Project", "Form"}));
    EXPECT_EQ(out.row(0)[0], "'=HYPERLINK(\"http://example.com\",\"go\")");
    EXPECT_EQ(out.row(0)[1], "'-A1");
    EXPECT_EQ(out.row(0)[3], "'@SUM(A1)");
    EXPECT_EQ(out.row(0)[4], "Flat");
    EXPECT_EQ(out.cell(0, "VerdictText"), "强度足够!");
    EXPECT_EQ(std::vector<std::string>(out.row(1).begin(), out.row(1).begin() + 5),
              (std::vector<std::string>{"plain", "-5", "+202", "'+x", "'=Flat"}));
    EXPECT_TRUE(out.cell(1, "Error").starts_with("Form: \"=Flat\" is not one of")) << out.cell(1, "Error");

    const OutputTable plain(RunTable(KeyJob(), table, WithDefaults()).Csv);
    EXPECT_EQ(std::vector<std::string>(plain.header().begin(), plain.header().begin() + 5), given);
    for (std::size_t row = 0; row < 2; ++row)
        EXPECT_EQ(std::vector<std::string>(plain.row(row).begin(), plain.row(row).begin() + 5),
                  OutputTable(table).row(row));
}

}  // namespace
}  // namespace kestrova::cli
