// LZ77 files restored by zix: records of 6 bytes (offset, length, next
// byte, pad). No offset reaches further back than 32767 bytes, so only
// that much of the text stays in memory and the rest goes out as it is
// made: the memory is fixed, whatever the file.

#include <algorithm>
#include <cstring>
#include <memory>

#include "DecoderParts.h"

namespace wholefile {
namespace {

// The restored LZ77 text: the last kHistory bytes stay for the copies, the
// rest goes to the sink in large blocks.
class HistoryOutput {
public:
    static constexpr std::size_t kHistory = 32767;        // the largest offset
    static constexpr std::size_t kLongestRecord = 32768;  // the largest length, plus next
    static constexpr std::size_t kSlack = 16;             // short copies may write this far ahead
    static constexpr std::size_t kRecord = fileformat::kLZ77.recordSize;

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
            const unsigned offset = fileformat::LoadLE16(record);
            const unsigned length = fileformat::LoadLE16(record + 2);
            const std::uint64_t total = m_written + static_cast<std::size_t>(to - base);
            if (!fileformat::LZ77RawRecordFits(offset, length, total)) {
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

}  // namespace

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
            switch (fileformat::LZ77RecordFault(fileformat::GetLE16(record), fileformat::GetLE16(record + 2), text.total())) {
            case fileformat::LZ77Fault::Negative: fault = "has a negative offset or length"; break;
            case fileformat::LZ77Fault::BeforeText: fault = "points before the start of the text"; break;
            case fileformat::LZ77Fault::CopyFromOffsetZero:
            case fileformat::LZ77Fault::None: break;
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

}  // namespace wholefile
