#include "fieldrule.h"

#include "numbers.h"

namespace kestrova {

namespace {

bool WholeAtLeastOne(float x, std::string_view text, char separator)
{
    // The number of teeth is read twice: as a single and as a 16-bit integer
    // rounded halves to even. Only when both agree is it a whole number.
    const std::int16_t n = TextToInt16(text, separator);
    return static_cast<float>(n) == x && n > 0;
}

}  // namespace

bool SatisfiesRule(FieldRule rule, std::string_view numericText, char decimalSeparator)
{
    try {
        const float x = TextToSingle(numericText, decimalSeparator);
        switch (rule) {
        case FieldRule::NonNegative: return x >= 0.0F;
        case FieldRule::Positive: return x > 0.0F;
        case FieldRule::WholeAtLeastOne: return WholeAtLeastOne(x, numericText, decimalSeparator);
        case FieldRule::UnitInterval: return x > 0.0F && x <= 1.0F;
        }
    } catch (const CalcError&) {
        return false;
    }
    return false;
}

}  // namespace kestrova
