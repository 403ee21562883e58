// tamric infile outfile: says whether two files are byte for byte the same.

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "FileComparer.h"

namespace {

// The reason of the first failed write to standard output, 0 while none failed.
int g_standardOutputError = 0;

void WriteLine(const char* text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    if (std::fflush(stdout) != 0 && g_standardOutputError == 0) g_standardOutputError = errno;
}

// Closes standard output; false (with a line on standard error) when any
// write to it failed, so that a verdict lost to a full disk is not passed
// over in silence.
bool FinishStandardOutput() {
    if (std::ferror(stdout) != 0 && g_standardOutputError == 0) g_standardOutputError = EIO;
    if (std::fclose(stdout) != 0 && g_standardOutputError == 0) g_standardOutputError = errno;
    if (g_standardOutputError == 0) return true;
    std::fprintf(stderr, "tamric: standard output: cannot write: %s\n", std::strerror(g_standardOutputError));
    return false;
}

// A file that cannot be opened (or is a folder) is compared as an empty
// one, as the verdict has always done, and a read error ends a file's
// stream; these lines say so, so that two unreadable files do not pass
// unnoticed for two equal ones. True when a read failed.
bool ReportOutcome(const char* path, const tamric::FileOutcome& outcome) {
    if (outcome.openError != 0) {
        std::fprintf(stderr, "tamric: %s: %s (compared as empty)\n", path, std::strerror(outcome.openError));
    }
    if (outcome.readError == 0) return false;
    std::fprintf(stderr, "tamric: %s: cannot read after %llu bytes: %s (compared as ending there)\n", path,
                 outcome.bytesRead, std::strerror(outcome.readError));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        WriteLine(" Bad arguments !!! ");
        WriteLine(" Usage: ");
        WriteLine(" tamric infile outfile ");
        FinishStandardOutput();
        return 1;
    }
    const tamric::Comparison comparison = tamric::CompareFiles(argv[1], argv[2]);
    const bool firstCutShort = ReportOutcome(argv[1], comparison.first);
    const bool secondCutShort = ReportOutcome(argv[2], comparison.second);
    if (comparison.same) {
        WriteLine(" RESULT: Files are the same! ");
    } else {
        WriteLine(" RESULT: Files are not the same! ");
    }
    // A verdict on a stream that a read error cut short is no full
    // comparison.
    const bool written = FinishStandardOutput();
    return written && !firstCutShort && !secondCutShort ? 0 : 1;
}
