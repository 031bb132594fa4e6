#include "summaryspool.h"

#include "jobs/usageerror.h"

#include "files/userfiles.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace kestrova::cli {

namespace {

[[noreturn]] void SpoolFailed(const char* what)
{
    const std::string reason = errno != 0 ? std::strerror(errno) : "the temporary file ended early";
    throw UsageError(std::string("cannot ") + what + " the PDF's summary in a temporary file: " + reason);
}

void Put(std::FILE* file, const void* data, std::size_t size)
{
    errno = 0;
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        SpoolFailed("keep");
}

void PutNumber(std::FILE* file, std::int64_t number)
{
    Put(file, &number, sizeof number);
}

void PutText(std::FILE* file, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    PutNumber(file, utf8.size());
    Put(file, utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// False at the end of the file, before a line.
bool Get(std::FILE* file, void* data, std::size_t size)
{
    errno = 0;
    if (size == 0 || std::fread(data, 1, size, file) == size)
        return true;
    if (std::ferror(file) != 0)
        SpoolFailed("read back");
    return false;
}

std::int64_t GetNumber(std::FILE* file)
{
    std::int64_t number = 0;
    if (!Get(file, &number, sizeof number))
        SpoolFailed("read back");
    return number;
}

QString GetText(std::FILE* file)
{
    const std::int64_t size = GetNumber(file);
    if (size < 0 || size > std::int64_t{1} << 30)
        SpoolFailed("read back");
    std::string utf8(static_cast<std::size_t>(size), '\0');
    if (!Get(file, utf8.data(), utf8.size()))
        SpoolFailed("read back");
    return QString::fromStdString(utf8);
}

}  // namespace

SummarySpool::SummarySpool() : m_file(OpenScratchFile())
{
    if (m_file == nullptr)
        SpoolFailed("keep");
}

SummarySpool::~SummarySpool()
{
    std::fclose(m_file);
}

void SummarySpool::add(const SummaryLine& line)
{
    PutNumber(m_file, line.Line);
    PutNumber(m_file, line.FirstPage);
    for (const QString* text : {&line.Label, &line.Governing, &line.Verdict, &line.Warnings})
        PutText(m_file, *text);
}

void SummarySpool::rewind()
{
    errno = 0;
    if (std::fflush(m_file) != 0 || std::fseek(m_file, 0, SEEK_SET) != 0)
        SpoolFailed("read back");
}

bool SummarySpool::next(SummaryLine& line)
{
    std::int64_t number = 0;
    if (!Get(m_file, &number, sizeof number))
        return false;
    line.Line = static_cast<long>(number);
    line.FirstPage = static_cast<long>(GetNumber(m_file));
    for (QString* text : {&line.Label, &line.Governing, &line.Verdict, &line.Warnings})
        *text = GetText(m_file);
    return true;
}

}  // namespace kestrova::cli
