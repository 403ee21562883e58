#include "UnixCompress.h"

#include <algorithm>
#include <cstring>

namespace wholefile {
namespace {

constexpr std::uint32_t kClearCode = 256;
constexpr std::uint32_t kFirstBlockCode = 257;
constexpr std::uint32_t kFirstPlainCode = 256;
constexpr std::uint32_t kLeastMaxCode = (std::uint32_t{1} << kUnixLeastBits) - 1;
constexpr unsigned kCodesPerGroup = 8;
// Bits 0x60 of the third byte are not used by the format.
constexpr unsigned kUnusedFlags = 0x60;
constexpr unsigned kBitsMask = 0x1F;

// The largest code of `bits` bits, except at the largest width, where the
// reader takes every code below 2^maxBits as well as that one.
std::uint32_t MaxCodeOf(int bits, int maxBits) {
    return bits == maxBits ? std::uint32_t{1} << maxBits : (std::uint32_t{1} << bits) - 1;
}

// Codes least significant bit first, in groups of eight.
class CodeWriter {
public:
    explicit CodeWriter(OutputBuffer& out) : m_out(out) {}

    void Put(std::uint32_t code, int bits) {
        m_pending |= std::uint64_t{code} << m_pendingBits;
        m_pendingBits += bits;
        m_bits += static_cast<unsigned>(bits);
        if (m_pendingBits >= 32) {
            unsigned char* const to = m_out.Reserve(4);
            for (int k = 0; k < 4; ++k) to[k] = static_cast<unsigned char>(m_pending >> (8 * k));
            m_out.Commit(4);
            m_pending >>= 32;
            m_pendingBits -= 32;
        }
        ++m_inGroup;
    }
    // Writes the group in progress out in full, with zero codes.
    void EndGroup(int bits) {
        while (m_inGroup % kCodesPerGroup != 0) Put(0, bits);
        m_inGroup = 0;
    }
    // The last bits, in whole bytes.
    void Finish() {
        while (m_pendingBits > 0) {
            const unsigned char byte = static_cast<unsigned char>(m_pending);
            m_out.Put(&byte, 1);
            m_pending >>= 8;
            m_pendingBits = std::max(m_pendingBits - 8, 0);
        }
    }
    std::uint64_t bytes() const { return (m_bits + 7) / 8; }

private:
    OutputBuffer& m_out;
    std::uint64_t m_pending = 0;
    int m_pendingBits = 0;
    std::uint64_t m_bits = 0;
    unsigned m_inGroup = 0;
};

// The entries of two-byte strings, in an array indexed by the two bytes:
// they are looked up at the start of almost every phrase, and in 128 KiB
// they stay in the cache without a key to compare.
class PairTable {
public:
    PairTable() : m_codes(std::size_t{1} << 16) {}
    // 0 when the pair has no entry (codes of pairs are 256 or more).
    std::uint16_t& CodeOf(std::uint32_t first, unsigned char second) { return m_codes[(first << 8) | second]; }
    void Clear() { std::fill(m_codes.begin(), m_codes.end(), std::uint16_t{0}); }

private:
    std::vector<std::uint16_t> m_codes;
};

// The writer's dictionary of longer strings: (code, byte) -> code, in an
// open-addressing table at most half full, so that a lookup mostly reads
// one cell.
class CodeTable {
public:
    static constexpr unsigned kCellBits = 17;
    CodeTable() : m_cells(std::size_t{1} << kCellBits) { Clear(); }

    static std::uint32_t KeyOf(std::uint32_t prefix, unsigned char byte) { return ((prefix << 8) | byte) + 1; }
    // The cell of `key`: it holds the key's code, or is empty (0).
    std::size_t CellOf(std::uint32_t key) const {
        std::size_t cell = (key * 0x9E3779B1u) >> (32 - kCellBits);
        while (m_cells[cell] != 0 && (m_cells[cell] >> 16) != key) cell = (cell + 1) & (m_cells.size() - 1);
        return cell;
    }
    bool Holds(std::size_t cell) const { return m_cells[cell] != 0; }
    std::uint32_t CodeAt(std::size_t cell) const { return static_cast<std::uint32_t>(m_cells[cell] & 0xFFFF); }
    void Put(std::size_t cell, std::uint32_t key, std::uint32_t code) {
        m_cells[cell] = (std::uint64_t{key} << 16) | code;
    }
    void Clear() { std::fill(m_cells.begin(), m_cells.end(), std::uint64_t{0}); }

private:
    std::vector<std::uint64_t> m_cells;
};

// When a full dictionary is cleared: every kCheckGap input bytes, when the
// ratio of input to output since the last clear falls below its best. The
// ratio counts the dictionary's filling too, whose codes are short but
// cover little, so while the input stays alike it keeps rising slowly; it
// falls when the recent input is coded worse than the dictionary's whole
// run so far, which a fresh dictionary can mend.
class ClearPolicy {
public:
    static constexpr std::uint64_t kCheckGap = 10000;
    static constexpr std::uint64_t kMarginPart = 64;
    // True when the dictionary should be cleared now.
    bool Due(std::uint64_t inputBytes, std::uint64_t outputBytes) {
        if (inputBytes < m_checkpoint) return false;
        m_checkpoint = inputBytes + kCheckGap;
        const std::uint64_t ratio =
            ((inputBytes - m_inputAtClear) << 8) / std::max<std::uint64_t>(outputBytes - m_outputAtClear, 1);
        if (ratio > m_best) m_best = ratio;
        if (ratio >= m_best - m_best / kMarginPart) return false;
        m_best = 0;
        m_inputAtClear = inputBytes;
        m_outputAtClear = outputBytes;
        return true;
    }

private:
    std::uint64_t m_checkpoint = kCheckGap;
    std::uint64_t m_best = 0;
    std::uint64_t m_inputAtClear = 0;
    std::uint64_t m_outputAtClear = 0;
};

// The width of the codes as the reader will take them.
class CodeWidth {
public:
    CodeWidth(int maxBits, bool blockMode)
        : m_maxBits(maxBits), m_maxEntries(std::uint32_t{1} << maxBits),
          m_firstCode(blockMode ? kFirstBlockCode : kFirstPlainCode) {
        Restart();
    }
    int bits() const { return m_bits; }
    // Before the next code: true when the width grows (the group in
    // progress, of the old width, ends there).
    bool Widens() const { return m_readerNext > m_maxCode; }
    void Widen() {
        ++m_bits;
        m_maxCode = MaxCodeOf(m_bits, m_maxBits);
    }
    // After a code: the reader makes an entry for every code but a run's first.
    void Coded() {
        if (m_runStart) {
            m_runStart = false;
        } else if (m_readerNext < m_maxEntries) {
            ++m_readerNext;
        }
    }
    void Restart() {
        m_bits = kUnixLeastBits;
        m_maxCode = kLeastMaxCode;
        m_readerNext = m_firstCode;
        m_runStart = true;
    }

private:
    int m_maxBits;
    std::uint32_t m_maxEntries;
    std::uint32_t m_firstCode;
    int m_bits = kUnixLeastBits;
    std::uint32_t m_maxCode = kLeastMaxCode;
    std::uint32_t m_readerNext = 0;
    bool m_runStart = true;
};

}  // namespace

bool IsUnixCompressed(std::string_view start) {
    return start.size() >= 2 && static_cast<unsigned char>(start[0]) == kUnixMagic[0] &&
           static_cast<unsigned char>(start[1]) == kUnixMagic[1];
}

UnixCompressReport CompressUnix(ByteSource& source, ByteSink& sink, UnixCompressOptions options) {
    const int maxBits = std::clamp(options.maxBits, kUnixLeastBits, kUnixMostBits);
    OutputBuffer out(sink);
    const unsigned char header[kUnixHeaderSize] = {
        kUnixMagic[0], kUnixMagic[1],
        static_cast<unsigned char>(static_cast<unsigned>(maxBits) | (options.blockMode ? kUnixBlockFlag : 0u))};
    out.Put(header, sizeof header);
    UnixCompressReport report;
    InputBuffer input(source);
    if (input.AtEnd()) {
        out.Flush();
        report.compressedBytes = out.total();
        return report;
    }
    CodeWriter writer(out);
    CodeWidth width(maxBits, options.blockMode);
    CodeTable table;
    PairTable pairs;
    ClearPolicy policy;
    const std::uint32_t maxEntries = std::uint32_t{1} << maxBits;
    const std::uint32_t firstCode = options.blockMode ? kFirstBlockCode : kFirstPlainCode;
    std::uint32_t nextCode = firstCode;
    const auto emit = [&](std::uint32_t code) {
        if (width.Widens()) {
            writer.EndGroup(width.bits());
            width.Widen();
        }
        writer.Put(code, width.bits());
        width.Coded();
        ++report.codes;
    };
    std::uint64_t consumed = 1;
    std::uint32_t match = input.Take();
    while (!input.AtEnd()) {
        const unsigned char* const bytes = input.data();
        const std::size_t count = input.available();
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned char byte = bytes[i];
            std::uint16_t* pair = nullptr;
            std::uint32_t key = 0;
            std::size_t cell = 0;
            if (match < 256) {
                pair = &pairs.CodeOf(match, byte);
                if (*pair != 0) {
                    match = *pair;
                    continue;
                }
            } else {
                key = CodeTable::KeyOf(match, byte);
                cell = table.CellOf(key);
                if (table.Holds(cell)) {
                    match = table.CodeAt(cell);
                    continue;
                }
            }
            emit(match);
            match = byte;
            if (nextCode < maxEntries) {
                if (pair != nullptr) {
                    *pair = static_cast<std::uint16_t>(nextCode++);
                } else {
                    table.Put(cell, key, nextCode++);
                }
            } else if (options.blockMode && policy.Due(consumed + i, writer.bytes() + kUnixHeaderSize)) {
                emit(kClearCode);
                writer.EndGroup(width.bits());
                width.Restart();
                table.Clear();
                pairs.Clear();
                nextCode = kFirstBlockCode;
                ++report.clears;
            }
        }
        consumed += count;
        input.Skip(count);
    }
    emit(match);
    writer.Finish();
    out.Flush();
    report.inputBytes = consumed;
    report.compressedBytes = out.total();
    return report;
}

std::string CompressUnixBytes(std::string_view input, UnixCompressOptions options) {
    MemorySource source(input);
    StringSink file;
    CompressUnix(source, file, options);
    return file.bytes();
}

namespace {

// Codes least significant bit first, with the place of each for messages.
class CodeReader {
public:
    explicit CodeReader(InputBuffer& input) : m_input(input) {}

    // The next code of `bits` bits; false when fewer bits are left.
    bool Read(int bits, std::uint32_t& code) {
        if (m_pendingBits < bits) Refill();
        if (m_pendingBits < bits) return false;
        code = static_cast<std::uint32_t>(m_pending & ((std::uint64_t{1} << bits) - 1));
        m_pending >>= bits;
        m_pendingBits -= bits;
        m_bits += static_cast<unsigned>(bits);
        ++m_inGroup;
        return true;
    }
    // Skips the rest of the group in progress (as far as the file goes).
    void SkipGroup(int bits) {
        std::uint32_t ignored = 0;
        while (m_inGroup % kCodesPerGroup != 0 && Read(bits, ignored)) {
        }
        m_inGroup = 0;
    }
    // What is left after the last whole code: true when it is only the
    // zero bits that end the last byte.
    bool EndsCleanly() {
        Refill();
        return m_pendingBits < 8 && m_pending == 0;
    }
    // The byte of the file where the code that ends at the bits read so far starts.
    std::uint64_t ByteOfCode(int bits) const { return kUnixHeaderSize + (m_bits - static_cast<unsigned>(bits)) / 8; }

private:
    void Refill() {
        while (m_pendingBits < 56) {
            if (m_input.available() == 0 && m_input.AtEnd()) return;
            const std::size_t take =
                std::min<std::size_t>(m_input.available(), static_cast<std::size_t>(63 - m_pendingBits) / 8);
            const unsigned char* const from = m_input.data();
            for (std::size_t k = 0; k < take; ++k) {
                m_pending |= std::uint64_t{from[k]} << m_pendingBits;
                m_pendingBits += 8;
            }
            m_input.Skip(take);
        }
    }

    InputBuffer& m_input;
    std::uint64_t m_pending = 0;
    int m_pendingBits = 0;
    std::uint64_t m_bits = 0;
    unsigned m_inGroup = 0;
};

// An entry of the reader's dictionary: the entry it extends, its length and
// its first and last bytes.
struct Entry {
    std::uint16_t prefix;
    std::uint16_t length;
    unsigned char first;
    unsigned char last;
};

void NoteWidth(UnixFigures* figures, std::uint64_t code, int bits) {
    if (figures == nullptr) return;
    if (figures->widths.size() < UnixFigures::kMostWidthChanges) figures->widths.push_back({code, bits});
    ++figures->widthChanges;
}

}  // namespace

void DecodeUnixCompress(InputBuffer& input, ByteSink& restored, DecodeReport& report, UnixFigures* figures) {
    report.method = kMethodUnixCompress;
    if (input.Ensure(kUnixHeaderSize) < kUnixHeaderSize) {
        report.problem = "cut .Z file: it ends inside its 3-byte header";
        return;
    }
    const unsigned flags = input.data()[2];
    const int maxBits = static_cast<int>(flags & kBitsMask);
    const bool blockMode = (flags & kUnixBlockFlag) != 0;
    if ((flags & kUnusedFlags) != 0) {
        report.problem = "damaged .Z file: byte 3 sets flags the format does not use";
        return;
    }
    if (maxBits < kUnixLeastBits || maxBits > kUnixMostBits) {
        report.problem = "damaged .Z file: byte 3 gives codes of up to " + std::to_string(maxBits) +
                         " bits (a .Z file has 9 to 16)";
        return;
    }
    input.Skip(kUnixHeaderSize);
    if (figures != nullptr) {
        figures->maxBits = maxBits;
        figures->blockMode = blockMode;
    }
    const std::uint32_t maxEntries = std::uint32_t{1} << maxBits;
    const std::uint32_t firstCode = blockMode ? kFirstBlockCode : kFirstPlainCode;
    std::vector<Entry> entries(maxEntries);
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        const auto value = static_cast<unsigned char>(byte);
        entries[byte] = Entry{0, 1, value, value};
    }
    // The text is spelled into a block of its own, handed on when it holds
    // kBlock bytes: an entry's text (at most 2^16 bytes) always fits after.
    constexpr std::size_t kBlock = std::size_t{1} << 20;
    std::vector<unsigned char> block(kBlock + maxEntries);
    unsigned char* const blockStart = block.data();
    unsigned char* to = blockStart;
    std::uint64_t handedOn = 0;
    const auto handOn = [&] {
        const auto count = static_cast<std::size_t>(to - blockStart);
        if (count > 0) restored.Write(blockStart, count);
        handedOn += count;
        to = blockStart;
    };
    CodeReader reader(input);
    int bits = kUnixLeastBits;
    std::uint32_t maxCode = kLeastMaxCode;
    std::uint32_t next = firstCode;
    bool runStart = true;
    std::uint32_t previous = 0;
    std::uint64_t codes = 0;
    NoteWidth(figures, 1, bits);
    const auto fail = [&](const std::string& what) {
        report.problem = "damaged .Z file: code " + std::to_string(codes) + " (at byte " +
                         std::to_string(reader.ByteOfCode(bits)) + ") " + what;
    };
    for (std::uint32_t code = 0;;) {
        if (next > maxCode) {
            reader.SkipGroup(bits);
            ++bits;
            maxCode = MaxCodeOf(bits, maxBits);
            NoteWidth(figures, codes + 1, bits);
        }
        if (!reader.Read(bits, code)) break;
        ++codes;
        if (blockMode && code == kClearCode) {
            reader.SkipGroup(bits);
            bits = kUnixLeastBits;
            maxCode = kLeastMaxCode;
            next = kFirstBlockCode;
            runStart = true;
            if (figures != nullptr) ++figures->clears;
            NoteWidth(figures, codes + 1, bits);
            continue;
        }
        if (runStart) {
            if (code > 0xFF) {
                fail("is " + std::to_string(code) + ", but the first code " +
                     (codes == 1 ? "of the file" : "after a clear") + " must be a byte (below 256)");
                break;
            }
            runStart = false;
        } else {
            if (code > next || (code == next && next == maxEntries)) {
                fail("is " + std::to_string(code) + ", beyond the dictionary (its next free code is " +
                     std::to_string(next) + ")");
                break;
            }
            if (next < maxEntries) {
                const Entry& before = entries[previous];
                const unsigned char last = code == next ? before.first : entries[code].first;
                entries[next] = Entry{static_cast<std::uint16_t>(previous), static_cast<std::uint16_t>(before.length + 1),
                                      before.first, last};
                ++next;
            }
        }
        previous = code;
        if (code < 256) {
            *to++ = static_cast<unsigned char>(code);
        } else {
            // The entry's text, spelled backwards along the entries it extends.
            const std::size_t length = entries[code].length;
            std::uint32_t at = code;
            for (std::size_t k = length; k-- > 0;) {
                to[k] = entries[at].last;
                at = entries[at].prefix;
            }
            to += length;
        }
        if (to >= blockStart + kBlock) handOn();
    }
    if (report.ok() && !reader.EndsCleanly()) {
        report.problem = "cut .Z file: it ends inside code " + std::to_string(codes + 1) + " (at byte " +
                         std::to_string(reader.ByteOfCode(0)) + ")";
    }
    if (figures != nullptr && !figures->widths.empty() && figures->widths.back().code > codes) {
        // A width that no code took (the file ended first) is not shown.
        figures->widths.pop_back();
        --figures->widthChanges;
    }
    handOn();
    report.records = codes;
    report.restoredBytes = handedOn;
}

}  // namespace wholefile
