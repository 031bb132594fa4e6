// Runs a console program in this program's console and tells what its
// screen showed: for the tests of what kestrova-calc draws in a Windows
// console, where bytes written are not what the user sees (escape codes are
// printed or acted on, depending on the console's mode).
//
//   kestrova_console_screen.exe [--window-program] REPORT PROGRAM [ARGUMENT...]
//
// --window-program starts PROGRAM as Windows starts a window program from a
// command prompt: with no standard handles at all (Wine would hand it the
// console's).
//
// While the program runs, the line the cursor is on is read every few
// milliseconds; REPORT (UTF-8) gets the texts that line showed, each once,
// after "shown: ", then the whole screen at the end after "screen: ", each
// line's blanks at its end left out. The exit status is the program's.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, result.data(), length, nullptr, nullptr);
    return result;
}

std::wstring Row(HANDLE screen, SHORT row, SHORT width)
{
    std::wstring text(static_cast<std::size_t>(width), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen, text.data(), static_cast<DWORD>(width), COORD{0, row}, &read);
    text.resize(read);
    const std::size_t end = text.find_last_not_of(L' ');
    text.resize(end == std::wstring::npos ? 0 : end + 1);
    return text;
}

std::wstring CursorRow(HANDLE screen)
{
    CONSOLE_SCREEN_BUFFER_INFO information{};
    if (!GetConsoleScreenBufferInfo(screen, &information))
        return {};
    return Row(screen, information.dwCursorPosition.Y, information.dwSize.X);
}

// Arguments quoted as the C runtime splits them (none here holds a quote).
std::wstring CommandLine(int first, int argc, wchar_t** argv)
{
    std::wstring line;
    for (int index = first; index < argc; ++index) {
        if (!line.empty())
            line += L' ';
        line += L'"';
        line += argv[index];
        line += L'"';
    }
    return line;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    const bool windowProgram = argc > 1 && std::wstring(argv[1]) == L"--window-program";
    const int reportArgument = windowProgram ? 2 : 1;
    if (argc < reportArgument + 2)
        return 125;
    const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE)
        return 125;  // no console
    std::wstring command = CommandLine(reportArgument + 1, argc, argv);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (windowProgram)
        startup.dwFlags = STARTF_USESTDHANDLES;  // each of them null
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 126;
    std::vector<std::wstring> shown;
    do {
        const std::wstring row = CursorRow(screen);
        if (!row.empty() && (shown.empty() || shown.back() != row))
            shown.push_back(row);
    } while (WaitForSingleObject(process.hProcess, 5) == WAIT_TIMEOUT);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    FILE* report = _wfopen(argv[reportArgument], L"wb");
    if (report == nullptr)
        return 125;
    for (const std::wstring& row : shown)
        std::fprintf(report, "shown: %s\n", Utf8(row).c_str());
    CONSOLE_SCREEN_BUFFER_INFO information{};
    GetConsoleScreenBufferInfo(screen, &information);
    for (SHORT row = 0; row <= information.dwCursorPosition.Y; ++row)
        std::fprintf(report, "screen: %s\n", Utf8(Row(screen, row, information.dwSize.X)).c_str());
    std::fclose(report);
    return static_cast<int>(status);
}
