#include "commandline.h"
#include "commandrun.h"
#include "platform.h"
#include "jobs/usageerror.h"

#include <exception>
#include <new>
#include <string>
#include <vector>

using namespace kestrova::cli;

namespace {

constexpr int UsageStatus = 2;

// A run that is not a success ends with how far it got.
int Finish(int status, const TableCounts& counts)
{
    if (status != 0)
        Complain(counts.summary());
    return status;
}

}  // namespace

int main(int argc, char* argv[])
{
    PrepareStandardStreams();
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);
    CommandLine command;
    try {
        command = ParseCommandLine(arguments);
    } catch (const UsageError& error) {
        // Only here does the help tell more: the jobs, the options.
        Complain(std::string(error.what()) + " (kestrova-calc --help tells more)");
        return Finish(UsageStatus, {});
    }
    TableCounts counts;
    try {
        return Finish(RunCommand(command, counts), counts);
    } catch (const UsageError& error) {
        if (error.line() > 0)
            Complain("line " + std::to_string(error.line()) + ": " + error.what());
        else
            Complain(error.what());
    } catch (const std::bad_alloc&) {
        Complain("out of memory");
    } catch (const std::exception& error) {
        Complain(std::string("stopped: ") + error.what());
    }
    return Finish(UsageStatus, counts);
}
