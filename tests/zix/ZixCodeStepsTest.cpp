// zix -k sf and -k huffman: the steps of the two codes of single bytes as
// CSV, the refusals in ulvent's words (of -w and -m too), and the LaTeX
// keys and worksheets of the widest inputs set on A4 with nothing past the
// page's edge (skipped where pdflatex is not installed).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Inputs.h"
#include "Process.h"
#include "TempDir.h"

namespace {

using testsupport::ProcessResult;
using testsupport::TempDir;
using zixtest::Zix;

struct CsvCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    std::string out;
};

void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class CodeStepCsv : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CodeStepCsv, PrintsTheSteps) {
    const CsvCase& c = GetParam();
    TempDir dir;
    dir.write("in.txt", c.input);
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back("in.txt");
    const ProcessResult run = Zix(dir, arguments);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeStepCsv,
    ::testing::Values(
        CsvCase{"sf_abracadabra", {"-k", "sf"}, "abracadabra",
                "step,threshold,groups,splits,moved,codewords,bits\n"
                "1,0.5,ab|rcd,2,,a=0 b=0 r=1 c=1 d=1,11\n"
                "2,0.25,a|b|rc|d,1 2,,a=00 b=01 r=10 c=10 d=11,22\n"
                "3,0.125,a|b|r|c|d,1,,a=00 b=01 r=100 c=101 d=11,25\n"
                "4,,a|b|r|c|d,,r=100>11 c=101>100 d=11>101,a=00 b=01 r=11 c=100 d=101,24\n"},
        CsvCase{"huffman_abracadabra", {"-k", "HUFFMAN", "-f", "csv"}, "abracadabra",
                "step,zero,one,weight,forest,codewords,bits\n"
                "1,c,d,2,b:2 r:2 #1:2 a:5,,2\n"
                "2,b,r,4,#1:2 #2:4 a:5,,6\n"
                "3,#1,#2,6,a:5 #3:6,,12\n"
                "4,a,#3,11,#4:11,a=0 b=110 r=111 c=100 d=101,23\n"},
        // A blank, a comma and a line feed as symbols: named, the field quoted.
        CsvCase{"sf_escaped_symbols", {"-k", "sf"}, "a, a\n",
                "step,threshold,groups,splits,moved,codewords,bits\n"
                "1,0.5,\"a\\x0A|\\x20,\",2,,\"a=0 \\x0A=0 \\x20=1 ,=1\",5\n"
                "2,0.25,\"a|\\x0A|\\x20,\",1 2,,\"a=00 \\x0A=01 \\x20=1 ,=1\",8\n"
                "3,0.125,\"a|\\x0A|\\x20|,\",1,,\"a=00 \\x0A=01 \\x20=10 ,=11\",10\n"
                "4,,\"a|\\x0A|\\x20|,\",,,\"a=00 \\x0A=01 \\x20=10 ,=11\",10\n"},
        // ulvent's input ends at the byte 255; a lone symbol gets the bit 0.
        CsvCase{"sf_lone_symbol_before_255", {"-k", "sf"}, "zzz\xff" "abc",
                "step,threshold,groups,splits,moved,codewords,bits\n"
                "1,,z,,z=>0,z=0,3\n"},
        CsvCase{"huffman_lone_symbol", {"-k", "huffman"}, "zzz", "step,zero,one,weight,forest,codewords,bits\n"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct RefusalCase {
    const char* name;
    std::string input;
    std::string err;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class CodeStepRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CodeStepRefusal, SaysWhyInUlventsWords) {
    const RefusalCase& c = GetParam();
    TempDir dir;
    dir.write("in.txt", c.input);
    dir.write("answers.csv", "step,zero,one,weight,forest,codewords,bits\n");
    for (const char* code : {"sf", "huffman"}) {
        // The key, the worksheet and the marking alike.
        for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
                 {"-k", code, "in.txt"}, {"-w", code, "in.txt"}, {"-m", code, "in.txt", "answers.csv"}}) {
            const ProcessResult run = Zix(dir, arguments);
            EXPECT_EQ(run.exitCode, 1) << arguments[0] << ' ' << code;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "zix: in.txt: " + c.err + "\n");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeStepRefusal,
    ::testing::Values(RefusalCase{"empty", "", "is empty: no byte to code"},
                      RefusalCase{"byte_0", std::string("ab\0c", 4), "byte 0 at offset 2; bytes of value 0 cannot be coded"},
                      RefusalCase{"count", std::string(65536, 'e'),
                                  "the byte value 101 occurs more than 65535 times; a compressed file stores counts "
                                  "of at most 65535"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

bool Installed(const std::string& program) { return !program.empty() && std::filesystem::exists(program); }

// Every byte value 1 to 254, the value v (v % 5 + 1) times.
std::string EverySymbol() {
    std::string text;
    for (int v = 1; v < 255; ++v) text += std::string(static_cast<std::size_t>(v % 5 + 1), static_cast<char>(v));
    return text;
}

// 64 KB of 254 values with counts falling by powers: long codewords.
std::string Skewed64K() {
    std::string text;
    for (int v = 1; v < 255 && text.size() < 65536; ++v) {
        text += std::string(std::max<std::size_t>(1, 20000 >> (v / 8)), static_cast<char>(v));
    }
    return text;
}

struct SheetCase {
    const char* code;
    const char* input;
    const char* sheet = "-k";  // the key, or -w the worksheet
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.sheet << '_' << c.code << '_' << c.input; }

std::string InputOf(const SheetCase& c) {
    const std::string input = c.input;
    if (input == "every_symbol") return EverySymbol();
    if (input == "skewed") return Skewed64K();
    if (input == "one_letter") return std::string(300, 'a');
    return zixtest::EnglishLikeText(65536);
}

class CodeStepSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(CodeStepSheet, FitsOnA4WithEveryCharacter) {
    if (!Installed(PDFLATEX)) GTEST_SKIP() << "pdflatex is not installed";
    const SheetCase& c = GetParam();
    TempDir dir;
    dir.write("in.txt", InputOf(c));
    const ProcessResult run = Zix(dir, {c.sheet, c.code, "-f", "tex", "in.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    dir.write("sheet.tex", run.out);
    const ProcessResult latex = testsupport::RunProcess(PDFLATEX, {"-interaction=nonstopmode", "-halt-on-error", "sheet.tex"},
                                                        dir.path().string());
    ASSERT_EQ(latex.exitCode, 0) << latex.out;
    const std::string log = dir.read("sheet.log");
    EXPECT_EQ(log.find("Overfull"), std::string::npos) << log;
    EXPECT_EQ(log.find("Missing character"), std::string::npos) << log;
    EXPECT_NE(log.find("Output written on sheet.pdf"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Inputs, CodeStepSheet,
                         ::testing::Values(SheetCase{"sf", "every_symbol"}, SheetCase{"sf", "skewed"},
                                           SheetCase{"sf", "one_letter"}, SheetCase{"sf", "text"},
                                           SheetCase{"huffman", "every_symbol"}, SheetCase{"huffman", "skewed"},
                                           SheetCase{"huffman", "one_letter"}, SheetCase{"huffman", "text"},
                                           SheetCase{"sf", "every_symbol", "-w"}, SheetCase{"sf", "skewed", "-w"},
                                           SheetCase{"sf", "one_letter", "-w"}, SheetCase{"sf", "text", "-w"},
                                           SheetCase{"huffman", "every_symbol", "-w"}, SheetCase{"huffman", "skewed", "-w"},
                                           SheetCase{"huffman", "one_letter", "-w"}, SheetCase{"huffman", "text", "-w"}),
                         [](const ::testing::TestParamInfo<SheetCase>& row) {
                             // The keys keep the names they had; the worksheets start with "worksheet_".
                             return std::string(std::string(row.param.sheet) == "-w" ? "worksheet_" : "") + row.param.code +
                                    "_" + row.param.input;
                         });

}  // namespace
