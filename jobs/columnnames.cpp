#include "columnnames.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestrova::cli {

namespace {

constexpr std::string_view Blanks[] = {" ", "\t", "\xC2\xA0", "\xE2\x80\x87", "\xE2\x80\xAF", "\xE3\x80\x80"};

// A unit in brackets at the end of a name: "Torque [N.m]", "扭矩 (N.m)", "扭矩（N.m）".
std::string_view WithoutUnit(std::string_view name)
{
    const std::pair<std::string_view, std::string_view> brackets[] = {{"[", "]"}, {"(", ")"}, {"（", "）"}};
    for (const auto& [open, close] : brackets) {
        if (!name.ends_with(close))
            continue;
        const std::size_t at = name.rfind(open);
        if (at != std::string_view::npos && at > 0)
            return TrimBlanks(name.substr(0, at));
    }
    return name;
}

std::string_view WithoutColon(std::string_view name)
{
    return name.ends_with(':') ? TrimBlanks(name.substr(0, name.size() - 1)) : name;
}

// Full-width ASCII (U+FF01-U+FF5E) as ASCII, the ideographic space as a blank:
// what an input method in full-width mode types for a Latin name.
std::string FoldedWidth(std::string_view text)
{
    std::string folded;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        if (i + 2 < text.size() && byte(i) == 0xEF && (byte(i + 1) == 0xBC || byte(i + 1) == 0xBD)) {
            const unsigned codePoint = 0xF000U | ((byte(i + 1) & 0x3FU) << 6) | (byte(i + 2) & 0x3FU);
            if (codePoint >= 0xFF01 && codePoint <= 0xFF5E) {
                folded += static_cast<char>(codePoint - 0xFEE0);
                i += 3;
                continue;
            }
        }
        if (text.substr(i).starts_with("\xE3\x80\x80")) {
            folded += ' ';
            i += 3;
            continue;
        }
        folded += text[i++];
    }
    return folded;
}

std::string WithoutBlanks(std::string_view text)
{
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        const auto blank = std::find_if(std::begin(Blanks), std::end(Blanks),
                                        [&](std::string_view b) { return text.substr(i).starts_with(b); });
        if (blank != std::end(Blanks)) {
            i += blank->size();
            continue;
        }
        kept += text[i++];
    }
    return kept;
}

// A name as one would mean it: folded to ASCII, without blanks, a trailing
// colon or a unit, in lower case.
std::string Meant(std::string_view name)
{
    const std::string folded = FoldedWidth(name);
    std::string meant = WithoutBlanks(WithoutColon(WithoutUnit(WithoutColon(TrimBlanks(folded)))));
    std::transform(meant.begin(), meant.end(), meant.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return meant;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the cell is the name with one letter left out, added, changed, or
// two neighbours swapped: a slip of the fingers. A digit added or changed
// ("Torque2") makes a column of its own.
bool OneLetterAway(std::string_view name, std::string_view cell)
{
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(name.begin(), name.end(), cell.begin(), cell.end()).first - name.begin());
    if (common == name.size() && common == cell.size())
        return false;
    if (cell.size() == name.size() + 1)
        return IsLetter(cell[common]) && cell.substr(common + 1) == name.substr(common);
    if (cell.size() + 1 == name.size())
        return cell.substr(common) == name.substr(common + 1);
    if (cell.size() != name.size())
        return false;
    if (cell.substr(common + 1) == name.substr(common + 1))
        return IsLetter(cell[common]);
    return common + 1 < name.size() && cell[common] == name[common + 1] && cell[common + 1] == name[common]
           && cell.substr(common + 2) == name.substr(common + 2);
}

constexpr std::size_t ShortestSlipName = 6;

// The caption the window shows for the input; empty for none.
std::string_view CaptionOf(const InputColumn& input)
{
    const char* caption = input.Field != nullptr ? input.Field->Caption
                          : input.Choice != nullptr ? input.Choice->Caption
                                                    : nullptr;
    return caption != nullptr ? caption : "";
}

std::string_view UnitOf(const InputColumn& input)
{
    return input.Field != nullptr ? input.Field->Unit : "";
}

// The unit as the page writes it ("N.m") or as the sheet does ("N·m").
bool IsUnit(std::string_view text, std::string_view unit)
{
    if (text == unit)
        return true;
    std::string onSheet;
    for (const char c : unit)
        onSheet += c == '.' ? std::string("·") : std::string(1, c);
    return text == onSheet;
}

// How a unit may follow a caption in a header: "扭矩 N.m", "扭矩 (N.m)", ...
constexpr std::pair<std::string_view, std::string_view> UnitForms[] = {
    {" ", ""}, {"(", ")"}, {" (", ")"}, {"[", "]"}, {" [", "]"}, {"（", "）"},
};

}  // namespace

std::string_view TrimBlanks(std::string_view text)
{
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (const std::string_view blank : Blanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                trimmed = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

bool NamesInput(const InputColumn& input, std::string_view cell)
{
    if (input.Name == cell)
        return true;
    const std::string_view caption = CaptionOf(input);
    if (caption.empty() || !cell.starts_with(caption))
        return false;
    const std::string_view rest = cell.substr(caption.size());
    if (rest.empty())
        return true;
    const std::string_view unit = UnitOf(input);
    if (unit.empty())
        return false;
    for (const auto& [before, after] : UnitForms)
        if (rest.size() > before.size() + after.size() && rest.starts_with(before) && rest.ends_with(after)
            && IsUnit(rest.substr(before.size(), rest.size() - before.size() - after.size()), unit))
            return true;
    return false;
}

const InputColumn* NearlyNamed(std::span<const InputColumn> inputs, std::string_view cell)
{
    const std::string meant = Meant(cell);
    if (meant.empty())
        return nullptr;
    for (const InputColumn& input : inputs) {
        const std::string name = Meant(input.Name);
        if (meant == name || (!CaptionOf(input).empty() && meant == Meant(CaptionOf(input))))
            return &input;
    }
    for (const InputColumn& input : inputs) {
        const std::string name = Meant(input.Name);
        if (name.size() >= ShortestSlipName && OneLetterAway(name, meant))
            return &input;
    }
    return nullptr;
}

std::string_view NumberText(std::string_view cell)
{
    const std::string_view trimmed = TrimBlanks(cell);
    const std::size_t first = cell.find_first_not_of(' ');
    const std::string_view spaced = first == std::string_view::npos
                                        ? std::string_view{}
                                        : cell.substr(first, cell.find_last_not_of(' ') - first + 1);
    return spaced == trimmed ? cell : trimmed;
}

std::size_t InputNamed(const JobDefinition& job, std::string_view cell)
{
    for (std::size_t i = 0; i < job.Inputs.size(); ++i)
        if (NamesInput(job.Inputs[i], cell))
            return i;
    return job.Inputs.size();
}

bool IsResultName(const JobDefinition& job, std::string_view name)
{
    return name == "Error" || std::find(job.Results.begin(), job.Results.end(), name) != job.Results.end();
}

}  // namespace kestrova::cli
