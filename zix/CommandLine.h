#pragma once
// The command line of zix:
//   zix -c METHOD [-t tracefile] [-v] infile outfile
//   zix -d [-v] infile outfile
//   zix -l infile
//   zix --help
// Options may stand anywhere before "--"; everything after it is a file.

#include <string>
#include <vector>

#include "ZixFormat.h"

namespace zix {

enum class Mode { Help, Compress, Decompress, List };

struct Command {
    Mode mode = Mode::Help;
    const MethodFormat* method = nullptr;  // with Compress
    std::string input;
    std::string output;  // with Compress and Decompress
    std::string trace;   // with Compress: empty for no trace
    bool verbose = false;
};

struct ParsedCommand {
    Command command;
    // Empty when the arguments make a command; otherwise what is wrong, as
    // "<argument>: <what>" or just "<what>".
    std::string error;
};

ParsedCommand ParseCommandLine(const std::vector<std::string>& arguments);

// The usage text, ending with a line feed.
extern const char* const kUsage;

}  // namespace zix
