#include "commandline.h"

#include "jobs/titleblockcolumns.h"
#include "jobs/usageerror.h"

#include <span>
#include <string>
#include <string_view>

namespace kestrova::cli {

namespace {

// An option with a value: "--pdf FILE" or "--pdf=FILE"; "-o FILE" too.
struct ValueOption {
    std::string_view Name;
    std::string_view Short;
    std::string CommandLine::*Value;
    const char* Missing;
};

constexpr ValueOption ValueOptions[] = {
    {"--pdf", "", &CommandLine::PdfFile, "--pdf needs the name of the PDF file (- for standard output)"},
    {"--output", "-o", &CommandLine::OutputFile, "--output needs the name of the table's file"},
};

// The jobs, for a message: "spline, key, ... or standarddiameter".
std::string JobList()
{
    std::string list;
    const std::span<const JobDefinition* const> jobs = Jobs();
    for (std::size_t i = 0; i < jobs.size(); ++i)
        list += std::string(i == 0 ? "" : i + 1 == jobs.size() ? " or " : ", ") + std::string(jobs[i]->Name);
    return list;
}

TextEncoding EncodingNamed(const std::string& name)
{
    if (name == "utf-8")
        return TextEncoding::Utf8;
    if (name == "gb18030")
        return TextEncoding::Gb18030;
    if (name == "utf-16")
        return TextEncoding::Utf16;
    throw UsageError("--encoding needs utf-8, gb18030 or utf-16: \"" + name + "\"");
}

void TakeOperand(CommandLine& command, const std::string& operand, bool& haveFile)
{
    if (command.Job == nullptr) {
        command.Job = JobNamed(operand);
        if (command.Job == nullptr)
            throw UsageError("unknown job \"" + operand + "\": " + JobList());
        return;
    }
    if (haveFile)
        throw UsageError("more than one input file: \"" + command.File + "\" and \"" + operand + "\"");
    command.File = operand;
    haveFile = true;
}

// Takes the option at i, and its value, when it is one with a value.
bool TakeValueOption(CommandLine& command, std::span<const std::string> arguments, std::size_t& i)
{
    const std::string& argument = arguments[i];
    for (const ValueOption& option : ValueOptions) {
        std::string value;
        if (argument == option.Name || (!option.Short.empty() && argument == option.Short)) {
            if (i + 1 < arguments.size())
                value = arguments[++i];
        } else if (argument.starts_with(std::string(option.Name) + "=")) {
            value = argument.substr(option.Name.size() + 1);
        } else {
            continue;
        }
        if (value.empty())
            throw UsageError(option.Missing);
        command.*option.Value = value;
        return true;
    }
    return false;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> arguments)
{
    CommandLine command;
    bool haveFile = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            TakeOperand(command, argument, haveFile);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            command.Help = true;
        } else if (argument == "--version") {
            command.Version = true;
        } else if (argument == "--sheet") {
            command.SheetText = true;
        } else if (argument == "--defaults") {
            command.Defaults = true;
        } else if (argument == "--excel") {
            command.Excel = true;
        } else if (argument == "--title-block") {
            SetTitleBlockEntry(command.Block, i + 1 < arguments.size() ? arguments[++i] : std::string());
        } else if (argument == "--encoding" || argument.starts_with("--encoding=")) {
            command.Encoding = EncodingNamed(argument.size() > 10 ? argument.substr(11)
                                             : i + 1 < arguments.size() ? arguments[++i]
                                                                        : std::string());
        } else if (TakeValueOption(command, arguments, i)) {
            continue;
        } else {
            throw UsageError("unknown option \"" + argument + "\"");
        }
    }
    if (command.Help || command.Version)
        return command;
    if (command.Job == nullptr)
        throw UsageError("no job given: " + JobList());
    if (command.PdfFile == "-" && command.SheetText && command.OutputFile.empty())
        throw UsageError("--pdf - and --sheet both want standard output: give the sheets' file with -o");
    return command;
}

}  // namespace kestrova::cli
