#include "calculations/key/key.h"

#include "workedexamples.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace kestrova {
namespace {

// The key page as it starts: flat key, static connection, light shock,
// allowable stresses from the table.
KeyInput PageDefaults(KeyForm form = KeyForm::Flat)
{
    return examples::Key(form);
}

KeyInput WithTorque(float torque)
{
    KeyInput in = PageDefaults();
    in.Torque = torque;
    return in;
}

struct ComputedCase {
    const char* Name;
    std::function<KeyInput()> Input;
    const char* Crush;
    const char* Shear;  // as the shear field shows it
    float AllowCrush;
    float AllowShear;
    Verdict Expected;
};

// The shear field shows 0 in plain form where the key form computes no shear.
std::string ShownShear(const KeyResult& r)
{
    return r.ShearApplies ? FormatResult(r.ShearStress) : FormatPlain(r.ShearStress);
}

void PrintTo(const ComputedCase& c, std::ostream* os)
{
    *os << c.Name;
}

class KeyComputed : public ::testing::TestWithParam<ComputedCase> {};

TEST_P(KeyComputed, StressesAllowablesAndVerdict)
{
    const ComputedCase& c = GetParam();
    const KeyResult r = RunKeyCheck(c.Input());
    ASSERT_EQ(r.Outcome, KeyOutcome::Computed);
    EXPECT_EQ(FormatResult(r.CrushStress), c.Crush);
    EXPECT_EQ(ShownShear(r), c.Shear);
    EXPECT_EQ(r.AllowCrush, c.AllowCrush);
    EXPECT_EQ(r.AllowShear, c.AllowShear);
    EXPECT_EQ(r.Verdict, c.Expected);
}

const ComputedCase ComputedCases[] = {
    {"FlatDefaults", [] { return PageDefaults(); }, "179.556", "89.778", 200, 100, Verdict::Sufficient},
    {"WoodruffSameAsFlat", [] { return PageDefaults(KeyForm::Woodruff); }, "179.556", "89.778", 200, 100,
     Verdict::Sufficient},
    {"Taper", [] { return PageDefaults(KeyForm::Taper); }, "585.507", "0", 200, 100, Verdict::Insufficient},
    {"Tangential", [] { return PageDefaults(KeyForm::Tangential); }, "27.795", "0", 200, 100,
     Verdict::Sufficient},
    {"BothStressesEqualToAllowables", [] { return WithTorque(225); }, "200.000", "100.000", 200, 100,
     Verdict::Sufficient},
    {"JustAboveAllowables", [] { return WithTorque(226); }, "200.889", "100.444", 200, 100,
     Verdict::Insufficient},
    {"ShearAloneTooHigh",
     [] {
         KeyInput in = PageDefaults();
         in.WorkingHeight = 6;
         in.KeyWidth = 2;  // σp 89.778 within 200, τ 269.333 above 100
         return in;
     },
     "89.778", "269.333", 200, 100, Verdict::Insufficient},
    {"ZeroTorque", [] { return WithTorque(0); }, "0.000", "0.000", 200, 100, Verdict::Sufficient},
    {"SlidingUnderShock",
     [] {
         KeyInput in = PageDefaults();
         in.KeyConnIndex = 3;
         in.KeyLoadIndex = 3;
         return in;
     },
     "179.556", "89.778", 30, 60, Verdict::Insufficient},
    {"StaticLoad",
     [] {
         KeyInput in = PageDefaults();
         in.KeyLoadIndex = 1;
         return in;
     },
     "179.556", "89.778", 250, 125, Verdict::Sufficient},
    {"UserAllowablesIgnoreSelectors",
     [] {
         KeyInput in = PageDefaults(KeyForm::Taper);
         in.UserAllowables = true;
         in.UserAllowCrush = 600;
         in.UserAllowShear = 1;
         in.KeyConnIndex = 3;
         in.KeyLoadIndex = 3;
         return in;
     },
     "585.507", "0", 600, 1, Verdict::Sufficient},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeyComputed, ::testing::ValuesIn(ComputedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(KeyComputed, FromTableOnlyWithoutUserAllowables)
{
    KeyInput in = PageDefaults();
    EXPECT_TRUE(RunKeyCheck(in).AllowFromTable);
    in.UserAllowables = true;
    EXPECT_FALSE(RunKeyCheck(in).AllowFromTable);
}

TEST(KeyGeometry, TangentialFaceMustBeWiderThanChamfer)
{
    struct Row {
        KeyForm Form;
        float Face, Chamfer;
        KeyOutcome Outcome;
    };
    const Row rows[] = {
        {KeyForm::Tangential, 1, 1, KeyOutcome::FaceWidthNotAboveChamfer},
        {KeyForm::Tangential, 0.5F, 1, KeyOutcome::FaceWidthNotAboveChamfer},
        {KeyForm::Tangential, 1.0001F, 1, KeyOutcome::Computed},
        {KeyForm::Flat, 1, 1, KeyOutcome::Computed},  // only the tangential key is checked
    };
    for (const Row& row : rows) {
        KeyInput in = PageDefaults(row.Form);
        in.FaceWidth = row.Face;
        in.Chamfer = row.Chamfer;
        EXPECT_EQ(RunKeyCheck(in).Outcome, row.Outcome) << row.Face << " " << row.Chamfer;
    }
}

CalcErrorKind ErrorOf(const KeyInput& in)
{
    try {
        RunKeyCheck(in);
    } catch (const CalcError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no run-time error";
    return CalcErrorKind::TypeMismatch;
}

TEST(KeyErrors, ExtremeValuesAndBadSelectors)
{
    KeyInput hugeTorque = WithTorque(3e38F);
    hugeTorque.WorkingLength = 0.001F;
    EXPECT_EQ(ErrorOf(hugeTorque), CalcErrorKind::Overflow);

    KeyInput noHeight = PageDefaults();
    noHeight.WorkingHeight = 0;
    EXPECT_EQ(ErrorOf(noHeight), CalcErrorKind::DivisionByZero);

    KeyInput outsideTable = PageDefaults();
    outsideTable.KeyLoadIndex = 4;  // shear entry 10
    EXPECT_EQ(ErrorOf(outsideTable), CalcErrorKind::IndexOutOfRange);

    KeyInput indexOverflow = PageDefaults();
    indexOverflow.KeyConnIndex = 1;
    indexOverflow.KeyLoadIndex = 32767;
    EXPECT_EQ(ErrorOf(indexOverflow), CalcErrorKind::Overflow);
}

}  // namespace
}  // namespace kestrova
