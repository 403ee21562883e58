/*
 * Packs text into a stream of codewords and turns such a stream back into text. For encoding, the
 * codewords are set first; encode may then run several times, carrying its unfinished bits in
 * m_pending, and finish flushes them and resets the stream but keeps the code table. For decoding,
 * addCodeword grows a binary tree in m_nodes, from which decode derives a table indexed by the
 * next 11 bits. Changing the tree empties that table, so the next decode rebuilds it.
 */
#include "BitStream.h"

#include <algorithm>
#include <cstring>

#include "Console.h"

namespace ulvent {

// ---- StreamEncoder ------------------------------------------------------

void StreamEncoder::setCodeword(std::uint8_t value, std::span<const std::uint8_t> bits) {
    // Setting a value again points it at new pieces; the old ones stay in m_pieces and
    // m_longestCodeword does not shrink, which only makes reservations larger.
    Codeword& codeword = m_codewords[value];
    codeword.firstPiece = static_cast<std::uint32_t>(m_pieces.size());
    codeword.pieceCount = 0;
    // A codeword of 70 bits becomes pieces of 32, 32 and 6 bits. Empty `bits` leave pieceCount at
    // 0, which encode takes as the end of the text.
    for (std::size_t start = 0; start < bits.size(); start += 32) {
        Piece piece;
        const std::size_t end = std::min(bits.size(), start + 32);
        for (std::size_t i = start; i < end; ++i) piece.bits = (piece.bits << 1) | (bits[i] & 1u);
        piece.length = static_cast<int>(end - start);
        m_pieces.push_back(piece);
        ++codeword.pieceCount;
    }
    m_longestCodeword = std::max(m_longestCodeword, static_cast<int>(bits.size()));
}

// Makes room for the worst case up front, because encode writes through a raw pointer without
// bounds checks. With 4096 bytes of text and a longest codeword of 12 bits that is 4096 * 12 / 8 +
// 8 = 6152 bytes beyond m_used.
void StreamEncoder::reserveFor(std::size_t textBytes) {
    // Every byte of text adds at most the longest codeword; 8 bytes of room
    // cover the bits still pending and the final byte.
    const std::size_t worst = textBytes * static_cast<std::size_t>(m_longestCodeword) / 8 + 8;
    if (m_bytes.size() < m_used + worst) m_bytes.resize(m_used + worst);
}

bool StreamEncoder::encode(std::span<const std::uint8_t> text, std::size_t byteLimit) {
    // Blocks bound how far the stream can run past the limit before the
    // check, and how much room one reservation needs.
    constexpr std::size_t kBlock = 4096;
    for (std::size_t blockStart = 0; blockStart < text.size(); blockStart += kBlock) {
        const std::size_t blockEnd = std::min(text.size(), blockStart + kBlock);
        reserveFor(blockEnd - blockStart);
        // Taken only after reserveFor, whose resize may move the buffer.
        std::uint8_t* out = m_bytes.data() + m_used;
        std::uint64_t pending = m_pending;
        int pendingBits = m_pendingBits;
        bool endOfTable = false;
        for (std::size_t i = blockStart; i < blockEnd; ++i) {
            const Codeword& codeword = m_codewords[text[i]];
            if (codeword.pieceCount == 0) {
                // Only leaves the inner loop: the codewords before this byte still have to be
                // stored in the members below.
                endOfTable = true;
                break;
            }
            const Piece* piece = m_pieces.data() + codeword.firstPiece;
            for (std::uint32_t p = 0; p < codeword.pieceCount; ++p, ++piece) {
                // Fewer than 32 bits wait here, so a piece of up to 32 fits.
                pending = (pending << piece->length) | piece->bits;
                pendingBits += piece->length;
                // With 30 bits waiting, a piece of 5 makes 35: the upper 32 go out and 3 stay.
                // Bits already written remain above them in `pending`, but the cast to 32 bits
                // cuts them off.
                if (pendingBits >= 32) {
                    pendingBits -= 32;
                    const auto word = static_cast<std::uint32_t>(pending >> pendingBits);
                    out[0] = static_cast<std::uint8_t>(word >> 24);
                    out[1] = static_cast<std::uint8_t>(word >> 16);
                    out[2] = static_cast<std::uint8_t>(word >> 8);
                    out[3] = static_cast<std::uint8_t>(word);
                    out += 4;
                }
            }
        }
        m_used = static_cast<std::size_t>(out - m_bytes.data());
        m_pending = pending;
        m_pendingBits = pendingBits;
        // Counts what finish would still add: with 100 bytes written and 17 bits pending, two
        // whole bytes and the last one make 103.
        if (m_used + static_cast<std::size_t>(m_pendingBits / 8) + 1 > byteLimit) return false;
        if (endOfTable) break;
    }
    return true;
}

CodedStream StreamEncoder::finish() {
    // Even for no text this leaves 8 bytes of room; the at most 31 pending bits need four. It also
    // lets an encoder that was given nothing deliver its single zero byte.
    reserveFor(0);
    while (m_pendingBits >= 8) {
        m_pendingBits -= 8;
        m_bytes[m_used++] = static_cast<std::uint8_t>(m_pending >> m_pendingBits);
    }
    // The last byte: the remaining bits at the top, zeros below. With no
    // remaining bits it is the extra zero byte after a full last byte.
    m_bytes[m_used++] = static_cast<std::uint8_t>(m_pending << (8 - m_pendingBits));

    CodedStream stream;
    stream.bitsInLastByte = m_pendingBits;
    // Cuts off the room reserved beyond the written bytes before the buffer is handed over.
    m_bytes.resize(m_used);
    stream.bytes = std::move(m_bytes);
    m_bytes.clear();
    m_used = 0;
    m_pending = 0;
    m_pendingBits = 0;
    return stream;
}

// ---- DecodeTree ---------------------------------------------------------

namespace {

// 64 stream bits from bit position `position` on, first bit at the top;
// bits past the end of the stream read as 0.
std::uint64_t PeekBits(std::span<const std::uint8_t> stream, std::uint64_t position) {
    const std::size_t byte = static_cast<std::size_t>(position >> 3);
    std::uint64_t window = 0;
    if (byte + 8 <= stream.size()) {
        std::uint8_t raw[8];
        std::memcpy(raw, stream.data() + byte, 8);
        // Assembling the bytes by shifts gives the same window on hosts of either byte order.
        for (const std::uint8_t b : raw) window = (window << 8) | b;
    } else {
        for (std::size_t i = 0; i < 8; ++i) {
            window = (window << 8) | (byte + i < stream.size() ? stream[byte + i] : 0u);
        }
    }
    // Drops the bits of the first byte that lie before `position`. At least 57 bits of the window
    // remain, well above the 11 that decode takes from the top.
    return window << (position & 7);
}

// Does not check the range, so the caller must keep `position` inside the stream. Position 10 is
// byte 1, shifted right by 5.
unsigned BitAt(std::span<const std::uint8_t> stream, std::uint64_t position) {
    return (stream[static_cast<std::size_t>(position >> 3)] >> (7 - (position & 7))) & 1u;
}

}  // namespace

void DecodeTree::clear() {
    // Node 0 is the root, and a negative child index means that no codeword goes that way.
    m_nodes.assign(1, Node{});
    m_lookup.clear();
}

void DecodeTree::addCodeword(std::span<const std::uint8_t> bits, std::uint8_t symbol) {
    if (m_nodes.empty()) m_nodes.assign(1, Node{});
    if (bits.empty()) return;
    std::int32_t node = 0;
    for (const std::uint8_t bit : bits) {
        std::int32_t next = m_nodes[static_cast<std::size_t>(node)].child[bit & 1u];
        if (next < 0) {
            // Nodes refer to each other by index, since push_back may move the whole vector.
            next = static_cast<std::int32_t>(m_nodes.size());
            m_nodes[static_cast<std::size_t>(node)].child[bit & 1u] = next;
            m_nodes.push_back(Node{});
        }
        node = next;
    }
    m_nodes[static_cast<std::size_t>(node)].symbol = symbol;
    m_lookup.clear();
}

// Walks the tree once for each of the 2048 patterns of 11 bits. The codeword 101 thus fills the
// 256 entries whose pattern starts with 101, all with length 3.
void DecodeTree::buildLookup() {
    if (m_nodes.empty()) m_nodes.assign(1, Node{});
    m_lookup.assign(std::size_t{1} << kLookupBits, Entry{});
    for (std::size_t pattern = 0; pattern < m_lookup.size(); ++pattern) {
        Entry& entry = m_lookup[pattern];
        std::int32_t node = 0;
        for (int depth = 1; depth <= kLookupBits; ++depth) {
            const unsigned bit = (pattern >> (kLookupBits - depth)) & 1u;
            node = m_nodes[static_cast<std::size_t>(node)].child[bit];
            // Also kept for a dead end, so that decode can tell whether the bit that left the tree
            // was still a code bit.
            entry.length = static_cast<std::uint8_t>(depth);
            if (node < 0) {
                entry.symbol = kNoCodeword;
                break;
            }
            // Stays kInner when all 11 bits lead to no leaf; `node` is then where decode goes on.
            entry.symbol = m_nodes[static_cast<std::size_t>(node)].symbol;
            entry.node = node;
            if (entry.symbol >= 0) break;
        }
    }
}

std::vector<std::uint8_t> DecodeTree::decode(std::span<const std::uint8_t> stream, std::uint64_t codeBits,
                                             std::size_t maxSymbols) {
    // Keeps every later BitAt inside the stream, as positions are tested against codeBits.
    if (codeBits > static_cast<std::uint64_t>(stream.size()) * 8) {
        throw CodingError("the stream is shorter than its code bits");
    }
    if (m_lookup.empty()) buildLookup();

    std::vector<std::uint8_t> text(maxSymbols);
    std::size_t count = 0;
    std::uint64_t position = 0;
    while (position < codeBits) {
        const std::uint64_t remaining = codeBits - position;
        const Entry& entry = m_lookup[PeekBits(stream, position) >> (64 - kLookupBits)];
        std::int16_t symbol = entry.symbol;
        if (symbol >= 0) {
            // The window may run into padding or zeros past the end, which can complete a
            // codeword: with 2 bits remaining, a match of length 3 is not a real one.
            if (entry.length > remaining) throw CodingError("the stream ends inside a codeword");
            position += entry.length;
        } else if (symbol == kNoCodeword) {
            // A dead end at bit 5 with 3 bits remaining was reached through bits after the code,
            // so the stream is cut short; at bit 3 the code bits themselves are wrong.
            throw CodingError(entry.length > remaining ? "the stream ends inside a codeword"
                                                       : "the stream holds a bit sequence that is no codeword");
        } else {
            // A codeword longer than the look-up: follow the tree bit by bit.
            if (remaining < kLookupBits) throw CodingError("the stream ends inside a codeword");
            position += kLookupBits;
            std::int32_t node = entry.node;
            while (symbol < 0) {
                // Tested before each bit, so the walk takes neither padding nor bytes past the
                // end.
                if (position >= codeBits) throw CodingError("the stream ends inside a codeword");
                node = m_nodes[static_cast<std::size_t>(node)].child[BitAt(stream, position++)];
                if (node < 0) throw CodingError("the stream holds a bit sequence that is no codeword");
                symbol = m_nodes[static_cast<std::size_t>(node)].symbol;
            }
        }
        // Tested before the store, because `text` has exactly maxSymbols cells.
        if (count == maxSymbols) throw CodingError("the stream holds more symbols than the stored counts");
        text[count++] = static_cast<std::uint8_t>(symbol);
    }
    text.resize(count);
    return text;
}

}  // namespace ulvent
