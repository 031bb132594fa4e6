#include "parentconsole.h"

#include <windows.h>

#include <cstdlib>

namespace kestrova {

namespace {

UINT ConsoleCodePageBefore = 0;

void RestoreConsoleCodePage()
{
    SetConsoleOutputCP(ConsoleCodePageBefore);
}

bool Connected(std::FILE* stream)
{
    const DWORD which = stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The console this program was started from, once for both streams; null
// where there is none (started from Explorer).
std::FILE* ParentConsole()
{
    static std::FILE* const console = [] {
        // Refused as "access denied" where the program has a console already.
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
            return static_cast<std::FILE*>(nullptr);
        // The texts are UTF-8 (a refused file name may be Chinese); the
        // console is the user's and gets its code page back.
        ConsoleCodePageBefore = GetConsoleOutputCP();
        if (ConsoleCodePageBefore != 0 && ConsoleCodePageBefore != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
            std::atexit(RestoreConsoleCodePage);
        // Not freopen on stdout: a C runtime refuses to reopen a stream
        // that never had a file.
        return _wfopen(L"CONOUT$", L"w");
    }();
    return console;
}

}  // namespace

std::FILE* StreamToUser(std::FILE* stream)
{
    if (Connected(stream))
        return stream;
    std::FILE* const console = ParentConsole();
    return console != nullptr ? console : stream;
}

}  // namespace kestrova
