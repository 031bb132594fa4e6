#include "helptext.h"

#include <string_view>

namespace kestrova::cli {

namespace {

constexpr std::string_view Usage = R"(Usage: kestrova-calc JOB [FILE] [-o TABLE] [--pdf PDF] [--sheet] [--defaults] [--excel]
                     [--encoding ENC]
       kestrova-calc [JOB] --help
       kestrova-calc --version

JOB is spline, key or shaft (the window's checks), interference (the
interference fit, GB/T 5371), or standardkey, standardspline or
standarddiameter (the window's proposals of standard parts).

Checks every row of a CSV table with the calculations of the Kestrova window
and writes the table, each row with its results, to standard output. FILE is
the table (standard input when it is left out or is "-"). Rows are read,
computed and written one at a time: each row's line leaves as soon as it is
computed, and a table of any length fits in memory.

Options (before or after the job and the file):
  -o TABLE, --output TABLE
              write the table (or the text sheets) to the file TABLE
  --pdf PDF   also write the calculation sheet of every computed row into
              the PDF file PDF, each from the top of a page, in row order,
              after a summary of every row by its line (its Error, or its
              sheet's page), the pages numbered through the file;
              "--pdf -" writes the PDF to standard output, and the table then
              goes only to -o; it needs no display and no desktop session
              (without XDG_RUNTIME_DIR, Qt gets a private folder of the run's)
  --sheet     write the calculation sheets as plain text in place of the table
  --defaults  numbers the table has no column for take the window's start
              values (without it, a row that uses such a number has an Error)
  --excel     write the table as a spreadsheet opens it: UTF-8 with a byte
              order mark, lines ended by CRLF, and a cell that the
              spreadsheet would evaluate (its first character =, +, -, @, a
              tab or a CR, and not a number such as -5 or +3.2) as text,
              after an apostrophe: '=HYPERLINK(...); without --excel every
              cell is written as given
  --encoding ENC
              read the table as ENC, utf-8, gb18030 or utf-16 (little endian
              unless a byte order mark says otherwise), not as its bytes tell
  --title-block FIELD=TEXT
              an entry of the title block on every page of the PDF, for the
              whole file: FIELD is Project, Part, Position, DesignedBy,
              CheckedBy, ReviewedBy, ApprovedBy or Revision (or 项目, 图号/零件,
              位置, 设计, 校对, 审核, 批准, 版本); a row's own column of that
              name wins where its cell is not empty
  --help      this text; with a job, only that job's columns
  --version   the version

Files: the names are used byte for byte. A regular file is replaced only
once its new text is complete, keeping its mode; a run ended early (Ctrl+C,
a signal) leaves no temporary file behind. A file in a folder that takes no
new file, a symbolic link (the link stays), a FIFO or a device is written in
place, as the shell's ">" would, and only once the run has started writing:
a refused run leaves it as it was. A file that is the input table, or named
for both -o and --pdf (by any path), is never written over. The copy of
standard input that --pdf reads twice goes to the folder of temporary files
(TMPDIR).

The table: UTF-8, GB18030 as a Chinese spreadsheet saves it, or UTF-16 with
a byte order mark (a spreadsheet's "Unicode text"); a short table that is
both UTF-8 and GB18030 is GB18030 when only that reading is Chinese. Any
encoding but UTF-8 is said on standard error; --encoding names one. Comma
separated, or semicolon or tab separated when the header splits only on
those, the output keeping the separator. A header row names the columns; a
cell in double quotes may hold separators, line breaks and double quotes
written twice. Lines end in LF or CRLF. Blank lines, and lines of empty
cells only, are skipped. Numbers are written with a point, whatever the
locale; blanks and tabs about them are no part of them.

Columns come in any order, named by their input names below or by the
window's captions: of a field, alone or with its unit as the page or the
sheet writes it (扭矩, 扭矩 (N.m), 扭矩（N·m）), of a choice's group or a
flag's check box (键的形式, 联接方式, 载荷性质). A header cell that is
neither, but would be one after folding full-width letters, case, blanks, a
trailing colon or a unit in brackets (Ｆｏｒｍ, Form:, torque [N.m]), or
that is one letter away from a name of six letters or more (UserAllowable
in the key job), stops the run naming both, as does a header with no input.
A number the row uses needs its column (or --defaults), unless its line
below says it may be left out, or the row's options do not use it (the
BendingMoment of a torsion-only row); a choice or flag left out takes the
window's start value; either is listed once on standard error. A column
that is not an input (a Name, a Position) passes through to the output
untouched, and heads the row's calculation sheet; a column named like a
result column (a table this program wrote) is replaced by the new results.

Each cell is checked as the window checks its field: a number the row uses
must be a number ("请输入一个有效数值!") that meets the field's rule (the
field's own message); a number the row does not use (the Module of a
rectangular spline) need only be a number, or empty. A choice or flag must
be one of its values, or the window's caption of its option (楔键, 静联接).
A row that fails a check, holds a stray double quote or another number of
cells than the header (its Error then names its line), or whose calculation
meets a run-time error, is not calculated: its Error column says which
column and why, and the next row goes on.

Output columns: the table's columns as given, then the results (numbers as
the shortest text that reads back as the same single-precision value; a
result the outcome does not give is empty), the same results as the window
shows them (the ...Text columns), the design margins of the calculation
sheet, always with three decimals and never an exponent, rounded on the
safe side as on the sheet (utilisation in %, the largest torque in N.m and
the shortest working length in mm that the joint carries at its allowable
stress, the ratio of allowable to working stress of a shaft; empty where
the table's allowable stress is 0), Warnings (the lines the calculation
sheet lists under 警告, such as a combination the table forbids or an
estimate that fails the check, parted by "；"; empty for a row with an
Error), and Error.

A run that takes longer than a second shows its progress on standard error
when that is a terminal.

Exit status: 0 every row computed or ended in a geometric contradiction;
1 some row has an Error, or --pdf found no computed row to write; 2 the
command or the table is unusable (unknown job or option, unreadable file, a
header that names no input or a near miss of one, a line whose extent is in
doubt, text that is not in its encoding), an output is the input, the
table changed while --pdf read it again, memory ran out, or an output
cannot be written (the system's reason is given). The message
names the line. A run that does not end with 0 ends with one line on
standard error: the rows read, computed and with Error, and the first
Error's line.
)";

const char* RuleText(FieldRule rule)
{
    switch (rule) {
    case FieldRule::NonNegative: return "a number >= 0";
    case FieldRule::Positive: return "a number > 0";
    case FieldRule::WholeAtLeastOne: return "a whole number >= 1";
    case FieldRule::UnitInterval: return "a number, 0 < x <= 1";
    }
    return "";
}

// Pads to a width in characters: a unit such as µm or °C takes one column.
void Pad(std::string& text, std::size_t width)
{
    std::size_t characters = 0;
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    if (characters < width)
        text.append(width - characters, ' ');
    text += ' ';
}

std::string ColumnLine(const InputColumn& column)
{
    std::string line = "  ";
    line += column.Name;
    Pad(line, 18);
    line += column.Field != nullptr ? column.Field->Unit : "";
    Pad(line, 22);
    line += "default ";
    line += column.Default;
    Pad(line, 44);
    if (column.Field != nullptr) {
        line += RuleText(column.Field->Rule);
        line += "; ";
    }
    line += column.Meaning;
    if (column.MayBeLeftOut)
        line += "; the column may be left out";
    if (column.Field != nullptr && column.Field->Caption != nullptr) {
        // The window's caption names the column too, with its unit or without.
        line += "; also \"";
        line += column.Field->Caption;
        line += '"';
        if (*column.Field->Unit != '\0') {
            line += " or \"";
            line += column.Field->Caption;
            line += " (";
            line += column.Field->Unit;
            line += ")\"";
        }
    }
    if (column.Choice != nullptr && column.Choice->Caption != nullptr && *column.Choice->Caption != '\0') {
        // So does the caption of its group or check box.
        line += "; also \"";
        line += column.Choice->Caption;
        line += '"';
    }
    line += '\n';
    for (const ChoiceOption& value : column.Values) {
        std::string valueLine = "      ";
        valueLine += value.Value;
        Pad(valueLine, 24);
        if (value.Caption != nullptr) {
            valueLine += value.Caption;
            valueLine += ", ";
        }
        valueLine += value.Meaning;
        line += valueLine + '\n';
    }
    return line;
}

std::string JobColumns(const JobDefinition& job)
{
    std::string text = "\nkestrova-calc ";
    text += job.Name;
    text += ": ";
    text += job.Title;
    text += "\n  input columns (unit, default, accepted values):\n";
    for (const InputColumn& column : job.Inputs)
        text += ColumnLine(column);
    text += "  result columns:\n   ";
    std::size_t width = 3;
    for (const std::string_view name : job.Results) {
        if (width + name.size() + 1 > 78) {
            text += "\n   ";
            width = 3;
        }
        text += ' ';
        text += name;
        width += name.size() + 1;
    }
    text += " Error\n";
    return text;
}

}  // namespace

std::string HelpText(const JobDefinition* job)
{
    std::string text(Usage);
    if (job != nullptr)
        return text + JobColumns(*job);
    for (const JobDefinition* each : Jobs())
        text += JobColumns(*each);
    return text;
}

std::string VersionText()
{
    return std::string("kestrova-calc ") + KESTROVA_VERSION + "\n";
}

}  // namespace kestrova::cli
