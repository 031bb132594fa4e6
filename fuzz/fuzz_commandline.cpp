// Fuzzes the command line of kestrova-calc: the arguments (split at each NUL
// byte of the input) through the option parsing, and the help text of what
// was parsed.
//
// Parsing must either throw UsageError or give a command that names a job
// (unless it asks only for help or the version), never asks for the PDF and
// the text sheets both on standard output, and takes its file names from
// the arguments as they are.

#include "cli/commandline.h"
#include "cli/helptext.h"
#include "jobs/usageerror.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace kestrova::cli;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "\n*** invariant broken: %s\n", what);
    std::abort();
}

std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    return arguments;
}

// Whether a name is an argument as it stands, or the value of an
// "--option=value" one: file names are taken, never made up.
bool IsGiven(const std::vector<std::string>& arguments, const std::string& name)
{
    for (const std::string& argument : arguments) {
        if (argument == name)
            return true;
        const std::size_t equals = argument.find('=');
        if (argument.starts_with("--") && equals != std::string::npos && argument.substr(equals + 1) == name)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> arguments = Arguments(data, size);
    CommandLine command;
    try {
        command = ParseCommandLine(arguments);
    } catch (const UsageError&) {
        return 0;
    }
    if (command.Help || command.Version) {
        if (HelpText(command.Job).empty() || VersionText().empty())
            Fail("an empty help or version text");
        return 0;
    }
    if (command.Job == nullptr)
        Fail("a command without a job");
    if (command.PdfFile == "-" && command.SheetText && command.OutputFile.empty())
        Fail("the PDF and the text sheets both on standard output");
    for (const std::string* value : {&command.File, &command.PdfFile, &command.OutputFile})
        if (!value->empty() && !IsGiven(arguments, *value))
            Fail("a file name that no argument gives");
    return 0;
}
