#pragma once

#include "jobs/jobdefinition.h"
#include "jobs/textdecoder.h"

#include "core/titleblock.h"

#include <span>
#include <string>

namespace kestrova::cli {

// What the command line asks for.
struct CommandLine {
    bool Help = false;
    bool Version = false;
    const JobDefinition* Job = nullptr;  // null with --help or --version alone
    std::string File;                    // empty or "-": standard input
    std::string PdfFile;                 // empty: no PDF; "-": standard output
    std::string OutputFile;              // the table's file; empty: standard output
    bool SheetText = false;              // the sheets as text in place of the table
    bool Defaults = false;               // numbers without a column take their start values
    bool Excel = false;                  // the table as a spreadsheet opens it
    TitleBlock Block;                    // --title-block: the whole file's title block
    TextEncoding Encoding = TextEncoding::Detect;  // --encoding: the table's
};

// Reads the arguments after the program name: the job, then at most one
// file, with the options before, between or after them; "--" ends the
// options. Throws UsageError for an unknown job or option, a missing job,
// a second file, an option without its value, or options that contradict
// each other (the PDF and the text sheets both on standard output).
CommandLine ParseCommandLine(std::span<const std::string> arguments);

}  // namespace kestrova::cli
