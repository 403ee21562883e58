/*
 * Renders a finished Survey in three forms: a table for reading, a CSV of the figures for the
 * whole input, and a CSV of the curves along the input. Sizes travel as an optional Figure, so a
 * missing one reaches the row writers and comes out as a dash or a blank field instead of a zero.
 * The table and the first CSV treat a dictionary method that stopped early differently: the table
 * rates it over the bytes it covered, the CSV leaves its fields blank. The writers only read the
 * Survey and can be called in any order.
 */
#include "SurveyReport.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "CodingCost.h"

namespace survey {

const char* const kPackedSentence =
    "The file is larger than its packed size because its records have fixed widths, so that a student can\n"
    "read them; the order-0 entropy is no bound for LZ77, LZ78 and LZW, which code whole phrases.\n";

const char* const kUnixCompressSentence =
    "LZW .Z is the real file of compress's LZW: its codes grow from 9 to 16 bits as LZW packed, but its\n"
    "dictionary stops at 2^16 entries (LZW's grows to the end), it may clear the dictionary (a clear code,\n"
    "then short codes again), and where the width changes a group of eight codes is padded.\n";

namespace {

std::string Fixed3(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// Rounds up to whole bytes: 9 bits give (9 + 7) / 8 = 2, and 0 bits stay 0.
std::uint64_t BytesOfBits(std::uint64_t bits) { return (bits + 7) / 8; }

// n·H in whole bytes; the tolerance keeps an exact figure such as 8 bits
// from rounding up through the last bit of a double.
std::uint64_t BytesOfEntropy(double entropy, std::uint64_t bytes) {
    const double bits = entropy * static_cast<double>(bytes);
    // With 8 bits over 3 bytes the quotient is 3; a stray last bit above it would make ceil return
    // 4, and taking off 1e-9 keeps it at 3. For an empty input the difference is negative and is
    // held at 0 before the unsigned cast.
    return static_cast<std::uint64_t>(std::ceil(bits / 8 - 1e-9 < 0 ? 0 : bits / 8 - 1e-9));
}

// An empty string stands for no rate when there are no bytes to divide by; the CSV then gets a
// blank field.
std::string PerByte(std::uint64_t bits, std::uint64_t bytes) {
    return bytes == 0 ? std::string() : Fixed3(static_cast<double>(bits) / static_cast<double>(bytes));
}

// One figure of a row: its size in bytes and its bits.
struct Figure {
    // The two are kept apart because rates are taken from the exact bits: a 9-bit payload shows as
    // 2 bytes but is still rated as 9 bits.
    std::uint64_t bytes = 0;
    std::uint64_t bits = 0;
};

// Takes an optional so that a refused file passes through as no figure; a plain byte count
// converts by itself.
std::optional<Figure> FileFigure(std::optional<std::uint64_t> fileBytes) {
    if (!fileBytes) return std::nullopt;
    return Figure{*fileBytes, *fileBytes * 8};
}

std::optional<Figure> BitsFigure(std::uint64_t bits) { return Figure{BytesOfBits(bits), bits}; }

std::optional<Figure> ShannonFanoCode(const Survey& survey) {
    if (!survey.shannonFano.lengths) return std::nullopt;
    return BitsFigure(survey.shannonFano.payloadBits);
}

const char* const kUnixCompressLabel = "LZW .Z (zix -c lzc)";

// Indexed like Survey::dictionary and CurvePoint::records (LZ77, LZ78, LZW), as is the format
// array below; a change of order must be made in all of them.
const char* const kDictionaryNames[] = {fileformat::kLZ77.commandName, fileformat::kLZ78.commandName, fileformat::kLZW.commandName};
// The labels of the table's rows: the method's name, and for LZ77 the
// buffer and window the survey codes with.
const fileformat::MethodFormat* const kDictionaryFormats[] = {&fileformat::kLZ77, &fileformat::kLZ78, &fileformat::kLZW};
std::string DictionaryLabel(std::size_t method) {
    std::string label = kDictionaryFormats[method]->name;
    if (kDictionaryFormats[method] == &fileformat::kLZ77) {
        label += " (N " + std::to_string(kSurveyBufferSize) + ", W " +
                 std::to_string(fileformat::kLZ77DefaultWindowSize) + ")";
    }
    return label;
}

// Writes three fields in either case: a missing figure gives the method and two commas, so the
// columns stay aligned.
void CsvRow(std::ostream& out, const char* method, const std::optional<Figure>& figure, std::uint64_t inputBytes) {
    out << method << ',';
    if (figure) out << figure->bytes << ',' << PerByte(figure->bits, inputBytes);
    else out << ',';
    out << '\n';
}

// `inputBytes` is the divisor of both rates, not necessarily the size of the whole input. Without
// `packed` the row ends after its first rate.
std::string TableRow(const std::string& label, const std::optional<Figure>& figure,
                     const std::optional<Figure>& packed, std::uint64_t inputBytes) {
    const auto perByte = [&](const Figure& f) {
        return inputBytes == 0 ? std::string("n/a") : PerByte(f.bits, inputBytes);
    };
    char line[256];
    // The temporary strings behind the c_str() pointers live to the end of this statement, so they
    // may be used only inside the call. The widths must match the header's in WriteSurveyTable.
    std::snprintf(line, sizeof line, "%-22s %12s %10s", label.c_str(),
                  figure ? std::to_string(figure->bytes).c_str() : "-", figure ? perByte(*figure).c_str() : "-");
    std::string row = line;
    if (packed) {
        std::snprintf(line, sizeof line, " %13s %10s", std::to_string(packed->bytes).c_str(), perByte(*packed).c_str());
        row += line;
    }
    while (!row.empty() && row.back() == ' ') row.pop_back();
    return row + "\n";
}

}  // namespace

void WriteSurveyTable(const Survey& survey, const std::string& name, std::ostream& out) {
    const std::uint64_t n = survey.inputBytes;
    out << "survey of " << name << ": " << n << " bytes\n\n";
    char header[256];
    std::snprintf(header, sizeof header, "%-22s %12s %10s %13s %10s\n", "method", "bytes", "bits/byte", "packed bytes",
                  "bits/byte");
    out << header;
    const ShannonFanoFigures& shannonFano = survey.shannonFano;
    if (shannonFano.fileBytes) {
        out << TableRow("Shannon-Fano (ulvent)", FileFigure(shannonFano.fileBytes), std::nullopt, n);
    } else {
        out << "Shannon-Fano (ulvent)  refused: " << shannonFano.refusal << "\n";
    }
    out << TableRow("Shannon-Fano code", ShannonFanoCode(survey), std::nullopt, n);
    out << TableRow("Huffman code", BitsFigure(survey.huffmanBits), std::nullopt, n);
    for (std::size_t m = 0; m < 3; ++m) {
        const DictionaryFigures& figures = survey.dictionary[m];
        // Rates are over the covered bytes: 1,000,000 bytes coding the first 4,000,000 of
        // 10,000,000 show 2.000 bits per byte, where dividing by the whole input would show a
        // misleading 0.800.
        out << TableRow(DictionaryLabel(m), FileFigure(figures.fileBytes), BitsFigure(figures.packedBits),
                        figures.coveredBytes);
    }
    for (const DictionaryFigures& figures : survey.dictionary) {
        if (figures.Complete(n)) continue;
        out << figures.format->name << " codes only the first " << figures.coveredBytes << " bytes here: the survey\n"
            << "stops its dictionary at " << kSurveyEntryLimit << " entries, so that its memory stays bounded.\n";
    }
    out << TableRow(kUnixCompressLabel, FileFigure(survey.unixCompressBytes), std::nullopt, n);
    out << "\nThe codes count their payload only (no table); a file counts its header too. Packed: every field of\n"
           "a record only as wide as the values it can take at that step.\n";
    out << kUnixCompressSentence;
    if (shannonFano.codedBytes < n) {
        out << "ulvent codes only the first " << shannonFano.codedBytes << " bytes: a byte 255 ends its input.\n";
    }
    out << "\nentropy of order 0 (H0): " << Fixed3(survey.entropy0) << " bits per byte\n"
        << "entropy of order 1 (H1): " << Fixed3(survey.entropy1) << " bits per byte, given the byte before\n"
        << "entropy of order 2 (H2): " << Fixed3(survey.entropy2) << " bits per byte, given the two bytes before\n"
        << "H0 bounds only codes of single bytes made from these counts (Shannon-Fano, Huffman). LZ77, LZ78\n"
           "and LZW code whole phrases and can go below it: it is no bound for them.\n";
}

void WriteSurveyCsv(const Survey& survey, std::ostream& out) {
    const std::uint64_t n = survey.inputBytes;
    out << "method,bytes,bits_per_byte\n";
    CsvRow(out, "shannon-fano", FileFigure(survey.shannonFano.fileBytes), n);
    CsvRow(out, "shannon-fano-code", ShannonFanoCode(survey), n);
    CsvRow(out, "huffman-code", BitsFigure(survey.huffmanBits), n);
    // A method stopped by its dictionary has no figure of the whole input.
    for (std::size_t m = 0; m < 3; ++m) {
        const DictionaryFigures& figures = survey.dictionary[m];
        const bool complete = figures.Complete(n);
        CsvRow(out, kDictionaryNames[m], complete ? FileFigure(figures.fileBytes) : std::nullopt, n);
        CsvRow(out, (std::string(kDictionaryNames[m]) + "-packed").c_str(),
               complete ? BitsFigure(figures.packedBits) : std::nullopt, n);
    }
    CsvRow(out, "lzc", FileFigure(survey.unixCompressBytes), n);
    const double entropies[] = {survey.entropy0, survey.entropy1, survey.entropy2};
    for (int order = 0; order < 3; ++order) {
        const double entropy = entropies[order];
        // The byte column is the size n bytes would take at this entropy, rounded up; the rate
        // column is the entropy itself, not recomputed from those bytes.
        out << "entropy-" << order << ',' << BytesOfEntropy(entropy, n) << ',' << Fixed3(entropy) << '\n';
    }
}

// Apart from the position, each value is a running total in bits, not bytes or a rate.
std::string CurvesCsv(const Survey& survey) {
    std::ostringstream out;
    out << "bytes,shannon-fano-code,huffman-code";
    for (const char* method : kDictionaryNames) out << ',' << method << ',' << method << "-packed";
    out << ",entropy-0\n";
    for (const CurvePoint& point : survey.curve) {
        out << point.bytes << ',';
        if (point.shannonFanoBits) out << *point.shannonFanoBits;
        out << ',' << point.huffmanBits;
        for (std::size_t m = 0; m < 3; ++m) {
            const DictionaryFigures& figures = survey.dictionary[m];
            // Beyond the covered bytes the record count is 0 for unknown, which would otherwise be
            // costed as a real count. Both fields are left blank; a point exactly at the limit is
            // still known.
            if (point.bytes > figures.coveredBytes) {
                out << ",,";
                continue;
            }
            // Both costs follow from the record count alone; the buffer size must be the one the
            // survey coded LZ77 with.
            out << ',' << FixedFileBits(*figures.format, point.records[m]) << ','
                << PackedFileBits(*figures.format, point.records[m], kSurveyBufferSize);
        }
        out << ',' << Fixed3(point.entropyBits) << '\n';
    }
    return out.str();
}

}  // namespace survey
