/*
 * Turns the arguments of zix into a Command, or into the text that says why they are refused. One
 * loop collects the options in whatever order they come, and the rules that join several options
 * are checked after it, when all of them are known. The first rule that fails gives the message,
 * so the order of the checks decides what the user reads. File names are only passed on as text;
 * nothing is opened here.
 */
#include "CommandLine.h"

#include <cctype>

namespace zix {

// The options, method names and ranges in this text repeat what ParseCommandLine accepts, so a
// change to either needs the same change in the other.
const char* const kUsage =
    "Usage: zix -c METHOD [-t tracefile] [-v] infile outfile\n"
    "       zix -c lzc [-b BITS] [-C] [-v] infile outfile\n"
    "       zix -d [-v] infile outfile\n"
    "       zix -l infile\n"
    "       zix -s [-f csv] [-o curves.csv] [-v] infile\n"
    "       zix -k METHOD [-d] [-f csv|tex] infile\n"
    "       zix -k sf|huffman [-f csv|tex] infile\n"
    "       zix -g METHOD [NUMBER]\n"
    "       zix -w METHOD [-d] [-f csv|tex] infile\n"
    "       zix -w sf|huffman [-f csv|tex] infile\n"
    "       zix -m METHOD [-d] infile answers.csv\n"
    "       zix -m sf|huffman infile answers.csv\n"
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
    "  -g METHOD     print an exercise text for METHOD (task NUMBER, or a new one named on\n"
    "                standard error as \"zix: task NUMBER\"); no line feed follows it\n"
    "  -w METHOD     print the worksheet of infile: -k's table with the answers left empty\n"
    "  -m METHOD     mark the filled worksheet answers.csv of infile: exit 0 all right,\n"
    "                1 a step wrong, 2 the answers cannot be read\n"
    "  -d            with -k, -w, -m: infile is compressed with METHOD; its decompression\n"
    "  -f FORMAT     with -s: csv instead of the table; with -k, -w: csv (the default) or tex\n"
    "  -v            with -c, -d, -l and -s: print progress lines on standard error\n"
    "  --help        print this text\n"
    "A file named - is standard input (infile) or standard output (outfile).\n";

namespace {

// In any case, as ulvent takes its options: "LZW" and "lzw" alike.
const fileformat::MethodFormat* MethodNamed(std::string name) {
    // The cast matters: tolower is undefined for a negative value, which a plain char above 127
    // can be.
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
    // Two characters at most keep the sum below 100, so it cannot overflow. "12" gives 1, then 1 *
    // 10 + 2 = 12; "8" and "17" are numbers but out of range and give 0, the same answer as for
    // "x".
    if (text.empty() || text.size() > 2) return 0;
    int width = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return 0;
        width = width * 10 + (digit - '0');
    }
    return width >= 9 && width <= 16 ? width : 0;
}

// The Command beside an error is a fresh one, so nothing parsed before the refusal reaches the
// caller.
ParsedCommand Refuse(std::string error) { return ParsedCommand{Command{}, std::move(error)}; }

bool TakesOneFile(Mode mode) {
    return mode == Mode::List || mode == Mode::Survey || mode == Mode::Steps || mode == Mode::Worksheet;
}

// The two modes that print a step table. They share the -d modifier and the choice of csv or tex.
bool IsSheet(Mode mode) { return mode == Mode::Steps || mode == Mode::Worksheet; }

// The checks of -f and -o, which belong to -s and -k; empty when they fit.
std::string TableOptionsProblem(const Command& command, const std::string& format, bool curvesGiven) {
    const bool survey = command.mode == Mode::Survey;
    const bool steps = IsSheet(command.mode);
    if (!format.empty() && !survey && !steps) return "-f: a format is given only with -s or -k";
    // csv suits the survey and the sheets alike, tex only the sheets; the message therefore offers
    // tex only when a sheet was asked for.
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
    // Flags stand beside the values so that an empty value still counts as given: -t "" is refused
    // for want of a name instead of being ignored.
    bool traceGiven = false;
    std::string format;
    bool curvesGiven = false;
    std::string bits;
    bool bitsGiven = false;
    bool plainGiven = false;
    std::vector<std::string> files;
    bool optionsEnded = false;
    bool exerciseGiven = false;    // -g, -w or -m
    bool decompressGiven = false;  // -d: a command of its own, or the decompression of -k, -w and -m
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone - is shorter than two characters and so counts as a file name, which stands for a
        // standard stream. After -- even a name such as -x is taken as a file.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            // Help wins over whatever follows it and drops what was parsed so far, but a bad
            // option standing before it has already been refused.
            return ParsedCommand{Command{}, {}};
        } else if (argument == "-c" || argument == "-t") {
            if (i + 1 == arguments.size()) {
                return Refuse(argument + ": needs " + (argument == "-c" ? "a method (lz77, lz78 or lzw)" : "a file"));
            }
            // The next argument is the value whatever it looks like, and stepping i past it keeps
            // the loop from reading it as an option.
            const std::string& value = arguments[++i];
            if (argument == "-t") {
                command.trace = value;
                traceGiven = true;
                continue;
            }
            command.method = MethodNamed(value);
            // lzc has no MethodFormat, so method stays null and unixCompress alone marks this
            // choice.
            command.unixCompress = command.method == nullptr && IsUnixCompressName(value);
            if (command.method == nullptr && !command.unixCompress) {
                return Refuse(value + ": unknown method (choose lz77, lz78 or lzw)");
            }
            command.mode = Mode::Compress;
            // Each command given adds one, even a repeated one, so -c lz77 -c lz78 makes two and
            // is refused below although the mode is the same.
            ++modes;
        } else if (argument == "-k" || argument == "-g" || argument == "-w" || argument == "-m" || argument == "-f" ||
                   argument == "-o") {
            const bool takesMethod = argument != "-f" && argument != "-o";
            // -g is left out: it takes one of the three dictionary methods but neither sf nor
            // huffman.
            const bool takesCode = argument == "-k" || argument == "-w" || argument == "-m";
            if (i + 1 == arguments.size()) {
                return Refuse(argument + ": needs " +
                              (takesCode          ? "a method (lz77, lz78, lzw, sf or huffman)"
                               : takesMethod      ? "a method (lz77, lz78 or lzw)"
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
                // A code name is tried only when no method matched, so one command sets either
                // method or code and leaves the other empty.
                command.code = command.method == nullptr && takesCode ? CodeNamed(value) : CodeSteps::None;
                if (command.method == nullptr && command.code == CodeSteps::None) {
                    return Refuse(value + (takesCode ? ": unknown method (choose lz77, lz78, lzw, sf or huffman)"
                                                            : ": unknown method (choose lz77, lz78 or lzw)"));
                }
                // Remembered only to choose the longer list of commands in the message about more
                // than one command.
                exerciseGiven = exerciseGiven || argument != "-k";
                command.mode = argument == "-k"   ? Mode::Steps
                               : argument == "-g" ? Mode::Generate
                               : argument == "-w" ? Mode::Worksheet
                                                  : Mode::Mark;
                ++modes;
            }
        } else if (argument == "-b") {
            if (i + 1 == arguments.size()) return Refuse("-b: needs a code width (9 to 16)");
            // Kept as text and checked after the loop, since -c lzc may come later; a misplaced -b
            // is then reported as such before its value is looked at.
            bits = arguments[++i];
            bitsGiven = true;
        } else if (argument == "-C") {
            plainGiven = true;
        } else if (argument == "-s") {
            command.mode = Mode::Survey;
            ++modes;
        } else if (argument == "-d") {
            // Only noted here, because its meaning depends on a command that may still follow: -d
            // -k lz77 and -k lz77 -d are the same.
            decompressGiven = true;
        } else if (argument == "-l") {
            command.mode = Mode::List;
            ++modes;
        } else if (argument == "-v") {
            command.verbose = true;
        } else {
            return Refuse(argument + ": unknown option");
        }
    }
    if (decompressGiven) {
        // With -k, -w or -m, -d is a modifier and adds no command. Otherwise it is the command
        // itself, so -d alone makes one and -c lz77 -d makes two, which is refused.
        if (IsSheet(command.mode) || command.mode == Mode::Mark) {
            command.ofCompressed = true;
        } else {
            command.mode = Mode::Decompress;
            ++modes;
        }
    }
    // From here on exactly one command was given, which lets the checks below rely on mode, method
    // and code belonging together.
    if (modes == 0) return Refuse("no command: give -c METHOD, -d, -l, -s or -k METHOD");
    if (modes > 1 && exerciseGiven) return Refuse("more than one command: give one of -c, -d, -l, -s, -k, -g, -w and -m");
    if (modes > 1) return Refuse("more than one command: give one of -c, -d, -l, -s and -k");
    if (traceGiven && command.mode != Mode::Compress) return Refuse("-t: a trace is written only with -c");
    if (traceGiven && command.trace.empty()) return Refuse("-t: the trace file needs a name");
    // unixCompress is set only by -c lzc, so this one test refuses both options with other methods
    // and with other commands. When both were given, the message names -b.
    if ((bitsGiven || plainGiven) && !command.unixCompress) {
        return Refuse(std::string(bitsGiven ? "-b" : "-C") + ": given only with -c lzc");
    }
    // lzc also has the mode Compress and so passes the earlier check of -t.
    if (traceGiven && command.unixCompress) return Refuse("-t: lzc writes no trace");
    if (command.ofCompressed && command.code != CodeSteps::None) {
        return Refuse("-d: sf and huffman step through a text, not a compressed file");
    }
    // Without -b, unixBits keeps the value a new Command has.
    if (bitsGiven) {
        const int width = CodeWidthNamed(bits);
        if (width == 0) return Refuse(bits + ": not a code width (choose 9 to 16)");
        command.unixBits = width;
    }
    command.unixBlockMode = !plainGiven;
    if (const std::string problem = TableOptionsProblem(command, format, curvesGiven); !problem.empty()) {
        return Refuse(problem);
    }
    // A sheet gets csv unless tex was asked for. The survey is left alone here, as its default is
    // a table and not csv.
    if (IsSheet(command.mode)) command.format = format == "tex" ? TableFormat::Tex : TableFormat::Csv;
    if (command.mode == Mode::Generate) {
        if (files.size() > 1) return Refuse("-g takes at most one NUMBER: the task's");
        if (!files.empty()) {
            const std::string& number = files[0];
            // Nine digits at most keep the number within 32 bits. It is stored as the text given,
            // leading zeros included; without a NUMBER, task is left as it was.
            if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos) {
                return Refuse(number + ": a task is a number from 0 to 999999999");
            }
            command.task = number;
        }
        return ParsedCommand{command, {}};
    }
    // The second file of -m is read as answers and not written, so it goes to its own field and
    // this mode returns before the general file count.
    if (command.mode == Mode::Mark) {
        if (files.size() != 2) return Refuse("-m takes two files: the infile and the filled worksheet");
        command.input = files[0];
        command.answers = files[1];
        return ParsedCommand{command, {}};
    }
    if (command.mode == Mode::Survey && format == "csv") command.format = TableFormat::Csv;
    // Only modes that take one or two files get here: -g and -m have returned above. Compressing
    // and restoring need two, the others one.
    const std::size_t wanted = TakesOneFile(command.mode) ? 1 : 2;
    if (files.size() != wanted) {
        if (command.mode == Mode::List) return Refuse("-l takes one file: the compressed infile");
        if (command.mode == Mode::Worksheet) return Refuse("-w takes one file: the infile");
        return Refuse(wanted == 1 ? "-s and -k take one file: the infile" : "give an infile and an outfile");
    }
    command.input = files[0];
    if (wanted == 2) command.output = files[1];
    return ParsedCommand{command, {}};
}

}  // namespace zix
