#include "files/userfiles.h"

#include "filesystemcalls.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace kestrova {

namespace {

// File names come as UTF-8 (kestrova-calc makes its arguments so from the
// wide command line, the window from Qt's strings); the wide calls take them
// as Windows stores them.
std::wstring WideName(const std::string& path)
{
    if (path.empty() || path.size() > static_cast<std::size_t>(INT_MAX))
        return {};
    const int size = static_cast<int>(path.size());
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    return wide;
}

// The errno that tells the user the same as a Windows error, so that the
// messages read as on other systems.
int ErrnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return ENOENT;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return ETXTBSY;  // what OutputFailure::inUse() tells
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_NO_UNICODE_TRANSLATION:
        return EINVAL;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EIO;
    }
}

int LastErrno()
{
    return ErrnoOf(GetLastError());
}

// Whether another program has the file open without sharing it: a file
// open in Excel cannot be replaced, and Windows says only "access denied".
bool HeldByAnother(const std::wstring& name)
{
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

// The file a handle is open on, when it is a file on a disk (not a folder,
// a device such as NUL or CON, a pipe or a console).
std::optional<BY_HANDLE_FILE_INFORMATION> DiskFileInformation(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK
        || !GetFileInformationByHandle(handle, &information)
        || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    return information;
}

FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& information)
{
    return {information.dwVolumeSerialNumber,
            (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

HANDLE HandleOf(int fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// What a name designates now, opened only to look at it.
enum class Kind { Nothing, Folder, DiskFile, Other };

Kind KindOf(const std::wstring& name, DWORD& error)
{
    error = ERROR_SUCCESS;
    const HANDLE handle = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? Kind::Nothing : Kind::Other;
    }
    Kind kind = Kind::Other;
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &information))
        kind = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? Kind::Folder : Kind::DiskFile;
    CloseHandle(handle);
    return kind;
}

// A CRT descriptor on a file opened with the wide call, in binary mode:
// the bytes go out as they are given.
int OpenDescriptor(const std::wstring& name, DWORD access, DWORD disposition, DWORD share)
{
    const HANDLE handle = CreateFileW(name.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = LastErrno();
        return -1;
    }
    const int flags = _O_BINARY | _O_NOINHERIT | (access == GENERIC_READ ? _O_RDONLY : _O_WRONLY);
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags);
    if (fd < 0) {
        CloseHandle(handle);
        errno = EMFILE;
    }
    return fd;
}

// Where the folder part of a path ends: after its last separator, or after
// a drive ("C:name").
std::size_t BaseStart(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\:");
    return separator == std::string::npos ? 0 : separator + 1;
}

OutputFailure Failed(OutputFailure::Step step)
{
    return {step, errno};
}

// The temporaries of the moment, removed when the console ends the program
// (Ctrl+C, Ctrl+Break, its window closed, the user logging off): the
// console's handler runs on a thread of its own, so a slot's name is
// complete before it is marked used.
struct NamedTemporary {
    wchar_t Path[4096];
    std::atomic<bool> Used;
};
NamedTemporary g_namedTemporaries[4];

BOOL WINAPI RemoveNamedTemporaries(DWORD)
{
    for (NamedTemporary& temporary : g_namedTemporaries)
        if (temporary.Used.load())
            DeleteFileW(temporary.Path);
    // Not handled: the console's default handling ends the program.
    return FALSE;
}

void RememberTemporary(const std::wstring& path)
{
    static const bool watching = SetConsoleCtrlHandler(RemoveNamedTemporaries, TRUE) != 0;
    (void)watching;
    if (path.size() >= std::size(g_namedTemporaries[0].Path))
        return;
    for (NamedTemporary& temporary : g_namedTemporaries) {
        if (temporary.Used.load())
            continue;
        std::wmemcpy(temporary.Path, path.c_str(), path.size() + 1);
        temporary.Used.store(true);
        return;
    }
}

void ForgetTemporary(const std::wstring& path)
{
    for (NamedTemporary& temporary : g_namedTemporaries)
        if (temporary.Used.load() && path == temporary.Path)
            temporary.Used.store(false);
}

// Names differ on Windows only by more than the case of their letters.
std::string FoldedName(const std::string& name)
{
    std::wstring wide = WideName(name);
    if (wide.empty() || wide.size() > static_cast<std::size_t>(INT_MAX))
        return name;
    CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return name;
    std::string folded(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, folded.data(), length, nullptr, nullptr);
    return folded;
}

// The identity of what a name designates now, and whether it is a file on
// a disk (else a device, a pipe or a console).
std::optional<FileIdentity> IdentityOfName(const std::string& path, bool& onDisk)
{
    const std::wstring name = WideName(path);
    if (name.empty())
        return std::nullopt;
    const HANDLE handle = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    onDisk = GetFileType(handle) == FILE_TYPE_DISK;
    const bool known = onDisk && GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    if (!onDisk)
        return FileIdentity{};
    if (!known)
        return std::nullopt;
    return IdentityOf(information);
}

}  // namespace

std::optional<OutputPlace> OutputPlaceOf(const std::string& path)
{
    bool onDisk = false;
    if (const std::optional<FileIdentity> file = IdentityOfName(path, onDisk))
        return OutputPlace{*file, onDisk ? std::string() : FoldedName(path), !onDisk};
    DWORD error = ERROR_SUCCESS;
    if (KindOf(WideName(path), error) != Kind::Nothing)
        return std::nullopt;
    const std::size_t baseStart = BaseStart(path);
    const std::string folder = baseStart == 0 ? std::string(".") : path.substr(0, baseStart);
    const std::optional<FileIdentity> place = IdentityOfName(folder, onDisk);
    if (!place || !onDisk)
        return std::nullopt;
    return OutputPlace{*place, FoldedName(path.substr(baseStart)), false};
}

std::optional<OutputPlace> StandardOutputPlace()
{
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr)
        return std::nullopt;
    if (GetFileType(handle) != FILE_TYPE_DISK)
        return OutputPlace{{}, "standard output", true};
    const auto information = DiskFileInformation(handle);
    if (!information)
        return std::nullopt;
    return OutputPlace{IdentityOf(*information), {}, false};
}

std::FILE* OpenScratchFile()
{
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH || GetTempFileNameW(folder, L"kes", 0, name) == 0) {
        errno = LastErrno();
        return nullptr;
    }
    // Never renamed: the system removes it once closed, however the
    // program ends.
    const HANDLE handle = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = LastErrno();
        DeleteFileW(name);
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        CloseHandle(handle);
        errno = EMFILE;
        return nullptr;
    }
    std::FILE* const file = _fdopen(fd, "w+b");
    if (file == nullptr)
        _close(fd);
    return file;
}

std::optional<FileIdentity> RegularFileIdentity(const std::string& path)
{
    const std::wstring name = WideName(path);
    if (name.empty())
        return std::nullopt;
    const HANDLE handle = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const auto information = DiskFileInformation(handle);
    CloseHandle(handle);
    if (!information)
        return std::nullopt;
    return IdentityOf(*information);
}

bool StandardErrorIsTerminal()
{
    // A console, not merely a character device: NUL is one of those too.
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

std::optional<int> InputFile::open(const std::string& path)
{
    const std::wstring name = WideName(path);
    if (name.empty())
        return path.empty() ? ENOENT : EINVAL;
    DWORD error = ERROR_SUCCESS;
    if (KindOf(name, error) == Kind::Folder)
        return EISDIR;
    const int fd = OpenDescriptor(name, GENERIC_READ, OPEN_EXISTING, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    if (fd < 0)
        return errno;
    if (m_ownsFd)
        _close(m_fd);
    m_fd = fd;
    m_ownsFd = true;
    return std::nullopt;
}

long InputFile::readSome(char* buffer, std::size_t size)
{
    const unsigned int part = size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<unsigned int>(size);
    // The C runtime reads a pipe whose writer has gone as its end.
    return _read(m_fd, buffer, part);
}

bool InputFile::rewind()
{
    // The C runtime's seek on a pipe or a device gives no reliable answer.
    if (GetFileType(HandleOf(m_fd)) != FILE_TYPE_DISK) {
        errno = ESPIPE;
        return false;
    }
    return _lseeki64(m_fd, 0, SEEK_SET) == 0;
}

std::optional<FileIdentity> InputFile::identity() const
{
    const auto information = DiskFileInformation(HandleOf(m_fd));
    if (!information)
        return std::nullopt;
    return IdentityOf(*information);
}

std::uint64_t InputFile::size() const
{
    const auto information = DiskFileInformation(HandleOf(m_fd));
    if (!information)
        return 0;
    return (static_cast<std::uint64_t>(information->nFileSizeHigh) << 32) | information->nFileSizeLow;
}

std::optional<OutputFailure> OutputFile::open(const std::string& path)
{
    discard();
    m_failure.reset();
    m_inPlace = false;
    m_replacedInPlace = false;
    m_path = path;
    const std::wstring name = WideName(path);
    if (name.empty())
        return m_failure = OutputFailure{OutputFailure::Step::Open, path.empty() ? ENOENT : EINVAL};
    DWORD error = ERROR_SUCCESS;
    const Kind kind = KindOf(name, error);
    if (kind == Kind::Folder)
        return m_failure = OutputFailure{OutputFailure::Step::Open, EISDIR};
    if (kind == Kind::Other && error == ERROR_SUCCESS) {
        // A device (NUL, CON, a serial port) or a pipe: written in place,
        // once there is something to write.
        m_inPlace = true;
        return std::nullopt;
    }
    if (kind == Kind::Other) {
        errno = ErrnoOf(error);
        return m_failure = Failed(OutputFailure::Step::Open);
    }

    // The text goes under a name of its own beside the file and replaces it
    // once complete. A name already there is never taken over.
    const std::size_t baseStart = BaseStart(path);
    const std::string stem = path.substr(0, baseStart) + "." + path.substr(baseStart) + ".";
    const DWORD seed = GetCurrentProcessId() ^ GetTickCount();
    for (unsigned attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%06lx", static_cast<unsigned long>((seed + attempt * 7919u) & 0xFFFFFFu));
        m_fd = OpenDescriptor(WideName(stem + suffix), GENERIC_WRITE, CREATE_NEW, FILE_SHARE_READ | FILE_SHARE_DELETE);
        if (m_fd >= 0) {
            m_temporary = stem + suffix;
            RememberTemporary(WideName(m_temporary));
        }
        else if (errno != EEXIST)
            break;
    }
    if (m_fd < 0)
        return m_failure = Failed(OutputFailure::Step::Open);
    m_ownsFd = true;
    return std::nullopt;
}

bool OutputFile::openInPlace()
{
    m_fd = OpenDescriptor(WideName(m_path), GENERIC_WRITE, OPEN_EXISTING,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    if (m_fd < 0) {
        m_failure = Failed(OutputFailure::Step::Open);
        return false;
    }
    m_ownsFd = true;
    return true;
}

bool OutputFile::putInPlace()
{
    if (!FlushFileBuffers(HandleOf(m_fd))) {
        errno = LastErrno();
        return false;
    }
    const int closed = _close(m_fd);
    m_fd = -1;
    if (closed != 0)
        return false;
    const std::wstring temporary = WideName(m_temporary);
    const std::wstring target = WideName(m_path);
    if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        errno = error == ERROR_ACCESS_DENIED && HeldByAnother(target) ? ETXTBSY : ErrnoOf(error);
        return false;
    }
    ForgetTemporary(temporary);
    m_temporary.clear();
    return true;
}

namespace filesystemcalls {

int StandardInput()
{
    return _fileno(stdin);
}

int StandardOutput()
{
    return _fileno(stdout);
}

int Close(int fd)
{
    return _close(fd);
}

long WriteSome(int fd, std::string_view text)
{
    const unsigned int part = text.size() > (1u << 30) ? 1u << 30 : static_cast<unsigned int>(text.size());
    const int written = _write(fd, text.data(), part);
    // A full disk may end a write with nothing written and no reason given.
    if (written <= 0 && errno == 0)
        errno = ENOSPC;
    return written <= 0 ? -1 : written;
}

void Remove(const std::string& path)
{
    const std::wstring name = WideName(path);
    DeleteFileW(name.c_str());
    ForgetTemporary(name);
}

}  // namespace filesystemcalls

}  // namespace kestrova
