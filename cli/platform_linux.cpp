#include "platform.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace kestrova::cli {

namespace {

// A standard stream closed by whoever started the program is opened on the
// null device, the wrong way round: it stays unusable as it was, and no file
// the program opens can take its number, so that no note or PDF meant for
// it lands in an output file.
void KeepClosedStreamsClosed()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_NOCTTY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

}  // namespace

// Terminals here take UTF-8 and the streams pass bytes as they are.
void PrepareStandardStreams()
{
    KeepClosedStreamsClosed();
}

std::vector<std::string> ProgramArguments(int argc, char* argv[])
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

void AppendOutputText(std::string& to, std::string_view text)
{
    to += text;
}

bool AddressSpaceLeft(std::size_t bytes)
{
    void* const room = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return false;
    ::munmap(room, bytes);
    return true;
}

}  // namespace kestrova::cli
