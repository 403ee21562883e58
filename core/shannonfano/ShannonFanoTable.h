#pragma once
// The Shannon-Fano code of a text, built from the text's own byte counts,
// and the coding of a text with it, all in memory: what `ulvent` runs on its
// files and what the survey measures.
//
// Compression and expansion build the code with the same steps from the
// same counts (the compressed file carries the counts, not the code), so
// the probabilities, the running sum and the split threshold are single
// precision on both sides and every tie is broken the same way.
//
// Positions 0 to symbolCount-1 of symbols, counts, probability, codeBits and
// codeLength describe one table entry each.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "BitStream.h"

namespace shannonfano {

// The byte value that ends a source and stands for the end of the file in
// the report's table.
inline constexpr std::uint8_t kEndSymbol = 255;

// Index of the first byte `value` in `bytes`, or bytes.size().
std::size_t FindByte(std::span<const std::uint8_t> bytes, std::uint8_t value);

class ShannonFanoTable {
public:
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
    // Counts the bytes of `text` up to its first byte 255.
    void countSymbolsIn(std::span<const std::uint8_t> text, bool addEndSymbol);
    // Probabilities of a table loaded from a compressed file.
    void computeProbabilities();
    // Stable sort by falling probability.
    void sortByProbability();
    // The Shannon-Fano construction, then the shortest codewords to the most
    // probable symbols.
    void buildCodes();

    // Codes `text` with the table built (up to its first byte that is not
    // in the table) and lays out the compressed file. Throws CodingError
    // for a source that the file cannot carry: a byte 0, a count above
    // 65535, or a stream beyond the limits of the format.
    std::vector<std::uint8_t> compressText(std::span<const std::uint8_t> text);

    // Rebuilds the table and code from a compressed file's bytes and
    // decodes its stream. Throws CodingError for a file that is not a valid
    // compressed file. Expects a reset object.
    std::vector<std::uint8_t> expandImage(std::span<const std::uint8_t> file);
    // Fills decodeTree from symbols, codeBits and codeLength.
    void buildDecodeTree();

private:
    void refuseUncodableSource(std::span<const std::uint8_t> text) const;
    // A table of one symbol gets no bits from the construction; coding
    // gives it the one-bit codeword 0, so that its bytes reach the stream.
    void giveLoneSymbolOneBit();
};

}  // namespace shannonfano
