// The statistics report outputSF.log: the code table of the statistics
// coder, the entropy of the source and the rate the compressed file reached.

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <optional>

#include "Console.h"
#include "ShannonFanoCoder.h"

namespace ulvent {
namespace {

// Renders the statistics report and writes it to disk. writeReport measures both files through
// fileSize, reportText turns those sizes and the coder's finished table into one string, and that
// string goes to WriteFileBytes in a single call. The table must already be counted, sorted and
// coded, and the compressed file written, because its size enters the rate.
bool IsLetterOrDigit(std::uint8_t v) {
    return (v >= 'A' && v <= 'Z') || (v >= 'a' && v <= 'z') || (v >= '0' && v <= '9');
}

// The label ends with the colon in the tenth column and four blanks.
std::string SymbolLabel(std::uint8_t symbol) {
    if (IsLetterOrDigit(symbol)) return std::string(1, static_cast<char>(symbol)) + "        :    ";
    if (symbol == kEndSymbol) return "<EOF>    :    ";
    char label[32];
    std::snprintf(label, sizeof label, "ASCII %-3d:    ", symbol);
    return label;
}

std::string Number(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

// Seeking to the end gives the size without reading any data. A FIFO opens but cannot seek, so it
// yields -1 with no message.
int fileSize(const std::string& name) {
    // Without waiting: an output may be a FIFO, whose open for reading
    // would block until someone writes to it.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, " can't open file %s\n", name.c_str());
        return -1;
    }
    const off_t size = ::lseek(fd, 0, SEEK_END);
    ::close(fd);
    return static_cast<int>(size);
}

std::string ShannonFanoCoder::reportText(std::string_view infile, std::string_view outfile, int infileSize,
                                         int outfileSize) const {
    std::string text;
    const auto line = [&text](std::string_view piece) {
        text += piece;
        text += '\n';
    };
    line(kBannerRule);
    line(kBannerTitle);
    line(kBannerRule);
    line("");
    line(kReportingLine);
    line(FileNamesLine(infile, outfile));
    line("");
    line(" Symbol       Freq       Code  ");
    line(" --------   --------    ------- ");
    for (std::size_t k = 0; k < static_cast<std::size_t>(symbolCount); ++k) {
        char count[32];
        // The label fills 14 columns and the left-aligned count at least 10, so the codewords line
        // up from column 25.
        std::snprintf(count, sizeof count, "%-10d", counts[k]);
        std::string entry = SymbolLabel(symbols[k]) + count;
        for (std::size_t b = 0; b < static_cast<std::size_t>(codeLength[k]); ++b) entry += codeBits[k][b] ? '1' : '0';
        line(entry);
    }
    line("Total symbol count = " + std::to_string(totalCount));
    line("");

    // Entropy sums p * log2(1/p), with log2 formed as a ratio of natural logarithms. Two symbols
    // at 0.5 each add 0.5 * 1, giving 1 bit per symbol. Table entries have a count of at least 1,
    // so p is above zero and 1/p stays finite.
    double entropy = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(symbolCount); ++k) {
        const double p = probability[k];
        entropy += p * (std::log(1.0 / p) / std::log(2.0));
    }
    // Compressed bits per source byte: 50 bytes out of 100 give 8 * 50 / 100 = 4. The whole output
    // file counts, including the symbol counts it carries. Starting from 8.0f keeps the arithmetic
    // in floating point, so fractions survive.
    const float rate = 8.0f * static_cast<float>(outfileSize) / static_cast<float>(infileSize);

    line(" Statistics: ");
    line(" Entropy = " + Number("%.6g", entropy) + " bps");
    line(" Rate = " + Number("%.6g", rate) + " bps");
    line(" ---------------------------------------------------------------- ");
    line("            END OF SHANNON - FANO CODE GENERATOR ");
    line(" ---------------------------------------------------------------- ");
    return text;
}

void ShannonFanoCoder::writeReport(int argc, const char* const argv[]) {
    const std::string infile = argc > 2 ? argv[2] : "";
    const std::string outfile = argc > 3 ? argv[3] : "";
    // The rate is that of the bytes written: the compressed file is not in
    // place yet, and a FIFO or a device would not tell its size anyway.
    const std::optional<std::size_t> written = BytesWrittenTo(outfile);
    const int outfileSize = written ? static_cast<int>(*written) : fileSize(outfile);
    const int infileSize = fileSize(infile);
    const std::string text = reportText(infile, outfile, infileSize, outfileSize);
    const std::string problem =
        StageFileBytes(kReportName, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!problem.empty()) abortWithError(kReportName, problem);
    // The compressed file and the report replace their older files together.
    if (const std::optional<FileProblem> failed = CommitStagedFiles()) abortWithError(failed->name, failed->problem);
}

}  // namespace ulvent
