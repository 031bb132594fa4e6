#pragma once

// GB18030 to UTF-8 by the standard's mapping (gb18030mapping.h), the same
// on every platform: Windows' code page 54936 is not there everywhere (Wine
// has none), and the same table must read the same wherever it is read.

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrova::cli {

class Gb18030Converter {
public:
    struct Result {
        std::size_t Used = 0;  // bytes turned into text
        bool Invalid = false;  // the byte at Used is not GB18030
    };

    // Appends the text of the whole characters at the bytes' start to out; a
    // character the bytes' end cuts is left, unused.
    Result convert(std::string_view bytes, std::string& out) const;
};

}  // namespace kestrova::cli
