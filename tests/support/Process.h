#pragma once
// Runs a program as a child process and captures what it writes, so that the
// console programs are tested exactly as a user runs them.

#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
    int exitCode = -1;    // the exit status, or -1 when the child did not exit normally
    std::string out;      // everything written to standard output
    std::string err;      // everything written to standard error
};

// Runs `program` with `arguments` in `workingDirectory` (empty: the current one).
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& workingDirectory = {});

}  // namespace testsupport
