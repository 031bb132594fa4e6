#include "platform.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

namespace kestrova::cli {

namespace {

UINT ConsoleCodePageBefore = 0;

void RestoreConsoleCodePage()
{
    SetConsoleOutputCP(ConsoleCodePageBefore);
}

std::string Utf8(const wchar_t* text)
{
    const std::size_t size = std::wcslen(text);
    if (size == 0 || size > static_cast<std::size_t>(INT_MAX / 3))
        return {};
    const int wideSize = static_cast<int>(size);
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, wideSize, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, wideSize, result.data(), length, nullptr, nullptr);
    return result;
}

// The arguments as Windows keeps them, in UTF-16. The narrow argv is made in
// the process's code page, UTF-8 only where the system honours the
// manifest's activeCodePage (Windows 10 1903 and later): elsewhere a Chinese
// file name arrives as question marks. The narrow ones only when the wide
// cannot be had (no memory for them).
std::vector<std::string> WideArguments(int argc, char* argv[])
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> arguments;
    for (int index = 1; index < count; ++index)
        arguments.push_back(Utf8(wide[index]));
    LocalFree(wide);
    return arguments;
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

// Not asked of the console: Windows 10's classic console refuses
// ENABLE_VIRTUAL_TERMINAL_PROCESSING, and Wine's takes the mode and prints
// the codes all the same, so a console's taking the mode tells nothing.
// Blanks wipe a line in every console.
bool StandardErrorTakesEscapes()
{
    return false;
}

std::vector<std::string> ProgramArguments(int argc, char* argv[])
{
    // "/?" is how Windows programs are asked for their help.
    std::vector<std::string> arguments = WideArguments(argc, argv);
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
