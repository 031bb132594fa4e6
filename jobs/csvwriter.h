#pragma once

#include "core/sheetnumbers.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrova::cli {

// How a cell's text is written.
enum class CellText {
    AsGiven,  // byte for byte
    // As a spreadsheet shows it as text: a cell that the spreadsheet would
    // take for a formula (it begins with =, +, -, @, a tab or a carriage
    // return) and that is not a number gets an apostrophe before it, the
    // spreadsheets' mark of text typed into a cell (spreadsheettext.h). A
    // tab before it or quotes around it would not do: a spreadsheet drops
    // them on reading.
    ForSpreadsheet,
};

// Writes a CSV table into a text buffer, record by record: cells separated
// by the separator (a comma unless the table read used another), a cell in
// double quotes (its quotes doubled) only where it holds the separator, a
// quote or a line break, each record ended by the line end (LF, or CRLF for
// a spreadsheet).
class CsvWriter {
public:
    explicit CsvWriter(std::string& out, char separator = ',', std::string_view lineEnd = "\n",
                       CellText text = CellText::AsGiven)
        : m_out(out), m_separator(separator), m_lineEnd(lineEnd), m_text(text)
    {
    }

    void cell(std::string_view text);
    // A cell of the header: in quotes also where it holds a separator other
    // than the table's, so that a reader finds the table's from it.
    void headerCell(std::string_view text);
    // The shortest text that reads back as the same single ("89.95737", "140").
    void number(float value);
    // A design margin: fixed notation with three decimals, however small or
    // large, rounded the way that promises no more than the joint has.
    void margin(double value, Rounding rounding);
    // A capacity read against the given value (a least length, a greatest
    // torque), on the verdict's side of it as the sheet gives it.
    void capacity(double value, double given, bool least, Verdict verdict);
    void flag(bool value) { cell(value ? "1" : "0"); }
    void empty() { cell({}); }
    void empties(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            empty();
    }
    void endRecord();

private:
    void separate();
    void write(std::string_view text, bool quoted);

    std::string& m_out;
    char m_separator;
    std::string_view m_lineEnd;
    CellText m_text;
    bool m_recordStarted = false;
};

}  // namespace kestrova::cli
