#pragma once

// Where the platforms' consoles and command lines differ, one file each
// (platform_linux.cpp, platform_windows.cpp); the rest of the tool is the
// same everywhere.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::cli {

// Sets the standard streams up for the platform's console, before anything
// is read or written.
void PrepareStandardStreams();

// The program's arguments, as the command-line parser takes them.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

// Appends text for standard output or an output file, its lines ended the
// way the platform's programs end them.
void AppendOutputText(std::string& to, std::string_view text);

// Whether the process may still take that many bytes of address space: the
// PDF's libraries (zlib, FreeType) do not all survive an allocation that
// fails, so a run checks first that what the PDF takes at most is there.
bool AddressSpaceLeft(std::size_t bytes);

}  // namespace kestrova::cli
