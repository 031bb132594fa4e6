// Fuzzes the report library: the calculation sheet as HTML, laid out as the
// window shows it, and as a PDF, from arbitrary label texts (the Name and
// Position columns of a table, whatever their bytes) and arbitrary inputs.
//
// Input: the first byte picks the job (spline, key, shaft by its value
// modulo 3); then up to four floats (little-endian) replace the first
// inputs of the page's start values; the rest, split at each NUL byte, are
// the heading's labels and their values. A run the core refuses (a
// run-time error) is skipped; any other must give a non-empty HTML text, a
// document and a PDF that starts as one.

#include "core/calcerror.h"
#include "calculations/key/key.h"
#include "calculations/key/keydescription.h"
#include "calculations/shaft/shaft.h"
#include "calculations/shaft/shaftdescription.h"
#include "core/sheet.h"
#include "calculations/spline/spline.h"
#include "calculations/spline/splinedescription.h"
#include "report/sheethtml.h"
#include "report/sheetpdf.h"
#include "calculations/spline/splinesheet.h"
#include "calculations/key/keysheet.h"
#include "calculations/shaft/shaftsheet.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace kestrova;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "\n*** invariant broken: %s\n", what);
    std::abort();
}

// The page's record at its start texts, as the window fills it.
template <typename Input, std::size_t Size>
Input StartInput(const CalculationDescription& calculation, const std::array<FieldTarget<Input>, Size>& targets)
{
    Input in{};
    for (std::size_t i = 0; i < Size; ++i) {
        const float value = std::strtof(calculation.Fields[i].InitialText, nullptr);
        if (targets[i].Single != nullptr)
            in.*targets[i].Single = value;
        else
            in.*targets[i].Whole = static_cast<std::int16_t>(value);
    }
    return in;
}

// Up to four of the record's single-precision inputs from the data.
template <typename Input, std::size_t Size>
void TakeNumbers(const std::array<FieldTarget<Input>, Size>& targets, const std::uint8_t*& data, std::size_t& size,
                 Input& in)
{
    for (std::size_t i = 0; i < Size && i < 4 && size >= sizeof(float); ++i) {
        if (targets[i].Single == nullptr)
            continue;
        float value = 0;
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
        in.*targets[i].Single = value;
    }
}

std::optional<Sheet> MakeSheet(int job, const std::uint8_t*& data, std::size_t& size)
{
    try {
        if (job == 0) {
            SplineInput in = StartInput(SplineDescription, SplineTargets);
            in.SplineConnIndex = SplineDescription.defaultWhole("SplineConnIndex");
            in.SplineUseIndex = SplineDescription.defaultWhole("SplineUseIndex");
            in.SplineHeatIndex = SplineDescription.defaultWhole("SplineHeatIndex");
            TakeNumbers(SplineTargets, data, size, in);
            return SplineSheet(in, RunSplineCheck(in));
        }
        if (job == 1) {
            KeyInput in = StartInput(KeyDescription, KeyTargets);
            in.KeyConnIndex = KeyDescription.defaultWhole("KeyConnIndex");
            in.KeyLoadIndex = KeyDescription.defaultWhole("KeyLoadIndex");
            TakeNumbers(KeyTargets, data, size, in);
            return KeySheet(in, RunKeyCheck(in));
        }
        ShaftInput in = StartInput(ShaftDescription, ShaftTargets);
        in.Alpha = ShaftDescription.defaultNumber("Alpha");
        TakeNumbers(ShaftTargets, data, size, in);
        return ShaftSheet(in, RunShaftCalc(in));
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

std::vector<std::pair<std::string, std::string>> Labels(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(data[i]);
    }
    std::vector<std::pair<std::string, std::string>> labels;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        labels.emplace_back(parts[i], parts[i + 1]);
    return labels;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: torn down among the other statics at exit, Qt's font
    // cache would outlive the thread storage it needs.
    static QGuiApplication* const application = new QGuiApplication(*argc, *argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int job = data[0] % 3;
    ++data;
    --size;
    std::optional<Sheet> sheet = MakeSheet(job, data, size);
    if (!sheet)
        return 0;
    sheet->Heading = Labels(data, size);

    if (SheetHtml(*sheet).isEmpty())
        Fail("an empty HTML sheet");
    QTextDocument document;
    LoadSheet(document, *sheet);
    if (document.isEmpty())
        Fail("an empty document");

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 15, 18, 15),
                                         QPageLayout::Millimeter));
        if (!PaintSheets(writer, std::span<const Sheet>(&*sheet, 1)))
            Fail("the sheet could not be painted");
    }
    if (!buffer.data().startsWith("%PDF-"))
        Fail("the PDF does not start as one");
    return 0;
}
