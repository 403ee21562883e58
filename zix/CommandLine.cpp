#include "CommandLine.h"

#include <cctype>

namespace zix {

const char* const kUsage =
    "Usage: zix -c METHOD [-t tracefile] [-v] infile outfile\n"
    "       zix -d [-v] infile outfile\n"
    "       zix -l infile\n"
    "       zix --help\n"
    "Compresses a whole file with the LZ77, LZ78 or LZW coder of Razivuvudu, into the\n"
    "compressed file its step dialog writes; restores such a file; lists its figures.\n"
    "  -c METHOD     compress infile into outfile; METHOD is lz77, lz78 or lzw\n"
    "  -t tracefile  with -c: also write the method's readable trace\n"
    "  -d            restore the compressed infile (the method comes from its tag)\n"
    "  -l            print the figures of the compressed infile\n"
    "  -v            print a progress line on standard error\n"
    "  --help        print this text\n"
    "A file named - is standard input (infile) or standard output (outfile).\n";

namespace {

// In any case, as ulvent takes its options: "LZW" and "lzw" alike.
const MethodFormat* MethodNamed(std::string name) {
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (name == "lz77") return &kLZ77;
    if (name == "lz78") return &kLZ78;
    if (name == "lzw") return &kLZW;
    return nullptr;
}

ParsedCommand Refuse(std::string error) { return ParsedCommand{Command{}, std::move(error)}; }

}  // namespace

ParsedCommand ParseCommandLine(const std::vector<std::string>& arguments) {
    Command command;
    int modes = 0;
    bool traceGiven = false;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            return ParsedCommand{Command{}, {}};
        } else if (argument == "-c" || argument == "-t") {
            if (i + 1 == arguments.size()) {
                return Refuse(argument + ": needs " + (argument == "-c" ? "a method (lz77, lz78 or lzw)" : "a file"));
            }
            const std::string& value = arguments[++i];
            if (argument == "-t") {
                command.trace = value;
                traceGiven = true;
                continue;
            }
            command.method = MethodNamed(value);
            if (command.method == nullptr) return Refuse(value + ": unknown method (choose lz77, lz78 or lzw)");
            command.mode = Mode::Compress;
            ++modes;
        } else if (argument == "-d") {
            command.mode = Mode::Decompress;
            ++modes;
        } else if (argument == "-l") {
            command.mode = Mode::List;
            ++modes;
        } else if (argument == "-v") {
            command.verbose = true;
        } else {
            return Refuse(argument + ": unknown option");
        }
    }
    if (modes == 0) return Refuse("no command: give -c METHOD, -d or -l");
    if (modes > 1) return Refuse("more than one command: give one of -c, -d and -l");
    if (traceGiven && command.mode != Mode::Compress) return Refuse("-t: a trace is written only with -c");
    if (traceGiven && command.trace.empty()) return Refuse("-t: the trace file needs a name");
    const std::size_t wanted = command.mode == Mode::List ? 1 : 2;
    if (files.size() != wanted) {
        return Refuse(wanted == 1 ? "-l takes one file: the compressed infile" : "give an infile and an outfile");
    }
    command.input = files[0];
    if (wanted == 2) command.output = files[1];
    return ParsedCommand{command, {}};
}

}  // namespace zix
