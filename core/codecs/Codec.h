#pragma once
// What the zix commands do, without the command line: compress a whole
// input with one method, restore a compressed file, and the figures of a
// compressed file for `zix -l`. The in-memory forms serve the tests and the
// fuzz targets.

#include <array>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "ByteIO.h"
#include "CodingCost.h"
#include "Decompressors.h"
#include "ZixFormat.h"

namespace wholefile {

struct CompressReport {
    std::uint64_t inputBytes = 0;
    std::uint64_t records = 0;
    std::uint64_t compressedBytes = 0;  // the tag included
};

// Codes all of `input` into `compressed` (tag and records) and, when
// `trace` is given, the readable trace. `sizeHint` is the input's size if
// known; `inputName` names the input in a FileError. `entryLimit` bounds
// the dictionary of LZ78 and LZW (DictionaryCompressors.h); 0 for none.
CompressReport Compress(const fileformat::MethodFormat& format, ByteSource& input, ByteSink& compressed, ByteSink* trace,
                        std::uint64_t sizeHint = 0, const std::string& inputName = {}, std::uint64_t entryLimit = 0);

struct CompressedBytes {
    std::string file;
    std::string trace;
};
CompressedBytes CompressBytes(const fileformat::MethodFormat& format, std::string_view input);

struct RestoredBytes {
    DecodeReport report;
    std::string text;  // the whole restored text when report.ok()
};
RestoredBytes DecompressBytes(std::string_view file);

// Counts the bytes written to it, for the figures of a restored text.
class ByteCounter : public ByteSink {
public:
    void Write(const unsigned char* data, std::size_t count) override {
        m_counts.Add(std::string_view(reinterpret_cast<const char*>(data), count));
    }
    const fileformat::ByteCounts& counts() const { return m_counts; }
    std::uint64_t total() const { return m_counts.Total(); }

private:
    fileformat::ByteCounts m_counts;
};

// Passes the restored text on and tells on `err` how much has been
// restored, at most once every `every`: a small file says nothing, a large
// one (a text of gigabytes from a file of a megabyte) shows it is moving.
// With no `err` it only passes the text on.
class ProgressSink : public ByteSink {
public:
    using Clock = std::chrono::steady_clock;
    ProgressSink(ByteSink& next, std::ostream* err, std::string name, Clock::duration every);
    void Write(const unsigned char* data, std::size_t count) override;

private:
    ByteSink& m_next;
    std::ostream* m_err;
    std::string m_name;
    Clock::duration m_every;
    Clock::time_point m_due;
    std::uint64_t m_total = 0;
};


struct FileFigures {
    DecodeReport report;
    double entropy = 0;  // of the restored bytes, bits per byte
};
// Decodes the file to count its restored bytes; report.problem says why a
// file has no figures. With `progress`, a line on it about every second
// tells how far the restoring of `name` has come.
FileFigures FiguresOf(ByteSource& compressed, std::uint64_t sizeHint = 0, std::ostream* progress = nullptr,
                      const std::string& name = {});

}  // namespace wholefile
