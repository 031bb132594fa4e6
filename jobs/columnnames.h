#pragma once

#include "jobdefinition.h"

#include <span>
#include <string_view>

namespace kestrova::cli {

// Without the blanks a spreadsheet cell may hold at its ends: ASCII blanks
// and tabs, the no-break spaces (U+00A0, U+2007, U+202F) and the
// ideographic space (U+3000).
std::string_view TrimBlanks(std::string_view text);

// A number cell as the window's test reads it: a number a spreadsheet
// padded with tabs or no-break or ideographic spaces is the number; about
// one padded with plain blanks only, the window's own test decides, on the
// text as typed.
std::string_view NumberText(std::string_view cell);

// Whether a header cell names the input: its member's name exactly, or the
// caption the window shows for it (a field's, or a choice's group or check
// box), alone or with the field's unit beside it as the page or the sheet
// writes it ("扭矩 (N.m)", "扭矩（N·m）").
bool NamesInput(const InputColumn& input, std::string_view cell);

// The index of the input a header cell names (NamesInput); the number of
// the job's inputs for none.
std::size_t InputNamed(const JobDefinition& job, std::string_view cell);

// Whether a header cell is one of the columns the job writes: a result or
// Error, which a table the tool wrote before brings back.
bool IsResultName(const JobDefinition& job, std::string_view name);

// The input a header cell that names none was almost surely meant for; null
// for none. Meant for an input is a cell that is its name or caption once
// full-width ASCII (U+FF01-U+FF5E) and the ideographic space are folded to
// ASCII, case and blanks are ignored and a trailing colon and a unit in
// brackets are dropped; or, for a name of six letters or more, a cell one
// letter away from it (one left out, added, changed, or two swapped).
const InputColumn* NearlyNamed(std::span<const InputColumn> inputs, std::string_view cell);

}  // namespace kestrova::cli
