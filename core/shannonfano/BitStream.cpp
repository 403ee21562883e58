#include "BitStream.h"

#include <algorithm>
#include <cstring>

#include "CodingError.h"

namespace shannonfano {

// ---- StreamEncoder ------------------------------------------------------

void StreamEncoder::setCodeword(std::uint8_t value, std::span<const std::uint8_t> bits) {
    Codeword& codeword = m_codewords[value];
    codeword = Codeword{};
    codeword.firstMorePiece = static_cast<std::uint32_t>(m_morePieces.size());
    for (std::size_t start = 0; start < bits.size(); start += 32) {
        Piece piece;
        const std::size_t end = std::min(bits.size(), start + 32);
        for (std::size_t i = start; i < end; ++i) piece.bits = (piece.bits << 1) | (bits[i] & 1u);
        piece.length = static_cast<int>(end - start);
        if (start == 0) {
            codeword.first = piece;
        } else {
            m_morePieces.push_back(piece);
            ++codeword.morePieces;
        }
    }
    m_longestCodeword = std::max(m_longestCodeword, static_cast<int>(bits.size()));
}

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
        std::uint8_t* out = m_bytes.data() + m_used;
        std::uint64_t pending = m_pending;
        int pendingBits = m_pendingBits;
        bool endOfTable = false;
        // Fewer than 32 bits wait in `pending`, so a piece of up to 32 fits.
        const auto put = [&](const Piece& piece) {
            pending = (pending << piece.length) | piece.bits;
            pendingBits += piece.length;
            if (pendingBits >= 32) {
                pendingBits -= 32;
                const auto word = static_cast<std::uint32_t>(pending >> pendingBits);
                out[0] = static_cast<std::uint8_t>(word >> 24);
                out[1] = static_cast<std::uint8_t>(word >> 16);
                out[2] = static_cast<std::uint8_t>(word >> 8);
                out[3] = static_cast<std::uint8_t>(word);
                out += 4;
            }
        };
        for (std::size_t i = blockStart; i < blockEnd; ++i) {
            const Codeword& codeword = m_codewords[text[i]];
            if (codeword.first.length == 0) {
                endOfTable = true;
                break;
            }
            put(codeword.first);
            for (std::uint32_t p = 0; p < codeword.morePieces; ++p) put(m_morePieces[codeword.firstMorePiece + p]);
        }
        m_used = static_cast<std::size_t>(out - m_bytes.data());
        m_pending = pending;
        m_pendingBits = pendingBits;
        if (m_used + static_cast<std::size_t>(m_pendingBits / 8) + 1 > byteLimit) return false;
        if (endOfTable) break;
    }
    return true;
}

CodedStream StreamEncoder::finish() {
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

// Reads a stream first bit first through a 64-bit buffer whose top bit is
// the next bit. Bits past the end of the stream read as 0; the decoder
// counts the code bits itself.
class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> stream) : m_stream(stream) { refill(); }

    // At least 57 bits are buffered after a refill.
    void refill() {
        if (m_next + 8 <= m_stream.size()) {
            std::uint64_t word;
            std::memcpy(&word, m_stream.data() + m_next, 8);
            m_buffer |= __builtin_bswap64(word) >> m_buffered;
            m_next += static_cast<std::size_t>((63 - m_buffered) >> 3);
            m_buffered |= 56;
            return;
        }
        while (m_buffered <= 56) {
            const std::uint64_t byte = m_next < m_stream.size() ? m_stream[m_next] : 0u;
            m_buffer |= byte << (56 - m_buffered);
            ++m_next;
            m_buffered += 8;
        }
    }
    int buffered() const { return m_buffered; }
    std::uint64_t peek() const { return m_buffer; }
    void skip(int count) {
        m_buffer <<= count;
        m_buffered -= count;
    }
    unsigned takeBit() {
        if (m_buffered == 0) refill();
        const auto bit = static_cast<unsigned>(m_buffer >> 63);
        skip(1);
        return bit;
    }

private:
    std::span<const std::uint8_t> m_stream;
    std::size_t m_next = 0;
    std::uint64_t m_buffer = 0;
    int m_buffered = 0;
};

}  // namespace

void DecodeTree::clear() {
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
            next = static_cast<std::int32_t>(m_nodes.size());
            m_nodes[static_cast<std::size_t>(node)].child[bit & 1u] = next;
            m_nodes.push_back(Node{});
        }
        node = next;
    }
    m_nodes[static_cast<std::size_t>(node)].symbol = symbol;
    m_lookup.clear();
}

void DecodeTree::fillLookup(std::int32_t node, std::uint32_t path, int depth) {
    const auto fill = [&](const Entry& entry) {
        const int free = kLookupBits - depth;
        std::fill_n(m_lookup.begin() + (std::ptrdiff_t{path} << free), std::ptrdiff_t{1} << free, entry);
    };
    Entry entry;
    entry.length = static_cast<std::uint8_t>(depth);
    entry.node = node;
    // A missing branch and a path as long as the look-up both stop here with
    // what is known so far; a leaf adds its symbol.
    if (node < 0 || isLeaf(node) || depth == kLookupBits) {
        if (node >= 0 && isLeaf(node)) {
            entry.symbolCount = 1;
            entry.firstLength = entry.length;
            entry.symbols[0] = static_cast<std::uint8_t>(m_nodes[static_cast<std::size_t>(node)].symbol);
        }
        fill(entry);
    } else {
        for (const unsigned bit : {0u, 1u}) {
            fillLookup(m_nodes[static_cast<std::size_t>(node)].child[bit], (path << 1) | bit, depth + 1);
        }
    }
}

void DecodeTree::buildLookup() {
    if (m_nodes.empty()) m_nodes.assign(1, Node{});
    m_lookup.assign(std::size_t{1} << kLookupBits, Entry{});
    fillLookup(0, 0, 0);

    // Where the first codeword leaves room, the bits after it may hold more
    // whole ones: the entry for those bits moved up tells.
    const std::vector<Entry> single = m_lookup;
    const std::uint32_t mask = (1u << kLookupBits) - 1;
    for (std::uint32_t pattern = 0; pattern <= mask; ++pattern) {
        Entry& entry = m_lookup[pattern];
        while (entry.symbolCount != 0 && entry.symbolCount < kMostSymbolsPerEntry && entry.length < kLookupBits) {
            const Entry& next = single[(pattern << entry.length) & mask];
            if (next.symbolCount == 0 || entry.length + next.firstLength > kLookupBits) break;
            entry.symbols[entry.symbolCount++] = next.symbols[0];
            entry.length = static_cast<std::uint8_t>(entry.length + next.firstLength);
        }
    }
}

DecodedText DecodeTree::decode(std::span<const std::uint8_t> stream, std::uint64_t codeBits, std::size_t maxSymbols) {
    if (codeBits > static_cast<std::uint64_t>(stream.size()) * 8) {
        throw CodingError("the stream is shorter than its code bits");
    }
    if (m_lookup.empty()) buildLookup();

    DecodedText decoded;
    decoded.bytes.resize(maxSymbols);
    std::uint8_t* const text = decoded.bytes.data();
    auto& occurrences = decoded.occurrences;
    std::size_t count = 0;
    const auto emit = [&](std::uint8_t symbol) {
        if (count == maxSymbols) throw CodingError("the stream holds more symbols than the stored counts");
        text[count++] = symbol;
        ++occurrences[symbol];
    };

    std::uint64_t position = 0;
    BitReader reader(stream);
    while (position < codeBits) {
        // Far from the end of the code bits and of the room for symbols, the
        // whole codewords of a look-up cannot run past either, so they are
        // taken without checks until a codeword longer than the look-up.
        while (codeBits - position >= 64 && maxSymbols - count >= kMostSymbolsPerEntry) {
            if (reader.buffered() < kLookupBits) reader.refill();
            const Entry& entry = m_lookup[reader.peek() >> (64 - kLookupBits)];
            if (entry.symbolCount == 0) break;
            // All three slots are stored and counted; the unused ones hold
            // 0, which the next entry overwrites and the count ignores.
            for (std::size_t i = 0; i < kMostSymbolsPerEntry; ++i) {
                text[count + i] = entry.symbols[i];
                ++occurrences[entry.symbols[i]];
            }
            count += entry.symbolCount;
            reader.skip(entry.length);
            position += entry.length;
        }
        if (position >= codeBits) break;

        // One codeword with every check: near the end, or a long one.
        if (reader.buffered() < kLookupBits) reader.refill();
        const std::uint64_t remaining = codeBits - position;
        const Entry& entry = m_lookup[reader.peek() >> (64 - kLookupBits)];
        if (entry.symbolCount != 0) {
            if (entry.firstLength > remaining) throw CodingError("the stream ends inside a codeword");
            emit(entry.symbols[0]);
            reader.skip(entry.firstLength);
            position += entry.firstLength;
        } else if (entry.node < 0) {
            throw CodingError(entry.length > remaining ? "the stream ends inside a codeword"
                                                       : "the stream holds a bit sequence that is no codeword");
        } else {
            // A codeword longer than the look-up: follow the tree bit by bit.
            if (remaining < kLookupBits) throw CodingError("the stream ends inside a codeword");
            reader.skip(kLookupBits);
            position += kLookupBits;
            std::int32_t node = entry.node;
            while (!isLeaf(node)) {
                if (position >= codeBits) throw CodingError("the stream ends inside a codeword");
                node = m_nodes[static_cast<std::size_t>(node)].child[reader.takeBit()];
                ++position;
                if (node < 0) throw CodingError("the stream holds a bit sequence that is no codeword");
            }
            emit(static_cast<std::uint8_t>(m_nodes[static_cast<std::size_t>(node)].symbol));
        }
    }
    decoded.bytes.resize(count);
    occurrences[0] = 0;
    return decoded;
}

}  // namespace shannonfano
