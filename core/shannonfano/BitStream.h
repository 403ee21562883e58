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

namespace shannonfano {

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
    // A codeword's first (up to) 32 bits sit in the table itself; the
    // pieces of a longer one follow in m_morePieces.
    struct Piece {
        std::uint32_t bits = 0;  // right-aligned
        int length = 0;          // 1 to 32
    };
    struct Codeword {
        Piece first;  // length 0: the byte is not in the table
        std::uint32_t morePieces = 0;
        std::uint32_t firstMorePiece = 0;
    };

    void reserveFor(std::size_t textBytes);

    std::array<Codeword, 256> m_codewords{};
    std::vector<Piece> m_morePieces;
    int m_longestCodeword = 0;

    std::vector<std::uint8_t> m_bytes;  // sized ahead; m_used bytes are written
    std::size_t m_used = 0;
    std::uint64_t m_pending = 0;  // the low m_pendingBits bits wait for output
    int m_pendingBits = 0;
};

// Text decoded from a stream, with how often each byte value other than 0
// occurs in it.
struct DecodedText {
    std::vector<std::uint8_t> bytes;
    std::array<std::int32_t, 256> occurrences{};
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
    DecodedText decode(std::span<const std::uint8_t> stream, std::uint64_t codeBits, std::size_t maxSymbols);

private:
    static constexpr int kLookupBits = 11;
    static constexpr std::int16_t kInner = -1;

    struct Node {
        std::int32_t child[2] = {-1, -1};
        std::int16_t symbol = kInner;
    };
    // What the next kLookupBits bits begin with: up to three whole
    // codewords (the first `firstLength` bits long, all together `length`;
    // unused symbol slots hold 0, which is never a symbol), or no whole
    // codeword, in which case `node` is where the bits lead (-1: out of the
    // tree, after `length` bits).
    struct Entry {
        std::uint8_t symbolCount = 0;
        std::uint8_t firstLength = 0;
        std::uint8_t length = 0;
        std::uint8_t symbols[3] = {0, 0, 0};
        std::int32_t node = -1;
    };
    static constexpr std::uint8_t kMostSymbolsPerEntry = 3;

    // Fills the look-up entries of all patterns that begin with `path`,
    // the first `depth` bits, which lead to `node`.
    void fillLookup(std::int32_t node, std::uint32_t path, int depth);
    bool isLeaf(std::int32_t node) const { return node >= 0 && m_nodes[static_cast<std::size_t>(node)].symbol >= 0; }
    void buildLookup();

    std::vector<Node> m_nodes;
    std::vector<Entry> m_lookup;  // empty until the first decode after a change
};

}  // namespace shannonfano
