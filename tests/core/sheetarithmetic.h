#pragma once

// Redoing a sheet's arithmetic from its printed text, as a checker with a
// calculator would: a small evaluator for the numbers side of a step
// ("2000 × 446.3 / (14 × 0.75 × 1.500 × 30 × 21.000)", "³√(446000 / (0.2 × 45))",
// "π × 40³ × (1 − (20 / 40)⁴) / 16") and the half unit of a printed value's
// last digit. The numbers the sheet says it holds in single precision (the
// inputs, the values of the steps so marked) are read as those singles.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <set>
#include <string>

namespace kestrova::arithmetic {

constexpr double PrintedPi = 3.14159265358979;

class Evaluator {
public:
    Evaluator(std::string text, const std::set<std::string>& singles) : m_text(std::move(text)), m_singles(singles) {}

    double Evaluate()
    {
        const double value = Sum();
        Blanks();
        if (m_at != m_text.size())
            Fail("unexpected text");
        return value;
    }

private:
    double Sum()
    {
        double value = Product();
        for (;;) {
            if (Take("+"))
                value += Product();
            else if (Take("−"))
                value -= Product();
            else
                return value;
        }
    }

    double Product()
    {
        double value = Unary();
        for (;;) {
            if (Take("×"))
                value *= Unary();
            else if (Take("/"))
                value /= Unary();
            else
                return value;
        }
    }

    double Unary()
    {
        if (Take("−"))
            return -Unary();
        return Power();
    }

    double Power()
    {
        double value = Primary();
        while (true) {
            const int exponent = Superscript();
            if (exponent == NoExponent)
                return value;
            value = std::pow(value, exponent);
        }
    }

    double Primary()
    {
        if (Take("("))
            return Closed(Sum());
        if (Take("√"))
            return std::sqrt(Power());
        if (Take("³√"))
            return std::cbrt(Power());
        if (Take("π"))
            return PrintedPi;
        return Number();
    }

    double Closed(double value)
    {
        if (!Take(")"))
            Fail("missing )");
        return value;
    }

    double Number()
    {
        Blanks();
        const std::size_t start = m_at;
        while (m_at < m_text.size() && (std::isdigit(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '.'))
            ++m_at;
        if (m_at == start)
            Fail("a number expected");
        const std::string number = m_text.substr(start, m_at - start);
        const double value = std::stod(number);
        return m_singles.count(number) != 0 ? static_cast<float>(value) : value;
    }

    static constexpr int NoExponent = 1 << 30;

    // A run of superscript digits, with an optional superscript minus.
    int Superscript()
    {
        static const char* const Digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
        const bool negative = TakeHere("⁻");
        int exponent = 0;
        bool any = false;
        for (bool found = true; found;) {
            found = false;
            for (int d = 0; d < 10; ++d) {
                if (TakeHere(Digits[d])) {
                    exponent = exponent * 10 + d;
                    any = found = true;
                    break;
                }
            }
        }
        if (!any) {
            if (negative)
                Fail("a superscript digit expected");
            return NoExponent;
        }
        return negative ? -exponent : exponent;
    }

    void Blanks()
    {
        while (m_at < m_text.size() && m_text[m_at] == ' ')
            ++m_at;
    }

    bool TakeHere(const std::string& token)
    {
        if (m_text.compare(m_at, token.size(), token) != 0)
            return false;
        m_at += token.size();
        return true;
    }

    bool Take(const std::string& token)
    {
        Blanks();
        return TakeHere(token);
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw std::runtime_error(what + " at " + std::to_string(m_at) + " in \"" + m_text + "\"");
    }

    std::string m_text;
    const std::set<std::string>& m_singles;
    std::size_t m_at = 0;
};

inline double Evaluate(const std::string& text, const std::set<std::string>& singles = {})
{
    return Evaluator(text, singles).Evaluate();
}

// Half a unit of the last figure of a printed value: 0.0005 for "89.957",
// 500 for "446000" (the zeros of a whole number hold the place).
inline double HalfLastDigit(const std::string& printed)
{
    const auto point = printed.find('.');
    if (point != std::string::npos)
        return 0.5 * std::pow(10.0, -static_cast<int>(printed.size() - point - 1));
    const auto last = printed.find_last_not_of('0');
    return 0.5 * (last == std::string::npos ? 1.0 : std::pow(10.0, static_cast<int>(printed.size() - last - 1)));
}

}  // namespace kestrova::arithmetic
