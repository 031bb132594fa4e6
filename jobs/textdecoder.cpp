#include "textdecoder.h"

#include "usageerror.h"

#include <algorithm>
#include <utility>

namespace kestrova::cli {

namespace {

constexpr std::size_t NotValid = 0;
constexpr std::size_t CutShort = static_cast<std::size_t>(-1);

// The length of the UTF-8 sequence that starts the bytes; NotValid when it
// is not well formed (a stray continuation byte, an overlong form, a
// surrogate, a code point beyond U+10FFFF), CutShort when the bytes end
// inside a sequence that is well formed so far.
std::size_t Utf8SequenceLength(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return NotValid;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i == bytes.size())
            return CutShort;
        const unsigned char lowHere = i == 1 ? low : 0x80;
        const unsigned char highHere = i == 1 ? high : 0xBF;
        if (byte(i) < lowHere || byte(i) > highHere)
            return NotValid;
    }
    return length;
}

// Where the bytes stop being UTF-8: their size when they are UTF-8 to the
// end; cut tells whether they end inside a sequence.
std::size_t Utf8Extent(std::string_view bytes, bool& cut)
{
    cut = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(bytes.substr(pos));
        if (length == CutShort) {
            cut = true;
            return pos;
        }
        if (length == NotValid)
            return pos;
        pos += length;
    }
    return pos;
}

// How much UTF-8 beyond ASCII makes a text UTF-8 for sure: a GB18030 text
// seldom goes on that long as well-formed UTF-8.
constexpr std::size_t EnoughSequences = 16;
constexpr std::size_t EnoughBytes = std::size_t{1} << 16;

std::size_t MultiByteSequences(std::string_view bytes)
{
    return static_cast<std::size_t>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xC0; }));
}

// Calls visit(c) for each code point of well-formed UTF-8 text.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit visit)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
        const std::size_t length = std::max<std::size_t>(1, std::min(Utf8SequenceLength(text.substr(pos)), text.size() - pos));
        char32_t c = length == 1 ? byte(pos) : byte(pos) & (0x7FU >> length);
        for (std::size_t i = 1; i < length; ++i)
            c = (c << 6) | (byte(pos + i) & 0x3FU);
        visit(c);
        pos += length;
    }
}

bool IsChinese(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
           || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// What Chinese text holds beside its characters: a middle dot, a times sign,
// dashes and quotes, letterlike and mathematical signs.
bool IsSignBesideChinese(char32_t c)
{
    return c == 0xB7 || c == 0xD7 || (c >= 0x2000 && c <= 0x206F) || (c >= 0x2100 && c <= 0x22FF);
}

// Letters that GB18030 pairs read as UTF-8 come out as: Latin extended and
// IPA, Cyrillic, Armenian, Hebrew, Arabic. Greek is left out: engineers'
// tables hold σ and τ.
bool IsMisreadLetter(char32_t c)
{
    return (c >= 0x100 && c <= 0x36F) || (c >= 0x400 && c <= 0x7FF);
}

// Whether of two readings of the same bytes only the GB18030 one is Chinese
// text: it is all Chinese beyond ASCII, the UTF-8 one has no Chinese but
// letters that a misreading gives.
bool OnlyGb18030IsChinese(std::string_view asUtf8, std::string_view asGb18030)
{
    bool chinese = false;
    bool foreign = false;
    ForEachCodePoint(asGb18030, [&](char32_t c) {
        chinese = chinese || IsChinese(c);
        foreign = foreign || (c >= 0x80 && !IsChinese(c) && !IsSignBesideChinese(c));
    });
    if (!chinese || foreign)
        return false;
    bool misread = false;
    ForEachCodePoint(asUtf8, [&](char32_t c) {
        chinese = chinese && !IsChinese(c);
        misread = misread || IsMisreadLetter(c);
    });
    return chinese && misread;
}

void AppendUtf8(std::string& out, char32_t c)
{
    const auto put = [&](char32_t bits) { out += static_cast<char>(bits); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

}  // namespace

TextDecoder::TextDecoder(TextEncoding encoding)
    : m_encoding(encoding),
      m_mode(encoding == TextEncoding::Utf8      ? Mode::Utf8
             : encoding == TextEncoding::Gb18030 ? Mode::Gb18030
                                                 : Mode::Undecided),
      m_bomPossible(m_mode == Mode::Undecided)
{
}

const char* TextDecoder::note() const
{
    if (m_encoding != TextEncoding::Detect)
        return nullptr;
    switch (m_mode) {
    case Mode::Gb18030: return m_gb18030Preferred ? Gb18030PreferredNote : Gb18030Note;
    case Mode::Utf16Le:
    case Mode::Utf16Be: return Utf16Note;
    default: return nullptr;
    }
}

void TextDecoder::decode(std::string_view chunk, std::string& out)
{
    if (m_mode == Mode::Undecided) {
        undecided(chunk, out);
        return;
    }
    std::string joined;
    std::string_view bytes = chunk;
    if (!m_pending.empty()) {
        joined = m_pending + std::string(chunk);
        m_pending.clear();
        bytes = joined;
    }
    if (m_mode == Mode::Utf8)
        decodeUtf8(bytes, out);
    else if (m_mode == Mode::Gb18030)
        decodeGb18030(bytes, out);
    else
        decodeUtf16(bytes, out);
}

// Takes a UTF-16 byte order mark at the start of the held-back text, or,
// when the user named UTF-16, none as little endian.
bool TextDecoder::startUtf16(bool forced)
{
    m_bomPossible = false;
    const bool little = m_pending.starts_with("\xFF\xFE");
    const bool big = m_pending.starts_with("\xFE\xFF");
    if (!little && !big && !forced)
        return false;
    if (little || big)
        m_pending.erase(0, 2);
    m_mode = big ? Mode::Utf16Be : Mode::Utf16Le;
    return true;
}

// Valid UTF-8 so far: UTF-8, unless its GB18030 reading is valid too and only
// that one is Chinese, as a short GB18030 table may be.
void TextDecoder::chooseUtf8OrGb18030(std::size_t utf8Extent)
{
    m_mode = Mode::Utf8;
    if (m_encoding != TextEncoding::Detect || !Gb18030Converter::Available())
        return;
    const std::string_view text = std::string_view(m_pending).substr(0, utf8Extent);
    Gb18030Converter trial;
    std::string asGb18030;
    if (trial.convert(text, asGb18030).Invalid || !OnlyGb18030IsChinese(text, asGb18030))
        return;
    m_mode = Mode::Gb18030;
    m_gb18030Preferred = true;
}

// ASCII passes at once. From the first byte above it the text is held back
// until it shows what it is: a byte that is not UTF-8 makes it GB18030; a
// good many UTF-8 sequences, or much text, or the end, UTF-8.
void TextDecoder::undecided(std::string_view chunk, std::string& out)
{
    if (m_bomPossible) {
        m_pending += chunk;
        if (m_pending.size() < 2)
            return;
        if (startUtf16(m_encoding == TextEncoding::Utf16)) {
            decode({}, out);
            return;
        }
        const std::string head = std::exchange(m_pending, std::string());
        undecided(head, out);
        return;
    }
    if (m_pending.empty()) {
        const auto first = std::find_if(chunk.begin(), chunk.end(),
                                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        const std::string_view ascii = chunk.substr(0, static_cast<std::size_t>(first - chunk.begin()));
        countLines(ascii);
        out += ascii;
        chunk.remove_prefix(ascii.size());
        if (chunk.empty())
            return;
    }
    m_pending += chunk;
    bool cut = false;
    const std::size_t extent = Utf8Extent(m_pending, cut);
    if (extent < m_pending.size() && !cut) {
        m_mode = Mode::Gb18030;
        m_utf8Until = extent;
    } else if (MultiByteSequences(m_pending) >= EnoughSequences || m_pending.size() >= EnoughBytes)
        chooseUtf8OrGb18030(extent);
    else
        return;
    decode({}, out);
}

void TextDecoder::decodeUtf8(std::string_view bytes, std::string& out)
{
    bool cut = false;
    const std::size_t extent = Utf8Extent(bytes, cut);
    if (extent < bytes.size() && !cut)
        fail(bytes, extent, "bytes that are not UTF-8, in a table that began as UTF-8");
    const std::string_view good = bytes.substr(0, extent);
    countLines(good);
    out += good;
    m_pending = bytes.substr(extent);
}

void TextDecoder::decodeGb18030(std::string_view bytes, std::string& out)
{
    const Gb18030Converter::Result result = m_converter.convert(bytes, out);
    // Text held back while undecided was UTF-8 up to m_utf8Until: it is in
    // neither encoding only from the later of the two stops.
    const std::size_t utf8Until = std::exchange(m_utf8Until, 0);
    if (result.Invalid)
        fail(bytes, std::max(result.Used, utf8Until), "bytes that are neither UTF-8 nor GB18030");
    countLines(bytes.substr(0, result.Used));
    m_pending = bytes.substr(result.Used);
}

void TextDecoder::finish(std::string& out)
{
    if (m_bomPossible) {
        if (startUtf16(m_encoding == TextEncoding::Utf16)) {
            decode({}, out);
        } else {
            const std::string head = std::exchange(m_pending, std::string());
            undecided(head, out);
        }
    }
    if (m_mode == Mode::Undecided && !m_pending.empty()) {
        bool cut = false;
        const std::size_t extent = Utf8Extent(m_pending, cut);
        if (cut)
            m_mode = Mode::Gb18030;
        else
            chooseUtf8OrGb18030(extent);
        decode({}, out);
    }
    if (!m_pending.empty())
        fail(m_pending, 0, "a character cut short by the end of the table");
}

void TextDecoder::decodeUtf16(std::string_view bytes, std::string& out)
{
    const bool little = m_mode == Mode::Utf16Le;
    const auto unit = [&](std::size_t at) {
        const auto first = static_cast<char32_t>(static_cast<unsigned char>(bytes[at]));
        const auto second = static_cast<char32_t>(static_cast<unsigned char>(bytes[at + 1]));
        return little ? first | (second << 8) : (first << 8) | second;
    };
    std::string text;
    const auto refuse = [&] {
        countLines(text);
        throw UsageError("bytes that are not UTF-16, in a table that began as UTF-16", m_line);
    };
    std::size_t pos = 0;
    while (pos + 2 <= bytes.size()) {
        char32_t c = unit(pos);
        std::size_t length = 2;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (pos + 4 > bytes.size())
                break;  // the pair's second half is still to come
            const char32_t low = unit(pos + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                refuse();
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            length = 4;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            refuse();
        }
        AppendUtf8(text, c);
        pos += length;
    }
    countLines(text);
    out += text;
    m_pending = bytes.substr(pos);
}

void TextDecoder::countLines(std::string_view bytes)
{
    for (const char c : bytes) {
        if (c == '\n') {
            if (!m_afterCr)
                ++m_line;
        } else if (c == '\r') {
            ++m_line;
        }
        m_afterCr = c == '\r';
    }
}

void TextDecoder::fail(std::string_view bytes, std::size_t bad, const std::string& message) const
{
    TextDecoder counter;
    counter.m_line = m_line;
    counter.m_afterCr = m_afterCr;
    counter.countLines(bytes.substr(0, bad));
    throw UsageError(message, counter.m_line);
}

}  // namespace kestrova::cli
