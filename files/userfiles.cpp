#include "files/userfiles.h"

#include "filesystemcalls.h"

#include <cerrno>
#include <cstring>

namespace kestrova {

namespace calls = filesystemcalls;

InputFile::~InputFile()
{
    if (m_ownsFd)
        calls::Close(m_fd);
}

void InputFile::openStandardInput()
{
    if (m_ownsFd)
        calls::Close(m_fd);
    m_fd = calls::StandardInput();
    m_ownsFd = false;
}

std::string OutputFailure::reason() const
{
    return inUse() ? "the file is in use by another program" : std::strerror(Errno);
}

OutputFile::~OutputFile()
{
    discard();
}

void OutputFile::openStandardOutput()
{
    discard();
    m_failure.reset();
    m_inPlace = false;
    m_replacedInPlace = false;
    m_path = std::string(1, '-');  // assigning a literal trips a false -Wrestrict of GCC 12
    m_fd = calls::StandardOutput();
    m_ownsFd = false;
}

bool OutputFile::write(std::string_view text)
{
    if (m_failure)
        return false;
    if (m_fd < 0 && m_inPlace && !openInPlace())
        return false;
    if (m_fd < 0) {
        m_failure = OutputFailure{OutputFailure::Step::Write, EBADF};
        return false;
    }
    while (!text.empty()) {
        const long written = calls::WriteSome(m_fd, text);
        if (written <= 0) {
            m_failure = OutputFailure{OutputFailure::Step::Write, errno};
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<OutputFailure> OutputFile::finish()
{
    const auto failed = [this] {
        m_failure = OutputFailure{OutputFailure::Step::Finish, errno};
    };
    if (!m_failure && m_fd < 0 && m_inPlace)
        openInPlace();
    if (m_failure) {
        discard();
        return m_failure;
    }
    if (m_fd < 0)
        return m_failure = OutputFailure{OutputFailure::Step::Finish, EBADF};
    if (m_inPlace || !m_ownsFd) {
        if (m_ownsFd && calls::Close(m_fd) != 0)
            failed();
        m_fd = -1;
    } else if (!putInPlace()) {
        failed();
    }
    if (m_failure) {
        discard();
        return m_failure;
    }
    return std::nullopt;
}

void OutputFile::discard()
{
    if (m_fd >= 0 && m_ownsFd)
        calls::Close(m_fd);
    m_fd = -1;
    m_unnamed = false;
    if (!m_temporary.empty())
        calls::Remove(m_temporary);
    m_temporary.clear();
}

}  // namespace kestrova
