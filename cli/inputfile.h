#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace kestrova::cli {

// The whole of a file, or of standard input for an empty name or "-", in one
// read. Throws UsageError when it cannot be read (missing, a folder, no
// permission).
std::string ReadWholeFile(const std::string& name);

// Writes the text to the stream; false when it could not be written whole.
bool WriteWhole(std::FILE* stream, std::string_view text);

}  // namespace kestrova::cli
