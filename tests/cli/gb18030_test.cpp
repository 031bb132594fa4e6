// The program's own GB18030 decoder reads every code as glibc's iconv does:
// every two-byte code, every four-byte code (those of the BMP, those above
// it, and the unassigned ones either side), and the codes cut short or
// malformed. Linux only: iconv is the reference.
#include "jobs/gb18030converter.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace kestrova::cli {
namespace {

struct Reading {
    std::string Text;
    std::size_t Used = 0;
    bool Invalid = false;
    bool operator==(const Reading&) const = default;
};

class Iconv {
public:
    Iconv() : m_converter(iconv_open("UTF-8", "GB18030")) {}
    ~Iconv() { iconv_close(m_converter); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool open() const { return m_converter != reinterpret_cast<iconv_t>(-1); }

    Reading read(std::string_view bytes)
    {
        iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
        char buffer[64];
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(m_converter, &in, &inLeft, &out, &outLeft);
        const bool invalid = done == static_cast<std::size_t>(-1) && errno == EILSEQ;
        return {std::string(buffer, sizeof buffer - outLeft), bytes.size() - inLeft, invalid};
    }

private:
    iconv_t m_converter;
};

Reading Own(std::string_view bytes)
{
    Reading reading;
    const Gb18030Converter::Result result = Gb18030Converter().convert(bytes, reading.Text);
    reading.Used = result.Used;
    reading.Invalid = result.Invalid;
    return reading;
}

std::string Hex(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        constexpr char Digits[] = "0123456789ABCDEF";
        text += Digits[static_cast<unsigned char>(c) >> 4];
        text += Digits[static_cast<unsigned char>(c) & 0xF];
    }
    return text;
}

// Compares the two readings of each code a loop makes; counts the codes.
class Comparison {
public:
    explicit Comparison(Iconv& reference) : m_reference(reference) {}
    void operator()(std::string_view code)
    {
        ++m_codes;
        const Reading expected = m_reference.read(code);
        const Reading own = Own(code);
        if (own != expected && ++m_differences <= 10)
            ADD_FAILURE() << Hex(code) << ": iconv reads " << Hex(expected.Text) << " of " << expected.Used
                          << (expected.Invalid ? " bytes, then an invalid one" : " bytes") << "; ours "
                          << Hex(own.Text) << " of " << own.Used << (own.Invalid ? " bytes, then an invalid one" : " bytes");
    }
    long codes() const { return m_codes; }

private:
    Iconv& m_reference;
    long m_codes = 0;
    long m_differences = 0;
};

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

TEST(Gb18030, EveryCodeAsIconvReadsIt)
{
    Iconv reference;
    ASSERT_TRUE(reference.open()) << "glibc has no GB18030 converter";
    Comparison compare(reference);
    for (int first = 0; first <= 0xFF; ++first) {
        compare(Bytes({first}));
        for (int second = 0; second <= 0xFF; ++second)
            compare(Bytes({first, second, 'A', 'A', 'A'}));  // iconv judges only once four bytes are there
    }
    // Every code of four bytes' form, 81308130 to FE39FE39.
    for (int first = 0x81; first <= 0xFE; ++first) {
        for (int second = 0x30; second <= 0x39; ++second) {
            for (int third = 0x81; third <= 0xFE; ++third) {
                for (int fourth = 0x30; fourth <= 0x39; ++fourth)
                    compare(Bytes({first, second, third, fourth}));
            }
        }
    }
    EXPECT_EQ(compare.codes(), 256 + 256 * 256 + 126 * 10 * 126 * 10);
}

// At the end of what has come so far: a code cut short is left for the rest
// to come, one that can begin no code is refused at once (iconv waits for
// four bytes before it judges).
TEST(Gb18030, CodesCutShortOrMalformed)
{
    struct Case {
        std::string Bytes;
        Reading Expected;
    };
    const Case cases[] = {
        {Bytes({0x81}), {"", 0, false}},
        {Bytes({0x81, 0x30}), {"", 0, false}},
        {Bytes({0x81, 0x30, 0x81}), {"", 0, false}},
        {Bytes({'a', 0xD7, 0xA2, 0x81, 0x30, 0x81}), {"a注", 3, false}},
        {Bytes({0x81, 0x30, 0x20}), {"", 0, true}},
        {Bytes({0x81, 0x30, 0x81, 0x20}), {"", 0, true}},
        {Bytes({0xD7, 0xA2, 0x80, 'b'}), {"注", 2, true}},
        {Bytes({0xFF}), {"", 0, true}},
        {Bytes({0xE3, 0x32, 0x9A, 0x35, 0xE3, 0x32, 0x9A, 0x36}), {"\xF4\x8F\xBF\xBF", 4, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Own(c.Bytes), c.Expected) << Hex(c.Bytes);
}

}  // namespace
}  // namespace kestrova::cli
