#pragma once

// The calculation sheet of one run: what was given, which options were chosen,
// each step of the calculation with its numbers, the allowable stress and where
// it came from, the comparison, the verdict and the design margins. Plain data:
// every number is already written as the sheet shows it, so the window, the PDF
// and the command-line tool all print the same sheet.

#include "sheetdrawingdata.h"
#include "numbers.h"
#include "titleblock.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestrova {

// A given quantity: its caption as on the page, its symbol, its value, and
// its unit (empty for a dimensionless quantity). The value is the text the
// user typed when that is an ordinary decimal; otherwise the value itself,
// with the typed text kept beside it.
struct SheetQuantity {
    std::string Caption;  // "扭矩"
    std::string Symbol;   // "T"
    std::string Value;    // "446.3"
    std::string Unit;     // "N·m"
    std::string Typed;    // "2.02e2" when the value is written differently; else empty
};

// A choice made with an option group or a check box: the group's caption and
// the caption of what was chosen.
struct SheetChoice {
    std::string Group;   // "花键的形式"
    std::string Chosen;  // "渐开线花键"
};

// One step of the calculation: the formula in symbols, in the textbooks' form,
// the same formula with the numbers the calculation really used, and the value
// it gave. Redoing the arithmetic from the printed numbers gives the printed
// value to its last digit.
struct SheetStep {
    std::string Quantity;     // "平均直径"
    std::string Formula;      // "dm = z × m", or "D ≥ ³√(T / (0.2[τ]))" for an estimate
    std::string WithNumbers;  // "dm = 14 × 1.5"
    std::string Value;        // "21.000"
    std::string Unit;         // "mm"
    // The value is held in single precision (dm, h, a stress, a diameter): the
    // arithmetic is rounded to single before it is printed.
    bool HeldInSingle = false;
};

// An allowable stress and its source: "查表" with the conditions that select
// the table entry, or "用户输入".
struct SheetAllowable {
    std::string Quantity;  // "许用挤压应力"
    std::string Symbol;    // "[σp]"
    std::string Value;     // "140"
    std::string Unit;      // "MPa"
    std::string Typed;     // a user's text written differently from Value ("1.5E2"); else empty
    bool FromTable = false;
    std::string Source;                   // "查表" or "用户输入"
    std::vector<SheetChoice> Conditions;  // for a table value: the conditions that select it
};

// A design margin, shown only on the sheet.
struct SheetMargin {
    std::string Quantity;  // "挤压应力利用率"
    std::string Value;     // "64.255"
    std::string Unit;      // "%"
};

// The section the sheet's schematic shows, labelled with the symbols of the steps.
enum class SheetDrawing {
    InvoluteSpline,     // z, m
    RectangularSpline,  // D, d, C
    FlatKey,            // d, b, k, l
    WoodruffKey,        // d, b, k, l
    TaperKey,           // d, b, l
    TangentialKey,      // d, t, c, l
    SolidShaft,         // D
    HollowShaft,        // D, d
    InterferenceFit,    // d, da, di, lf
};

struct Sheet {
    std::string Title;  // "花键联接强度校核计算书"
    // Labels a caller adds to the heading, in order (the command-line tool puts
    // the row's own label columns here); empty in the window.
    std::vector<std::pair<std::string, std::string>> Heading;
    std::vector<SheetChoice> Choices;
    std::vector<SheetQuantity> Given;  // the allowable stresses are listed with Allowables
    std::vector<SheetStep> Steps;
    std::vector<SheetAllowable> Allowables;
    std::vector<std::string> Comparisons;  // "σp = 89.957 MPa ≤ [σp] = 140 MPa"
    // The verdict text, the estimate's result, a refusal's message, or
    // "不允许采用这种组合" where the table forbids the combination.
    std::string Conclusion;
    // The colour of the conclusion: what the sheet concludes, which for a
    // forbidden combination is Insufficient whatever the window shows.
    std::optional<kestrova::Verdict> Verdict;
    // Where the conclusion is a sentence (a proposal of a standard part), its
    // gist for a list of sheets: what is proposed ("GB/T 1096 键 8×7×40"), or,
    // without a verdict, why nothing is. Empty on the sheets of the checks.
    std::string Summary;
    std::vector<SheetMargin> Margins;
    // What the checker must see first: a forbidden combination, a stress at
    // its allowable, an estimate that fails the check, inputs written
    // differently from what was typed.
    std::vector<std::string> Warnings;
    std::vector<std::string> Sources;      // where each formula and table value comes from
    std::vector<std::string> Assumptions;  // what the formulas and tables take for granted
    std::vector<std::string> Notes;        // such as a margin that is not computed
    SheetDrawing Drawing = SheetDrawing::InvoluteSpline;
    SheetDrawingData DrawingData;
    // Filled by whoever asks for the sheet; the sheet builders leave it empty.
    TitleBlock Block;
};

// The texts of the inputs as the user typed them, by the input record's
// member names ("Torque", "TeethCount", "UserAllowCrush", ...). An input
// without a text, or whose text does not read back (with a point as the
// decimal separator) as the value the run used, is written as its value
// alone (sheetnumbers.h, SheetInput).
using InputTexts = std::map<std::string, std::string>;

// How much of a sheet its caller needs: all of it, or only its Warnings, for
// a table that lists them beside each row's results and would otherwise pay
// for the steps, sources and margins of every row (four to fifteen times
// the cost of such a table without them). The warnings are the same either
// way, made by the same steps; a sheet made for them holds little else that
// can be relied on.
enum class SheetExtent {
    Whole,
    Warnings,
};

}  // namespace kestrova
