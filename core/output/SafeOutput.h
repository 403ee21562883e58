#pragma once
// An output file that replaces an older file of its name only when it is
// complete, for the console programs (standard library and POSIX only), and
// the one rule by which every program tells whether two names, or a name and
// an open stream, are one file.
//
//  - A regular file (new or existing) is written to a temporary file in the
//    target's folder and renamed onto the target when Commit succeeds. A
//    failure, a destructor before Commit or a signal that would end the
//    program removes the temporary, so the older file stays as it was and
//    nothing is left behind.
//  - Several outputs of one run are put in place together (CommitAll): when
//    one of them cannot be put in place, those before it get their older
//    files back, so that a run replaces all its outputs or none.
//  - A symbolic link is followed to the entry it leads to, also when that
//    entry does not exist yet: the file behind the link is replaced, the
//    link stays.
//  - An existing file keeps its permission bits; one the user may not write
//    is refused (EACCES) before anything is created. A new file gets 0666
//    less the umask, as open() would give it.
//  - A device or a FIFO holds nothing a failed write could destroy, and a
//    rename would replace it, so it is written in place (/dev/null works).
//  - A name of an open stream of this program (/dev/stdout, /dev/stderr,
//    /dev/fd/N, /proc/self/fd/N) is written through that very descriptor,
//    at its position and with its O_APPEND, so that "> pipe" gets the bytes
//    and ">> file" appends to the file instead of replacing it. Another
//    process's descriptor (/proc/PID/fd/N) is opened and appended to.
//  - While an output is open, a write beyond the file size limit fails with
//    EFBIG (SIGXFSZ no longer ends the program), and every other signal
//    that ends a program by default first removes the temporaries.
//
// Failures are errno values, so that each program words its own messages.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace safe_output {

// The name with its symbolic links followed to the entry they lead to,
// which need not exist; the name itself when it is no link. A link in /proc
// (such as /proc/self/fd/1, where /dev/stdout leads) names an open file and
// not a path, so the walk stops there.
std::filesystem::path FinalPath(const std::string& name);

// What a name or an open descriptor stands for, for the same-file rule: an
// existing file by its device and inode, or, for a name that leads to no
// file yet, the folder (by device and inode) and the entry in it where a
// file created under the name would appear, symbolic links followed (also
// dangling ones). Unknown when neither can be told (a folder that is not
// there, a name that may not be looked up).
class FileIdentity {
public:
    static FileIdentity OfName(const std::string& name);
    static FileIdentity OfDescriptor(int fd);

    // Whether the name leads to an existing file.
    bool exists() const { return m_kind == Kind::Existing; }

    // The one same-file rule: the same device and inode, or for two names
    // not there yet the same entry of the same folder. A character device
    // (a terminal, /dev/null) is a stream that no write can cost a file, so
    // it is never the same file as anything.
    bool IsSameFileAs(const FileIdentity& other) const;

private:
    enum class Kind { Unknown, Existing, Place };
    Kind m_kind = Kind::Unknown;
    dev_t m_device = 0;  // of the file, or of the folder of a place
    ino_t m_inode = 0;
    bool m_characterDevice = false;
    std::string m_entry;  // of a place
};

// FileIdentity::OfName(a).IsSameFileAs(FileIdentity::OfName(b)).
bool NameTheSameFile(const std::string& a, const std::string& b);

// Installs the signal handling described above; idempotent, and done by
// Open itself. Signals that are ignored or handled by someone else stay so.
void InstallSignalCleanup();

class SafeOutput {
public:
    // Where a failure happened, for the caller's message.
    enum class Step { None, Open, Temporary, Mode, Write, Close, Rename };

    SafeOutput() = default;
    // Removes the temporary unless the output was committed.
    ~SafeOutput();
    SafeOutput(const SafeOutput&) = delete;
    SafeOutput& operator=(const SafeOutput&) = delete;

    // Opens the output for `name`. `temporaryEntry` is the mkstemp pattern
    // of the temporary's name in the target's folder (ending in "XXXXXX");
    // empty for "<target's name>.XXXXXX". Returns 0 or an errno value
    // (EISDIR for a folder, EACCES for a file the user may not write, EBADF
    // for a descriptor of this program that is closed or read-only; the step
    // Temporary when the temporary cannot be made).
    int Open(const std::string& name, std::string_view temporaryEntry = {});
    // Writes to standard output, in place.
    void OpenStandardOutput();

    // Writes all the bytes; 0 or an errno value (ENOSPC for a write that
    // makes no progress).
    int Write(const void* data, std::size_t count);
    // Closes the file (a temporary is not yet renamed), reporting a failed
    // close; 0 or an errno value.
    int Close();
    // Closes if needed and puts a temporary in place; 0 or an errno value.
    int Commit();
    // Removes the temporary (if any) and closes.
    void Discard();

    // Which output of a CommitAll failed, and why.
    struct CommitFailure {
        int error = 0;  // 0 when every output was put in place
        std::size_t output = 0;
    };
    // Closes the outputs and puts them in place together: an older file is
    // kept (swapped with the temporary, or as a hard link or a renamed
    // backup beside it) until the last output is in place, so that when one
    // cannot be put in place the ones before it are given their older files
    // back (or removed again when they were new). On a failure none is
    // committed; the caller discards them (their destructors do).
    static CommitFailure CommitAll(std::span<SafeOutput* const> outputs);

    bool isOpen() const { return m_fd >= 0; }
    bool writesInPlace() const { return m_inPlace; }
    // The step of the last failure, Step::None when none failed.
    Step failedStep() const { return m_failed; }
    // Where the bytes go: the file behind any symbolic link.
    const std::filesystem::path& destination() const { return m_destination; }

private:
    // How an older file waits while the outputs of a CommitAll go in place.
    enum class Kept { Nothing, Swapped, HardLink, Moved };
    struct Placing;

    int Fail(Step step, int error);
    int OpenInPlace(int flags);
    int OpenDescriptor(int fd);
    int PutInPlace(bool keepOlder, Placing& placing);
    bool TakeBack(const Placing& placing);
    void Forget(const Placing& placing);

    std::filesystem::path m_destination;
    std::string m_temporary;  // empty when written in place
    int m_fd = -1;
    int m_slot = -1;  // where the signal handler finds the temporary's name
    bool m_inPlace = false;
    bool m_ownsDescriptor = true;
    bool m_committed = false;
    Step m_failed = Step::None;
};

}  // namespace safe_output
