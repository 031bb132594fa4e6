#include "files/userfiles.h"

#include "filesystemcalls.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kestrova {

namespace {

FileIdentity IdentityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// The mode a new file gets from the user's umask, as the shell's ">" gives it.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The folder part of a path, as given, with its final slash: empty for a
// name in the current folder.
std::string FolderPart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BasePart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

OutputFailure Failed(OutputFailure::Step step)
{
    return {step, errno};
}

// The signals that end a program by default and that it may catch: a
// temporary file with a name is removed before the program ends by one.
constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM,
                                 SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};

// The named temporaries of the moment, in fixed slots a signal handler may
// read at any time: a slot's name is complete before it is marked used.
struct NamedTemporary {
    char Path[PATH_MAX];
    volatile std::sig_atomic_t Used;
};
NamedTemporary g_namedTemporaries[4];

extern "C" void RemoveNamedTemporaries(int signal)
{
    const int saved = errno;
    for (const NamedTemporary& temporary : g_namedTemporaries)
        if (temporary.Used != 0)
            ::unlink(temporary.Path);
    errno = saved;
    // The handler is reset to the default: the signal, pending until the
    // handler returns, then ends the program as it would have.
    ::raise(signal);
}

// A signal ignored or caught by someone else already is left as it is.
void WatchEndingSignals()
{
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    for (const int signal : EndingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) != 0 || before.sa_handler != SIG_DFL
            || (before.sa_flags & SA_SIGINFO) != 0)
            continue;
        struct sigaction action {};
        action.sa_handler = RemoveNamedTemporaries;
        sigfillset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &action, nullptr);
    }
}

// The ending signals wait while a temporary gets or loses its name, so
// that none ends the program between the file call and its record.
class EndingSignalsHeld {
public:
    EndingSignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : EndingSignals)
            sigaddset(&held, signal);
        ::pthread_sigmask(SIG_BLOCK, &held, &m_before);
    }
    ~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t m_before;
};

void RememberTemporary(const std::string& path)
{
    WatchEndingSignals();
    if (path.size() >= PATH_MAX)
        return;
    for (NamedTemporary& temporary : g_namedTemporaries) {
        if (temporary.Used != 0)
            continue;
        std::memcpy(temporary.Path, path.c_str(), path.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        temporary.Used = 1;
        return;
    }
}

void ForgetTemporary(const std::string& path)
{
    for (NamedTemporary& temporary : g_namedTemporaries)
        if (temporary.Used != 0 && path == temporary.Path)
            temporary.Used = 0;
}

// The name of a temporary beside a file: ".NAME.XXXXXX", or for a name so
// long that this would not fit in a folder, the name cut so that the
// temporary is no longer than it.
std::string TemporaryPattern(const std::string& path)
{
    constexpr std::size_t Added = 8;
    const std::string base = BasePart(path);
    const std::string kept = base.size() + Added <= NAME_MAX ? base : base.substr(0, base.size() - Added);
    return FolderPart(path) + "." + kept + ".XXXXXX";
}

// The pattern with its Xs replaced by letters and digits at random.
std::string RandomName(std::string pattern)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[6] = {};
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        const auto seed = static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(std::rand());
        for (std::size_t i = 0; i < sizeof random; ++i)
            random[i] = static_cast<unsigned char>(seed >> (i * 5));
    }
    const std::size_t start = pattern.size() - sizeof random;
    for (std::size_t i = 0; i < sizeof random; ++i)
        pattern[start + i] = Letters[random[i] % (sizeof Letters - 1)];
    return pattern;
}

// A temporary with a name, made from the pattern and remembered.
int OpenNamedTemporary(const std::string& pattern, std::string& name, int flags)
{
    std::vector<char> chosen(pattern.begin(), pattern.end());
    chosen.push_back('\0');
    const EndingSignalsHeld held;
    const int fd = ::mkostemp(chosen.data(), flags);
    if (fd >= 0) {
        name = chosen.data();
        RememberTemporary(name);
    }
    return fd;
}

// Whether an unnamed file's failure to open says the folder's file system
// (or the kernel) has none, and a named one is to be used instead.
bool NoUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// An unnamed file in a folder, given a name only when it is complete: a
// program ended in any way, even by SIGKILL, leaves nothing behind. It needs
// /proc to be linked to a name.
int OpenUnnamed(const std::string& folder, int flags, mode_t mode)
{
#ifdef O_TMPFILE
    if (::access("/proc/self/fd", X_OK) == 0)
        return ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | flags, mode);
#endif
    errno = EOPNOTSUPP;
    return -1;
}

bool LinkUnnamed(int fd, const std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Where a link to nothing yet would make its file.
std::optional<std::string> LinkTarget(const std::string& link)
{
    std::vector<char> target(PATH_MAX);
    const ssize_t size = ::readlink(link.c_str(), target.data(), target.size());
    if (size <= 0 || static_cast<std::size_t>(size) >= target.size())
        return std::nullopt;
    const std::string leads(target.data(), static_cast<std::size_t>(size));
    return leads.starts_with('/') ? leads : FolderPart(link) + leads;
}

}  // namespace

std::optional<OutputPlace> OutputPlaceOf(const std::string& path)
{
    std::string name = path;
    for (int links = 0; links < 40; ++links) {
        struct stat status {};
        if (::stat(name.c_str(), &status) == 0)
            return OutputPlace{IdentityOf(status), {}, S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)};
        if (errno != ENOENT)
            return std::nullopt;
        if (::lstat(name.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
            const std::optional<std::string> target = LinkTarget(name);
            if (!target)
                return std::nullopt;
            name = *target;
            continue;
        }
        const std::string folder = FolderPart(name);
        if (::stat(folder.empty() ? "." : folder.c_str(), &status) != 0)
            return std::nullopt;
        return OutputPlace{IdentityOf(status), BasePart(name), false};
    }
    return std::nullopt;
}

std::optional<OutputPlace> StandardOutputPlace()
{
    struct stat status {};
    if (::fstat(STDOUT_FILENO, &status) != 0)
        return std::nullopt;
    return OutputPlace{IdentityOf(status), {}, S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)};
}

std::FILE* OpenScratchFile()
{
    const char* const folder = std::getenv("TMPDIR");
    const std::string place = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    int fd = OpenUnnamed(place, O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0 && NoUnnamedFiles(errno)) {
        std::string name;
        fd = OpenNamedTemporary(place + "/kestrova-calc.XXXXXX", name, O_CLOEXEC);
        if (fd >= 0)
            filesystemcalls::Remove(name);
    }
    if (fd < 0)
        return nullptr;
    std::FILE* const file = ::fdopen(fd, "w+b");
    if (file == nullptr) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}

std::optional<FileIdentity> RegularFileIdentity(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return IdentityOf(status);
}

bool StandardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

std::optional<int> InputFile::open(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(fd);
        return EISDIR;
    }
    if (m_ownsFd)
        ::close(m_fd);
    m_fd = fd;
    m_ownsFd = true;
    return std::nullopt;
}

long InputFile::readSome(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, size);
        if (got >= 0 || errno != EINTR)
            return static_cast<long>(got);
    }
}

bool InputFile::rewind()
{
    return ::lseek(m_fd, 0, SEEK_SET) == 0;
}

std::optional<FileIdentity> InputFile::identity() const
{
    struct stat status {};
    if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return IdentityOf(status);
}

std::uint64_t InputFile::size() const
{
    struct stat status {};
    if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    return static_cast<std::uint64_t>(status.st_size);
}

std::optional<OutputFailure> OutputFile::open(const std::string& path)
{
    discard();
    m_failure.reset();
    m_inPlace = false;
    m_replacedInPlace = false;
    m_path = path;
    struct stat status {};
    const bool exists = ::lstat(path.c_str(), &status) == 0;
    if (!exists && errno != ENOENT)
        return m_failure = Failed(OutputFailure::Step::Open);
    if (exists && S_ISDIR(status.st_mode))
        return m_failure = OutputFailure{OutputFailure::Step::Open, EISDIR};

    if (exists && !S_ISREG(status.st_mode)) {
        // A link, a FIFO, a device: opened as named, written where it leads,
        // once there is something to write.
        m_inPlace = true;
        return std::nullopt;
    }

    const mode_t mode = exists ? status.st_mode & 07777 : NewFileMode();
    m_fd = OpenUnnamed(FolderPart(path), O_WRONLY | O_CLOEXEC, 0600);
    m_unnamed = m_fd >= 0;
    if (m_fd < 0 && NoUnnamedFiles(errno))
        m_fd = OpenNamedTemporary(TemporaryPattern(path), m_temporary, O_CLOEXEC);
    if (m_fd < 0) {
        // A folder that takes no new file: a file the user may write there
        // is written in place, as the shell would.
        if ((errno == EACCES || errno == EPERM) && exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) {
            m_inPlace = true;
            m_replacedInPlace = true;
            return std::nullopt;
        }
        return m_failure = Failed(OutputFailure::Step::Open);
    }
    m_ownsFd = true;
    if (::fchmod(m_fd, mode) != 0) {
        const OutputFailure failure = Failed(OutputFailure::Step::Open);
        discard();
        return m_failure = failure;
    }
    // A replaced file stays its owner's. Only root may give it away; for
    // anyone else the new file is simply theirs, as a copy would be.
    if (exists && (status.st_uid != ::geteuid() || status.st_gid != ::getegid())
        && ::fchown(m_fd, status.st_uid, status.st_gid) != 0 && errno != EPERM) {
        const OutputFailure failure = Failed(OutputFailure::Step::Open);
        discard();
        return m_failure = failure;
    }
    return std::nullopt;
}

bool OutputFile::openInPlace()
{
    struct stat status {};
    const bool link = ::lstat(m_path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
    const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | O_TRUNC
                      | (link ? O_CREAT : 0) | (m_replacedInPlace ? O_NOFOLLOW : 0);
    m_fd = ::open(m_path.c_str(), flags, 0666);
    if (m_fd < 0) {
        m_failure = Failed(OutputFailure::Step::Open);
        return false;
    }
    m_ownsFd = true;
    return true;
}

bool OutputFile::putInPlace()
{
    if (::fsync(m_fd) != 0)
        return false;
    if (m_unnamed) {
        // A name with nothing there takes the file at once; a file there is
        // replaced through a temporary name, given and taken in one step.
        if (LinkUnnamed(m_fd, m_path)) {
            m_unnamed = false;
            const int closed = ::close(m_fd);
            m_fd = -1;
            return closed == 0;
        }
        if (errno != EEXIST)
            return false;
        const EndingSignalsHeld held;
        const std::string pattern = TemporaryPattern(m_path);
        for (int attempt = 0; attempt < 100 && m_temporary.empty(); ++attempt) {
            const std::string name = RandomName(pattern);
            if (LinkUnnamed(m_fd, name)) {
                m_temporary = name;
                RememberTemporary(name);
            } else if (errno != EEXIST) {
                return false;
            }
        }
        if (m_temporary.empty())
            return false;
        m_unnamed = false;
    }
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0)
        return false;
    const EndingSignalsHeld held;
    if (::rename(m_temporary.c_str(), m_path.c_str()) != 0)
        return false;
    ForgetTemporary(m_temporary);
    m_temporary.clear();
    return true;
}

namespace filesystemcalls {

int StandardInput()
{
    return STDIN_FILENO;
}

int StandardOutput()
{
    return STDOUT_FILENO;
}

int Close(int fd)
{
    return ::close(fd);
}

long WriteSome(int fd, std::string_view text)
{
    for (;;) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written >= 0 || errno != EINTR)
            return static_cast<long>(written);
    }
}

void Remove(const std::string& path)
{
    const EndingSignalsHeld held;
    ::unlink(path.c_str());
    ForgetTemporary(path);
}

}  // namespace filesystemcalls

}  // namespace kestrova
