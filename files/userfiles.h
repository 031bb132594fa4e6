#pragma once

// The files a user names: the table read, and the outputs written without
// ever destroying something that is not a plain file of theirs. The one
// place that knows the operating system's file calls (userfiles_linux.cpp,
// userfiles_windows.cpp), so that the rest is the same everywhere.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

// Which file a name or a stream designates: equal for the same file.
struct FileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The regular file a path designates now, through links; none for anything
// else or for nothing there.
std::optional<FileIdentity> RegularFileIdentity(const std::string& path);

// Where an output named by a path would write: the file there (through
// links), or for a name with nothing there yet, the folder it would be made
// in and the name in it. Two paths that give the same place, by whatever
// spelling, links or hard links, write the same file; none when the path
// cannot be looked at.
struct OutputPlace {
    FileIdentity File;      // the file, or the folder of a name not there yet
    std::string NameInFolder;  // empty for a file that is there
    bool Special = false;      // a device: written through, never replaced
    bool operator==(const OutputPlace&) const = default;
};
std::optional<OutputPlace> OutputPlaceOf(const std::string& path);
// The same for standard output, as the program got it.
std::optional<OutputPlace> StandardOutputPlace();

// An unnamed scratch file in the user's folder for temporary files (TMPDIR
// here, TMP or TEMP on Windows), read and written, gone once closed or the
// program ended however it ends; null with errno set when none can be made.
std::FILE* OpenScratchFile();

// A file read as it comes: a part is handed on as soon as it is there, so
// that a table fed through a pipe is worked on while it arrives.
class InputFile {
public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // The errno of a failure; nothing on success. The name is the exact bytes.
    std::optional<int> open(const std::string& path);
    void openStandardInput();

    // What is there now, up to size bytes, waiting only when nothing is:
    // 0 at the end, -1 on an error (errno).
    long readSome(char* buffer, std::size_t size);
    // Back to the start, to be read again: false for what cannot be (a pipe,
    // a terminal, a device), errno telling why.
    bool rewind();

    // The regular file read; none for a pipe, a terminal, a device.
    std::optional<FileIdentity> identity() const;
    // Its size in bytes, for a regular file; 0 when unknown.
    std::uint64_t size() const;

private:
    int m_fd = -1;
    bool m_ownsFd = false;
};

// Whether standard error is a terminal, where a progress line may show.
bool StandardErrorIsTerminal();

// Why an output failed: the step, and the system's reason.
struct OutputFailure {
    enum class Step { Open, Write, Finish } At = Step::Open;
    int Errno = 0;
    // Another program holds the file: on Windows one that opened it without
    // sharing it (a PDF viewer, a spreadsheet), or locked a part of it; on
    // Linux a program running from it (ETXTBSY). Linux's file locks bind
    // only programs that ask for them, and a file replaced there leaves its
    // readers the old one: nothing else stops a write.
    bool inUse() const { return Errno == ETXTBSY; }
    std::string reason() const;  // the system's wording of Errno, or that
};

// A file written the way a careful shell user expects:
//  - a regular file, or a name with nothing there, gets its text in a
//    temporary file beside it, unnamed where the system allows, and is
//    replaced in one step once the text is complete; a replaced file keeps
//    its mode. A temporary that has a name is removed when the program is
//    ended by a signal (or on Windows by the console);
//  - a regular file the user may write in a folder that takes no new file
//    is written in place, as the shell's ">" would: replacedInPlace() says
//    so, for a note that it is not replaced in one step;
//  - a symbolic link is opened as given, the kernel following it under its
//    own protections (links in world-writable sticky folders), and written
//    through in place: the link itself stays;
//  - a FIFO, a device or any other special file is written in place, as the
//    shell's ">" would, so that /dev/null stays a device;
//  - standard output is written as it is.
// What is written in place is opened only at the first write (or finish()),
// so that a run refused before its first output leaves it as it was.
// File names are the exact bytes given. A file left unfinished (destroyed
// without finish()) leaves no temporary file behind.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    std::optional<OutputFailure> open(const std::string& path);
    void openStandardOutput();

    // False once any write fell short; failure() then says why.
    bool write(std::string_view text);
    // Puts the text in place; with a failure nothing replaced the old file.
    std::optional<OutputFailure> finish();

    const std::optional<OutputFailure>& failure() const { return m_failure; }
    // A regular file written in place, its folder taking no new file.
    bool replacedInPlace() const { return m_replacedInPlace; }
    // Whether something was written in place and not finished yet: what the
    // file holds then is not the whole text.
    bool startedInPlace() const { return m_inPlace && m_fd >= 0 && m_ownsFd; }

private:
    // The file written in place, opened at the first write.
    bool openInPlace();
    // The complete text takes the file's name.
    bool putInPlace();
    void discard();

    int m_fd = -1;
    bool m_ownsFd = false;
    bool m_inPlace = false;          // written where the name leads
    bool m_replacedInPlace = false;  // a regular file among those
    bool m_unnamed = false;          // the temporary has no name yet
    std::string m_path;       // the name as given
    std::string m_temporary;  // the temporary's name, when it has one
    std::optional<OutputFailure> m_failure;
};

}  // namespace kestrova
