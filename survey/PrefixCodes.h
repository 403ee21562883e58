#pragma once
// The two codes of single bytes that the survey sets beside the dictionary
// methods, both made from a text's own byte counts:
//  - Huffman's optimal prefix code: the fewest payload bits any code of
//    single bytes can give these counts;
//  - the Shannon-Fano code that `ulvent -c` builds (the core's construction,
//    which ulvent runs), with the size of the file it would write or
//    the reason it would refuse the text.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace survey {

using ByteTable = std::array<std::uint64_t, 256>;

// Codeword lengths of an optimal prefix code for the counts; 0 for a value
// that does not occur. A text of one byte value gets one bit a byte, as
// ulvent gives it.
std::array<unsigned, 256> HuffmanLengths(const ByteTable& counts);

// The payload of a code on a text with these counts.
std::uint64_t PayloadBits(const ByteTable& counts, const std::array<unsigned, 256>& lengths);

struct ShannonFanoFigures {
    // ulvent codes its input up to the first byte 255: how many bytes that is.
    std::uint64_t codedBytes = 0;
    // The codeword lengths; absent when the text holds a byte 0, which the
    // code has no codeword for.
    std::optional<std::array<unsigned, 256>> lengths;
    std::uint64_t payloadBits = 0;  // with lengths: of the coded bytes
    // The size of ulvent's compressed file, or why ulvent refuses the text.
    std::optional<std::uint64_t> fileBytes;
    std::string refusal;
};

// `head` is the text's first bytes, as many as ulvent reads
// (shannonfano::kSourceReadLimit) or the whole text if shorter.
ShannonFanoFigures ShannonFanoOf(std::span<const std::uint8_t> head);

// How many bytes of a text ulvent reads at most.
std::size_t ShannonFanoReadLimit();

}  // namespace survey
