#include "programoptions.h"

#include "parentconsole.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace kestrova {

namespace {

constexpr int UsageStatus = 2;

constexpr std::string_view Usage = R"(Usage: kestrova [FILE]
       kestrova --help
       kestrova --version

Opens the Kestrova window: strength checks of spline and key joints and of
shafts. kestrova-calc runs the same checks on CSV tables.

FILE, a CSV file saved by the window (保存, Ctrl+S), written by kestrova-calc
or saved by a spreadsheet, is opened in the page of its calculation, as
打开 (Ctrl+O) opens it; a table of several rows asks which one.

Options:
  --help      this text
  --version   the version

The options of the Qt toolkit are taken as well (-style, -platform,
-reverse, ...). Any other option, and a second file, is refused.
)";

std::string VersionText()
{
    return std::string("kestrova ") + KESTROVA_VERSION + "\n";
}

bool Write(std::FILE* stream, const std::string& text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && written;
}

int Print(const std::string& text)
{
    if (Write(StreamToUser(stdout), text))
        return 0;
    Write(StreamToUser(stderr), "kestrova: cannot write to standard output\n");
    return UsageStatus;
}

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h")
            return Print(std::string(Usage));
        if (argument == "--version")
            return Print(VersionText());
    }
    return std::nullopt;
}

std::optional<int> RefuseLeftArguments(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const bool option = argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
        if (!option && i == 1)
            continue;
        const QString what = option ? QStringLiteral("unknown option") : QStringLiteral("unexpected argument");
        Write(StreamToUser(stderr),
              QStringLiteral("kestrova: %1 \"%2\" (kestrova --help tells more)\n").arg(what, argument).toStdString());
        return UsageStatus;
    }
    return std::nullopt;
}

QString FileToOpen(const QStringList& arguments)
{
    return arguments.value(1);
}

}  // namespace kestrova
