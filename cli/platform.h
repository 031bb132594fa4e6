#pragma once

// Where the platforms' consoles and command lines differ, one file each
// (platform_linux.cpp, platform_windows.cpp); the rest of the tool is the
// same everywhere.

#include <string>
#include <string_view>
#include <vector>

namespace kestrova::cli {

// Sets the standard streams up for the platform's console, before anything
// is read or written.
void PrepareStandardStreams();

// Whether the terminal on standard error acts on escape codes (the one
// that erases the rest of a line) rather than printing them.
bool StandardErrorTakesEscapes();

// The program's arguments, as the command-line parser takes them.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

// Appends text for standard output or an output file, its lines ended the
// way the platform's programs end them.
void AppendOutputText(std::string& to, std::string_view text);

}  // namespace kestrova::cli
