#pragma once
// The compressed file of ulvent. All numbers are unsigned 16-bit,
// little-endian:
//
//   symbol count n | n symbols | n counts | last byte index |
//   bits in last byte (second byte 0) | zero-byte count z | z gaps |
//   the stream bytes that are not 0
//
// The stream's zero bytes are not stored; the gaps give their positions
// (counted from 1) as differences from the previous one. The file carries
// the counts and not the code: the expansion rebuilds the code from them.
//
// The 16-bit fields set the limits: at most 65535 of each symbol, a stream
// of at most 65536 bytes, at most 65535 zero bytes in it and at most 65535
// bytes from one zero byte to the next.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "BitStream.h"

namespace shannonfano {

inline constexpr int kMaxTableSymbols = 254;  // every byte value but 0 and 255
inline constexpr std::int32_t kMaxSymbolCount = 65535;
inline constexpr std::size_t kMaxStreamBytes = 65536;
inline constexpr std::size_t kMaxZeroBytes = 65535;
inline constexpr std::size_t kMaxGap = 65535;
// A source longer than this repeats some byte value more than 65535 times
// within these first bytes, so reading further cannot change the verdict.
inline constexpr std::size_t kSourceReadLimit =
    static_cast<std::size_t>(kMaxTableSymbols) * static_cast<std::size_t>(kMaxSymbolCount) + 1;
// Header, gaps and stored bytes of the largest file the format can describe.
inline constexpr std::size_t kMaxCompressedFileBytes = 2 + 3 * kMaxTableSymbols + 6 + 2 * kMaxStreamBytes;

struct CompressedFile {
    std::vector<std::uint8_t> symbols;  // in table order
    std::vector<std::uint16_t> counts;  // same order
    CodedStream stream;                 // all stream bytes, the zero ones included

    // Code bits in the stream: all bits of every byte but the last, and the
    // counted bits of the last.
    std::uint64_t codeBits() const;
};

// Lays the file out. Throws CodingError when the stream's zero bytes do not
// fit the zero-byte count or the gaps.
std::vector<std::uint8_t> SerializeCompressedFile(const CompressedFile& file);

// Reads a file back and checks its header against its bytes: symbol count 0
// to 254 (0 only with an empty stream), distinct symbols other than 0 and
// 255, counts above 0, bits in the last byte 0 to 7 with a zero second byte,
// gaps above 0 that stay inside the stream, and exactly as many stored bytes
// as the header implies. Throws CodingError naming the first fault found.
CompressedFile ParseCompressedFile(std::span<const std::uint8_t> bytes);

}  // namespace shannonfano
