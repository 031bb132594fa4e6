// The interference job: the page's start values give the core's figures,
// each assembly fills its own column, refusals are named, and the cells are
// checked as the fields of the page would be.
#include "jobrowcase.h"

#include <gtest/gtest.h>

namespace kestrova::cli {
namespace {

using testing::CaseName;
using testing::ExpectRowCells;
using testing::JobRowCase;

const JobRowCase RowCases[] = {
    {"PageDefaults", "Torque", "500",
     {{"Outcome", "Computed"}, {"LeastPressure", "17.683884"}, {"LeastInterference", "18.907862"},
      {"GreatestInterference", "96.59864"}, {"SuitableFits", "H7/u6 H7/t6 H8/u7"}, {"FitLeast", "18"},
      {"FitGreatest", "59"}, {"PressForce", "105095.695"}, {"ShrinkTemperature", ""}, {"Verdict", "Insufficient"},
      {"VerdictText", "所选配合不满足要求!"}, {"Error", ""}}},
    {"ShrinkFitOfAPreferredFit", "Assembly,FitIndex", "Shrink,H7/u6",
     {{"RoughnessAllowance", "0.000"}, {"LeastInterference", "11.227862"}, {"PressForce", ""},
      {"ShrinkTemperature", "267.27274"}, {"Verdict", "Sufficient"}}},
    {"ByCaptions", "装配方法,选用配合,结合直径", "温差法（加热轮毂）,H7/s6,60",
     {{"FitLeast", "23"}, {"FitGreatest", "72"}}},
    {"TorqueAndAxialForce", "Torque,AxialForce", "500,15000", {{"TransmittedForce", "25000.000"}}},
    {"NoT6UpTo24", "FitIndex,FitDiameter", "H7/t6,24", {{"Outcome", "FitNotDefined"}, {"LeastPressure", ""}}},
    {"HubNotAround", "HubDiameter", "50", {{"Outcome", "HubNotAroundFit"}}},
    {"BeyondTheTables", "FitDiameter,HubDiameter", "630,800", {{"Outcome", "SizeOutsideTables"}}},
    {"NoFriction", "Friction", "0", {{"Outcome", ""}, {"Error", "Friction: 请输入合适的摩擦因数!"}}},
    // A force beyond single precision on a small fit, its pressure within it:
    // the row is whole, its force in fixed notation.
    {"HugeTorqueOnASmallFit", "Torque,FitDiameter,HubDiameter,FitLength", "3e38,4,8,1000",
     {{"Outcome", "Computed"}, {"LeastPressure", "9.947184e+37"}, {"Error", ""}}},
    // A shrink fit reads no roughness: a negative one is no error there.
    {"UnusedRoughnessNeedOnlyBeANumber", "Assembly,HubRoughness", "Shrink,-1", {{"Outcome", "Computed"}}},
};

class InterferenceRows : public ::testing::TestWithParam<JobRowCase> {};

TEST_P(InterferenceRows, GiveTheCoresFiguresOrTheReason)
{
    ExpectRowCells("interference", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, InterferenceRows, ::testing::ValuesIn(RowCases), CaseName);

}  // namespace
}  // namespace kestrova::cli
