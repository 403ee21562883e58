/*
 * Lists a .Z file in two passes. The first decodes it through a progress sink into a tee, which
 * hands each block of restored text to a byte counter and to a temporary file. The second rewinds
 * that file and codes it with LZW into a sink that keeps just the size. The listing is printed
 * after both passes, so a damaged file ends in an exception with nothing written to the output.
 * PeekedSource stands apart: it gives back bytes already taken from a source before reading on.
 */
#include "UnixCompressList.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "Codec.h"
#include "UnixCompress.h"

namespace wholefile {

// A read may return fewer bytes than asked for, so the loop goes on until `peek` bytes are there
// or a read of 0 marks the end. A source shorter than `peek` leaves a shorter start().
PeekedSource::PeekedSource(ByteSource& source, std::size_t peek) : m_source(source) {
    m_start.resize(peek);
    std::size_t got = 0;
    while (got < peek) {
        const std::size_t read = m_source.Read(reinterpret_cast<unsigned char*>(m_start.data()) + got, peek - got);
        if (read == 0) break;
        got += read;
    }
    m_start.resize(got);
}

// A call never joins kept bytes with fresh ones, so it can return less than `count` before the
// end: with 3 bytes kept, a read of 10 gives 3 and the next one goes to the source.
std::size_t PeekedSource::Read(unsigned char* into, std::size_t count) {
    if (m_given < m_start.size()) {
        const std::size_t now = std::min(count, m_start.size() - m_given);
        std::copy_n(m_start.data() + m_given, now, reinterpret_cast<char*>(into));
        m_given += now;
        return now;
    }
    return m_source.Read(into, count);
}

namespace {

constexpr const char* kSpoolName = "temporary file";

// unique_ptr does not call this for a null pointer, so a failed tmpfile() is never closed.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The restored text, written once and read back once.
class Spool : public ByteSink, public ByteSource {
public:
    Spool() : m_file(std::tmpfile()) {
        if (!m_file) throw FileError(kSpoolName, "cannot be made for the restored text");
    }
    void Write(const unsigned char* data, std::size_t count) override {
        if (std::fwrite(data, 1, count, m_file.get()) != count) throw FileError(kSpoolName, "cannot write");
    }
    void Rewind() {
        // Buffered bytes may fail to reach the disk only now, and std::rewind reports no error, so
        // the flush is checked by itself. A stream open for both needs a flush or a reposition
        // between writing and reading.
        if (std::fflush(m_file.get()) != 0) throw FileError(kSpoolName, "cannot write");
        std::rewind(m_file.get());
    }
    std::size_t Read(unsigned char* into, std::size_t count) override {
        const std::size_t got = std::fread(into, 1, count, m_file.get());
        // A short count is normal at the end of the text; ferror tells that from a failed read.
        if (got < count && std::ferror(m_file.get()) != 0) throw FileError(kSpoolName, "cannot read");
        return got;
    }

private:
    std::unique_ptr<std::FILE, FileCloser> m_file;
};

// Passes the text on to two sinks.
class TeeSink : public ByteSink {
public:
    TeeSink(ByteSink& first, ByteSink& second) : m_first(first), m_second(second) {}
    void Write(const unsigned char* data, std::size_t count) override {
        m_first.Write(data, count);
        m_second.Write(data, count);
    }

private:
    ByteSink& m_first;
    ByteSink& m_second;
};

class CountingSink : public ByteSink {
public:
    void Write(const unsigned char*, std::size_t count) override { m_total += count; }
    std::uint64_t total() const { return m_total; }

private:
    std::uint64_t m_total = 0;
};

std::string Fixed3(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string WidthsLine(const UnixFigures& figures) {
    std::string line;
    for (const WidthChange& change : figures.widths) {
        if (!line.empty()) line += ", ";
        line += std::to_string(change.bits) + " bits from code " + std::to_string(change.code);
    }
    // The list is capped while widthChanges goes on counting: 70 changes with 64 listed end in
    // "and 6 more changes". The subtraction is unsigned, so widthChanges must never be less than
    // the listed number.
    const std::uint64_t more = figures.widthChanges - figures.widths.size();
    if (more > 0) line += ", and " + std::to_string(more) + " more changes";
    return line.empty() ? "none (no codes)" : line;
}

}  // namespace

void ListUnixCompressed(ByteSource& file, const std::string& path, std::uint64_t sizeHint, std::ostream& out,
                        std::ostream* progress) {
    Spool spool;
    ByteCounter counter;
    // The tee holds references, so the counter and the spool are declared before it and outlive
    // it.
    TeeSink both(counter, spool);
    ProgressSink restored(both, progress, path, std::chrono::seconds(1));
    UnixFigures figures;
    const DecodeReport report = Decompress(file, restored, sizeHint, {}, &figures);
    // Checked before the spool is coded again, so that the figures never describe a partly
    // restored text.
    if (!report.ok()) throw FileError(path, report.problem);
    spool.Rewind();
    CountingSink lzwFile;
    Compress(fileformat::kLZW, spool, lzwFile, nullptr, report.restoredBytes, path);
    // An empty text would divide by zero; it prints "n/a" below. 400 compressed bytes for 1000
    // restored ones give 3.200.
    const double bitsPerByte = report.restoredBytes == 0 ? 0.0
                                                         : 8.0 * static_cast<double>(report.compressedBytes) /
                                                               static_cast<double>(report.restoredBytes);
    out << "method: lzc (.Z, as compress writes it)\n"
        << "codes: " << report.records << "\n"
        << "largest code width: " << figures.maxBits << " bits, "
        << (figures.blockMode ? "block mode" : "without block mode") << "\n"
        << "code widths: " << WidthsLine(figures) << "\n"
        << "clears: " << figures.clears << "\n"
        << "compressed size: " << report.compressedBytes << " bytes\n"
        << "restored size: " << report.restoredBytes << " bytes\n"
        << "bits per input byte: " << (report.restoredBytes == 0 ? std::string("n/a") : Fixed3(bitsPerByte)) << "\n"
        << "32-bit LZW file (zix -c lzw) of the same input: " << lzwFile.total() << " bytes\n"
        << "order-0 entropy: " << Fixed3(counter.counts().Entropy()) << " bits per byte\n";
}

}  // namespace wholefile
