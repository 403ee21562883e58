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

    explicit HistoryOutput(ByteSink& sink)
        : m_sink(sink), m_data(std::make_unique_for_overwrite<unsigned char[]>(kCapacity)) {}

    std::uint64_t total() const { return m_written + m_fill; }

    // Appends `length` bytes from `offset` back (0 < offset <= total(), or
    // length 0), then `next`.
    void Append(std::size_t offset, std::size_t length, unsigned char next) {
        if (m_fill + kLongestRecord + kSlack > kCapacity) Slide();
        unsigned char* const to = m_data.get() + m_fill;
        const unsigned char* const from = to - offset;
        if (length <= 16 && offset >= 16) {
            std::memcpy(to, from, 16);  // the bytes past `length` are overwritten later
        } else if (length <= offset) {
            std::memcpy(to, from, length);
        } else {
            // The copy runs into what it appends: it repeats the last
            // `offset` bytes, in chunks that double.
            std::size_t done = 0;
            while (done < length) {
                const std::size_t chunk = std::min(length - done, offset + done);
                std::memcpy(to + done, from, chunk);
                done += chunk;
            }
        }
        to[length] = next;
        m_fill += length + 1;
    }

    void Flush() {
        m_sink.Write(m_data.get(), m_fill);
        m_written += m_fill;
        m_fill = 0;
    }

private:
    static constexpr std::size_t kCapacity = (std::size_t{1} << 18) + kHistory + kLongestRecord + kSlack;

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
    constexpr std::size_t kRecord = kLZ77.recordSize;
    HistoryOutput text(restored);
    std::uint64_t index = 0;
    const RecordsEnd end = ForEachRecord(input, kRecord, index, [&](const unsigned char* record, std::uint64_t at,
                                                                     std::size_t) {
        const int offset = GetLE16(record);
        const int length = GetLE16(record + 2);
        // One test for every fault, without a branch per rule: the lengths of
        // a file vary from record to record, and a branch on them would be
        // mispredicted.
        const bool faulty = (offset < 0) | (length < 0) | (static_cast<std::uint64_t>(offset) > text.total()) |
                            ((length != 0) & (offset == 0));
        if (faulty) {
            const char* fault = offset < 0 || length < 0                                ? "has a negative offset or length"
                                : static_cast<std::uint64_t>(offset) > text.total() ? "points before the start of the text"
                                                                                     : "copies from offset 0";
            report.problem = "damaged LZ77 file: " + RecordPlace("record", at, kRecord) + " " + fault;
            return false;
        }
        text.Append(static_cast<std::size_t>(offset), static_cast<std::size_t>(length), record[4]);
        return true;
    });
    if (end == RecordsEnd::CutShort) report.problem = "damaged LZ77 file: " + RecordPlace("record", index, kRecord) + " is cut short";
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
