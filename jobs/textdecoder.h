#pragma once

#include "gb18030converter.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrova::cli {

// Said once on standard error when a table is read as GB18030.
inline constexpr const char* Gb18030Note = "the table is not UTF-8; it is read as GB18030";
// Said when a short table is both, and only GB18030 gives Chinese text.
inline constexpr const char* Gb18030PreferredNote =
    "the table reads as UTF-8 and as GB18030; it is read as GB18030, whose text is Chinese "
    "(--encoding utf-8 reads it as UTF-8)";
inline constexpr const char* Utf16Note = "the table is UTF-16; it is read as such";

// The encoding a table is read in: found from its bytes, or as the user says.
enum class TextEncoding { Detect, Utf8, Gb18030, Utf16 };

// Turns the bytes of a table, chunk by chunk, into UTF-8. A table that
// starts with a UTF-16 byte order mark (little or big endian, as a
// spreadsheet saves its "Unicode text") is UTF-16. Any other is read as
// UTF-8; one that is not, and whose bytes up to there were plain ASCII, is
// read as GB18030, the encoding a Chinese Windows spreadsheet saves its
// "CSV" in (ASCII reads the same in both, so what went before stays right).
// A GB18030 text may happen to open with a pair that is also UTF-8, so the
// text from the first byte above ASCII is held back until it shows which it
// is (see undecided()); a text that stays valid in both is GB18030 when only
// that reading is Chinese.
//
// Throws UsageError, with its line, at the first byte that is valid in
// neither encoding (or, once one is chosen, not valid in that one).
class TextDecoder {
public:
    // Utf16 without a byte order mark is little endian.
    explicit TextDecoder(TextEncoding encoding = TextEncoding::Detect);
    TextDecoder(const TextDecoder&) = delete;
    TextDecoder& operator=(const TextDecoder&) = delete;

    // Appends the chunk's text to out; a sequence cut by the chunk's end waits
    // for the next chunk.
    void decode(std::string_view chunk, std::string& out);
    // The end of the input: what was held back goes out; a sequence still
    // waiting is cut short.
    void finish(std::string& out);

    bool readAsGb18030() const { return m_mode == Mode::Gb18030; }
    // What standard error says of an encoding that was found and is not
    // UTF-8; null for UTF-8, an encoding not yet found, or one the user named.
    const char* note() const;

private:
    enum class Mode { Undecided, Utf8, Gb18030, Utf16Le, Utf16Be };

    void undecided(std::string_view chunk, std::string& out);
    bool startUtf16(bool forced);
    void chooseUtf8OrGb18030(std::size_t utf8Extent);
    void decodeUtf8(std::string_view bytes, std::string& out);
    void decodeGb18030(std::string_view bytes, std::string& out);
    void decodeUtf16(std::string_view bytes, std::string& out);
    [[noreturn]] void fail(std::string_view bytes, std::size_t bad, const std::string& message) const;
    void countLines(std::string_view bytes);

    TextEncoding m_encoding;
    Mode m_mode = Mode::Undecided;
    bool m_bomPossible;  // too few bytes yet to tell whether a UTF-16 byte order mark opens the table
    bool m_gb18030Preferred = false;
    std::string m_pending;  // held back: a sequence the chunk cut, or text not yet decided
    std::size_t m_utf8Until = 0;  // of the held-back text, how much was UTF-8 when GB18030 was chosen
    long m_line = 1;        // the line the next chunk starts on
    bool m_afterCr = false;
    Gb18030Converter m_converter;
};

}  // namespace kestrova::cli
