#pragma once
// LZ77 on a whole file, triple for triple what the step coder (LZ77Coder)
// gives with its buffer of N = 256 and window of W = 128:
//  - the buffer holds N input bytes: the coded ones, then the look-ahead;
//  - each step takes the longest match for the look-ahead that starts in
//    the coded bytes and leaves one look-ahead byte after it for `next`
//    (a match may run on into the look-ahead); of equally long matches the
//    nearest (the latest start) wins;
//  - after a step that leaves more than W bytes coded the buffer slides, so
//    that W stay, and takes in as many new bytes; when the input runs out N
//    shrinks, the buffer no longer slides and the coded bytes grow to all
//    of it.
//
// The buffer is not moved byte by byte: the input sits in one block-sized
// store and the buffer is a range of absolute positions in it. The search
// is exact but visits only the starts that can win: every coded position is
// kept on a chain of the positions with the same two leading bytes (newest
// first), and a one-byte match is the newest position of the same byte. A
// walk stops as soon as a match reaches the longest length allowed.
// Memory is the same whatever the input's size.

#include <array>
#include <cstdint>
#include <vector>

#include "ByteIO.h"
#include "RecordWriter.h"

namespace wholefile {

class LZ77Compressor {
public:
    static constexpr std::uint64_t kBufferSize = fileformat::kLZ77DefaultBufferSize;  // N
    static constexpr std::uint64_t kWindowSize = fileformat::kLZ77DefaultWindowSize;  // W

    explicit LZ77Compressor(ByteSource& input);

    // Codes the whole input into `out`; returns the number of input bytes.
    std::uint64_t Run(RecordWriter& out);

private:
    struct Match {
        unsigned offset = 0;
        unsigned length = 0;
    };

    // Makes the input up to absolute position `end` present in the store, as
    // far as it exists, keeping everything from `keepFrom` on; returns the
    // end of what is present (at most `end`).
    std::uint64_t LoadUpTo(std::uint64_t end, std::uint64_t keepFrom);
    const unsigned char* At(std::uint64_t position) const { return m_store.data() + (position - m_storeStart); }
    // Puts position p on its chains; the byte after it must be present.
    void Insert(std::uint64_t position);
    Match FindMatch(std::uint64_t current, std::uint64_t windowStart, std::uint64_t longestAllowed) const;

    static constexpr std::int64_t kNone = -1;
    static constexpr std::size_t kChainRing = 512;  // more than the largest buffer

    ByteSource& m_input;
    std::vector<unsigned char> m_store;
    std::uint64_t m_storeStart = 0;  // absolute position of m_store[0]
    std::uint64_t m_storeEnd = 0;    // absolute end of the bytes present
    bool m_inputEnded = false;

    std::vector<std::int64_t> m_pairHead;                // newest position of each two-byte key
    std::array<std::int64_t, kChainRing> m_pairPrevious;  // next older position of the same key
    std::array<std::int64_t, 256> m_byteHead;             // newest position of each byte
};

}  // namespace wholefile
