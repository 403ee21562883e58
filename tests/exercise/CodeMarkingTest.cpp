// zix's worksheets of the two codes of single bytes: zix -w sf|huffman, and
// zix -m marking a table of filled sheets, run as a process.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Process.h"
#include "SheetEdits.h"
#include "TempDir.h"

namespace {

using exercisetest::EditLines;
using exercisetest::Key;
using exercisetest::Lines;
using exercisetest::Replaced;
using testsupport::RunProcess;
using testsupport::TempDir;

// The two codes of "abracadabra" (zix -k sf and -k huffman):
//   sf:      splits 2 | 1 2 | 1, then a=00 b=01 r=11 c=100 d=101;
//   huffman: c d | b r | #1 #2 | a #3.
constexpr const char* kText = "abracadabra";

struct CodeMarkCase {
    const char* name;
    const char* code;
    std::function<std::string(const std::string& key)> fill;  // the filled sheet, from the key
    int exitCode;
    std::vector<std::string> out;  // the marking's lines, standard output
    const char* err;               // a part of standard error ("" for none)
};

void PrintTo(const CodeMarkCase& c, std::ostream* os) { *os << c.name; }

class MarkCodeSheet : public ::testing::TestWithParam<CodeMarkCase> {};

TEST_P(MarkCodeSheet, AsZixMarksIt) {
    const CodeMarkCase& c = GetParam();
    const TempDir dir;
    dir.write("task.txt", kText);
    dir.write("answers.csv", c.fill(Key(dir, {"-k", c.code, "task.txt"})));
    const testsupport::ProcessResult run = RunProcess(ZIX_BINARY, {"-m", c.code, "task.txt", "answers.csv"}, dir.path().string());
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    EXPECT_EQ(run.out, exercisetest::Joined(c.out));
    if (*c.err == '\0') {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

std::string AsItStands(const std::string& key) { return key; }

INSTANTIATE_TEST_SUITE_P(ShannonFano, MarkCodeSheet, ::testing::Values(
    CodeMarkCase{"sf_all_right", "sf", AsItStands, 0, {"score: 4 of 4"}, ""},
    // Split points parted by commas; the final code in another order, an
    // item closed by a comma, a symbol by its hex value.
    CodeMarkCase{"sf_typed_forms", "sf",
                 [](const std::string& key) {
                     return Replaced(Replaced(key, ",1 2,", ",\" 1, 2 \","), "a=00 b=01 r=11 c=100 d=101",
                                     "\"d=101, \\x63=100 r=11 b=01 a=00\"");
                 },
                 0, {"score: 4 of 4"}, ""},
    CodeMarkCase{"sf_one_wrong_split", "sf", [](const std::string& key) { return Replaced(key, ",1 2,", ",2 2,"); }, 1,
                 {"step 2: expected 1 2, got 2 2", "score: 3 of 4"}, ""},
    CodeMarkCase{"sf_split_of_a_group_missing", "sf", [](const std::string& key) { return Replaced(key, ",1 2,", ",1,"); }, 1,
                 {"step 2: expected 1 2, got 1", "score: 3 of 4"}, ""},
    // The codewords before the reassignment by length are not the code.
    CodeMarkCase{"sf_codewords_not_reassigned", "sf",
                 EditLines([](std::vector<std::string>& lines) { lines[4] = "4,,,,,a=00 b=01 r=100 c=101 d=11,"; }), 1,
                 {"step 4 (codewords): expected a=00 b=01 r=11 c=100 d=101, got a=00 b=01 r=100 c=101 d=11",
                  "score: 3 of 4"}, ""},
    CodeMarkCase{"sf_codeword_left_out", "sf",
                 [](const std::string& key) { return Replaced(key, "a=00 b=01 r=11 c=100 d=101", "a=00 b=01 r=11 c=100"); }, 1,
                 {"step 4 (codewords): expected a=00 b=01 r=11 c=100 d=101, got a=00 b=01 r=11 c=100", "score: 3 of 4"}, ""},
    CodeMarkCase{"sf_symbol_twice", "sf",
                 [](const std::string& key) { return Replaced(key, "a=00 b=01 r=11 c=100 d=101", "a=00 b=01 r=11 c=100 d=101 a=00"); },
                 1, {"step 4 (codewords): expected a=00 b=01 r=11 c=100 d=101, got a=00 b=01 r=11 c=100 d=101 a=00", "score: 3 of 4"}, ""},
    CodeMarkCase{"sf_missing_row", "sf", EditLines([](std::vector<std::string>& lines) { lines.erase(lines.begin() + 2); }), 1,
                 {"step 2: missing", "score: 3 of 4"}, ""},
    CodeMarkCase{"sf_extra_row", "sf", EditLines([](std::vector<std::string>& lines) { lines.push_back("5,,,1,,,"); }), 1,
                 {"step 5: extra row (line 6); the table has 4 steps", "score: 4 of 4"}, ""},
    CodeMarkCase{"sf_row_twice", "sf", EditLines([](std::vector<std::string>& lines) { lines.push_back("1,,,1,,,"); }), 1,
                 {"step 1: given twice (line 6)", "score: 4 of 4"}, ""},
    CodeMarkCase{"sf_rows_swapped", "sf", EditLines([](std::vector<std::string>& lines) { std::swap(lines[2], lines[3]); }), 1,
                 {"step 2: out of order (line 4, after step 3)", "score: 4 of 4"}, ""},
    CodeMarkCase{"sf_open_quote", "sf",
                 [](const std::string& key) { return Replaced(key, "a=00 b=01 r=11 c=100 d=101", "\"a=00 b=01 r=11 c=100 d=101"); },
                 2, {}, "answers.csv: line 5: a quoted field is not closed"},
    CodeMarkCase{"sf_field_missing", "sf", EditLines([](std::vector<std::string>& lines) { lines[3] = "3,0.125,,1,,"; }), 2, {},
                 "answers.csv: line 4: 6 fields, the worksheet has 7"},
    CodeMarkCase{"sf_huffman_sheet", "sf",
                 EditLines([](std::vector<std::string>& lines) { lines[0] = "step,zero,one,weight,forest,codewords,bits"; }), 2, {},
                 "answers.csv: line 1: the header is not the worksheet's (step,threshold,groups,splits,moved,codewords,bits)"}),
    [](const ::testing::TestParamInfo<CodeMarkCase>& testInfo) { return std::string(testInfo.param.name); });

INSTANTIATE_TEST_SUITE_P(Huffman, MarkCodeSheet, ::testing::Values(
    CodeMarkCase{"huffman_all_right", "huffman", AsItStands, 0, {"score: 4 of 4"}, ""},
    // Blanks around a name, a leaf by its hex value, a merged node by #k.
    CodeMarkCase{"huffman_typed_forms", "huffman",
                 [](const std::string& key) { return Replaced(Replaced(key, "\n1,c,d,", "\n1, c ,d ,"), "\n2,b,r,", "\n2,\\x62,r,"); },
                 0, {"score: 4 of 4"}, ""},
    CodeMarkCase{"huffman_one_wrong_node", "huffman", [](const std::string& key) { return Replaced(key, "\n2,b,r,", "\n2,b,a,"); }, 1,
                 {"step 2: expected b r, got b a", "score: 3 of 4"}, ""},
    CodeMarkCase{"huffman_branches_swapped", "huffman", [](const std::string& key) { return Replaced(key, "\n1,c,d,", "\n1,d,c,"); },
                 1, {"step 1: expected c d, got d c", "score: 3 of 4"}, ""},
    // #4 is made by the last step: it is no node of the forest at step 3.
    CodeMarkCase{"huffman_node_not_made_yet", "huffman",
                 [](const std::string& key) { return Replaced(key, "\n3,#1,#2,", "\n3,#1,#4,"); }, 1,
                 {"step 3: expected #1 #2, got #1 #4", "score: 3 of 4"}, ""},
    CodeMarkCase{"huffman_one_node_left_empty", "huffman",
                 [](const std::string& key) { return Replaced(key, "\n4,a,#3,", "\n4,a,,"); }, 1,
                 {"step 4: expected a #3, got a nothing", "score: 3 of 4"}, ""},
    CodeMarkCase{"huffman_missing_row", "huffman", EditLines([](std::vector<std::string>& lines) { lines.erase(lines.begin() + 4); }),
                 1, {"step 4: missing", "score: 3 of 4"}, ""},
    CodeMarkCase{"huffman_extra_row", "huffman", EditLines([](std::vector<std::string>& lines) { lines.push_back("5,#4,a,,,,"); }), 1,
                 {"step 5: extra row (line 6); the table has 4 steps", "score: 4 of 4"}, ""},
    CodeMarkCase{"huffman_rows_swapped", "huffman",
                 EditLines([](std::vector<std::string>& lines) { std::swap(lines[1], lines[2]); }), 1,
                 {"step 1: out of order (line 3, after step 2)", "score: 4 of 4"}, ""},
    CodeMarkCase{"huffman_carriage_return_alone", "huffman",
                 [](const std::string& key) { return Replaced(key, "\n3,", "\r3,"); }, 2, {},
                 "answers.csv: line 3: a carriage return without a line feed"},
    CodeMarkCase{"huffman_step_not_a_number", "huffman", EditLines([](std::vector<std::string>& lines) { lines[2][0] = '#'; }), 2, {},
                 "answers.csv: line 3: the step is not a number from 1 on: #"},
    CodeMarkCase{"huffman_sf_sheet", "huffman",
                 EditLines([](std::vector<std::string>& lines) { lines[0] = "step,threshold,groups,splits,moved,codewords,bits"; }), 2,
                 {}, "answers.csv: line 1: the header is not the worksheet's (step,zero,one,weight,forest,codewords,bits)"}),
    [](const ::testing::TestParamInfo<CodeMarkCase>& testInfo) { return std::string(testInfo.param.name); });

// The worksheet is the key with the answers taken out; the first row holds
// what the first step starts from. Marked unfilled, every step is wrong.
TEST(CodeWorksheet, LeavesTheAnswersEmpty) {
    const TempDir dir;
    dir.write("task.txt", kText);
    EXPECT_EQ(Key(dir, {"-w", "sf", "task.txt"}),
              "step,threshold,groups,splits,moved,codewords,bits\n"
              "1,0.5,abrcd,,,,\n"
              "2,0.25,,,,,\n"
              "3,0.125,,,,,\n"
              "4,,,,,,\n");
    EXPECT_EQ(Key(dir, {"-w", "HUFFMAN", "-f", "csv", "task.txt"}),
              "step,zero,one,weight,forest,codewords,bits\n"
              "1,,,,a:5 b:2 r:2 c:1 d:1,,\n"
              "2,,,,,,\n"
              "3,,,,,,\n"
              "4,,,,,,\n");
    dir.write("answers.csv", Key(dir, {"-w", "huffman", "task.txt"}));
    const testsupport::ProcessResult run = RunProcess(ZIX_BINARY, {"-m", "huffman", "task.txt", "answers.csv"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
              "step 1: expected c d, got nothing\n"
              "step 2: expected b r, got nothing\n"
              "step 3: expected #1 #2, got nothing\n"
              "step 4: expected a #3, got nothing\n"
              "score: 0 of 4\n");
    // The key itself is unchanged by the worksheets.
    EXPECT_EQ(Lines(Key(dir, {"-k", "sf", "task.txt"}))[1], "1,0.5,ab|rcd,2,,a=0 b=0 r=1 c=1 d=1,11");
}

// One byte value: Shannon-Fano's one step is the code, z=0; Huffman has no
// step at all, and its empty sheet is all right.
TEST(CodeWorksheet, OfOneSymbol) {
    const TempDir dir;
    dir.write("task.txt", "zzz");
    EXPECT_EQ(Key(dir, {"-w", "sf", "task.txt"}), "step,threshold,groups,splits,moved,codewords,bits\n1,,z,,,,\n");
    dir.write("answers.csv", "step,threshold,groups,splits,moved,codewords,bits\n1,,,,,z=0,\n");
    testsupport::ProcessResult run = RunProcess(ZIX_BINARY, {"-m", "sf", "task.txt", "answers.csv"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "score: 1 of 1\n");
    dir.write("answers.csv", Key(dir, {"-w", "huffman", "task.txt"}));
    run = RunProcess(ZIX_BINARY, {"-m", "huffman", "task.txt", "answers.csv"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "score: 0 of 0\n");
}

// The key names a byte above 127 by its hex value; a student may type the
// letter in UTF-8, as a spreadsheet saves it. Both mark right.
TEST(CodeWorksheet, TakesTypedLetters) {
    const TempDir dir;
    dir.write("task.txt", "\xE8\xE8" "a");  // čča
    const std::string huffman = Key(dir, {"-k", "huffman", "task.txt"});
    EXPECT_EQ(Lines(huffman)[1].substr(0, 9), "1,a,\\xE8,");
    dir.write("answers.csv", Replaced(huffman, "1,a,\\xE8,", "1,a,\xC4\x8D,"));
    testsupport::ProcessResult run = RunProcess(ZIX_BINARY, {"-m", "huffman", "task.txt", "answers.csv"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // The last step's code: č=0 a=1.
    const std::string sf = Key(dir, {"-k", "sf", "task.txt"});
    dir.write("answers.csv", Replaced(sf, "\n2,,\\xE8|a,,,\\xE8=0 a=1,", "\n2,,,,,\xC4\x8D=0 a=1,"));
    run = RunProcess(ZIX_BINARY, {"-m", "sf", "task.txt", "answers.csv"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

// Every byte value 1 to 254: the key's cells run to kilobytes, and it still
// marks right as it stands; the worksheet marks 0.
TEST(CodeWorksheet, OfEveryByteValue) {
    const TempDir dir;
    std::string text;
    for (int v = 1; v < 255; ++v) text += std::string(static_cast<std::size_t>(v % 5 + 1), static_cast<char>(v));
    dir.write("task.txt", text);
    for (const char* code : {"sf", "huffman"}) {
        const std::string key = Key(dir, {"-k", code, "task.txt"});
        const std::string steps = std::to_string(Lines(key).size() - 1);
        dir.write("answers.csv", key);
        testsupport::ProcessResult run = RunProcess(ZIX_BINARY, {"-m", code, "task.txt", "answers.csv"}, dir.path().string());
        EXPECT_EQ(run.exitCode, 0) << code << '\n' << run.err;
        EXPECT_EQ(run.out, "score: " + steps + " of " + steps + "\n");
        dir.write("answers.csv", Key(dir, {"-w", code, "task.txt"}));
        run = RunProcess(ZIX_BINARY, {"-m", code, "task.txt", "answers.csv"}, dir.path().string());
        EXPECT_EQ(run.exitCode, 1) << code << '\n' << run.err;
        EXPECT_NE(run.out.find("score: 0 of " + steps + "\n"), std::string::npos) << code;
    }
}

}  // namespace
