#pragma once
// One Shannon-Fano run of ulvent: the symbol table of a source, its code,
// and the operations that compress, expand and report with them.
//
// Compression and expansion build the code with the same steps from the
// same counts (the compressed file carries the counts, not the code), so
// the probabilities, the running sum and the split threshold are single
// precision on both sides and every tie is broken the same way.
//
// The fields are the state of the run; the report and the tests read them.
// Positions 0 to symbolCount-1 of symbols, counts, probability, codeBits and
// codeLength describe one table entry each.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "BitStream.h"
#include "Files.h"

namespace ulvent {

// The byte value that ends a source and stands for the end of the file in
// the report's table.
inline constexpr std::uint8_t kEndSymbol = 255;

// The statistics report, in the current directory.
inline constexpr char kReportName[] = "outputSF.log";

class ShannonFanoCoder {
public:
    std::string sourceName;      // the uncompressed input
    std::string compressedName;  // the compressed file
    std::string restoredName;    // the output of an expansion
    // While counting, slot v holds v when the byte value v occurred, else 0;
    // afterwards the table's symbols in table order.
    std::array<std::uint8_t, 256> symbols{};
    DecodeTree decodeTree;
    std::array<std::int32_t, 256> counts{};
    std::array<std::vector<std::uint8_t>, 256> codeBits;  // one bit per cell, first bit first
    std::array<std::int32_t, 256> codeLength{};
    std::int32_t symbolCount = 0;
    std::int32_t totalCount = 0;  // bytes counted, plus one for an added end symbol
    std::array<float, 256> probability{};

    // Clears every table of the object.
    void reset();
    // compressing: source infile, compressed outfile; else compressed
    // infile, restored outfile.
    void setFileNames(bool compressing, std::string_view infile, std::string_view outfile);
    // Ends the run with a message, before any file is touched, when the
    // names set would have one file replace another it is made from: an
    // output that is the input, or either of them the report.
    void refuseClashingFiles(bool compressing) const;

    // Builds the table from the file named by sourceName.
    void countSymbols(bool addEndSymbol);
    // The counting of countSymbols on bytes in memory; it stops at the
    // first byte 255.
    void countSymbolsIn(std::span<const std::uint8_t> text, bool addEndSymbol);
    // Probabilities of a table loaded from a compressed file.
    void computeProbabilities();
    // Stable sort by falling probability.
    void sortByProbability();
    // The Shannon-Fano construction, then the shortest codewords to the most
    // probable symbols.
    void buildCodes();

    // Writes compressedName from sourceName with the table built; the file
    // is put in place by writeReport, together with the report.
    void compress();
    // Codes `text` with the table built (up to its first byte that is not
    // in the table) and lays out the compressed file. Throws CodingError
    // for a source that the file cannot carry: a byte 0, a count above
    // 65535, or a stream beyond the limits of the format.
    std::vector<std::uint8_t> compressText(std::span<const std::uint8_t> text);

    // Reads compressedName and writes restoredName.
    void expand();
    // Rebuilds the table and code from a compressed file's bytes and
    // decodes its stream. Throws CodingError for a file that is not a valid
    // compressed file. Expects a reset object.
    std::vector<std::uint8_t> expandImage(std::span<const std::uint8_t> file);
    // Fills decodeTree from symbols, codeBits and codeLength.
    void buildDecodeTree();

    // Writes outputSF.log for argument 2 (infile) and 3 (outfile), with the
    // rate of the bytes written to outfile, and puts it in place together
    // with the compressed file.
    void writeReport(int argc, const char* const argv[]);
    // The text of outputSF.log, given the sizes of the two files.
    std::string reportText(std::string_view infile, std::string_view outfile, int infileSize, int outfileSize) const;

private:
    void refuseUncodableSource(std::span<const std::uint8_t> text) const;
    // A table of one symbol gets no bits from the construction; coding
    // gives it the one-bit codeword 0, so that its bytes reach the stream.
    void giveLoneSymbolOneBit();
};

// Size of the named file in bytes, or -1 (with a message on standard error)
// when it cannot be opened.
int fileSize(const std::string& name);

}  // namespace ulvent
