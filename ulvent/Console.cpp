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

namespace {

// The reason of the first failed write to standard output, 0 while none failed.
int g_standardOutputError = 0;

void Flush() {
    if (std::fflush(stdout) != 0 && g_standardOutputError == 0) g_standardOutputError = errno;
}

// Run by exit(), after the static objects (and the temporaries they hold)
// are gone.
extern "C" void FinishStandardOutput() {
    Flush();
    if (std::ferror(stdout) != 0 && g_standardOutputError == 0) g_standardOutputError = EIO;
    if (std::fclose(stdout) != 0 && g_standardOutputError == 0) g_standardOutputError = errno;
    if (g_standardOutputError == 0) return;
    std::fprintf(stderr, "ulvent: standard output: cannot write: %s\n", std::strerror(g_standardOutputError));
    // exit() may not be called again from inside it.
    std::_Exit(1);
}

}  // namespace

void CheckStandardOutputAtExit() { std::atexit(FinishStandardOutput); }

void WriteText(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    Flush();
}

void WriteLine(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    Flush();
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
    Flush();
    std::fprintf(stderr, "ulvent: %s: %s\n", name.c_str(), problem.c_str());
    std::exit(1);
}

void warn(const std::string& name, const std::string& note) {
    Flush();
    std::fprintf(stderr, "ulvent: %s: warning: %s\n", name.c_str(), note.c_str());
}

}  // namespace ulvent
