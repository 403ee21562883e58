/*
 * Converts between a coded stream with its symbol counts and the byte image of a compressed file.
 * The image holds the symbol table, the stream's size and last-byte fill, the gaps between its
 * zero bytes, and then only its nonzero bytes. The parser reads the fields in the order in which
 * the serializer writes them, so both must change together. Either one throws CodingError for data
 * that breaks the format's limits.
 */
#include "CompressedFile.h"

#include <array>
#include <string>

#include "Console.h"

namespace ulvent {
namespace {

// Low byte first: 300 is written as 0x2C, 0x01. Higher bits are dropped silently, so callers must
// pass values that fit 16 bits.
void Put16(std::vector<std::uint8_t>& out, std::size_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Walks the header; every read checks that the bytes are there.
class HeaderReader {
public:
    explicit HeaderReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::uint8_t byte() {
        need(1);
        return m_bytes[m_position++];
    }
    std::uint16_t word() {
        need(2);
        const auto value = static_cast<std::uint16_t>(m_bytes[m_position] | (m_bytes[m_position + 1] << 8));
        m_position += 2;
        return value;
    }
    // Cannot wrap below zero, since m_position only advances after need has found the bytes.
    std::size_t left() const { return m_bytes.size() - m_position; }
    std::span<const std::uint8_t> rest() const { return m_bytes.subspan(m_position); }

private:
    void need(std::size_t count) const {
        if (left() < count) throw CodingError("the file ends inside its header");
    }

    // Only a view: the bytes must outlive the reader.
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

[[noreturn]] void Invalid(const std::string& why) { throw CodingError(why); }

}  // namespace

std::uint64_t CompressedFile::codeBits() const {
    // Without this an empty stream would make the size minus one wrap around. Otherwise 3 bytes
    // with 5 bits in the last give 2 * 8 + 5 = 21.
    if (stream.bytes.empty()) return 0;
    return (static_cast<std::uint64_t>(stream.bytes.size()) - 1) * 8 + static_cast<std::uint64_t>(stream.bitsInLastByte);
}

std::vector<std::uint8_t> SerializeCompressedFile(const CompressedFile& file) {
    std::vector<std::size_t> gaps;
    // Positions count from 1, so no gap is 0. The stream 5, 0, 0, 7, 0 gives the gaps 2, 1, 2 and
    // stores only 5 and 7.
    std::size_t previousZero = 0;
    for (std::size_t i = 0; i < file.stream.bytes.size(); ++i) {
        if (file.stream.bytes[i] != 0) continue;
        gaps.push_back(i + 1 - previousZero);
        previousZero = i + 1;
    }
    // Both limits are checked before anything is written, as Put16 would cut a larger number
    // short.
    if (gaps.size() > kMaxZeroBytes) {
        throw CodingError("the coded stream holds " + std::to_string(gaps.size()) +
                          " zero bytes; a compressed file records at most " + std::to_string(kMaxZeroBytes));
    }
    // Only a stream of the full 65536 bytes whose one zero byte is its last
    // can need a gap that 16 bits cannot hold.
    for (const std::size_t gap : gaps) {
        if (gap > kMaxGap) {
            throw CodingError("the coded stream would need a zero-byte gap of " + std::to_string(gap) +
                              "; a compressed file records gaps of at most " + std::to_string(kMaxGap));
        }
    }

    const std::size_t n = file.symbols.size();
    std::vector<std::uint8_t> out;
    // Four 16-bit fields take 8 bytes, and each symbol takes one byte plus two for its count. The
    // sum is an upper bound, since the stream's zero bytes are left out.
    out.reserve(8 + 3 * n + 2 * gaps.size() + file.stream.bytes.size());
    Put16(out, n);
    out.insert(out.end(), file.symbols.begin(), file.symbols.end());
    // The counts have no length field of their own; there must be one per symbol, in the same
    // order.
    for (const std::uint16_t count : file.counts) Put16(out, count);
    // Stored less one so that 65536 bytes fit 16 bits. The stream must therefore hold at least one
    // byte, which StreamEncoder::finish provides.
    Put16(out, file.stream.bytes.size() - 1);
    Put16(out, static_cast<std::size_t>(file.stream.bitsInLastByte));
    Put16(out, gaps.size());
    for (const std::size_t gap : gaps) Put16(out, gap);
    for (const std::uint8_t b : file.stream.bytes) {
        if (b != 0) out.push_back(b);
    }
    return out;
}

CompressedFile ParseCompressedFile(std::span<const std::uint8_t> bytes) {
    HeaderReader header(bytes);
    CompressedFile file;

    const std::uint16_t n = header.word();
    if (n > kMaxTableSymbols) Invalid("its symbol count " + std::to_string(n) + " is above 254");
    std::array<bool, 256> seen{};
    for (std::uint16_t k = 0; k < n; ++k) {
        const std::uint8_t symbol = header.byte();
        // ReadSource ends the text before a byte 255, so that value never needs a codeword.
        // Without 0 and 255, 254 distinct symbols remain, the bound tested above.
        if (symbol == 0 || symbol == 255) Invalid("it lists the byte " + std::to_string(symbol) + " as a symbol");
        if (seen[symbol]) Invalid("it lists the symbol " + std::to_string(symbol) + " twice");
        seen[symbol] = true;
        file.symbols.push_back(symbol);
    }
    for (std::uint16_t k = 0; k < n; ++k) {
        const std::uint16_t count = header.word();
        if (count == 0) Invalid("the symbol " + std::to_string(file.symbols[k]) + " has the count 0");
        file.counts.push_back(count);
    }

    const std::size_t streamBytes = std::size_t{header.word()} + 1;
    // The serializer writes this field as one 16-bit value of 0 to 7, low byte first, so its
    // second byte must be 0.
    const std::uint8_t bitsInLastByte = header.byte();
    const std::uint8_t reserved = header.byte();
    if (bitsInLastByte > 7 || reserved != 0) Invalid("its bits-in-last-byte field is not 0 to 7");
    file.stream.bitsInLastByte = bitsInLastByte;

    const std::uint16_t zeroCount = header.word();
    if (zeroCount > streamBytes) Invalid("it lists more zero bytes than its stream has bytes");
    // The value must not be 0, because the loop that fills in the stored bytes knows their places
    // by it.
    file.stream.bytes.assign(streamBytes, 1);  // placeholder for stored bytes
    std::size_t position = 0;                  // of the previous zero byte, from 1
    for (std::uint16_t z = 0; z < zeroCount; ++z) {
        const std::uint16_t gap = header.word();
        // A gap of 0 would name the previous zero byte again or, as the first gap, the position
        // before the stream. Refusing it makes the positions strictly increase.
        if (gap == 0) Invalid("a zero-byte gap is 0");
        position += gap;
        if (position > streamBytes) Invalid("a zero byte lies beyond the end of the stream");
        file.stream.bytes[position - 1] = 0;
    }

    const std::size_t storedBytes = streamBytes - zeroCount;
    // As the zero positions are distinct, exactly storedBytes placeholders are left, so this
    // equality keeps `next` within `stored` below.
    if (header.left() != storedBytes) {
        Invalid("it holds " + std::to_string(header.left()) + " stream bytes where its header implies " +
                std::to_string(storedBytes));
    }
    const auto stored = header.rest();
    std::size_t next = 0;
    for (std::uint8_t& b : file.stream.bytes) {
        if (b != 0) b = stored[next++];
    }

    // Without symbols there is no codeword to decode, so only a single byte with no code bits
    // passes.
    if (n == 0 && file.codeBits() != 0) Invalid("it has an empty symbol table but code bits in its stream");
    return file;
}

}  // namespace ulvent
