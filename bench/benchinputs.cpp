#include "benchinputs.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <random>

namespace kestrova::bench {

namespace {

// One fixed seed: the same records every run, so figures from before and
// after a change are taken on the same inputs.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : m_engine(seed) {}

    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_engine); }

    // Spread evenly over the decades between low and high.
    float Decades(float low, float high) { return std::exp(Between(std::log(low), std::log(high))); }

    int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(m_engine); }

    template <typename T, std::size_t N>
    T OneOf(const std::array<T, N>& values)
    {
        return values[static_cast<std::size_t>(Whole(0, static_cast<int>(N) - 1))];
    }

private:
    std::mt19937 m_engine;
};

constexpr std::array<std::int16_t, 3> SplineConnections{0, 6, 12};
constexpr std::array<std::int16_t, 2> KeyConnections{0, 3};
constexpr std::array<float, 3> Alphas{0.65F, 0.7F, 1.0F};

}  // namespace

std::vector<SplineInput> SplineInputs(SplineForm form)
{
    Draw draw(11 + static_cast<std::uint32_t>(form));
    std::vector<SplineInput> inputs(InputCount);
    for (SplineInput& in : inputs) {
        in.Form = form;
        in.Torque = draw.Decades(5, 20000);
        in.TeethCount = static_cast<std::int16_t>(draw.Whole(6, 40));
        in.Module = draw.Between(0.5F, 8);
        in.WorkingLength = draw.Between(10, 150);
        in.MajorDiameter = draw.Between(14, 125);
        in.MinorDiameter = in.MajorDiameter * draw.Between(0.78F, 0.9F);
        in.Chamfer = draw.Between(0, 0.3F);
        in.LoadFactor = draw.Between(0.7F, 0.8F);
        in.SplineConnIndex = draw.OneOf(SplineConnections);
        in.SplineUseIndex = static_cast<std::int16_t>(draw.Whole(1, 3));
        in.SplineHeatIndex = static_cast<std::int16_t>(draw.Whole(1, 2));
        in.UserAllowable = draw.Chance(0.25);
        in.UserAllowCrush = draw.Between(20, 200);
    }
    return inputs;
}

std::vector<KeyInput> KeyInputs(KeyForm form)
{
    Draw draw(23 + static_cast<std::uint32_t>(form));
    std::vector<KeyInput> inputs(InputCount);
    for (KeyInput& in : inputs) {
        in.Form = form;
        in.Torque = draw.Decades(2, 5000);
        in.ShaftDiameter = draw.Between(10, 150);
        in.WorkingHeight = draw.Between(1.5F, 10);
        in.WorkingLength = draw.Between(10, 200);
        in.KeyWidth = draw.Between(3, 36);
        in.Chamfer = draw.Between(0.2F, 1.2F);
        in.FaceWidth = in.Chamfer + draw.Between(3, 30);
        in.UserAllowables = draw.Chance(0.25);
        in.UserAllowCrush = draw.Between(30, 250);
        in.UserAllowShear = draw.Between(60, 125);
        in.KeyConnIndex = draw.OneOf(KeyConnections);
        in.KeyLoadIndex = static_cast<std::int16_t>(draw.Whole(1, 3));
    }
    return inputs;
}

std::vector<ShaftInput> ShaftInputs(ShaftMode mode, ShaftBasis basis)
{
    Draw draw(37 + 2 * static_cast<std::uint32_t>(mode) + static_cast<std::uint32_t>(basis));
    std::vector<ShaftInput> inputs(InputCount);
    for (ShaftInput& in : inputs) {
        in.Mode = mode;
        in.Basis = basis;
        in.Section = draw.Chance(0.5) ? ShaftSection::Solid : ShaftSection::Hollow;
        in.Torque = draw.Decades(5, 20000);
        in.BendingMoment = draw.Chance(0.1) ? 0 : draw.Decades(5, 20000);
        in.AllowFatigue = draw.Between(40, 120);
        in.AllowTorsion = draw.Between(15, 55);
        in.OuterDiameter = draw.Between(15, 200);
        in.InnerDiameter = in.OuterDiameter * draw.Between(0.3F, 0.7F);
        in.Alpha = draw.OneOf(Alphas);
    }
    return inputs;
}

std::vector<float> ResultValues()
{
    Draw draw(53);
    std::vector<float> values(InputCount);
    for (float& value : values) {
        if (draw.Chance(0.05))
            value = static_cast<float>(2 * draw.Whole(0, 4000) + 1) / 16;  // a tie: k.xxx5 exactly
        else if (draw.Chance(0.02))
            value = 0;
        else
            value = draw.Decades(0.01F, 20000);
    }
    return values;
}

}  // namespace kestrova::bench
