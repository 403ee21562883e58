#pragma once
// The files zix reads and writes, so that a run never harms the user's data:
//  - an input opens only when it is a regular file; a FIFO, a device or a
//    folder is refused at once, without waiting for a writer. "-" reads
//    standard input, whatever it is;
//  - an output goes through the safe-output unit that ulvent uses too: a
//    temporary file ".zix-XXXXXX" beside its target, renamed into place only
//    when complete and closed without error, removed on a failure and on
//    any signal that ends the program; links followed (also dangling),
//    permissions of an existing file kept, a file the user may not write
//    refused, a device or FIFO written in place. "-" writes standard output.

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "ByteIO.h"
#include "InputFile.h"
#include "SafeOutput.h"

namespace zix {

// True when `path` exists and is the file `input` (same device and inode,
// so a hard link or a symbolic link to it counts).
bool IsSameFile(const std::string& path, const wholefile::InputFile& input);

// True when the two names lead to one file: the same existing file, or the
// same place in the file system for a file not there yet.
bool NameTheSameFile(const std::string& first, const std::string& second);

// An output that appears under its name only when Commit succeeds ("-":
// standard output, written as it comes).
class OutputFile : public wholefile::ByteSink {
public:
    // Opens the output; throws FileError (naming the target) when it cannot.
    explicit OutputFile(std::string target);
    // Removes the temporary file unless it was committed.
    ~OutputFile() override = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(const unsigned char* data, std::size_t count) override;

    // Closes the temporary file (checking for a failed write) without
    // renaming it yet, so that several outputs can all be checked first.
    void Close();
    // Closes if needed, then renames the file into place.
    void Commit();

    const std::string& target() const { return m_target; }

private:
    std::string m_target;  // as the user named it
    safe_output::SafeOutput m_file;
};

}  // namespace zix
