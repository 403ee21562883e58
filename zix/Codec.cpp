/*
 * Runs the coders of zix between byte sources and sinks, and derives figures from what they
 * restore. Compress picks a coder by the method of the format and lets it write its records
 * through one RecordWriter. DecompressBytes and FiguresOf both go through Decompress and fill in
 * their result only when its report is ok. ByteCounter and ProgressSink are sinks themselves, so
 * they work on the bytes as they pass and keep no copy of the text.
 */
#include "Codec.h"

#include <cmath>
#include <utility>

#include "DictionaryCompressors.h"
#include "LZ77Compressor.h"
#include "RecordWriter.h"

namespace zix {

CompressReport Compress(const MethodFormat& format, ByteSource& input, ByteSink& compressed, ByteSink* trace,
                        std::uint64_t sizeHint, const std::string& inputName) {
    RecordWriter out(format, compressed, trace);
    CompressReport report;
    switch (format.method) {
    case kMethodLZ77: {
        LZ77Compressor coder(input);
        report.inputBytes = coder.Run(out);
        break;
    }
    case kMethodLZ78: report.inputBytes = CompressLZ78(input, out, sizeHint, inputName); break;
    // A method without a case of its own ends up with the LZW coder, so a new method needs its
    // case above.
    default: report.inputBytes = CompressLZW(input, out, sizeHint, inputName); break;
    }
    out.Flush();
    report.records = out.records();
    report.compressedBytes = out.compressedBytes();
    return report;
}

CompressedBytes CompressBytes(const MethodFormat& format, std::string_view input) {
    MemorySource source(input);
    StringSink file;
    StringSink trace;
    Compress(format, source, file, &trace, input.size());
    return {file.bytes(), trace.bytes()};
}

RestoredBytes DecompressBytes(std::string_view file) {
    MemorySource source(file);
    StringSink text;
    RestoredBytes restored;
    restored.report = Decompress(source, text);
    // After a failed report the text stays empty, even if the sink already took some bytes.
    if (restored.report.ok()) restored.text = text.bytes();
    return restored;
}

void ByteCounter::Write(const unsigned char* data, std::size_t count) {
    // Four tables, so that runs of one byte value do not wait on one counter.
    std::array<std::array<std::uint64_t, 256>, 4> partial{};
    std::size_t i = 0;
    // Of 10 bytes, two rounds take bytes 0 to 7 and the loop below adds bytes 8 and 9 to the first
    // table.
    for (; i + 4 <= count; i += 4) {
        ++partial[0][data[i]];
        ++partial[1][data[i + 1]];
        ++partial[2][data[i + 2]];
        ++partial[3][data[i + 3]];
    }
    for (; i < count; ++i) ++partial[0][data[i]];
    for (std::size_t value = 0; value < 256; ++value) {
        m_counts[value] += partial[0][value] + partial[1][value] + partial[2][value] + partial[3][value];
    }
    m_total += count;
}

ProgressSink::ProgressSink(ByteSink& next, std::ostream* err, std::string name, Clock::duration every)
    : m_next(next), m_err(err), m_name(std::move(name)), m_every(every), m_due(Clock::now() + every) {}

void ProgressSink::Write(const unsigned char* data, std::size_t count) {
    m_next.Write(data, count);
    m_total += count;
    if (m_err == nullptr) return;
    const Clock::time_point now = Clock::now();
    if (now < m_due) return;
    // Counted from now and not from the missed time, so a long gap between writes gives one line,
    // not a burst.
    m_due = now + m_every;
    *m_err << "zix: " << m_name << ": " << m_total << " bytes restored so far\n" << std::flush;
}

double OrderZeroEntropy(const std::array<std::uint64_t, 256>& counts) {
    std::uint64_t total = 0;
    for (const std::uint64_t count : counts) total += count;
    if (total == 0) return 0;
    double bits = 0;
    for (const std::uint64_t count : counts) {
        // log2(0) is minus infinity, and 0 times that would make the sum NaN. Counts of 3 and 1
        // give 0.75 * 0.415 + 0.25 * 2, about 0.81 bits.
        if (count == 0) continue;
        const double p = static_cast<double>(count) / static_cast<double>(total);
        bits -= p * std::log2(p);
    }
    return bits;
}

FileFigures FiguresOf(ByteSource& compressed, std::uint64_t sizeHint) {
    ByteCounter counter;
    FileFigures figures;
    figures.report = Decompress(compressed, counter, sizeHint);
    if (figures.report.ok()) figures.entropy = OrderZeroEntropy(counter.counts());
    return figures;
}

}  // namespace zix
