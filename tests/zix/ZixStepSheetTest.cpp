// zix -k -f tex as a sheet to print: pdflatex sets it on A4 with nothing
// past the page's edge and no character missing from the fonts, the
// Windows-1250 letters come out as letters, the blanks that only lay out a
// record are gone, and LZ77's coded part is laid out for counting offsets.
// Skipped where pdflatex is not installed.

#include <gtest/gtest.h>

#include <filesystem>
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

bool Installed(const std::string& program) {
    return !program.empty() && std::filesystem::exists(program);
}

// A Croatian text in Windows-1250, as the suite's texts are.
std::string CroatianText(std::size_t size) {
    const std::string sentence =
        "Ovo je kratka re\xE8" "enica o kompresiji: \x9A" "uma, \xE8" "a\x9A" "a, \x9E" "aba, \xD0" "uro i \xE6"
        "evapi; \x8A" "IBENIK, \xC8" "AKOVEC, \x8E" "UPA.\r\n";
    std::string text;
    while (text.size() < size) text += sentence;
    text.resize(size);
    return text;
}

// Every byte value the method's step dialog takes, 256 bytes.
std::string EveryByte(const std::string& method) {
    if (method == "lz77") return zixtest::AllByteValues();
    std::string text;
    for (int value = 1; value < 256; ++value) text += static_cast<char>(value);
    return text + "\x01";
}

std::string Body(const std::string& tex) {
    const std::size_t start = tex.find("\\endlastfoot");
    return start == std::string::npos ? std::string() : tex.substr(start);
}

struct SheetCase {
    const char* method;
    const char* input;
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.method << '_' << c.input; }

std::string InputOf(const SheetCase& c) {
    const std::string input = c.input;
    if (input == "croatian") return CroatianText(256);
    if (input == "every_byte") return EveryByte(c.method);
    if (input == "one_letter") return std::string(256, 'a');
    return zixtest::RandomBytes(256, 5, 1, 255);
}

class StepSheet : public ::testing::TestWithParam<SheetCase> {};

// The widest sheets a step table can make: 256 bytes, long phrases, long
// coded parts, and boxed symbols that are wider than a character.
TEST_P(StepSheet, FitsOnA4WithEveryCharacter) {
    if (!Installed(PDFLATEX)) GTEST_SKIP() << "pdflatex is not installed";
    const SheetCase& c = GetParam();
    TempDir dir;
    dir.write("in.txt", InputOf(c));
    const ProcessResult run = Zix(dir, {"-k", c.method, "-f", "tex", "in.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    dir.write("sheet.tex", run.out);
    const ProcessResult latex =
        RunProcess(PDFLATEX, {"-interaction=nonstopmode", "-halt-on-error", "sheet.tex"}, dir.path().string());
    ASSERT_EQ(latex.exitCode, 0) << latex.out;
    const std::string log = dir.read("sheet.log");
    EXPECT_EQ(log.find("Overfull"), std::string::npos) << log;
    EXPECT_EQ(log.find("Missing character"), std::string::npos) << log;
    EXPECT_NE(log.find("Output written on sheet.pdf"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, StepSheet,
    ::testing::Values(SheetCase{"lz77", "croatian"}, SheetCase{"lz77", "every_byte"}, SheetCase{"lz77", "one_letter"},
                      SheetCase{"lz77", "random"}, SheetCase{"lz78", "croatian"}, SheetCase{"lz78", "every_byte"},
                      SheetCase{"lz78", "one_letter"}, SheetCase{"lz78", "random"}, SheetCase{"lzw", "croatian"},
                      SheetCase{"lzw", "every_byte"}, SheetCase{"lzw", "one_letter"}, SheetCase{"lzw", "random"}),
    [](const ::testing::TestParamInfo<SheetCase>& row) {
        return std::string(row.param.method) + "_" + row.param.input;
    });

// The letters reach the PDF as the letters they are, read back as UTF-8.
TEST(StepSheetText, CroatianLettersPrintAsLetters) {
    if (!Installed(PDFLATEX)) GTEST_SKIP() << "pdflatex is not installed";
    if (!Installed(PDFTOTEXT)) GTEST_SKIP() << "pdftotext is not installed";
    TempDir dir;
    dir.write("in.txt", "\xE8" "a\x9A" "a \x9E" "aba \xD0" "uro \xE6" "evapi");
    for (const char* method : {"lz77", "lz78", "lzw"}) {
        const ProcessResult run = Zix(dir, {"-k", method, "-f", "tex", "in.txt"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.find("<9A>"), std::string::npos) << method;
        dir.write("sheet.tex", run.out);
        ASSERT_EQ(RunProcess(PDFLATEX, {"-interaction=nonstopmode", "-halt-on-error", "sheet.tex"},
                             dir.path().string())
                      .exitCode,
                  0)
            << method;
        const ProcessResult text = RunProcess(PDFTOTEXT, {"sheet.pdf", "-"}, dir.path().string());
        ASSERT_EQ(text.exitCode, 0) << text.err;
        for (const char* letters : {"\xC4\x8D" "a\xC5\xA1" "a", "\xC5\xBE" "aba", "\xC4\x87" "evapi"}) {
            EXPECT_NE(text.out.find(letters), std::string::npos) << method << ": " << letters << " in\n" << text.out;
        }
        // T1 has one glyph for the Croatian D with stroke and the Icelandic
        // eth, and the font names it eth.
        EXPECT_NE(text.out.find("\xC3\x90" "uro"), std::string::npos) << method << ":\n" << text.out;
    }
}

// A text without blanks has no visible blank in its rows: the fields of a
// record are cells of their own. A blank of the data is shown.
TEST(StepSheetText, OnlyTheDatasBlanksAreVisible) {
    TempDir dir;
    for (const char* method : {"lz77", "lz78", "lzw"}) {
        dir.write("in.txt", "abracadabra");
        const std::string plain = Zix(dir, {"-k", method, "-f", "tex", "in.txt"}).out;
        EXPECT_NE(Body(plain), "") << method;
        EXPECT_EQ(Body(plain).find("\\char32"), std::string::npos) << method << ":\n" << plain;
        dir.write("in.txt", "a b");
        EXPECT_NE(Body(Zix(dir, {"-k", method, "-f", "tex", "in.txt"}).out).find("\\char32"), std::string::npos)
            << method;
    }
}

// LZ78's record "index  character" becomes two cells: abracadabra's 4th
// pair is (1, c), its 6th (1, d).
TEST(StepSheetText, TheRecordsFieldsHaveCellsOfTheirOwn) {
    TempDir dir;
    dir.write("in.txt", "abracadabra");
    const std::string tex = Zix(dir, {"-k", "lz78", "-f", "tex", "in.txt"}).out;
    EXPECT_NE(tex.find("\n4 & \\ttfamily a\\brk{}c\\brk{}a\\brk{}d\\brk{}a\\brk{}b\\brk{}r\\brk{}a\\brk{} & 1 & \\texttt{c} & 4 & "
                       "\\ttfamily a\\brk{}c\\brk{} & 64 & 10 \\\\"),
              std::string::npos)
        << tex;
}

// The coded part before each LZ77 step, with the match underlined: the 6th
// triple of abracadabra is (7,3,a), abr from the start of "abracad".
TEST(StepSheetText, LZ77ShowsTheCodedPartWithItsMatch) {
    TempDir dir;
    dir.write("in.txt", "abracadabra");
    const std::string tex = Zix(dir, {"-k", "lz77", "-f", "tex", "in.txt"}).out;
    EXPECT_NE(tex.find("\n1 & \\ttfamily  & \\ttfamily a\\brk{}"), std::string::npos) << tex;
    EXPECT_NE(tex.find("\n6 & \\ttfamily \\match{a}\\match{b}\\match{r}acad & "), std::string::npos) << tex;
    EXPECT_NE(tex.find(" & 7 & 3 & \\texttt{a} & 48 & 24 \\\\"), std::string::npos) << tex;
}

// Past 64 bytes the coded part takes a line of 64 bytes for each 64 from
// its end, so that the offsets count from the right edge.
TEST(StepSheetText, LZ77CodedPartLinesEndAtItsEnd) {
    TempDir dir;
    std::string text;  // 80 bytes, none twice: every step codes one byte
    for (char c = 'A'; c <= 'Z'; ++c) text += c;
    for (char c = 'a'; c <= 'z'; ++c) text += c;
    for (char c = '0'; c <= '9'; ++c) text += c;
    for (int value = 0xC0; value < 0xD2; ++value) text += static_cast<char>(value);
    ASSERT_EQ(text.size(), 80U);
    dir.write("in.txt", text);
    const std::string tex = Zix(dir, {"-k", "lz77", "-f", "tex", "in.txt"}).out;
    EXPECT_NE(tex.find("\n67 & \\ttfamily AB\\par " + text.substr(2, 64) + " & "), std::string::npos) << tex;
    EXPECT_NE(tex.find("\n66 & \\ttfamily A\\par " + text.substr(1, 64) + " & "), std::string::npos) << tex;
    EXPECT_NE(tex.find("\n65 & \\ttfamily " + text.substr(0, 64) + " & "), std::string::npos) << tex;
}

}  // namespace
