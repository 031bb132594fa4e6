#pragma once

// GB18030 to UTF-8, through what the platform offers (glibc's iconv, the
// Windows code page 54936); one file per platform, the rest of the tool
// the same everywhere.

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrova::cli {

class Gb18030Converter {
public:
    Gb18030Converter() = default;
    ~Gb18030Converter();
    Gb18030Converter(const Gb18030Converter&) = delete;
    Gb18030Converter& operator=(const Gb18030Converter&) = delete;

    // Whether the system can read GB18030 at all (Wine 8.0, for one, has no
    // code page 54936; Windows itself always has).
    static bool Available();

    struct Result {
        std::size_t Used = 0;  // bytes turned into text
        bool Invalid = false;  // the byte at Used is not GB18030
    };

    // Appends the text of the whole characters at the bytes' start to out; a
    // character the bytes' end cuts is left, unused. Throws UsageError when
    // the system cannot read GB18030 at all.
    Result convert(std::string_view bytes, std::string& out);

private:
    void* m_converter = nullptr;  // the platform's, opened when first needed
};

}  // namespace kestrova::cli
