// zix -s, -l's packed size and zix -k as processes, against figures worked
// out by hand and against the other programs of the suite: ulvent's own
// file and message for the Shannon-Fano row, zix -c's files for the
// dictionary rows, the step coders' traces for the step tables, and
// pdflatex for the LaTeX step table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Inputs.h"
#include "Process.h"
#include "TempDir.h"

namespace {

using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempDir;

using zixtest::Zix;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator && separator != '\n') parts.emplace_back();
    return parts;
}

// The cells of one CSV line: quoted cells may hold commas and doubled quotes.
std::vector<std::string> CsvCells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// The survey's CSV as method -> {bytes, bits_per_byte}.
std::map<std::string, std::vector<std::string>> SurveyRows(const std::string& csv) {
    std::map<std::string, std::vector<std::string>> rows;
    const std::vector<std::string> lines = Split(csv, '\n');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> cells = CsvCells(lines[i]);
        const std::string method = cells.at(0);
        cells.erase(cells.begin());
        rows[method] = cells;
    }
    return rows;
}

std::size_t FileSize(const TempDir& dir, const std::string& name) { return dir.read(name).size(); }

// "abracadabra", by hand:
//  Shannon-Fano (ulvent's construction): a 5, b 2, r 2 get 2 bits, c and d
//    3: 24 bits. Huffman: a 1, b 2, r 3, c and d 4 bits: 23 bits.
//  LZ77, N = 256: 6 triples of 8 + 8 + 8 bits, with the tag 176 bits.
//  LZ78: 7 pairs, indexes of 0+1+2+2+3+3+3 bits, 7 characters, the tag:
//    102 bits. LZW: 9 codes, 8 bits and then 9: 112 bits.
//  H0 = 2.040, H1 = 0.6 (only a has more than one follower), H2 = 0.
TEST(Survey, EveryRowOfAShortTextAgainstTheOtherPrograms) {
    TempDir dir;
    dir.write("in.txt", "abracadabra");
    ASSERT_EQ(RunProcess(ULVENT_BINARY, {"-c", "in.txt", "in.sf"}, dir.path().string()).exitCode, 0);
    for (const char* method : {"lz77", "lz78", "lzw"}) {
        ASSERT_EQ(Zix(dir, {"-c", method, "in.txt", std::string("in.") + method}).exitCode, 0);
    }
    ASSERT_EQ(Zix(dir, {"-c", "lzc", "in.txt", "in.Z"}).exitCode, 0);
    const ProcessResult run = Zix(dir, {"-s", "in.txt", "-f", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto perByte = [](double bits) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", bits / 11);
        return std::string(text);
    };
    const std::size_t ulventBytes = FileSize(dir, "in.sf");
    const std::string expected =
        "method,bytes,bits_per_byte\n"
        "shannon-fano," + std::to_string(ulventBytes) + "," + perByte(8.0 * static_cast<double>(ulventBytes)) + "\n"
        "shannon-fano-code,3,2.182\n"
        "huffman-code,3,2.091\n"
        "lz77," + std::to_string(FileSize(dir, "in.lz77")) + ",29.091\n"
        "lz77-packed,22,16.000\n"
        "lz78," + std::to_string(FileSize(dir, "in.lz78")) + ",43.636\n"
        "lz78-packed,13,9.273\n"
        "lzw," + std::to_string(FileSize(dir, "in.lzw")) + ",29.091\n"
        "lzw-packed,14,10.182\n"
        "lzc," + std::to_string(FileSize(dir, "in.Z")) + "," + perByte(8.0 * static_cast<double>(FileSize(dir, "in.Z"))) +
        "\n"
        "entropy-0,3,2.040\n"
        "entropy-1,1,0.600\n"
        "entropy-2,0,0.000\n";
    EXPECT_EQ(run.out, expected);
}

// The table for people holds the same figures and the warning about H0.
TEST(Survey, TheTableNamesEveryMethodAndWarnsAboutH0) {
    TempDir dir;
    dir.write("in.txt", "abracadabra");
    const ProcessResult run = Zix(dir, {"-s", "in.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* line :
         {"survey of in.txt: 11 bytes\n", "\nShannon-Fano code                 3      2.182\n",
          "\nHuffman code                      3      2.091\n",
          "\nLZ78                             60     43.636            13      9.273\n",
          "\nentropy of order 0 (H0): 2.040 bits per byte\n", "\nentropy of order 2 (H2): 0.000 bits per byte",
          "it is no bound for them.\n"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\nin:\n" << run.out;
    }
}

// A text that ulvent refuses leaves its cells empty and tells ulvent's own
// reason.
TEST(Survey, ARefusalOfUlventIsToldInItsOwnWords) {
    TempDir dir;
    dir.write("in.txt", std::string("ab\0c", 4));
    const ProcessResult ulvent = RunProcess(ULVENT_BINARY, {"-c", "in.txt", "in.sf"}, dir.path().string());
    const std::string prefix = "ulvent: in.txt: ";
    ASSERT_EQ(ulvent.err.rfind(prefix, 0), 0U) << ulvent.err;
    const std::string reason = ulvent.err.substr(prefix.size());

    const auto rows = SurveyRows(Zix(dir, {"-s", "-f", "csv", "in.txt"}).out);
    EXPECT_EQ(rows.at("shannon-fano"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(rows.at("shannon-fano-code"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(rows.at("huffman-code").at(0), "1");  // 2 + 2 + 1 + 1... of 4 values: 8 bits
    const std::string table = Zix(dir, {"-s", "in.txt"}).out;
    EXPECT_NE(table.find("Shannon-Fano (ulvent)  refused: " + reason), std::string::npos) << table;
}

struct CurveCase {
    const char* name;
    std::string text;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class Curves : public ::testing::TestWithParam<CurveCase> {};

// The curves start at the tag alone, rise, stay within a few thousand rows,
// and end at the figures of the table.
TEST_P(Curves, EndAtTheTablesFigures) {
    const CurveCase& c = GetParam();
    TempDir dir;
    dir.write("in.txt", c.text);
    const ProcessResult run = Zix(dir, {"-s", "-f", "csv", "-o", "curves.csv", "in.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto table = SurveyRows(run.out);
    const std::vector<std::string> lines = Split(dir.read("curves.csv"), '\n');
    ASSERT_GE(lines.size(), 2U);
    EXPECT_LE(lines.size(), 2001U);
    EXPECT_EQ(lines[0], "bytes,shannon-fano-code,huffman-code,lz77,lz77-packed,lz78,lz78-packed,lzw,lzw-packed,"
                        "entropy-0");
    EXPECT_EQ(CsvCells(lines[1]),
              (std::vector<std::string>{"0", "0", "0", "32", "32", "32", "32", "32", "32", "0.000"}));
    std::vector<double> previous(10, 0);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = CsvCells(lines[i]);
        ASSERT_EQ(cells.size(), 10U) << lines[i];
        for (std::size_t k = 0; k < 9; ++k) {  // n·H0 of a prefix may fall
            const double value = std::atof(cells[k].c_str());
            EXPECT_GE(value, previous[k]) << "row " << i << " column " << k;
            previous[k] = value;
        }
    }
    const std::vector<std::string> last = CsvCells(lines.back());
    EXPECT_EQ(last[0], std::to_string(c.text.size()));
    const auto bytesOf = [](const std::string& bits) { return std::to_string((std::stoull(bits) + 7) / 8); };
    const auto wholeBytes = [](const std::string& bits) { return std::to_string(std::stoull(bits) / 8); };
    EXPECT_EQ(bytesOf(last[1]), table.at("shannon-fano-code").at(0));
    EXPECT_EQ(bytesOf(last[2]), table.at("huffman-code").at(0));
    EXPECT_EQ(wholeBytes(last[3]), table.at("lz77").at(0));
    EXPECT_EQ(bytesOf(last[4]), table.at("lz77-packed").at(0));
    EXPECT_EQ(wholeBytes(last[5]), table.at("lz78").at(0));
    EXPECT_EQ(bytesOf(last[6]), table.at("lz78-packed").at(0));
    EXPECT_EQ(wholeBytes(last[7]), table.at("lzw").at(0));
    EXPECT_EQ(bytesOf(last[8]), table.at("lzw-packed").at(0));
    const double entropyBits = std::atof(last[9].c_str());
    EXPECT_NEAR(entropyBits / static_cast<double>(c.text.empty() ? 1 : c.text.size()),
                std::atof(table.at("entropy-0").at(1).c_str()), 0.0006);
}

INSTANTIATE_TEST_SUITE_P(Texts, Curves,
                         ::testing::Values(CurveCase{"empty", ""}, CurveCase{"one_byte", "x"},
                                           CurveCase{"abracadabra", "abracadabra"},
                                           CurveCase{"prose", zixtest::EnglishLikeText(30000)},
                                           CurveCase{"every_byte_value", zixtest::RandomBytes(5000, 3)}),
                         [](const ::testing::TestParamInfo<CurveCase>& row) { return row.param.name; });

// ---- zix -k -------------------------------------------------------------------

struct StepCase {
    const char* method;
    std::string text;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.method; }

class StepTable : public ::testing::TestWithParam<StepCase> {};

// The step coders' traces hold the dialogs' own lines of each step: the
// table's records are those lines, one row per step, and the bits are the
// record's fixed and packed widths.
TEST_P(StepTable, RowsAreTheStepCodersSteps) {
    const StepCase& c = GetParam();
    TempDir dir;
    dir.write("in.txt", c.text);
    const fileformat::MethodFormat& format =
        std::string(c.method) == "lz77" ? fileformat::kLZ77 : std::string(c.method) == "lz78" ? fileformat::kLZ78 : fileformat::kLZW;
    const std::vector<std::string> trace = Split(zixtest::StepCodeFile(format, c.text).trace, '\n');

    const ProcessResult run = Zix(dir, {"-k", c.method, "in.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");  // the step coders' boxes and trace stay silent
    const std::vector<std::string> lines = Split(run.out, '\n');
    ASSERT_EQ(lines.size(), trace.size() + 1);
    EXPECT_EQ(lines[0], "step,input,record,entry,phrase,fixed_bits,packed_bits");
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::vector<std::string> cells = CsvCells(lines[k]);
        ASSERT_EQ(cells.size(), 7U) << lines[k];
        EXPECT_EQ(cells[0], std::to_string(k));
        // LZ78's and LZW's trace lines end with a blank after the record.
        EXPECT_EQ(cells[2] + (format.method == kMethodLZ77 ? "" : " "), trace[k - 1]) << "step " << k;
        EXPECT_EQ(cells[5], std::to_string(format.recordSize * 8));
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, StepTable,
                         ::testing::Values(StepCase{"lz77", "abracadabra abracadabra"},
                                           StepCase{"lz78", "abracadabra abracadabra"},
                                           StepCase{"lzw", "abracadabra abracadabra"}),
                         [](const ::testing::TestParamInfo<StepCase>& row) { return row.param.method; });

TEST(StepTable, LZWRowsByHand) {
    TempDir dir;
    dir.write("in.txt", "ABABA");
    const ProcessResult run = Zix(dir, {"-k", "lzw", "in.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "step,input,record,entry,phrase,fixed_bits,packed_bits\n"
              "1,ABABA,65,256,AB,32,8\n"
              "2,BABA,66,257,BA,32,9\n"
              "3,ABA,256,258,ABA,32,9\n"
              "4,A,65,259,A,32,9\n");
}

TEST(StepTable, LongInputsAreRefused) {
    TempDir dir;
    dir.write("in.txt", std::string(257, 'a'));
    const ProcessResult run = Zix(dir, {"-k", "lz77", "in.txt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zix: in.txt: is 257 bytes long; a step table is made for at most 256 bytes\n");
}

// Every byte value, LaTeX's special characters among them, in a document
// that pdflatex compiles without an error.
TEST(StepTable, TheLatexDocumentCompiles) {
    if (!std::filesystem::exists(PDFLATEX)) GTEST_SKIP() << "pdflatex is not installed";
    TempDir dir;
    std::string text = "a b\\{}$&#%_^~<>\"'`-";
    for (int value = 1; value < 256; value += 3) text += static_cast<char>(value);
    dir.write("in.txt", text);
    for (const char* method : {"lz77", "lz78", "lzw"}) {
        const ProcessResult run = Zix(dir, {"-k", method, "-f", "tex", "in.txt"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("\\begin{longtable}"), std::string::npos);
        EXPECT_NE(run.out.find("\\toprule"), std::string::npos);
        dir.write("steps.tex", run.out);
        const ProcessResult latex =
            RunProcess(PDFLATEX, {"-interaction=nonstopmode", "-halt-on-error", "steps.tex"}, dir.path().string());
        EXPECT_EQ(latex.exitCode, 0) << method << ":\n" << latex.out;
        EXPECT_TRUE(dir.exists("steps.pdf")) << method;
        std::filesystem::remove(dir.path() / "steps.pdf");
    }
}

// ---- zix -l ---------------------------------------------------------------------

TEST(Listing, ThePackedSizeIsTheSurveys) {
    TempDir dir;
    dir.write("in.txt", zixtest::EnglishLikeText(4000));
    const auto rows = SurveyRows(Zix(dir, {"-s", "-f", "csv", "in.txt"}).out);
    for (const char* method : {"lz77", "lz78", "lzw"}) {
        ASSERT_EQ(Zix(dir, {"-c", method, "in.txt", "in.zix"}).exitCode, 0);
        const std::string listing = Zix(dir, {"-l", "in.zix"}).out;
        const std::string line = "\npacked size: " + rows.at(std::string(method) + "-packed").at(0) + " bytes\n";
        EXPECT_NE(listing.find(line), std::string::npos) << method << ":\n" << listing;
    }
}

}  // namespace
