/*
 * Runs a whole compression or restoration between a source and a sink and reports its figures.
 * Compress sends the input through one coder into a RecordWriter; the in-memory variants wrap
 * strings around the same streaming calls. FiguresOf restores into a counter behind a
 * ProgressSink, so it gets the entropy without keeping the text.
 */
#include "Codec.h"

#include <cmath>
#include <utility>

#include "DictionaryCompressors.h"
#include "LZ77Compressor.h"
#include "RecordWriter.h"

namespace wholefile {

CompressReport Compress(const fileformat::MethodFormat& format, ByteSource& input, ByteSink& compressed, ByteSink* trace,
                        std::uint64_t sizeHint, const std::string& inputName, std::uint64_t entryLimit) {
    RecordWriter out(format, compressed, trace);
    CompressReport report;
    switch (format.method) {
    case kMethodLZ77: {
        LZ77Compressor coder(input);
        report.inputBytes = coder.Run(out);
        break;
    }
    case kMethodLZ78: report.inputBytes = CompressLZ78(input, out, sizeHint, inputName, entryLimit); break;
    // Every method other than LZ77 and LZ78 is coded as LZW here.
    default: report.inputBytes = CompressLZW(input, out, sizeHint, inputName, entryLimit); break;
    }
    out.Flush();
    report.records = out.records();
    report.compressedBytes = out.compressedBytes();
    return report;
}

CompressedBytes CompressBytes(const fileformat::MethodFormat& format, std::string_view input) {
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
    // After a failure the text stays empty, even if the sink has already received a part of it.
    if (restored.report.ok()) restored.text = text.bytes();
    return restored;
}

ProgressSink::ProgressSink(ByteSink& next, std::ostream* err, std::string name, Clock::duration every)
    : m_next(next), m_err(err), m_name(std::move(name)), m_every(every), m_due(Clock::now() + every) {}

void ProgressSink::Write(const unsigned char* data, std::size_t count) {
    // Forwarding comes first, so a write that throws is not counted in the total.
    m_next.Write(data, count);
    m_total += count;
    if (m_err == nullptr) return;
    const Clock::time_point now = Clock::now();
    if (now < m_due) return;
    // Counted from now, not from the last due time: with a period of 1 s, a write after a 5 s
    // pause prints one line, not five.
    m_due = now + m_every;
    *m_err << "zix: " << m_name << ": " << m_total << " bytes restored so far\n" << std::flush;
}

FileFigures FiguresOf(ByteSource& compressed, std::uint64_t sizeHint, std::ostream* progress, const std::string& name) {
    ByteCounter counter;
    ProgressSink sink(counter, progress, name, std::chrono::seconds(1));
    FileFigures figures;
    figures.report = Decompress(compressed, sink, sizeHint);
    // The counts of a partly restored text would mislead, so the entropy is set only on success.
    if (figures.report.ok()) figures.entropy = counter.counts().Entropy();
    return figures;
}

}  // namespace wholefile
