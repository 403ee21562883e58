// tamric infile outfile: says whether two files are byte for byte the same.

#include <cstdio>
#include <cstring>

#include "FileComparer.h"

namespace {

void WriteLine(const char* text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// A file that cannot be opened is compared as an empty one, as the verdict
// has always done; this line says so, so that two missing files do not
// pass unnoticed for two equal ones.
void ReportUnopened(const char* path, int error) {
    if (error == 0) return;
    std::fprintf(stderr, "tamric: %s: %s (compared as empty)\n", path, std::strerror(error));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        WriteLine(" Bad arguments !!! ");
        WriteLine(" Usage: ");
        WriteLine(" tamric infile outfile ");
        return 1;
    }
    const tamric::Comparison comparison = tamric::CompareFiles(argv[1], argv[2]);
    ReportUnopened(argv[1], comparison.firstOpenError);
    ReportUnopened(argv[2], comparison.secondOpenError);
    if (comparison.same) {
        WriteLine(" RESULT: Files are the same! ");
    } else {
        WriteLine(" RESULT: Files are not the same! ");
    }
    return 0;
}
