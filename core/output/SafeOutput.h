#pragma once
// An output file that replaces an older file of its name only when it is
// complete, for the console programs (standard library and POSIX only).
//
//  - A regular file (new or existing) is written to a temporary file in the
//    target's folder and renamed onto the target when Commit succeeds. A
//    failure, a destructor before Commit or a signal that would end the
//    program removes the temporary, so the older file stays as it was and
//    nothing is left behind.
//  - A symbolic link is followed to the entry it leads to, also when that
//    entry does not exist yet: the file behind the link is replaced, the
//    link stays.
//  - An existing file keeps its permission bits; one the user may not write
//    is refused (EACCES) before anything is created. A new file gets 0666
//    less the umask, as open() would give it.
//  - A device or a FIFO holds nothing a failed write could destroy, and a
//    rename would replace it, so it is written in place (/dev/null works).
//  - While an output is open, a write beyond the file size limit fails with
//    EFBIG (SIGXFSZ no longer ends the program), and every other signal
//    that ends a program by default first removes the temporaries.
//
// Failures are errno values, so that each program words its own messages.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace safe_output {

// The name with its symbolic links followed to the entry they lead to,
// which need not exist; the name itself when it is no link.
std::filesystem::path FinalPath(const std::string& name);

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
    // (EISDIR for a folder, EACCES for a file the user may not write; the
    // step Temporary when the temporary cannot be made).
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

    bool isOpen() const { return m_fd >= 0; }
    bool writesInPlace() const { return m_inPlace; }
    // The step of the last failure, Step::None when none failed.
    Step failedStep() const { return m_failed; }
    // Where the bytes go: the file behind any symbolic link.
    const std::filesystem::path& destination() const { return m_destination; }

private:
    int Fail(Step step, int error);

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
