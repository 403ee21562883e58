/*
 * Sends ordinary text to standard output and problems to standard error, flushing standard output
 * first so that messages appear in order when both reach the same terminal.
 */
#include "Console.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ulvent {

std::string FileNamesLine(std::string_view infile, std::string_view outfile) {
    std::string line = "    Input file: ";
    line += infile;
    line += " ...... ";
    line += " Output file: ";
    line += outfile;
    return line;
}

void WriteText(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void WriteLine(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Takes the error number as an argument because the output calls in here may change errno
// themselves.
void abortMissingFile(const std::string& name, int openError) {
    WriteText("\nFile " + name + " not found! Aborting program.");
    // The file may be there and only unreadable: the line above would then
    // mislead without the system's reason.
    if (openError != ENOENT && openError != ENOTDIR) {
        std::fprintf(stderr, "ulvent: %s: cannot read file: %s\n", name.c_str(), std::strerror(openError));
    }
    // std::exit flushes the C streams but does not destroy the callers' local objects, so nothing
    // may depend on their destructors.
    std::exit(1);
}

void abortWithError(const std::string& name, const std::string& problem) {
    std::fflush(stdout);
    std::fprintf(stderr, "ulvent: %s: %s\n", name.c_str(), problem.c_str());
    std::exit(1);
}

void warn(const std::string& name, const std::string& note) {
    std::fflush(stdout);
    std::fprintf(stderr, "ulvent: %s: warning: %s\n", name.c_str(), note.c_str());
}

}  // namespace ulvent
