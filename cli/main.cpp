#include "commandline.h"
#include "helptext.h"
#include "inputfile.h"
#include "tablerun.h"
#include "usageerror.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace kestrova::cli;

namespace {

constexpr int UsageStatus = 2;

void Complain(const std::string& message)
{
    const std::string line = "kestrova-calc: " + message + "\n";
    WriteWhole(stderr, line);
}

int Run(const CommandLine& command)
{
    if (command.Help) {
        WriteWhole(stdout, HelpText(command.Job));
        return 0;
    }
    if (command.Version) {
        WriteWhole(stdout, VersionText());
        return 0;
    }
    TableOptions options;
    options.WriteCsv = !command.SheetText;
    options.WantSheets = command.SheetText || !command.PdfFile.empty();
    const TableRun run = RunTable(*command.Job, ReadWholeFile(command.File), options);
    for (const std::string& note : run.Notes)
        Complain(note);
    if (!WriteWhole(stdout, run.Csv))
        throw UsageError("cannot write to standard output");
    return run.ExitStatus();
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        return Run(ParseCommandLine(arguments));
    } catch (const UsageError& error) {
        if (error.line() > 0)
            Complain("line " + std::to_string(error.line()) + ": " + error.what());
        else
            Complain(std::string(error.what()) + " (kestrova-calc --help tells more)");
        return UsageStatus;
    }
}
