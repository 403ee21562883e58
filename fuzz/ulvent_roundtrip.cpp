// Compresses arbitrary bytes as a ulvent source, through the same steps as
// `ulvent -c` (the working coder's file and the statistics coder's report),
// then expands the file as `ulvent -e` does: the source up to its first
// byte 255, which ends the input, must come back.
//
// A source the compressor refuses must really be one the compressed file
// cannot carry. The target works that out on its own, laying the stream out
// one bit at a time from the code rather than through the coder's encoder:
// a byte 0 before the first byte 255, a byte value more than 65535 times, a
// stream of more than 65536 bytes, more than 65535 zero bytes in it, or a
// zero-byte gap above 65535 (only a stream of 65536 bytes whose one zero
// byte is its last needs one). Refusing any other source is a fault.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Console.h"
#include "FuzzSupport.h"
#include "ShannonFanoCoder.h"

namespace {

constexpr std::int32_t kMostOfOneValue = 65535;
constexpr std::uint64_t kMostStreamBytes = 65536;
constexpr std::size_t kMostZeroBytes = 65535;
constexpr std::size_t kLargestGap = 65535;

std::span<const std::uint8_t> CodedPart(std::span<const std::uint8_t> source) {
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == shannonfano::kEndSymbol) return source.first(i);
    }
    return source;
}

// The codeword of each byte value, as the compressor codes: a table of one
// symbol gives it the codeword 0.
std::array<std::vector<std::uint8_t>, 256> CodewordsOf(const ulvent::ShannonFanoCoder& code) {
    std::array<std::vector<std::uint8_t>, 256> words;
    for (std::size_t k = 0; k < static_cast<std::size_t>(code.symbolCount); ++k) {
        words[code.symbols[k]].assign(code.codeBits[k].begin(), code.codeBits[k].begin() + code.codeLength[k]);
    }
    if (code.symbolCount == 1) words[code.symbols[0]] = {0};
    return words;
}

// Whether the compressed file cannot carry the coded part of a source.
bool BreaksALimit(std::span<const std::uint8_t> coded) {
    if (std::find(coded.begin(), coded.end(), 0) != coded.end()) return true;

    ulvent::ShannonFanoCoder code;
    code.reset();
    code.countSymbolsIn(coded, false);
    code.sortByProbability();
    code.buildCodes();
    for (std::size_t k = 0; k < static_cast<std::size_t>(code.symbolCount); ++k) {
        if (code.counts[k] > kMostOfOneValue) return true;
    }

    const auto words = CodewordsOf(code);
    std::uint64_t bits = 0;
    for (const std::uint8_t value : coded) bits += words[value].size();
    // The last byte always keeps at least one bit after the code bits.
    const std::uint64_t streamBytes = bits / 8 + 1;
    if (streamBytes > kMostStreamBytes) return true;

    std::vector<std::uint8_t> stream(static_cast<std::size_t>(streamBytes), 0);
    std::size_t at = 0;
    for (const std::uint8_t value : coded) {
        for (const std::uint8_t bit : words[value]) {
            if (bit != 0) stream[at / 8] |= static_cast<std::uint8_t>(0x80u >> (at % 8));
            ++at;
        }
    }
    std::size_t zeroBytes = 0;
    std::size_t previousZero = 0;  // positions from 1
    for (std::size_t i = 0; i < stream.size(); ++i) {
        if (stream[i] != 0) continue;
        ++zeroBytes;
        if (i + 1 - previousZero > kLargestGap) return true;
        previousZero = i + 1;
    }
    return zeroBytes > kMostZeroBytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> source(data, size);
    const std::span<const std::uint8_t> coded = CodedPart(source);
    std::vector<std::uint8_t> image;
    try {
        ulvent::ShannonFanoCoder working;
        working.reset();
        working.countSymbolsIn(source, false);
        working.sortByProbability();
        working.buildCodes();
        image = working.compressText(source);
    } catch (const shannonfano::CodingError&) {
        fuzzsupport::Require(BreaksALimit(coded), "ulvent refused a source within the limits of its file");
        return 0;
    }

    ulvent::ShannonFanoCoder statistics;
    statistics.reset();
    statistics.countSymbolsIn(source, true);
    statistics.sortByProbability();
    statistics.buildCodes();
    const std::string report =
        statistics.reportText("in.txt", "out.sf", static_cast<int>(size), static_cast<int>(image.size()));
    fuzzsupport::Require(!report.empty(), "empty report");

    ulvent::ShannonFanoCoder expanding;
    expanding.reset();
    std::vector<std::uint8_t> restored;
    try {
        restored = expanding.expandImage(image);
    } catch (const shannonfano::CodingError&) {
        fuzzsupport::Require(false, "ulvent refused its own compressed file");
    }
    fuzzsupport::Require(std::equal(restored.begin(), restored.end(), coded.begin(), coded.end()),
                         "ulvent round trip changed the text");
    return 0;
}
