// tamric infile outfile: says whether two files are byte for byte the same.

#include <cstdio>

#include "FileComparer.h"

namespace {

void WriteLine(const char* text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        WriteLine(" Bad arguments !!! ");
        WriteLine(" Usage: ");
        WriteLine(" tamric infile outfile ");
        return 1;
    }
    if (tamric::FilesAreSame(argv[1], argv[2])) {
        WriteLine(" RESULT: Files are the same! ");
    } else {
        WriteLine(" RESULT: Files are not the same! ");
    }
    return 0;
}
