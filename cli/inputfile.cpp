#include "inputfile.h"

#include "usageerror.h"

#include <cerrno>
#include <cstring>
#include <memory>

namespace kestrova::cli {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string ReadStream(std::FILE* stream, const std::string& shownName)
{
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream);
        text.append(buffer, got);
        if (got < sizeof buffer)
            break;
    }
    if (std::ferror(stream))
        throw UsageError("cannot read " + shownName + ": " + std::strerror(errno));
    return text;
}

}  // namespace

std::string ReadWholeFile(const std::string& name)
{
    if (name.empty() || name == "-")
        return ReadStream(stdin, "standard input");
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "rb"));
    if (!file)
        throw UsageError("cannot open " + name + ": " + std::strerror(errno));
    return ReadStream(file.get(), name);
}

bool WriteWhole(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

}  // namespace kestrova::cli
