#include "CommandLine.h"

#include <cctype>

namespace zix {

const char* const kUsage =
    "Usage: zix -c METHOD [-t tracefile] [-v] infile outfile\n"
    "       zix -c lzc [-b BITS] [-C] [-v] infile outfile\n"
    "       zix -d [-v] infile outfile\n"
    "       zix -l infile\n"
    "       zix -s [-f csv] [-o curves.csv] [-v] infile\n"
    "       zix -k METHOD [-f csv|tex] infile\n"
    "       zix -k sf|huffman [-f csv|tex] infile\n"
    "       zix --help\n"
    "Compresses a whole file with the LZ77, LZ78 or LZW coder of Razivuvudu, into the\n"
    "compressed file its step dialog writes; restores such a file; lists its figures;\n"
    "compares every method on a file; prints the steps of a step dialog for a short file.\n"
    "  -c METHOD     compress infile into outfile; METHOD is lz77, lz78 or lzw\n"
    "  -c lzc        compress infile into the .Z file of compress (LZW of 9 to 16-bit codes)\n"
    "  -b BITS       with -c lzc: the largest code width, 9 to 16 (16 if not given)\n"
    "  -C            with -c lzc: no block mode (no clear code), as compress -C\n"
    "  -t tracefile  with -c: also write the method's readable trace\n"
    "  -d            restore the compressed infile (the method comes from its tag; a .Z file\n"
    "                is known by its first two bytes)\n"
    "  -l            print the figures of the compressed infile\n"
    "  -s            survey infile: the size it gets with every method, packed sizes, entropies\n"
    "  -o curves.csv with -s: also write how every method's cost grows along infile\n"
    "  -k METHOD     print the step table of METHOD's step dialog for infile (at most 256 bytes)\n"
    "  -k sf|huffman print the steps of ulvent's Shannon-Fano code or of Huffman's code for\n"
    "                what ulvent codes of infile\n"
    "  -f FORMAT     with -s: csv instead of the table; with -k: csv (the default) or tex\n"
    "  -v            with -c, -d, -l and -s: print progress lines on standard error\n"
    "  --help        print this text\n"
    "A file named - is standard input (infile) or standard output (outfile).\n";

namespace {

// In any case, as ulvent takes its options: "LZW" and "lzw" alike.
const fileformat::MethodFormat* MethodNamed(std::string name) {
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const fileformat::MethodFormat* format : {&fileformat::kLZ77, &fileformat::kLZ78, &fileformat::kLZW}) {
        if (name == format->commandName) return format;
    }
    return nullptr;
}

// "sf" and "huffman", in any case.
CodeSteps CodeNamed(std::string name) {
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (name == "sf") return CodeSteps::ShannonFano;
    if (name == "huffman") return CodeSteps::Huffman;
    return CodeSteps::None;
}

bool IsUnixCompressName(std::string name) {
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name == "lzc";
}

// 9 to 16 as written, or 0.
int CodeWidthNamed(const std::string& text) {
    if (text.empty() || text.size() > 2) return 0;
    int width = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return 0;
        width = width * 10 + (digit - '0');
    }
    return width >= 9 && width <= 16 ? width : 0;
}

ParsedCommand Refuse(std::string error) { return ParsedCommand{Command{}, std::move(error)}; }

bool TakesOneFile(Mode mode) { return mode == Mode::List || mode == Mode::Survey || mode == Mode::Steps; }

// The checks of -f and -o, which belong to -s and -k; empty when they fit.
std::string TableOptionsProblem(const Command& command, const std::string& format, bool curvesGiven) {
    const bool survey = command.mode == Mode::Survey;
    const bool steps = command.mode == Mode::Steps;
    if (!format.empty() && !survey && !steps) return "-f: a format is given only with -s or -k";
    if (!format.empty() && format != "csv" && !(steps && format == "tex")) {
        return format + ": unknown format (choose " + (steps ? "csv or tex" : "csv") + ")";
    }
    if (curvesGiven && !survey) return "-o: a curves file is written only with -s";
    if (curvesGiven && command.curves.empty()) return "-o: the curves file needs a name";
    return {};
}

}  // namespace

ParsedCommand ParseCommandLine(const std::vector<std::string>& arguments) {
    Command command;
    int modes = 0;
    bool traceGiven = false;
    std::string format;
    bool curvesGiven = false;
    std::string bits;
    bool bitsGiven = false;
    bool plainGiven = false;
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
            command.unixCompress = command.method == nullptr && IsUnixCompressName(value);
            if (command.method == nullptr && !command.unixCompress) {
                return Refuse(value + ": unknown method (choose lz77, lz78 or lzw)");
            }
            command.mode = Mode::Compress;
            ++modes;
        } else if (argument == "-k" || argument == "-f" || argument == "-o") {
            if (i + 1 == arguments.size()) {
                return Refuse(argument + ": needs " +
                              (argument == "-k"   ? "a method (lz77, lz78, lzw, sf or huffman)"
                               : argument == "-f" ? "a format"
                                                  : "a file"));
            }
            const std::string& value = arguments[++i];
            if (argument == "-f") {
                format = value;
            } else if (argument == "-o") {
                command.curves = value;
                curvesGiven = true;
            } else {
                command.method = MethodNamed(value);
                command.code = command.method == nullptr ? CodeNamed(value) : CodeSteps::None;
                if (command.method == nullptr && command.code == CodeSteps::None) {
                    return Refuse(value + ": unknown method (choose lz77, lz78, lzw, sf or huffman)");
                }
                command.mode = Mode::Steps;
                ++modes;
            }
        } else if (argument == "-b") {
            if (i + 1 == arguments.size()) return Refuse("-b: needs a code width (9 to 16)");
            bits = arguments[++i];
            bitsGiven = true;
        } else if (argument == "-C") {
            plainGiven = true;
        } else if (argument == "-s") {
            command.mode = Mode::Survey;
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
    if (modes == 0) return Refuse("no command: give -c METHOD, -d, -l, -s or -k METHOD");
    if (modes > 1) return Refuse("more than one command: give one of -c, -d, -l, -s and -k");
    if (traceGiven && command.mode != Mode::Compress) return Refuse("-t: a trace is written only with -c");
    if (traceGiven && command.trace.empty()) return Refuse("-t: the trace file needs a name");
    if ((bitsGiven || plainGiven) && !command.unixCompress) {
        return Refuse(std::string(bitsGiven ? "-b" : "-C") + ": given only with -c lzc");
    }
    if (traceGiven && command.unixCompress) return Refuse("-t: lzc writes no trace");
    if (bitsGiven) {
        const int width = CodeWidthNamed(bits);
        if (width == 0) return Refuse(bits + ": not a code width (choose 9 to 16)");
        command.unixBits = width;
    }
    command.unixBlockMode = !plainGiven;
    if (const std::string problem = TableOptionsProblem(command, format, curvesGiven); !problem.empty()) {
        return Refuse(problem);
    }
    if (command.mode == Mode::Steps) command.format = format == "tex" ? TableFormat::Tex : TableFormat::Csv;
    if (command.mode == Mode::Survey && format == "csv") command.format = TableFormat::Csv;
    const std::size_t wanted = TakesOneFile(command.mode) ? 1 : 2;
    if (files.size() != wanted) {
        if (command.mode == Mode::List) return Refuse("-l takes one file: the compressed infile");
        return Refuse(wanted == 1 ? "-s and -k take one file: the infile" : "give an infile and an outfile");
    }
    command.input = files[0];
    if (wanted == 2) command.output = files[1];
    return ParsedCommand{command, {}};
}

}  // namespace zix
