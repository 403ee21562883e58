#pragma once
// The command line of zix:
//   zix -c METHOD [-t tracefile] [-v] infile outfile
//   zix -c lzc [-b BITS] [-C] [-v] infile outfile     (the .Z file of compress)
//   zix -d [-v] infile outfile
//   zix -l infile
//   zix -s [-f csv] [-o curves] infile
//   zix -k METHOD [-d] [-f csv|tex] infile
//   zix -k sf|huffman [-f csv|tex] infile           (the two codes of single bytes)
//   zix -g METHOD [NUMBER]
//   zix -w METHOD [-d] [-f csv|tex] infile
//   zix -w sf|huffman [-f csv|tex] infile
//   zix -m METHOD [-d] infile answers.csv
//   zix -m sf|huffman infile answers.csv
//   zix --help
// Options may stand anywhere before "--"; everything after it is a file.

#include <string>
#include <vector>

#include "ZixFormat.h"

namespace zix {

enum class Mode { Help, Compress, Decompress, List, Survey, Steps, Generate, Worksheet, Mark };

// The code of -k, -w and -m sf and huffman.
enum class CodeSteps { None, ShannonFano, Huffman };

// How -s and -k print their table.
enum class TableFormat { Text, Csv, Tex };

struct Command {
    Mode mode = Mode::Help;
    const fileformat::MethodFormat* method = nullptr;  // with Compress, Steps, Generate, Worksheet and Mark; nullptr for lzc, sf, huffman
    CodeSteps code = CodeSteps::None;                  // with Steps, Worksheet and Mark: sf or huffman instead of a method
    bool unixCompress = false;             // Compress into a .Z file (-c lzc)
    int unixBits = 16;                     // with lzc: the largest code width (-b)
    bool unixBlockMode = true;             // with lzc: false with -C
    std::string input;
    std::string output;  // with Compress and Decompress
    std::string trace;   // with Compress: empty for no trace
    bool verbose = false;
    TableFormat format = TableFormat::Text;  // with Survey; Steps: Csv unless Tex
    std::string curves;                      // with Survey: empty for no curves file
    bool ofCompressed = false;  // with Steps, Worksheet and Mark (-d): infile is a compressed file, its decoding is asked for
    std::string answers;        // with Mark: the filled worksheet
    std::string task;           // with Generate: the task's number, empty for a new one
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
