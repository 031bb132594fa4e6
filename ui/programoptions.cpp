#include "programoptions.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace kestrova {

namespace {

constexpr int UsageStatus = 2;

constexpr std::string_view Usage = R"(Usage: kestrova
       kestrova --help
       kestrova --version

Opens the Kestrova window: strength checks of spline and key joints and of
shafts. kestrova-calc runs the same checks on CSV tables.

Options:
  --help      this text
  --version   the version

The options of the Qt toolkit are taken as well (-style, -platform,
-reverse, ...). The window opens no files; any other argument is refused.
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
    if (Write(stdout, text))
        return 0;
    Write(stderr, "kestrova: cannot write to standard output\n");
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
    if (arguments.size() < 2)
        return std::nullopt;
    const QString& first = arguments.at(1);
    const bool option = first.size() > 1 && first.startsWith(QLatin1Char('-'));
    const QString what = option ? QStringLiteral("unknown option") : QStringLiteral("unexpected argument");
    Write(stderr, QStringLiteral("kestrova: %1 \"%2\" (kestrova --help tells more)\n").arg(what, first).toStdString());
    return UsageStatus;
}

}  // namespace kestrova
