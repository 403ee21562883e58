#pragma once
// The command line of zix:
//   zix -c METHOD [-t tracefile] [-v] infile outfile
//   zix -c lzc [-b BITS] [-C] [-v] infile outfile     (the .Z file of compress)
//   zix -d [-v] infile outfile
//   zix -l infile
//   zix -s [-f csv] [-o curves] infile
//   zix -k METHOD [-f csv|tex] infile
//   zix -k sf|huffman [-f csv|tex] infile           (the two codes of single bytes)
//   zix --help
// Options may stand anywhere before "--"; everything after it is a file.

#include <string>
#include <vector>

#include "ZixFormat.h"

namespace zix {

enum class Mode { Help, Compress, Decompress, List, Survey, Steps };

// The code of -k sf and -k huffman.
enum class CodeSteps { None, ShannonFano, Huffman };

// How -s and -k print their table.
enum class TableFormat { Text, Csv, Tex };

struct Command {
    Mode mode = Mode::Help;
    const fileformat::MethodFormat* method = nullptr;  // with Compress and Steps; nullptr for lzc, sf, huffman
    CodeSteps code = CodeSteps::None;                  // with Steps: sf or huffman instead of a method
    bool unixCompress = false;             // Compress into a .Z file (-c lzc)
    int unixBits = 16;                     // with lzc: the largest code width (-b)
    bool unixBlockMode = true;             // with lzc: false with -C
    std::string input;
    std::string output;  // with Compress and Decompress
    std::string trace;   // with Compress: empty for no trace
    bool verbose = false;
    TableFormat format = TableFormat::Text;  // with Survey; Steps: Csv unless Tex
    std::string curves;                      // with Survey: empty for no curves file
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
