#include "Decompressors.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zix {
namespace {

std::string Number(std::uint64_t value) { return std::to_string(value); }

// Where a record starts in the file, for the messages.
std::string RecordPlace(const char* what, std::uint64_t index, std::size_t recordSize) {
    return std::string(what) + " " + Number(index + 1) + " (at byte " + Number(kTagSize + index * recordSize) + ")";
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
            if (!LZ77RawRecordFits(offset, length, total)) {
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
            const char* fault = "copies from offset 0";
            switch (LZ77RecordFault(GetLE16(record), GetLE16(record + 2), text.total())) {
            case LZ77Fault::Negative: fault = "has a negative offset or length"; break;
            case LZ77Fault::BeforeText: fault = "points before the start of the text"; break;
            case LZ77Fault::CopyFromOffsetZero:
            case LZ77Fault::None: break;
            }
            report.problem = "damaged LZ77 file: " + RecordPlace("record", index, kRecord) + " " + fault;
            break;
        }
    }
    report.records = index;
    if (!report.ok()) return;
    report.restoredBytes = text.total();
    text.Flush();
}

// A record's 32-bit number in one load (the byte-wise GetLE32 of the
// format is compiled into a loop).
inline std::int32_t LoadLE32(const unsigned char* from) {
    std::uint32_t value = 0;
    std::memcpy(&value, from, sizeof value);
    if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap32(value);
    return static_cast<std::int32_t>(value);
}

// The entries that records a little further on copy are fetched from
// memory while the current one is copied: first where an entry lies, then,
// once that has arrived, its bytes. A record takes some 10 ns to restore,
// and a fetch from memory several times that: the bytes are fetched 16
// records ahead, their place 32.
constexpr std::size_t kPlaceAhead = 32;
constexpr std::size_t kBytesAhead = 16;

// Appends text[from, from + length) to the text of `size` bytes at `text`;
// the room for length + kCopySlack more is there. Most entries are short:
// they are copied as one block of kCopySlack bytes, read whole before it is
// written (the bytes past `length` are overwritten later).
inline void CopyEntry(unsigned char* text, std::uint64_t from, std::size_t length, std::size_t size) {
    constexpr std::size_t kBlock = GrowingBytes::kCopySlack;
    if (length <= kBlock) {
        unsigned char block[kBlock];
        std::memcpy(block, text + from, kBlock);
        std::memcpy(text + size, block, kBlock);
    } else {
        std::memcpy(text + size, text + from, length);
    }
}

// Makes room for `count` more bytes after the first `size` of `text`, which
// may move: the loops below keep its place and size in registers.
[[gnu::noinline]] void GrowText(GrowingBytes& text, unsigned char*& data, std::size_t size, std::size_t count) {
    text.SetSize(size);
    text.Reserve(count);
    data = text.data();
}

// Where the entries start in the text: 32-bit places while the text is
// short enough (half the memory to fill, on random bytes about one place
// per 2 to 3 bytes of text), 64-bit ones after it. Every place put is at
// most kNarrowText, which leaves room for the copy after it.
constexpr std::uint64_t kNarrowText = std::uint64_t{1} << 31;
template <typename Position>
constexpr bool Narrow = sizeof(Position) < sizeof(std::uint64_t);

// The places as 64-bit ones, when the text has grown past kNarrowText.
GrowingArray<std::uint64_t> Widened(const GrowingArray<std::uint32_t>& narrow) {
    GrowingArray<std::uint64_t> wide;
    // capacity() is never below size(); the max only lets the static
    // analyzer see that the pushes below have their room.
    wide.Reserve(std::max(narrow.capacity(), narrow.size()));
    for (std::size_t i = 0; i < narrow.size(); ++i) wide.Push(narrow[i]);
    return wide;
}

// Restores the LZ78 records at `records` up to the first that names an
// entry outside the dictionary; returns how many it restored.
// entryStart[k] is where entry k starts in the text, from the empty entry 0
// on, and entry k ends where entry k + 1 starts. The start of the entry a
// record makes is put before its copy, so that every entry it may name, the
// empty one and the latest too, has its end in the array: no case of its own.
// With 32-bit places it also stops once the text is past kNarrowText.
template <typename Position>
std::size_t RestoreLZ78Records(const unsigned char* records, std::size_t count, GrowingBytes& text,
                               GrowingArray<Position>& entryStart) {
    constexpr std::size_t kRecord = kLZ78.recordSize;
    entryStart.Reserve(count);  // one entry per record
    Position* const starts = entryStart.data();
    std::size_t entries = entryStart.size() - 1;  // not counting the empty one
    unsigned char* data = text.data();
    std::size_t size = text.size();
    const unsigned char* record = records;
    std::size_t i = 0;
    for (; i < count; ++i, record += kRecord) {
        if (Narrow<Position> && size > kNarrowText) break;
        if (i + kPlaceAhead < count) {
            const std::uint64_t ahead = IndexOf(LoadLE32(record + kPlaceAhead * kRecord));
            if (ahead <= entries) PrefetchLine(&starts[ahead]);
        }
        if (i + kBytesAhead < count) {
            const std::uint64_t ahead = IndexOf(LoadLE32(record + kBytesAhead * kRecord));
            if (ahead <= entries) PrefetchLine(data + starts[ahead]);
        }
        const std::int32_t number = LoadLE32(record);
        if (!LZ78IndexValid(number, entries)) break;
        const std::uint64_t entry = IndexOf(number);
        starts[++entries] = static_cast<Position>(size);
        const std::uint64_t from = starts[entry];
        const auto length = static_cast<std::size_t>(starts[entry + 1] - from);
        if (length + 1 + GrowingBytes::kCopySlack > text.capacity() - size) {
            GrowText(text, data, size, length + 1 + GrowingBytes::kCopySlack);
        }
        CopyEntry(data, from, length, size);
        data[size + length] = record[4];
        size += length + 1;
    }
    text.SetSize(size);
    entryStart.SetSize(entries + 1);
    return i;
}

// Where a run of RestoreInBlocks ended.
struct BlockRun {
    std::uint64_t records = 0;  // restored
    std::size_t places = 0;     // entry places kept at the end
    bool refused = false;       // stopped at a record that cannot be there: the one at input.data()
};

// Gives the records of `recordSize` bytes to `restore` (RestoreLZ78Records
// or RestoreLZWCodes) a block at a time: with 32-bit places for the
// entries while the text is short, 64-bit ones after it. Ends at the end of
// the input, at a record cut short (reported here as a `unit` of the
// `method`'s file) or at a record `restore` refuses, left for the caller to
// describe.
template <typename Restore>
BlockRun RestoreInBlocks(InputBuffer& input, std::size_t recordSize, const char* method, const char* unit,
                         GrowingBytes& text, GrowingArray<std::uint32_t>& narrowStart, DecodeReport& report,
                         Restore restore) {
    GrowingArray<std::uint64_t> wideStart;
    bool wide = false;
    BlockRun run;
    for (;;) {
        std::size_t available = input.available();
        if (available < recordSize) available = input.Ensure(recordSize);
        if (available == 0) break;
        if (available < recordSize) {
            report.problem = std::string("damaged ") + method + " file: " + RecordPlace(unit, run.records, recordSize) +
                             " is cut short";
            break;
        }
        const std::size_t count = available / recordSize;
        const std::size_t done =
            wide ? restore(input.data(), count, text, wideStart) : restore(input.data(), count, text, narrowStart);
        run.records += done;
        input.Skip(done * recordSize);
        if (!wide && text.size() > kNarrowText) {
            wideStart = Widened(narrowStart);
            wide = true;
            continue;
        }
        if (done < count) {
            run.refused = true;
            break;
        }
    }
    run.places = wide ? wideStart.size() : narrowStart.size();
    return run;
}

void DecodeLZ78(InputBuffer& input, ByteSink& restored, DecodeReport& report, std::uint64_t sizeHint) {
    constexpr std::size_t kRecord = kLZ78.recordSize;
    GrowingBytes text;
    text.Reserve(static_cast<std::size_t>(sizeHint));
    GrowingArray<std::uint32_t> narrowStart;
    narrowStart.Reserve(static_cast<std::size_t>(sizeHint / kRecord) + 1);
    narrowStart.PushBack(0);  // the empty entry 0, and where entry 1 will start
    const BlockRun run = RestoreInBlocks(input, kRecord, "LZ78", "record", text, narrowStart, report,
                                         [](const unsigned char* records, std::size_t count, GrowingBytes& into,
                                            auto& starts) { return RestoreLZ78Records(records, count, into, starts); });
    const std::uint64_t index = run.records;
    if (run.refused) {
        report.problem = "damaged LZ78 file: " + RecordPlace("record", index, kRecord) + " names entry " +
                         std::to_string(LoadLE32(input.data())) + ", outside the dictionary of " +
                         Number(run.places - 1) + " entries";
    }
    report.records = index;
    if (!report.ok()) return;
    report.restoredBytes = text.size();
    restored.Write(text.data(), text.size());
}

constexpr std::uint64_t kInitialTable = kLZWFirstFreeCode;

// Restores the LZW codes at `records` up to the first that cannot be there;
// returns how many it restored. codeStart[e] is where the text of the e-th
// code starts; the entry 256 + e, made while the code after it is read, is
// the text of code e plus the first byte of the next one:
// text[codeStart[e], codeStart[e + 1] + 1). As with LZ78, a code's start is
// put before its copy, so that the entry a code may itself create needs no
// other end.
template <typename Position>
std::size_t RestoreLZWCodes(const unsigned char* records, std::size_t count, GrowingBytes& text,
                            GrowingArray<Position>& codeStart) {
    constexpr std::size_t kRecord = kLZW.recordSize;
    codeStart.Reserve(count);  // one start per code
    Position* const starts = codeStart.data();
    std::size_t codes = codeStart.size();
    unsigned char* data = text.data();
    std::size_t size = text.size();
    const unsigned char* record = records;
    std::size_t i = 0;
    for (; i < count; ++i, record += kRecord) {
        if (Narrow<Position> && size > kNarrowText) break;
        if (i + kPlaceAhead < count) {
            const std::uint64_t ahead = IndexOf(LoadLE32(record + kPlaceAhead * kRecord)) - kInitialTable;
            if (ahead < codes) PrefetchLine(&starts[ahead]);
        }
        if (i + kBytesAhead < count) {
            const std::uint64_t ahead = IndexOf(LoadLE32(record + kBytesAhead * kRecord)) - kInitialTable;
            if (ahead < codes) PrefetchLine(data + starts[ahead]);
        }
        const std::int32_t number = LoadLE32(record);
        if (!LZWCodeValid(number, codes)) break;
        const std::uint64_t code = IndexOf(number);
        starts[codes++] = static_cast<Position>(size);
        if (code < kInitialTable) {
            if (size == text.capacity()) GrowText(text, data, size, 1);
            data[size++] = static_cast<unsigned char>(code);
            continue;
        }
        const std::uint64_t e = code - kInitialTable;
        const std::uint64_t from = starts[e];
        const auto length = static_cast<std::size_t>(starts[e + 1] - from + 1);
        if (length + GrowingBytes::kCopySlack > text.capacity() - size) {
            GrowText(text, data, size, length + GrowingBytes::kCopySlack);
        }
        if (e + 1 == codes - 1) {
            // The entry this very code creates: the previous code's text,
            // which ends the text so far, and its own first byte.
            CopyEntry(data, from, length - 1, size);
            data[size + length - 1] = data[from];
        } else {
            CopyEntry(data, from, length, size);
        }
        size += length;
    }
    text.SetSize(size);
    codeStart.SetSize(codes);
    return i;
}

void DecodeLZW(InputBuffer& input, ByteSink& restored, DecodeReport& report, std::uint64_t sizeHint) {
    constexpr std::size_t kRecord = kLZW.recordSize;
    GrowingBytes text;
    text.Reserve(static_cast<std::size_t>(sizeHint));
    GrowingArray<std::uint32_t> narrowStart;
    narrowStart.Reserve(static_cast<std::size_t>(sizeHint / kRecord));
    const BlockRun run = RestoreInBlocks(input, kRecord, "LZW", "code", text, narrowStart, report,
                                         [](const unsigned char* records, std::size_t count, GrowingBytes& into,
                                            auto& starts) { return RestoreLZWCodes(records, count, into, starts); });
    const std::uint64_t index = run.records;
    if (run.refused) {
        const std::size_t codes = run.places;
        const std::int32_t code = LoadLE32(input.data());
        std::string fault;
        if (code < 0) {
            fault = "is negative (" + std::to_string(code) + ")";
        } else if (codes == 0) {
            fault = "is " + std::to_string(code) + ", but a first code must be a byte of the initial table (0 to 255)";
        } else {
            fault = "is " + std::to_string(code) + ", above the highest code possible there (" +
                    Number(LZWHighestCode(codes)) + ")";
        }
        report.problem = "damaged LZW file: " + RecordPlace("code", index, kRecord) + " " + fault;
    }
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
