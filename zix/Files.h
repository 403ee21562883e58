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
//    refused, a device or FIFO written in place, a name of an open stream
//    (/dev/stdout, /proc/self/fd/N) written through that stream. "-" writes
//    standard output. The outputs of one run go in place together;
//  - whether an output is the input, or two outputs one file, is told by the
//    unit's one same-file rule (safe_output::FileIdentity).

#include <cstdint>
#include <initializer_list>
#include <string>

#include "ByteIO.h"
#include "InputFile.h"
#include "SafeOutput.h"

namespace zix {

// The file an output name leads to, for the same-file rule: standard
// output's for "-".
safe_output::FileIdentity IdentityOfOutput(const std::string& name);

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
    friend void CommitTogether(std::initializer_list<OutputFile*> outputs);

    std::string m_target;  // as the user named it
    safe_output::SafeOutput m_file;
};

// Puts the outputs (null ones skipped) in place together: when one cannot
// be put in place, none of them replaces its file. Throws FileError naming
// the output that failed.
void CommitTogether(std::initializer_list<OutputFile*> outputs);

}  // namespace zix
