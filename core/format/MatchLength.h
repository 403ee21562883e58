#pragma once
// Eight bytes at a time: how far two places of one text agree (the inner
// loop of both LZ77 match searches, the step coder's and zix's), and where
// in eight places a pair of bytes starts (the step coder's scan of its
// coded part).

#include <bit>
#include <cstdint>
#include <cstring>

namespace fileformat {

// How many of the first `limit` bytes at `a` and `b` are equal; the ranges
// may overlap (b lies after a), and both must hold `limit` bytes.
inline unsigned EqualPrefix(const unsigned char* a, const unsigned char* b, unsigned limit) {
    unsigned length = 0;
    while (length + 8 <= limit) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + length, 8);
        std::memcpy(&y, b + length, 8);
        if (x != y) {
            // The first differing byte in memory is the word's lowest on a
            // little-endian machine, its highest on a big-endian one.
            const std::uint64_t differ = x ^ y;
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(differ) : std::countl_zero(differ);
            return length + static_cast<unsigned>(bit / 8);
        }
        length += 8;
    }
    while (length < limit && a[length] == b[length]) ++length;
    return length;
}

// The eight bytes from `from` with the first as the lowest, whatever the
// machine: one load.
inline std::uint64_t LoadLE64(const unsigned char* from) {
    std::uint64_t word;
    std::memcpy(&word, from, 8);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

// Bit 8i+7 is set where byte i of `word` is zero, and no other bit: each
// byte is tested on its own, with no carry into the next.
inline std::uint64_t ZeroBytes(std::uint64_t word) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    return ~(((word & kLow7) + kLow7) | word | kLow7);
}

// Bit 8i+7 is set where the bytes at from + i and from + i + 1 are `first`
// and `second`, for i in 0..7; nine bytes from `from` must exist.
inline std::uint64_t PairStarts(const unsigned char* from, unsigned char first, unsigned char second) {
    constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
    return ZeroBytes(LoadLE64(from) ^ (kEveryByte * first)) & ZeroBytes(LoadLE64(from + 1) ^ (kEveryByte * second));
}

}  // namespace fileformat
