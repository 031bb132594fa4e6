#include "platform.h"

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace kestrova::cli {

namespace {

UINT ConsoleCodePageBefore = 0;

void RestoreConsoleCodePage()
{
    SetConsoleOutputCP(ConsoleCodePageBefore);
}

}  // namespace

void PrepareStandardStreams()
{
    // The texts are UTF-8; a console shows them as such only in code page
    // 65001. The console is the user's and outlives the program, so its
    // page is put back on the way out.
    ConsoleCodePageBefore = GetConsoleOutputCP();
    if (ConsoleCodePageBefore != 0 && ConsoleCodePageBefore != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(RestoreConsoleCodePage);
    // Tables are read as bytes, as on Linux (the reader takes CRLF itself;
    // text mode would also end the input at a Ctrl-Z). Standard output
    // carries PDFs too: bytes as well, the texts' line ends made by
    // AppendOutputText. Messages stay in text mode: their lines end in CRLF,
    // as Windows programs write them.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

std::vector<std::string> ProgramArguments(int argc, char* argv[])
{
    // With the manifest's UTF-8 code page argv is UTF-8 already. "/?" is
    // how Windows programs are asked for their help.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    for (std::string& argument : arguments) {
        if (argument == "/?")
            argument = "--help";
    }
    return arguments;
}

// A line already ended by CR LF (the --excel table's) keeps its end.
void AppendOutputText(std::string& to, std::string_view text)
{
    char previous = to.empty() ? '\0' : to.back();
    for (const char c : text) {
        if (c == '\n' && previous != '\r')
            to += '\r';
        to += c;
        previous = c;
    }
}

bool AddressSpaceLeft(std::size_t bytes)
{
    void* const room = VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS);
    if (room == nullptr)
        return false;
    VirtualFree(room, 0, MEM_RELEASE);
    return true;
}

}  // namespace kestrova::cli
