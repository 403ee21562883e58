// LZ78 and LZW files restored by zix, in memory bounded by the records.
//
// An LZ78 record (index, byte, pad) makes the entry "text of entry index,
// then byte"; its output is that entry. An LZW code's output is the text
// of its entry, and it completes the entry "text of the previous code, then
// the first byte of this one". So every entry is another entry plus one
// byte, and its text was written out once, at a place of the text.
//
// Kept per entry: where its text started (the places in creation order
// also give each entry's length), the entry it extends and its last byte.
// Of the text only a window of the latest bytes stays; the rest goes to the
// sink as the window slides. An entry whose place (or latest copy) is still
// in the window is copied from there: all are for an ordinary file, whose
// text fits in a window of 8 bytes for each byte of the file; an older one
// is spelled out backwards along the entries it extends until one has a
// copy in the window. Both take time proportional to the bytes they make,
// and memory is the window plus 9 bytes an entry (8 more for the latest
// copy of an entry in use, once the text outgrows the window).

#include <algorithm>
#include <bit>
#include <cstring>

#include "DecoderParts.h"

namespace wholefile {
namespace {

// The entries that records a little further on copy are fetched from
// memory while the current one is copied: first where an entry lies, then,
// once that has arrived, its bytes. A record takes some 10 ns to restore,
// and a fetch from memory several times that: the bytes are fetched 16
// records ahead, their place 32.
constexpr std::size_t kPlaceAhead = 32;
constexpr std::size_t kBytesAhead = 16;
constexpr std::size_t kCopySlack = GrowingBytes::kCopySlack;

// Copies `length` bytes that end before `to`; the room for length +
// kCopySlack is there. Most entries are short: they are copied as one block
// of kCopySlack bytes, read whole before it is written (the bytes past
// `length` are overwritten later).
inline void CopyEntry(unsigned char* to, const unsigned char* from, std::size_t length) {
    if (length <= kCopySlack) {
        unsigned char block[kCopySlack];
        std::memcpy(block, from, kCopySlack);
        std::memcpy(to, block, kCopySlack);
    } else {
        std::memcpy(to, from, length);
    }
}

// The latest bytes of the restored text, from base() on; the older ones
// have gone to the sink. Grows up to the window's size, then slides by
// writing out all but the latest half.
class TextWindow {
public:
    TextWindow(ByteSink& sink, DecodeWindow window, std::uint64_t sizeHint)
        : m_sink(sink), m_rule(window) {
        FileReadSoFar(sizeHint);
        const std::uint64_t expected = sizeHint * std::max<std::size_t>(window.perCompressedByte, 1);
        m_text.Reserve(static_cast<std::size_t>(std::min<std::uint64_t>(expected / 2, m_window)));
    }

    // The window's size for a file of which `bytes` have been read.
    void FileReadSoFar(std::uint64_t bytes) {
        const std::uint64_t wanted = std::max<std::uint64_t>(
            {m_rule.least, bytes * m_rule.perCompressedByte, std::uint64_t{2} * kCopySlack, m_window});
        m_window = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, std::uint64_t{1} << 40));
        m_keep = m_window / 2;
    }

    unsigned char* data() { return m_text.data(); }
    std::size_t size() const { return m_text.size(); }
    std::size_t capacity() const { return m_text.capacity(); }
    std::uint64_t base() const { return m_base; }
    std::uint64_t total() const { return m_base + m_text.size(); }
    void SetSize(std::size_t size) { m_text.SetSize(size); }

    // Makes room for `count` more bytes after the first `size`, which the
    // loops keep in registers with the data's place: all three and base()
    // may change.
    [[gnu::noinline]] void MakeRoom(unsigned char*& data, std::size_t& size, std::size_t count) {
        if (size + count > m_window && size > m_keep) {
            const std::size_t out = size - m_keep;
            m_sink.Write(data, out);
            std::memmove(data, data + out, m_keep);
            m_base += out;
            size = m_keep;
        }
        m_text.SetSize(size);
        m_text.Reserve(count);
        data = m_text.data();
    }

    // Writes out what the window holds.
    void Flush() {
        m_sink.Write(m_text.data(), m_text.size());
        m_base += m_text.size();
        m_text.SetSize(0);
    }

private:
    ByteSink& m_sink;
    DecodeWindow m_rule;
    GrowingBytes m_text;
    std::size_t m_window = 0;
    std::size_t m_keep = 0;
    std::uint64_t m_base = 0;
};

// Per entry, what spells it out once its text has left the window: the
// entry (LZ78) or code (LZW) it extends and its last byte; and where its
// text was written out last, if that was after its place (0 if never), so
// that an entry in use stays in the window. That last array is only
// written once the text outgrows the window; until then its pages are
// never touched.
struct EntryLinks {
    GrowingArray<std::uint32_t> extended;
    GrowingBytes last;
    GrowingArray<std::uint64_t> latestCopy;

    void Reserve(std::size_t count) {
        extended.Reserve(count);
        last.Reserve(count);
        latestCopy.Reserve(count);
    }
    void SetSize(std::size_t size) {
        extended.SetSize(size);
        last.SetSize(size);
        latestCopy.SetSize(size);
    }
};

// Where the entries start in the text: 32-bit places while the text is
// short enough (half the memory to fill, on random bytes about one place
// per 2 to 3 bytes of text), 64-bit ones after it. Every place put is at
// most kNarrowText.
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

// Writes the `length` bytes of LZ78 entry `entry`, whose place has left
// the window (from `base` on, at `data`), at `to`, the text's byte `at`:
// from a later copy still in the window, or else from the last byte back,
// until an entry it extends has a copy in the window or the empty entry 0
// is reached. Each entry on the way has its copy at `at` from now on.
template <typename Position>
[[gnu::noinline]] void SpellLZ78(unsigned char* to, std::uint64_t at, std::uint64_t entry, std::size_t length,
                                 std::uint64_t base, const unsigned char* data, const Position* starts,
                                 EntryLinks& links) {
    std::uint64_t* const copies = links.latestCopy.data();
    std::size_t left = length;  // the entry at hand is the first `left` bytes
    while (left > 0) {
        std::uint64_t from = starts[entry];
        if (from < base) from = copies[entry];
        copies[entry] = at;
        if (from >= base) {
            std::memcpy(to, data + (from - base), left);
            return;
        }
        to[--left] = links.last[entry];
        entry = links.extended[entry];
    }
}

// Restores the LZ78 records at `records` up to the first that names an
// entry outside the dictionary; returns how many it restored.
// entryStart[k] is where entry k starts in the text, from the empty entry 0
// on, and entry k ends where entry k + 1 starts. The start of the entry a
// record makes is put before its copy, so that every entry it may name, the
// empty one and the latest too, has its end in the array: no case of its own.
// With 32-bit places it also stops once the text is past kNarrowText.
template <typename Position>
std::size_t RestoreLZ78Records(const unsigned char* records, std::size_t count, TextWindow& text,
                               GrowingArray<Position>& entryStart, EntryLinks& links) {
    constexpr std::size_t kRecord = fileformat::kLZ78.recordSize;
    entryStart.Reserve(count);  // one entry per record
    links.Reserve(count);
    Position* const starts = entryStart.data();
    std::uint32_t* const extended = links.extended.data();
    unsigned char* const last = links.last.data();
    std::size_t entries = entryStart.size() - 1;  // not counting the empty one
    unsigned char* data = text.data();
    std::size_t size = text.size();
    std::uint64_t base = text.base();
    const unsigned char* record = records;
    std::size_t i = 0;
    for (; i < count; ++i, record += kRecord) {
        if (Narrow<Position> && base + size > kNarrowText) break;
        if (i + kPlaceAhead < count) {
            const std::uint64_t ahead = fileformat::IndexOf(fileformat::GetLE32(record + kPlaceAhead * kRecord));
            if (ahead <= entries) PrefetchLine(&starts[ahead]);
        }
        if (i + kBytesAhead < count) {
            const std::uint64_t ahead = fileformat::IndexOf(fileformat::GetLE32(record + kBytesAhead * kRecord));
            if (ahead <= entries && starts[ahead] >= base) PrefetchLine(data + (starts[ahead] - base));
        }
        const std::int32_t number = fileformat::GetLE32(record);
        if (!fileformat::LZ78IndexValid(number, entries)) break;
        const std::uint64_t entry = fileformat::IndexOf(number);
        starts[++entries] = static_cast<Position>(base + size);
        extended[entries] = static_cast<std::uint32_t>(entry);
        last[entries] = record[4];
        const std::uint64_t from = starts[entry];
        const auto length = static_cast<std::size_t>(starts[entry + 1] - from);
        if (length + 1 + kCopySlack > text.capacity() - size) {
            text.MakeRoom(data, size, length + 1 + kCopySlack);
            base = text.base();
        }
        if (from >= base) {
            CopyEntry(data + size, data + (from - base), length);
        } else if (length != 0) {
            SpellLZ78(data + size, base + size, entry, length, base, data, starts, links);
        }
        data[size + length] = record[4];
        size += length + 1;
    }
    text.SetSize(size);
    entryStart.SetSize(entries + 1);
    links.SetSize(entries + 1);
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
                         TextWindow& text, GrowingArray<std::uint32_t>& narrowStart, DecodeReport& report,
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
        text.FileReadSoFar(input.consumed() + available);
        const std::size_t count = available / recordSize;
        const std::size_t done = wide ? restore(input.data(), count, wideStart) : restore(input.data(), count, narrowStart);
        run.records += done;
        input.Skip(done * recordSize);
        if (!wide && text.total() > kNarrowText) {
            wideStart = Widened(narrowStart);
            narrowStart = GrowingArray<std::uint32_t>();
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

constexpr std::uint64_t kInitialTable = fileformat::kLZWFirstFreeCode;

// Writes the `length` bytes of LZW code `code` (256 or more), whose place
// has left the window (from `base` on, at `data`), at `to`, the text's
// byte `at`: from a later copy still in the window, or else from the last
// byte back, until a code it extends has a copy in the window or is a byte
// of the initial table. Each entry on the way has its copy at `at` from
// now on.
template <typename Position>
[[gnu::noinline]] void SpellLZW(unsigned char* to, std::uint64_t at, std::uint64_t code, std::size_t length,
                                std::uint64_t base, const unsigned char* data, const Position* starts,
                                EntryLinks& links) {
    std::uint64_t* const copies = links.latestCopy.data();
    std::size_t left = length;  // the code at hand is the first `left` bytes
    while (code >= kInitialTable) {
        const std::uint64_t e = code - kInitialTable;
        std::uint64_t from = starts[e];
        if (from < base) from = copies[e];
        copies[e] = at;
        if (from >= base) {
            std::memcpy(to, data + (from - base), left);
            return;
        }
        to[--left] = links.last[e];
        code = links.extended[e];
    }
    to[0] = static_cast<unsigned char>(code);
}

// The previous code and the first byte of its text, across the blocks.
struct LZWLatest {
    std::uint32_t code = 0;
    unsigned char first = 0;
};

// Restores the LZW codes at `records` up to the first that cannot be there;
// returns how many it restored. codeStart[e] is where the text of the e-th
// code starts; the entry 256 + e, made while the code after it is read, is
// the text of code e plus the first byte of the next one:
// text[codeStart[e], codeStart[e + 1] + 1). As with LZ78, a code's start is
// put before its copy, so that the entry a code may itself create needs no
// other end.
template <typename Position>
std::size_t RestoreLZWCodes(const unsigned char* records, std::size_t count, TextWindow& text,
                            GrowingArray<Position>& codeStart, EntryLinks& links, LZWLatest& latest) {
    constexpr std::size_t kRecord = fileformat::kLZW.recordSize;
    codeStart.Reserve(count);  // one start per code
    links.Reserve(count + 1);
    Position* const starts = codeStart.data();
    std::uint32_t* const extended = links.extended.data();
    unsigned char* const last = links.last.data();
    std::size_t codes = codeStart.size();
    unsigned char* data = text.data();
    std::size_t size = text.size();
    std::uint64_t base = text.base();
    // In registers: the stores through the text's bytes could alias them.
    std::uint32_t previousCode = latest.code;
    unsigned char previousFirst = latest.first;
    const unsigned char* record = records;
    std::size_t i = 0;
    for (; i < count; ++i, record += kRecord) {
        if (Narrow<Position> && base + size > kNarrowText) break;
        if (i + kPlaceAhead < count) {
            const std::uint64_t ahead = fileformat::IndexOf(fileformat::GetLE32(record + kPlaceAhead * kRecord)) - kInitialTable;
            if (ahead < codes) PrefetchLine(&starts[ahead]);
        }
        if (i + kBytesAhead < count) {
            const std::uint64_t ahead = fileformat::IndexOf(fileformat::GetLE32(record + kBytesAhead * kRecord)) - kInitialTable;
            if (ahead < codes && starts[ahead] >= base) PrefetchLine(data + (starts[ahead] - base));
        }
        const std::int32_t number = fileformat::GetLE32(record);
        if (!fileformat::LZWCodeValid(number, codes)) break;
        const std::uint64_t code = fileformat::IndexOf(number);
        starts[codes] = static_cast<Position>(base + size);
        if (codes > 0) extended[codes - 1] = previousCode;
        std::size_t length = 1;
        if (code < kInitialTable) {
            if (1 + kCopySlack > text.capacity() - size) {
                text.MakeRoom(data, size, 1 + kCopySlack);
                base = text.base();
            }
            data[size] = static_cast<unsigned char>(code);
        } else {
            const std::uint64_t e = code - kInitialTable;
            const std::uint64_t from = starts[e];
            length = static_cast<std::size_t>(starts[e + 1] - from + 1);
            // The entry this very code creates: the previous code's text,
            // which ends the text so far, and its own first byte.
            const bool itself = e + 1 == codes;
            if (itself) last[e] = previousFirst;
            if (length + kCopySlack > text.capacity() - size) {
                text.MakeRoom(data, size, length + kCopySlack);
                base = text.base();
            }
            if (from < base) {
                SpellLZW(data + size, base + size, code, length, base, data, starts, links);
            } else if (itself) {
                CopyEntry(data + size, data + (from - base), length - 1);
                data[size + length - 1] = data[from - base];
            } else {
                CopyEntry(data + size, data + (from - base), length);
            }
        }
        previousFirst = data[size];
        if (codes > 0) last[codes - 1] = previousFirst;
        previousCode = static_cast<std::uint32_t>(code);
        ++codes;
        size += length;
    }
    latest = {previousCode, previousFirst};
    text.SetSize(size);
    codeStart.SetSize(codes);
    links.SetSize(codes > 0 ? codes - 1 : 0);
    return i;
}

}  // namespace

void DecodeLZ78(InputBuffer& input, ByteSink& restored, DecodeReport& report, std::uint64_t sizeHint,
                DecodeWindow window) {
    constexpr std::size_t kRecord = fileformat::kLZ78.recordSize;
    TextWindow text(restored, window, sizeHint);
    const auto expected = static_cast<std::size_t>(sizeHint / kRecord) + 1;
    GrowingArray<std::uint32_t> narrowStart;
    narrowStart.Reserve(expected);
    narrowStart.PushBack(0);  // the empty entry 0, and where entry 1 will start
    EntryLinks links;
    links.Reserve(expected);
    links.SetSize(1);  // the empty entry extends none
    const BlockRun run = RestoreInBlocks(
        input, kRecord, "LZ78", "record", text, narrowStart, report,
        [&](const unsigned char* records, std::size_t count, auto& starts) {
            return RestoreLZ78Records(records, count, text, starts, links);
        });
    const std::uint64_t index = run.records;
    if (run.refused) {
        report.problem = "damaged LZ78 file: " + RecordPlace("record", index, kRecord) + " names entry " +
                         std::to_string(fileformat::GetLE32(input.data())) + ", outside the dictionary of " +
                         std::to_string(run.places - 1) + " entries";
    }
    report.records = index;
    if (!report.ok()) return;
    report.restoredBytes = text.total();
    text.Flush();
}

void DecodeLZW(InputBuffer& input, ByteSink& restored, DecodeReport& report, std::uint64_t sizeHint,
               DecodeWindow window) {
    constexpr std::size_t kRecord = fileformat::kLZW.recordSize;
    TextWindow text(restored, window, sizeHint);
    const auto expected = static_cast<std::size_t>(sizeHint / kRecord);
    GrowingArray<std::uint32_t> narrowStart;
    narrowStart.Reserve(expected);
    EntryLinks links;
    links.Reserve(expected);
    LZWLatest latest;
    const BlockRun run = RestoreInBlocks(
        input, kRecord, "LZW", "code", text, narrowStart, report,
        [&](const unsigned char* records, std::size_t count, auto& starts) {
            return RestoreLZWCodes(records, count, text, starts, links, latest);
        });
    const std::uint64_t index = run.records;
    if (run.refused) {
        const std::size_t codes = run.places;
        const std::int32_t code = fileformat::GetLE32(input.data());
        std::string fault;
        if (code < 0) {
            fault = "is negative (" + std::to_string(code) + ")";
        } else if (codes == 0) {
            fault = "is " + std::to_string(code) + ", but a first code must be a byte of the initial table (0 to 255)";
        } else {
            fault = "is " + std::to_string(code) + ", above the highest code possible there (" +
                    std::to_string(fileformat::LZWHighestCode(codes)) + ")";
        }
        report.problem = "damaged LZW file: " + RecordPlace("code", index, kRecord) + " " + fault;
    }
    report.records = index;
    if (!report.ok()) return;
    report.restoredBytes = text.total();
    text.Flush();
}

}  // namespace wholefile
