#pragma once
// The bit stream of a compressed file: codewords written one after another,
// first bit first, filling each byte from its most significant bit down.
//
// StreamEncoder turns text into that stream; DecodeTree turns a stream back
// into text. Codewords may be of any length (the code construction can give
// long ones to rare symbols), so the encoder keeps each codeword as pieces
// of at most 32 bits and the decoder resolves the first 11 bits of a
// codeword with one table look-up and only walks its tree for longer ones.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ulvent {

// A finished stream: its last byte holds `bitsInLastByte` code bits (0 to 7)
// at the top and zeros below them, so it always ends with at least one zero
// bit after the code bits.
struct CodedStream {
    std::vector<std::uint8_t> bytes;
    int bitsInLastByte = 0;
};

class StreamEncoder {
public:
    // `bits` holds one bit (0 or 1) per cell, first bit first. A byte value
    // without codeword is not in the table and ends the coding.
    void setCodeword(std::uint8_t value, std::span<const std::uint8_t> bits);

    // Appends the codewords of `text` up to its first byte without codeword.
    // Stops early and returns false as soon as the stream has grown beyond
    // `byteLimit` bytes.
    bool encode(std::span<const std::uint8_t> text, std::size_t byteLimit);

    // Completes the last byte (an extra zero byte when the code bits end on a
    // byte boundary) and hands the stream over.
    CodedStream finish();

private:
    struct Piece {
        std::uint32_t bits = 0;  // right-aligned
        int length = 0;          // 1 to 32
    };
    struct Codeword {
        std::uint32_t firstPiece = 0;
        std::uint32_t pieceCount = 0;  // 0: not in the table
    };

    void reserveFor(std::size_t textBytes);

    std::array<Codeword, 256> m_codewords{};
    std::vector<Piece> m_pieces;
    int m_longestCodeword = 0;

    std::vector<std::uint8_t> m_bytes;  // sized ahead; m_used bytes are written
    std::size_t m_used = 0;
    std::uint64_t m_pending = 0;        // the low m_pendingBits bits wait for output
    int m_pendingBits = 0;
};

class DecodeTree {
public:
    void clear();

    // Adds a codeword (one bit per cell). The codewords of one tree must be
    // prefix-free; an empty codeword carries no bits and is not added.
    void addCodeword(std::span<const std::uint8_t> bits, std::uint8_t symbol);

    // Decodes exactly the first `codeBits` bits of `stream` into at most
    // `maxSymbols` symbols. Throws CodingError when the bits do not form
    // whole codewords of this tree or give too many symbols.
    std::vector<std::uint8_t> decode(std::span<const std::uint8_t> stream, std::uint64_t codeBits,
                                     std::size_t maxSymbols);

private:
    static constexpr int kLookupBits = 11;
    static constexpr std::int16_t kInner = -1;
    static constexpr std::int16_t kNoCodeword = -2;

    struct Node {
        std::int32_t child[2] = {-1, -1};
        std::int16_t symbol = kInner;
    };
    // What the next kLookupBits bits lead to: a leaf `length` bits down, an
    // inner node after all of them, or out of the tree.
    struct Entry {
        std::int16_t symbol = kNoCodeword;
        std::uint8_t length = 0;
        std::int32_t node = -1;
    };

    void buildLookup();

    std::vector<Node> m_nodes;
    std::vector<Entry> m_lookup;  // empty until the first decode after a change
};

}  // namespace ulvent
