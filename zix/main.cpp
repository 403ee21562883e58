// zix: the LZ77, LZ78 and LZW coders of Razivuvudu on whole files, from the
// console (Program.h).

#include <iostream>
#include <string>
#include <vector>

#include "Program.h"

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return zix::RunProgram(arguments, std::cout, std::cerr);
}
