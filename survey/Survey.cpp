#include "Survey.h"

#include <algorithm>
#include <cstdint>

#include "Codec.h"
#include "CodingCost.h"
#include "TextEntropy.h"
#include "UnixCompress.h"

namespace survey {
namespace {

// The .Z file is only measured.
class DiscardingSink : public wholefile::ByteSink {
public:
    void Write(const unsigned char*, std::size_t) override {}
};

constexpr std::size_t kBlock = std::size_t{1} << 16;

// The input positions of the curve: 0, the end, and evenly between.
std::vector<std::uint64_t> CurveGrid(std::uint64_t inputBytes) {
    const std::uint64_t steps = std::min<std::uint64_t>(inputBytes, kCurvePoints - 1);
    std::vector<std::uint64_t> grid{0};
    for (std::uint64_t j = 1; j <= steps; ++j) grid.push_back(j * inputBytes / steps);
    return grid;
}

// Follows a dictionary method's compressed file as the coder writes it and
// notes, for every point of the grid, how many records started before it.
// A record's input length comes from the record itself: LZ77 codes
// length + 1 bytes; an LZ78 pair and an LZW code the bytes of the entry
// they name and one more (an LZW code below 256 one byte), and each makes
// an entry of that length.
class RecordTally : public wholefile::ByteSink {
public:
    RecordTally(const fileformat::MethodFormat& format, const std::vector<std::uint64_t>& grid, std::vector<CurvePoint>& curve,
                std::size_t column)
        : m_format(format), m_grid(grid), m_curve(curve), m_column(column) {}

    void Write(const unsigned char* data, std::size_t count) override {
        for (std::size_t i = 0; i < count; ++i) {
            if (m_tagLeft > 0) {
                --m_tagLeft;
                continue;
            }
            m_record[m_filled++] = data[i];
            if (m_filled == m_format.recordSize) {
                Count(Record());
                m_filled = 0;
            }
        }
    }

    // Notes the points up to `covered`, the input bytes the records code;
    // the points beyond it stay unknown.
    void Finish(std::uint64_t covered) {
        while (m_point < m_grid.size() && m_grid[m_point] <= covered) m_curve[m_point++].records[m_column] = m_records;
    }

    std::uint64_t records() const { return m_records; }
    std::uint64_t position() const { return m_position; }

private:
    std::uint64_t Field32() const {
        return std::uint64_t{m_record[0]} | std::uint64_t{m_record[1]} << 8 | std::uint64_t{m_record[2]} << 16 |
               std::uint64_t{m_record[3]} << 24;
    }

    // The input bytes the record in m_record codes.
    std::uint64_t Record() {
        if (m_format.method == kMethodLZ77) return (std::uint64_t{m_record[2]} | std::uint64_t{m_record[3]} << 8) + 1;
        const std::uint64_t field = Field32();
        std::uint64_t named = 0;
        if (m_format.method == kMethodLZ78) {
            if (field > 0) named = EntryLength(field - 1);
        } else {
            named = field < fileformat::kLZWFirstFreeCode ? 1 : EntryLength(field - fileformat::kLZWFirstFreeCode);
        }
        m_entryLengths.push_back(static_cast<std::uint32_t>(std::min<std::uint64_t>(named + 1, UINT32_MAX)));
        return m_format.method == kMethodLZ78 ? named + 1 : named;
    }

    // Our own coder's records name only entries made before them.
    std::uint64_t EntryLength(std::uint64_t entry) const {
        return entry < m_entryLengths.size() ? m_entryLengths[static_cast<std::size_t>(entry)] : 0;
    }

    void Count(std::uint64_t length) {
        while (m_point < m_grid.size() && m_grid[m_point] <= m_position) {
            m_curve[m_point++].records[m_column] = m_records;
        }
        ++m_records;
        m_position += length;
    }

    const fileformat::MethodFormat& m_format;
    const std::vector<std::uint64_t>& m_grid;
    std::vector<CurvePoint>& m_curve;
    std::size_t m_column;
    std::size_t m_tagLeft = fileformat::kTagSize;
    std::array<unsigned char, 8> m_record{};
    std::size_t m_filled = 0;
    std::vector<std::uint32_t> m_entryLengths;  // an entry is at most as long as the entries before it, +1
    std::uint64_t m_records = 0;
    std::uint64_t m_position = 0;  // input bytes coded by the records so far
    std::size_t m_point = 0;       // the next grid point to note
};

// Passes the input on and tells the survey's progress after every block;
// throws SurveyCancelled when the callback says so.
class ProgressSource : public wholefile::ByteSource {
public:
    ProgressSource(ByteSource& source, const SurveyProgressCallback& callback, int pass, const char* what,
                   std::uint64_t inputBytes)
        : m_source(source), m_callback(callback), m_progress{pass, what, 0, inputBytes} {
        Tell();
    }

    std::size_t Read(unsigned char* into, std::size_t count) override {
        const std::size_t got = m_source.Read(into, count);
        m_progress.bytes += got;
        Tell();
        return got;
    }

private:
    void Tell() const {
        if (m_callback && !m_callback(m_progress)) throw SurveyCancelled();
    }
    ByteSource& m_source;
    const SurveyProgressCallback& m_callback;
    SurveyProgress m_progress;
};

void CountText(wholefile::ByteSource& source, fileformat::TextEntropy& entropy, std::vector<std::uint8_t>& head) {
    const std::size_t headLimit = ShannonFanoReadLimit();
    std::vector<unsigned char> block(kBlock);
    for (std::size_t got; (got = source.Read(block.data(), block.size())) > 0;) {
        entropy.Add(block.data(), got);
        const std::size_t keep = std::min(got, headLimit - std::min(headLimit, head.size()));
        head.insert(head.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(keep));
    }
}

std::uint64_t BitsOf(const unsigned char* bytes, std::size_t count, const std::array<unsigned, 256>& lengths) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < count; ++i) bits += lengths[bytes[i]];
    return bits;
}

// The curves of the two codes and of n·H0, in one more pass.
void CurvesOfTheCodes(wholefile::ByteSource& source, Survey& survey, const std::vector<std::uint64_t>& grid,
                      const std::array<unsigned, 256>& huffman) {
    const auto& shannonFano = survey.shannonFano.lengths;
    fileformat::ByteCounts prefix;
    std::uint64_t position = 0;
    std::uint64_t huffmanBits = 0;
    std::uint64_t shannonFanoBits = 0;
    std::size_t point = 0;
    const auto notePoints = [&] {
        while (point < grid.size() && grid[point] == position) {
            CurvePoint& at = survey.curve[point++];
            at.huffmanBits = huffmanBits;
            if (shannonFano) at.shannonFanoBits = shannonFanoBits;
            at.entropyBits = prefix.Entropy() * static_cast<double>(position);
        }
    };
    notePoints();
    std::vector<unsigned char> block(kBlock);
    for (std::size_t got; (got = source.Read(block.data(), block.size())) > 0;) {
        std::size_t done = 0;
        while (done < got) {
            // Up to the next point (always ahead: the points passed are noted),
            // or the rest of the block once every point is noted.
            const std::uint64_t next = point < grid.size() ? grid[point] : UINT64_MAX;
            const auto take = static_cast<std::size_t>(std::min<std::uint64_t>(got - done, next - position));
            const unsigned char* piece = block.data() + done;
            huffmanBits += BitsOf(piece, take, huffman);
            // ulvent codes only the bytes before its first byte 255.
            if (shannonFano && position < survey.shannonFano.codedBytes) {
                const auto coded = static_cast<std::size_t>(
                    std::min<std::uint64_t>(take, survey.shannonFano.codedBytes - position));
                shannonFanoBits += BitsOf(piece, coded, *shannonFano);
            }
            prefix.Add(std::string_view(reinterpret_cast<const char*>(piece), take));
            position += take;
            done += take;
            notePoints();
        }
    }
}

}  // namespace

Survey SurveyInput(const SourceOpener& open, const std::string& name, const SurveyProgressCallback& progress) {
    Survey survey;
    std::array<unsigned, 256> huffman{};
    {
        fileformat::TextEntropy entropy;
        std::vector<std::uint8_t> head;
        const std::unique_ptr<wholefile::ByteSource> input = open();
        ProgressSource counted(*input, progress, 0, "counting the bytes", 0);
        CountText(counted, entropy, head);
        survey.inputBytes = entropy.Total();
        survey.entropy0 = entropy.Order0();
        survey.entropy1 = entropy.Order1();
        survey.entropy2 = entropy.Order2();
        huffman = HuffmanLengths(entropy.ByteCounts());
        survey.huffmanBits = PayloadBits(entropy.ByteCounts(), huffman);
        survey.shannonFano = ShannonFanoOf(head);
    }

    const std::vector<std::uint64_t> grid = CurveGrid(survey.inputBytes);
    survey.curve.resize(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) survey.curve[i].bytes = grid[i];
    {
        const std::unique_ptr<wholefile::ByteSource> input = open();
        ProgressSource read(*input, progress, 1, "the codes of single bytes", survey.inputBytes);
        CurvesOfTheCodes(read, survey, grid, huffman);
    }

    const fileformat::MethodFormat* const formats[] = {&fileformat::kLZ77, &fileformat::kLZ78, &fileformat::kLZW};
    const char* const passes[] = {"LZ77", "LZ78", "LZW"};
    for (std::size_t m = 0; m < 3; ++m) {
        const fileformat::MethodFormat& format = *formats[m];
        RecordTally tally(format, grid, survey.curve, m);
        const std::unique_ptr<wholefile::ByteSource> input = open();
        ProgressSource read(*input, progress, 2 + static_cast<int>(m), passes[m], survey.inputBytes);
        const wholefile::CompressReport report =
            Compress(format, read, tally, nullptr, survey.inputBytes, name, kSurveyEntryLimit);
        // The whole input, unless the dictionary stopped the run.
        const std::uint64_t covered = std::min(tally.position(), survey.inputBytes);
        tally.Finish(covered);
        DictionaryFigures& figures = survey.dictionary[m];
        figures.format = &format;
        figures.records = report.records;
        figures.fileBytes = report.compressedBytes;
        figures.packedBits = PackedFileBits(format, report.records, kSurveyBufferSize);
        figures.coveredBytes = covered;
    }
    {
        const std::unique_ptr<wholefile::ByteSource> source = open();
        DiscardingSink unixFile;
        survey.unixCompressBytes = wholefile::CompressUnix(*source, unixFile).compressedBytes;
    }
    return survey;
}

}  // namespace survey
