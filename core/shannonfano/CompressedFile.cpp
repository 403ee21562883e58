/*
 * Converts between a CompressedFile in memory and its bytes on disk, in both directions. Writing
 * finds the zero bytes of the coded stream, stores their distances in the header and appends the
 * remaining bytes. Reading checks each header field before relying on it, then puts the stored
 * bytes back around the zeros. Both directions handle zero positions counted from 1 and report
 * failure by throwing CodingError.
 */
#include "CompressedFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "CodingError.h"

namespace shannonfano {
namespace {

// Low byte first: 300 becomes 0x2C, 0x01. Higher bits are dropped silently, so a value must be
// known to fit before it comes here.
void Put16(std::vector<std::uint8_t>& out, std::size_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Walks the header; every read checks that the bytes are there.
class HeaderReader {
public:
    // Keeps only a view, so the bytes must outlive the reader. m_position moves only after need()
    // has passed and so never exceeds the size, which keeps the subtraction in left() from
    // wrapping.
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
    std::size_t left() const { return m_bytes.size() - m_position; }
    std::span<const std::uint8_t> rest() const { return m_bytes.subspan(m_position); }

private:
    void need(std::size_t count) const {
        if (left() < count) throw CodingError("the file ends inside its header");
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

[[noreturn]] void Invalid(const std::string& why) {
    throw CodingError(why);
}

}  // namespace

// Three bytes with 5 bits in the last give 2 * 8 + 5 = 21. A last byte with 0 counted bits adds
// nothing, and the early return keeps size - 1 from wrapping on an empty stream.
std::uint64_t CompressedFile::codeBits() const {
    if (stream.bytes.empty()) return 0;
    return (static_cast<std::uint64_t>(stream.bytes.size()) - 1) * 8 +
           static_cast<std::uint64_t>(stream.bitsInLastByte);
}

// As an example, the stream 5 0 7 0 0 has zeros at positions 1-based 2, 4 and 5; it is written
// with the gaps 2, 2, 1 and the stored bytes 5 7.
std::vector<std::uint8_t> SerializeCompressedFile(const CompressedFile& file) {
    const std::vector<std::uint8_t>& stream = file.stream.bytes;
    std::vector<std::size_t> zeroPositions;  // from 1
    for (const std::uint8_t *at = stream.data(), *end = stream.data() + stream.size(); at < end; ++at) {
        // memchr jumps straight to the next zero byte; the loop's ++at then steps past it so that
        // it is not found again.
        at = static_cast<const std::uint8_t*>(std::memchr(at, 0, static_cast<std::size_t>(end - at)));
        if (at == nullptr) break;
        zeroPositions.push_back(static_cast<std::size_t>(at - stream.data()) + 1);
    }
    if (zeroPositions.size() > kMaxZeroBytes) {
        throw CodingError("the coded stream holds " + std::to_string(zeroPositions.size()) +
                          " zero bytes; a compressed file records at most " + std::to_string(kMaxZeroBytes));
    }

    const std::size_t n = file.symbols.size();
    std::vector<std::uint8_t> out;
    out.reserve(8 + 3 * n + 2 * zeroPositions.size() + stream.size());
    Put16(out, n);
    out.insert(out.end(), file.symbols.begin(), file.symbols.end());
    for (const std::uint16_t count : file.counts) Put16(out, count);
    // The index of the last byte is stored, not the size, so that a full stream of 65536 bytes
    // fits as 65535.
    Put16(out, stream.size() - 1);
    // Written as 16 bits, a value of 0 to 7 leaves the second byte 0, which the parser insists on.
    Put16(out, static_cast<std::size_t>(file.stream.bitsInLastByte));
    Put16(out, zeroPositions.size());
    std::size_t previous = 0;
    for (const std::size_t zero : zeroPositions) {
        // Only a stream of the full 65536 bytes whose one zero byte is its
        // last can need a gap that 16 bits cannot hold.
        if (zero - previous > kMaxGap) {
            throw CodingError("the coded stream would need a zero-byte gap of " + std::to_string(zero - previous) +
                              "; a compressed file records gaps of at most " + std::to_string(kMaxGap));
        }
        Put16(out, zero - previous);
        previous = zero;
    }
    // The stream bytes between the zero bytes, run by run.
    std::size_t from = 0;
    // A position counted from 1 is also the 0-based index of the byte after the zero, so it serves
    // as the start of the next run. In 5 0 7 0 0 the runs are [0,1), [2,3) and the empty [4,4).
    for (const std::size_t zero : zeroPositions) {
        out.insert(out.end(), stream.begin() + static_cast<std::ptrdiff_t>(from),
                   stream.begin() + static_cast<std::ptrdiff_t>(zero - 1));
        from = zero;
    }
    out.insert(out.end(), stream.begin() + static_cast<std::ptrdiff_t>(from), stream.end());
    return out;
}

// The fields must be read in exactly the order they were written, as the reader only moves
// forward. The file is returned only if all checks pass.
CompressedFile ParseCompressedFile(std::span<const std::uint8_t> bytes) {
    HeaderReader header(bytes);
    CompressedFile file;

    const std::uint16_t n = header.word();
    if (n > kMaxTableSymbols) Invalid("its symbol count " + std::to_string(n) + " is above 254");
    std::array<bool, 256> seen{};
    for (std::uint16_t k = 0; k < n; ++k) {
        const std::uint8_t symbol = header.byte();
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

    // Adding 1 undoes the stored last index, so a parsed stream has 1 to 65536 bytes and is never
    // empty.
    const std::size_t streamBytes = std::size_t{header.word()} + 1;
    const std::uint8_t bitsInLastByte = header.byte();
    const std::uint8_t reserved = header.byte();
    if (bitsInLastByte > 7 || reserved != 0) Invalid("its bits-in-last-byte field is not 0 to 7");
    file.stream.bitsInLastByte = bitsInLastByte;

    const std::uint16_t zeroCount = header.word();
    // Without this limit the subtraction that gives storedBytes could wrap below zero.
    if (zeroCount > streamBytes) Invalid("it lists more zero bytes than its stream has bytes");
    std::vector<std::size_t> zeroPositions;  // from 1, rising
    std::size_t position = 0;
    for (std::uint16_t z = 0; z < zeroCount; ++z) {
        const std::uint16_t gap = header.word();
        // Gaps above 0 make the positions strictly rising and at least 1, which the run lengths
        // computed below depend on.
        if (gap == 0) Invalid("a zero-byte gap is 0");
        position += gap;
        if (position > streamBytes) Invalid("a zero byte lies beyond the end of the stream");
        zeroPositions.push_back(position);
    }

    const std::size_t storedBytes = streamBytes - zeroCount;
    // The match must be exact: the copies below take their lengths from the header and would
    // otherwise read past the input or leave bytes over.
    if (header.left() != storedBytes) {
        Invalid("it holds " + std::to_string(header.left()) + " stream bytes where its header implies " +
                std::to_string(storedBytes));
    }
    // The stored bytes fill the stream around its zero bytes.
    file.stream.bytes.assign(streamBytes, 0);
    // Since the stream starts out all zero, only the other bytes need copying. `from` counts
    // stored bytes used and `to` is the next stream index to fill. With zeros at 2, 4, 5 the runs
    // are 2-1-0 = 1, 4-1-2 = 1 and 5-1-4 = 0 bytes long.
    const auto stored = header.rest();
    std::size_t from = 0;
    std::size_t to = 0;
    for (const std::size_t zero : zeroPositions) {
        const std::size_t run = zero - 1 - to;
        std::copy_n(stored.begin() + static_cast<std::ptrdiff_t>(from), run,
                    file.stream.bytes.begin() + static_cast<std::ptrdiff_t>(to));
        from += run;
        to = zero;
    }
    std::copy(stored.begin() + static_cast<std::ptrdiff_t>(from), stored.end(),
              file.stream.bytes.begin() + static_cast<std::ptrdiff_t>(to));

    // With no symbols nothing can be decoded, so the only stream accepted is a single byte with 0
    // counted bits.
    if (n == 0 && file.codeBits() != 0) Invalid("it has an empty symbol table but code bits in its stream");
    return file;
}

}  // namespace shannonfano
