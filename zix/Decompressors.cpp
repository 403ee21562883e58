#include "Decompressors.h"

#include <algorithm>

namespace zix {
namespace {

std::string Number(std::uint64_t value) { return std::to_string(value); }

// Where a record starts in the file, for the messages.
std::string RecordPlace(const char* what, std::uint64_t index, std::size_t recordSize) {
    return std::string(what) + " " + Number(index + 1) + " (at byte " + Number(kTagSize + index * recordSize) + ")";
}

enum class RecordsEnd { Complete, CutShort, Stopped };

// Hands each whole record to `onRecord(record, index, following)` straight
// from the input's buffer (`following` records after it are in view too),
// until the file ends, a record is cut short, or onRecord answers false.
template <typename OnRecord>
RecordsEnd ForEachRecord(InputBuffer& input, std::size_t recordSize, std::uint64_t& index, OnRecord&& onRecord) {
    for (;;) {
        std::size_t available = input.available();
        if (available < recordSize) available = input.Ensure(recordSize);
        if (available == 0) return RecordsEnd::Complete;
        if (available < recordSize) return RecordsEnd::CutShort;
        const unsigned char* record = input.data();
        const std::size_t count = available / recordSize;
        const std::uint64_t first = index;
        for (std::size_t i = 0; i < count; ++i, record += recordSize) {
            if (!onRecord(record, first + i, count - 1 - i)) {
                index = first + i;
                return RecordsEnd::Stopped;
            }
        }
        index = first + count;
        input.Skip(count * recordSize);
    }
}

// The restored LZ77 text: the last kHistory bytes stay for the copies, the
// rest goes to the sink in large blocks.
class HistoryOutput {
public:
    static constexpr std::size_t kHistory = 32767;        // the largest offset
    static constexpr std::size_t kLongestRecord = 32768;  // the largest length, plus next
    static constexpr std::size_t kSlack = 16;             // short copies may write this far ahead
    static constexpr std::size_t kRecord = kLZ77.recordSize;

    explicit HistoryOutput(ByteSink& sink)
        : m_sink(sink), m_data(std::make_unique_for_overwrite<unsigned char[]>(kCapacity)) {}

    std::uint64_t total() const { return m_written + m_fill; }

    // Restores the `count` records at `records` up to the first faulty one;
    // returns how many were restored (count when none is faulty).
    //
    // One loop with the cursor in a register and no call per record: a file
    // of random bytes has about one record per 1.4 bytes of text, and the
    // kinds of record (a literal, a short copy) come in no order a branch
    // could predict, so the common ones take the same path.
    std::size_t AppendRecords(const unsigned char* records, std::size_t count) {
        unsigned char* const base = m_data.get();
        const unsigned char* const limit = base + kCapacity - kLongestRecord - kSlack;
        unsigned char* to = base + m_fill;
        const unsigned char* record = records;
        for (std::size_t i = 0; i < count; ++i, record += kRecord) {
            if (to > limit) {
                m_fill = static_cast<std::size_t>(to - base);
                Slide();
                to = base + m_fill;
            }
            const unsigned offset = GetLE16U(record);
            const unsigned length = GetLE16U(record + 2);
            const std::uint64_t total = m_written + static_cast<std::size_t>(to - base);
            // One test for every fault (a negative offset or length, one
            // before the text, a copy from offset 0), without a branch per rule.
            const bool faulty = (((offset | length) & 0x8000u) != 0) | (offset > total) | ((length != 0) & (offset == 0));
            if (faulty) {
                m_fill = static_cast<std::size_t>(to - base);
                return i;
            }
            // A literal (offset 0) copies its 16 bytes from a fixed block: the
            // text just written is still on its way to the cache, and a load
            // that overlaps it would wait for it.
            // (Chosen by a mask, as a branch on it would be mispredicted.)
            const std::uintptr_t literal = std::uintptr_t{0} - std::uintptr_t{offset == 0};
            const auto* const from = reinterpret_cast<const unsigned char*>(
                (reinterpret_cast<std::uintptr_t>(to - offset) & ~literal) |
                (reinterpret_cast<std::uintptr_t>(kNothing) & literal));
            if ((length <= 16) & (offset - 1 >= 15u)) {
                // Whole 16 bytes, read before they are written; those past
                // `length` are overwritten later.
                unsigned char block[16];
                std::memcpy(block, from, 16);
                std::memcpy(to, block, 16);
            } else {
                CopyLong(to, from, offset, length);
            }
            to[length] = record[4];
            to += length + 1;
        }
        m_fill = static_cast<std::size_t>(to - base);
        return count;
    }

    void Flush() {
        m_sink.Write(m_data.get(), m_fill);
        m_written += m_fill;
        m_fill = 0;
    }

private:
    static constexpr std::size_t kCapacity = (std::size_t{1} << 18) + kHistory + kLongestRecord + kSlack;
    static constexpr unsigned char kNothing[16] = {};

    static unsigned GetLE16U(const unsigned char* from) { return unsigned{from[0]} | (unsigned{from[1]} << 8); }

    // A copy longer than 16 bytes, or one from less than 16 bytes back.
    static void CopyLong(unsigned char* to, const unsigned char* from, std::size_t offset, std::size_t length) {
        if (length <= offset) {
            std::memcpy(to, from, length);
            return;
        }
        // The copy runs into what it appends: it repeats the last `offset`
        // bytes, in chunks that double.
        std::size_t done = 0;
        while (done < length) {
            const std::size_t chunk = std::min(length - done, offset + done);
            std::memcpy(to + done, from, chunk);
            done += chunk;
        }
    }

    void Slide() {
        const std::size_t keep = std::min(m_fill, kHistory);
        const std::size_t out = m_fill - keep;
        m_sink.Write(m_data.get(), out);
        std::memmove(m_data.get(), m_data.get() + out, keep);
        m_written += out;
        m_fill = keep;
    }

    ByteSink& m_sink;
    std::unique_ptr<unsigned char[]> m_data;
    std::size_t m_fill = 0;
    std::uint64_t m_written = 0;
};

void DecodeLZ77(InputBuffer& input, ByteSink& restored, DecodeReport& report) {
    constexpr std::size_t kRecord = HistoryOutput::kRecord;
    HistoryOutput text(restored);
    std::uint64_t index = 0;
    for (;;) {
        std::size_t available = input.available();
        if (available < kRecord) available = input.Ensure(kRecord);
        if (available == 0) break;
        if (available < kRecord) {
            report.problem = "damaged LZ77 file: " + RecordPlace("record", index, kRecord) + " is cut short";
            break;
        }
        const std::size_t count = available / kRecord;
        const std::size_t done = text.AppendRecords(input.data(), count);
        index += done;
        input.Skip(done * kRecord);
        if (done < count) {
            const unsigned char* record = input.data();
            const int offset = GetLE16(record);
            const int length = GetLE16(record + 2);
            const char* fault = offset < 0 || length < 0                                ? "has a negative offset or length"
                                : static_cast<std::uint64_t>(offset) > text.total() ? "points before the start of the text"
                                                                                     : "copies from offset 0";
            report.problem = "damaged LZ77 file: " + RecordPlace("record", index, kRecord) + " " + fault;
            break;
        }
    }
    report.records = index;
    if (!report.ok()) return;
    report.restoredBytes = text.total();
    text.Flush();
}

// The entries that records a little further on copy are fetched from
// memory while the current one is copied: first where an entry lies, then,
// once that has arrived, its bytes.
constexpr std::size_t kPlaceAhead = 16;
constexpr std::size_t kBytesAhead = 8;

void DecodeLZ78(InputBuffer& input, ByteSink& restored, DecodeReport& report, std::uint64_t sizeHint) {
    constexpr std::size_t kRecord = kLZ78.recordSize;
    GrowingBytes text;
    text.Reserve(static_cast<std::size_t>(sizeHint));
    GrowingArray<std::uint64_t> entryStart;  // entry k is text[entryStart[k-1], where entry k+1 starts)
    entryStart.Reserve(static_cast<std::size_t>(sizeHint / kRecord));
    const auto fetchAhead = [&](const unsigned char* record, std::size_t following) {
        if (following >= kPlaceAhead) {
            const auto entry = static_cast<std::uint32_t>(GetLE32(record + kPlaceAhead * kRecord));
            if (entry - 1 < entryStart.size()) PrefetchLine(&entryStart[entry - 1]);
        }
        if (following >= kBytesAhead) {
            const auto entry = static_cast<std::uint32_t>(GetLE32(record + kBytesAhead * kRecord));
            if (entry - 1 < entryStart.size()) PrefetchLine(text.data() + entryStart[entry - 1]);
        }
    };
    std::uint64_t index = 0;
    const RecordsEnd end = ForEachRecord(input, kRecord, index, [&](const unsigned char* record, std::uint64_t at,
                                                                     std::size_t following) {
        fetchAhead(record, following);
        const std::int32_t entry = GetLE32(record);
        if (entry < 0 || static_cast<std::uint64_t>(entry) > entryStart.size()) {
            report.problem = "damaged LZ78 file: " + RecordPlace("record", at, kRecord) + " names entry " +
                             std::to_string(entry) + ", outside the dictionary of " + Number(entryStart.size()) +
                             " entries";
            return false;
        }
        std::size_t from = 0;
        std::size_t length = 0;
        if (entry > 0) {
            const auto k = static_cast<std::size_t>(entry);
            from = static_cast<std::size_t>(entryStart[k - 1]);
            length = static_cast<std::size_t>((k < entryStart.size() ? entryStart[k] : text.size()) - from);
        }
        entryStart.PushBack(text.size());
        text.Reserve(length + 1 + GrowingBytes::kCopySlack);
        text.AppendFromWithin(from, length);
        text.Push(record[4]);
        return true;
    });
    if (end == RecordsEnd::CutShort) report.problem = "damaged LZ78 file: " + RecordPlace("record", index, kRecord) + " is cut short";
    report.records = index;
    if (!report.ok()) return;
    report.restoredBytes = text.size();
    restored.Write(text.data(), text.size());
}

void DecodeLZW(InputBuffer& input, ByteSink& restored, DecodeReport& report, std::uint64_t sizeHint) {
    constexpr std::size_t kRecord = kLZW.recordSize;
    constexpr std::uint64_t kInitialTable = 256;
    GrowingBytes text;
    text.Reserve(static_cast<std::size_t>(sizeHint));
    // Where the text of each code read so far starts. The entry 256 + e,
    // made while the code after code e is read, is the text of code e plus
    // the first byte of the next one: text[codeStart[e], codeStart[e+1] + 1).
    GrowingArray<std::uint64_t> codeStart;
    codeStart.Reserve(static_cast<std::size_t>(sizeHint / kRecord));
    const auto fetchAhead = [&](const unsigned char* record, std::size_t following) {
        if (following >= kPlaceAhead) {
            const auto entry = static_cast<std::uint32_t>(GetLE32(record + kPlaceAhead * kRecord)) - kInitialTable;
            if (entry < codeStart.size()) PrefetchLine(&codeStart[entry]);
        }
        if (following >= kBytesAhead) {
            const auto entry = static_cast<std::uint32_t>(GetLE32(record + kBytesAhead * kRecord)) - kInitialTable;
            if (entry < codeStart.size()) PrefetchLine(text.data() + codeStart[entry]);
        }
    };
    std::uint64_t index = 0;
    const RecordsEnd end = ForEachRecord(input, kRecord, index, [&](const unsigned char* record, std::uint64_t at,
                                                                     std::size_t following) {
        fetchAhead(record, following);
        const std::int32_t code = GetLE32(record);
        // The first code makes no entry; every later one makes one.
        const std::uint64_t dictionarySize = codeStart.empty() ? kInitialTable : kInitialTable + codeStart.size() - 1;
        const bool fits = code >= 0 && (codeStart.empty() ? static_cast<std::uint64_t>(code) < kInitialTable
                                                          : static_cast<std::uint64_t>(code) <= dictionarySize);
        if (!fits) {
            std::string fault;
            if (code < 0) {
                fault = "is negative (" + std::to_string(code) + ")";
            } else if (codeStart.empty()) {
                fault = "is " + std::to_string(code) + ", but a first code must be a byte of the initial table (0 to 255)";
            } else {
                fault = "is " + std::to_string(code) + ", above the highest code possible there (" +
                        Number(dictionarySize) + ")";
            }
            report.problem = "damaged LZW file: " + RecordPlace("code", at, kRecord) + " " + fault;
            return false;
        }
        const auto value = static_cast<std::uint64_t>(code);
        const std::size_t start = text.size();
        if (value < kInitialTable) {
            text.Reserve(1);
            text.Push(static_cast<unsigned char>(value));
        } else if (value < dictionarySize) {
            const std::size_t e = static_cast<std::size_t>(value - kInitialTable);
            const auto from = static_cast<std::size_t>(codeStart[e]);
            const auto length = static_cast<std::size_t>(codeStart[e + 1] + 1 - from);
            text.Reserve(length + GrowingBytes::kCopySlack);
            text.AppendFromWithin(from, length);
        } else {
            // The entry this very code creates: the previous code's text
            // (which ends the text so far) and its own first byte.
            const auto from = static_cast<std::size_t>(codeStart.back());
            const std::size_t length = start - from;
            text.Reserve(length + 1 + GrowingBytes::kCopySlack);
            text.AppendFromWithin(from, length);
            text.Push(text.data()[from]);
        }
        codeStart.PushBack(start);
        return true;
    });
    if (end == RecordsEnd::CutShort) report.problem = "damaged LZW file: " + RecordPlace("code", index, kRecord) + " is cut short";
    report.records = index;
    if (!report.ok()) return;
    report.restoredBytes = text.size();
    restored.Write(text.data(), text.size());
}

}  // namespace

DecodeReport Decompress(ByteSource& compressed, ByteSink& restored, std::uint64_t sizeHint) {
    DecodeReport report;
    // Blocks small enough to stay in the cache while their records are read.
    InputBuffer input(compressed, std::size_t{1} << 18);
    const std::size_t available = input.Ensure(kTagSize);
    report.method = MethodOfTag(std::string_view(reinterpret_cast<const char*>(input.data()), available));
    if (report.method == kNoMethod) {
        report.problem = "not a compressed file of zix (it does not start with the tag LZ77, LZ78 or LZW)";
        return report;
    }
    input.Skip(kTagSize);
    switch (report.method) {
    case kMethodLZ77: DecodeLZ77(input, restored, report); break;
    case kMethodLZ78: DecodeLZ78(input, restored, report, sizeHint); break;
    default: DecodeLZW(input, restored, report, sizeHint); break;
    }
    report.compressedBytes = input.consumed() + input.available();
    return report;
}

}  // namespace zix
