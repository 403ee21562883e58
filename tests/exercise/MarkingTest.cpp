// zix's exercise commands as a teacher runs them: -g, the worksheets of -w,
// the keys of -k, and -m marking a table of filled sheets.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

#include "Process.h"
#include "SheetEdits.h"
#include "TempDir.h"

namespace {

using exercisetest::EditLines;
using exercisetest::Joined;
using exercisetest::Key;
using exercisetest::Lines;
using exercisetest::Replaced;
using testsupport::RunProcess;
using testsupport::TempDir;

// Runs the zix program as a process in a temporary directory and compares its exit status,
// standard output and standard error. The table of MarkCase shares one body: zix writes the key,
// the row's function edits it into a student's sheet, and zix marks that sheet. In marking, status
// 0 means that all is right, 1 that a row is wrong, missing or misplaced, and 2 that the sheet
// cannot be read. The other tests cover worksheets, tasks by number and refused arguments.
constexpr const char* kText = "abababbbaaab";

// One way of filling a sheet and what the marking must say of it. The sheet starts as the right
// key, so a row describes only its departure from a perfect answer.
struct MarkCase {
    const char* name;
    const char* method;
    // The sheet is then made and marked from a compressed file, given with -d, instead of from the
    // text.
    bool decompression;
    std::function<std::string(const std::string& key)> fill;  // the filled sheet, from the key
    // Not settled by the score alone: an extra, repeated or swapped row leaves "score: 5 of 5" and
    // still ends with 1.
    int exitCode;
    // The complete output in order, the score last. It is empty with status 2, where a sheet that
    // cannot be read gets no marks at all.
    std::vector<std::string> out;  // the marking's lines, standard output
    const char* err;               // a part of standard error ("" for none)
};

class MarkSheet : public ::testing::TestWithParam<MarkCase> {};

// Takes a sheet the whole way: key, edit, marking. Only the edit differs from row to row, so a
// failure in an all_right row points at the key and the marking disagreeing with each other.
TEST_P(MarkSheet, AsZixMarksIt) {
    const MarkCase& c = GetParam();
    const TempDir dir;
    dir.write("task.txt", kText);
    // The arguments that name the exercise. Both -k and -m get the same ones, so the sheet is
    // marked against the very data its key was made from.
    std::vector<std::string> where = {"task.txt"};
    if (c.decompression) {
        // The compressed file comes from zix itself. Without it neither command below has an
        // input, so a failure ends the test.
        ASSERT_EQ(RunProcess(ZIX_BINARY, {"-c", c.method, "task.txt", "task.zix"}, dir.path().string()).exitCode, 0);
        where = {"-d", "task.zix"};
    }
    std::vector<std::string> keyArguments = {"-k", c.method};
    keyArguments.insert(keyArguments.end(), where.begin(), where.end());
    // What the student hands in: the key after the row's edit, saved under the name that the
    // expected error messages quote.
    dir.write("answers.csv", c.fill(Key(dir, keyArguments)));
    std::vector<std::string> markArguments = {"-m", c.method};
    markArguments.insert(markArguments.end(), where.begin(), where.end());
    // Has to come last, as -m takes the infile first and the filled worksheet second. For a
    // decompression the whole command is -m lz77 -d task.zix answers.csv.
    markArguments.push_back("answers.csv");
    const testsupport::ProcessResult run = RunProcess(ZIX_BINARY, markArguments, dir.path().string());
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    EXPECT_EQ(run.out, Joined(c.out));
    // With no message expected, standard error must be empty, so a stray warning fails the row.
    // Otherwise a fragment is enough.
    if (*c.err == '\0') {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

// LZ77 of "abababbbaaab": (0,0,a) (0,0,b) (2,4,b) (4,2,a) (1,1,b).
INSTANTIATE_TEST_SUITE_P(Sheets, MarkSheet, ::testing::Values(
    MarkCase{"all_right", "lz77", false, [](const std::string& key) { return key; }, 0, {"score: 5 of 5"}, ""},
    MarkCase{"typed_forms", "lz77", false,
             [](const std::string& key) { return Replaced(Replaced(key, "\"(2,4,b)\"", "\" 2, 4 ,b\""), "\"(0,0,a)\"", "\"(0,0,\\x61)\""); },
             0, {"score: 5 of 5"}, ""},
    MarkCase{"one_wrong_cell", "lz77", false, [](const std::string& key) { return Replaced(key, "(2,4,b)", "(2,2,b)"); }, 1,
             {"step 3: expected (2,4,b), got (2,2,b)", "score: 4 of 5"}, ""},
    MarkCase{"empty_cell", "lz77", false, [](const std::string& key) { return Replaced(key, "\"(4,2,a)\"", ""); }, 1,
             {"step 4: expected (4,2,a), got nothing", "score: 4 of 5"}, ""},
    MarkCase{"missing_row", "lz77", false, EditLines([](std::vector<std::string>& lines) { lines.erase(lines.begin() + 4); }), 1,
             {"step 4: missing", "score: 4 of 5"}, ""},
    MarkCase{"extra_row", "lz77", false, EditLines([](std::vector<std::string>& lines) { lines.push_back("6,,\"(1,1,a)\",,,48,24"); }), 1,
             {"step 6: extra row (line 7); the table has 5 steps", "score: 5 of 5"}, ""},
    MarkCase{"row_twice", "lz77", false, EditLines([](std::vector<std::string>& lines) { lines.push_back(lines[2]); }), 1,
             {"step 2: given twice (line 7)", "score: 5 of 5"}, ""},
    MarkCase{"rows_swapped", "lz77", false, EditLines([](std::vector<std::string>& lines) { std::swap(lines[3], lines[4]); }), 1,
             {"step 3: out of order (line 5, after step 4)", "score: 5 of 5"}, ""},
    MarkCase{"answers_swapped", "lz77", false,
             [](const std::string& key) { return Replaced(Replaced(key, "(2,4,b)", "(X)"), "(4,2,a)", "(2,4,b)"); }, 1,
             {"step 3: expected (2,4,b), got (X)", "step 4: expected (4,2,a), got (2,4,b)", "score: 3 of 5"}, ""},
    MarkCase{"open_quote", "lz77", false, [](const std::string& key) { return Replaced(key, "\"(1,1,b)\"", "\"(1,1,b)"); }, 2, {},
             "answers.csv: line 6: a quoted field is not closed"},
    MarkCase{"field_missing", "lz77", false, EditLines([](std::vector<std::string>& lines) { lines[2] = "2,x,\"(0,0,b)\",,,48"; }), 2, {},
             "answers.csv: line 3: 6 fields, the worksheet has 7"},
    MarkCase{"step_not_a_number", "lz77", false, EditLines([](std::vector<std::string>& lines) { lines[2][0] = 'x'; }), 2, {},
             "answers.csv: line 3: the step is not a number"},
    MarkCase{"other_header", "lz77", false, EditLines([](std::vector<std::string>& lines) { lines[0] = "step,record"; }), 2, {},
             "answers.csv: line 1: the header is not the worksheet's"},
    MarkCase{"not_csv_at_all", "lz77", false, [](const std::string&) { return std::string("\x89PNG\r\x1a\n", 7); }, 2, {},
             "answers.csv: line 1"},
    // LZ78's phrases are answers too; its pairs may be typed as (index,char).
    MarkCase{"lz78_all_right", "lz78", false, [](const std::string& key) { return key; }, 0, {"score: 7 of 7"}, ""},
    MarkCase{"lz78_pairs_in_parentheses", "lz78", false,
             [](const std::string& key) { return Replaced(Replaced(key, ",3  b,", ",\"(3,b)\","), ",1  b,", ",\"(1, b)\","); }, 0,
             {"score: 7 of 7"}, ""},
    MarkCase{"lz78_phrase_wrong", "lz78", false, [](const std::string& key) { return Replaced(key, ",abb,", ",ab,"); }, 1,
             {"step 4 (phrase): expected abb, got ab", "score: 6 of 7"}, ""},
    MarkCase{"lzw_code_wrong", "lzw", false, [](const std::string& key) { return Replaced(key, "4,abbbaaab,256,", "4,abbbaaab,258,"); },
             1, {"step 4: expected 256, got 258", "score: 7 of 8"}, ""},
    // The decompression's sheets: the characters added and the entries.
    MarkCase{"lz77_decoding_right", "lz77", true, [](const std::string& key) { return key; }, 0, {"score: 5 of 5"}, ""},
    MarkCase{"lz77_decoding_wrong", "lz77", true, [](const std::string& key) { return Replaced(key, ",ababb,", ",abab,"); }, 1,
             {"step 3 (added): expected ababb, got abab", "score: 4 of 5"}, ""},
    MarkCase{"lzw_decoding_right", "lzw", true, [](const std::string& key) { return key; }, 0, {"score: 8 of 8"}, ""},
    MarkCase{"lzw_decoding_entry_wrong", "lzw", true, [](const std::string& key) { return Replaced(key, ",258,aba", ",258,abb"); }, 1,
             {"step 4 (phrase): expected aba, got abb", "score: 7 of 8"}, ""}),
    [](const ::testing::TestParamInfo<MarkCase>& testInfo) { return std::string(testInfo.param.name); });

// The worksheet is the key with the answers taken out: marked unfilled,
// every step is wrong; the first row still shows the text to code.
TEST(Worksheet, LeavesTheAnswersEmpty) {
    const TempDir dir;
    dir.write("task.txt", kText);
    const std::string sheet = Key(dir, {"-w", "lz78", "task.txt"});
    const std::vector<std::string> lines = Lines(sheet);
    // The header and one line for each of the 7 pairs; it also keeps the indexing below within
    // range.
    ASSERT_EQ(lines.size(), 8U);
    EXPECT_EQ(lines[0], "step,input,record,entry,phrase,fixed_bits,packed_bits");
    EXPECT_EQ(lines[1], "1,abababbbaaab,,1,,64,8");
    // From the second row on the input column is empty too, since the rest of the text would show
    // how many characters the step before has taken. The entry's number and the bit columns stay,
    // as they are not asked for.
    EXPECT_EQ(lines[2], "2,,,2,,64,9");
    dir.write("answers.csv", sheet);
    const testsupport::ProcessResult run = RunProcess(ZIX_BINARY, {"-m", "lz78", "task.txt", "answers.csv"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 1);
    // An empty cell counts as a wrong answer, not as an unreadable sheet, so the marking goes
    // through all rows and ends with status 1. The pair is written as in the key, with two blanks
    // between number and character.
    EXPECT_NE(run.out.find("step 1: expected 0  a, got nothing\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("score: 0 of 7\n"), std::string::npos) << run.out;
    // The key itself is unchanged by the worksheets.
    EXPECT_EQ(Lines(Key(dir, {"-k", "lz78", "task.txt"}))[1], "1,abababbbaaab,0  a,1,a,64,8");
}

TEST(Worksheet, OfADecompressionKeepsTheRecords) {
    const TempDir dir;
    dir.write("task.txt", kText);
    ASSERT_EQ(RunProcess(ZIX_BINARY, {"-c", "lzw", "task.txt", "task.zix"}, dir.path().string()).exitCode, 0);
    // The code stays, for it is what the student decodes; the characters added, the entry and its
    // phrase are empty.
    EXPECT_EQ(Lines(Key(dir, {"-w", "lzw", "-d", "task.zix"}))[1], "1,97,,,");
    // The decoder's first entry comes with the second code: the "a" of step 1 and the "b" read now
    // make 256, "ab".
    EXPECT_EQ(Lines(Key(dir, {"-k", "lzw", "-d", "task.zix"}))[2], "2,98,b,256,ab");
    // The second code names an entry that does not exist yet.
    dir.write("damaged.zix", std::string("LZW a\0\0\0\x05\x02\0\0", 12));
    // The string above is built with an explicit length of 12, since its zero bytes would
    // otherwise end it early.
    const testsupport::ProcessResult damaged = RunProcess(ZIX_BINARY, {"-w", "lzw", "-d", "damaged.zix"}, dir.path().string());
    EXPECT_EQ(damaged.exitCode, 1);
    // No rows are printed for the record that was still good, so a damaged file never leaves half
    // a worksheet behind. The status is 1 and not 2, as the arguments themselves are in order.
    EXPECT_EQ(damaged.out, "");
    EXPECT_EQ(damaged.err, "zix: damaged.zix: is damaged at record 2\n");
    // The file was compressed with LZW; asking for another method is refused by name instead of
    // reading its records as pairs.
    const testsupport::ProcessResult other = RunProcess(ZIX_BINARY, {"-k", "lz78", "-d", "task.zix"}, dir.path().string());
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_EQ(other.err, "zix: task.zix: is not a compressed file of LZ78\n");
}

// The key holds the data's own bytes; a student types letters in UTF-8 or
// as escapes. Both mark right.
TEST(Worksheet, TakesTheKeysBytesAndTypedLetters) {
    const TempDir dir;
    // The literal is cut after each \xE8 because a hex escape takes in every hex digit that
    // follows, and the letter a is one.
    dir.write("task.txt", std::string("\xE8" "a" "\xE8" "a" "\xE8" "\tb\n"));  // čačač, a tab, b, a line feed
    for (const char* method : {"lz77", "lz78", "lzw"}) {
        const std::string key = Key(dir, {"-k", method, "task.txt"});
        // The key goes back unedited, with raw bytes, a tab and a line feed inside its cells, so
        // writing and reading the CSV must agree on them.
        dir.write("answers.csv", key);
        const testsupport::ProcessResult run = RunProcess(ZIX_BINARY, {"-m", method, "task.txt", "answers.csv"}, dir.path().string());
        EXPECT_EQ(run.exitCode, 0) << method << '\n' << run.out << run.err;
    }
    const std::string key = Key(dir, {"-k", "lz78", "task.txt"});
    // č typed in UTF-8, the tab as an escape, in a record and in a phrase.
    dir.write("answers.csv", Replaced(Replaced(Replaced(key, ",0  \xE8,", ",\"(0,\xC4\x8D)\","), ",1  \t,", ",1  \\t,"),
                                      ",4,\xE8\t,", ",4,\\xE8\\t,"));
    // Both notations stand in one sheet. The text's fourth pair is (1, tab) and makes the phrase
    // of the letter and a tab, so that row has an escape in the record and two in the phrase.
    const testsupport::ProcessResult run = RunProcess(ZIX_BINARY, {"-m", "lz78", "task.txt", "answers.csv"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

// The LaTeX worksheet and key compile; skipped where pdflatex is missing.
TEST(Worksheet, InLatexCompiles) {
    if (std::string(PDFLATEX).empty()) GTEST_SKIP() << "pdflatex is not installed";
    const TempDir dir;
    // The tab, the backslash and the dollar sign have a meaning of their own in LaTeX, so the
    // sheet compiles only if they are written in an escaped form.
    dir.write("task.txt", "ab\tab\\ab$ab");
    ASSERT_EQ(RunProcess(ZIX_BINARY, {"-c", "lz78", "task.txt", "task.zix"}, dir.path().string()).exitCode, 0);
    const std::vector<std::vector<std::string>> commands = {{"-w", "lz77", "-f", "tex", "task.txt"},
                                                            {"-w", "lz78", "-d", "-f", "tex", "task.zix"},
                                                            {"-k", "lz78", "-d", "-f", "tex", "task.zix"}};
    for (const std::vector<std::string>& command : commands) {
        dir.write("sheet.tex", Key(dir, command));
        // In nonstop mode pdflatex does not wait for input at an error, and halt-on-error makes it
        // end there with a failing status, which the check below sees.
        const testsupport::ProcessResult latex =
            RunProcess(PDFLATEX, {"-interaction=nonstopmode", "-halt-on-error", "sheet.tex"}, dir.path().string());
        EXPECT_EQ(latex.exitCode, 0) << command[0] << ' ' << command[1] << '\n' << latex.out;
        EXPECT_TRUE(dir.exists("sheet.pdf"));
    }
}

TEST(Task, TheSameNumberGivesTheSameText) {
    const TempDir dir;
    const testsupport::ProcessResult first = RunProcess(ZIX_BINARY, {"-g", "lzw", "4711"});
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_GE(first.out.size(), 12U);
    // The method's name is taken in capitals as well and leads to the same task.
    EXPECT_EQ(RunProcess(ZIX_BINARY, {"-g", "LZW", "4711"}).out, first.out);
    // Without a number zix names the new one, and that number gives the text again.
    const testsupport::ProcessResult fresh = RunProcess(ZIX_BINARY, {"-g", "lz77"});
    ASSERT_EQ(fresh.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the message begins with the prefix.
    ASSERT_EQ(fresh.err.rfind("zix: task ", 0), 0U) << fresh.err;
    // The prefix is 10 characters long and a line feed ends the message, hence 11 characters
    // fewer. From "zix: task 4711" and its line feed, 15 characters, 4 remain: "4711".
    const std::string number = fresh.err.substr(10, fresh.err.size() - 11);
    EXPECT_EQ(RunProcess(ZIX_BINARY, {"-g", "lz77", number}).out, fresh.out);
    // Digits followed by a letter are refused as a whole; the leading 12 is not taken as the
    // number.
    const testsupport::ProcessResult bad = RunProcess(ZIX_BINARY, {"-g", "lz77", "12x"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err.rfind("zix: 12x: a task is a number from 0 to 999999999\n", 0), 0U) << bad.err;
}

}  // namespace

namespace {

// A command line that must be refused, with the complete first line of its message after "zix: ".
struct WrongCommand {
    const char* name;
    std::vector<std::string> arguments;
    const char* problem;
};

class ExerciseArguments : public ::testing::TestWithParam<WrongCommand> {};

// Wrong arguments of the exercise commands end with the usage and status 2.
TEST_P(ExerciseArguments, AreRefused) {
    // Runs without a directory of its own: the rows' file names, such as a and b, need not exist,
    // because the complaint expected is about the arguments.
    const testsupport::ProcessResult run = RunProcess(ZIX_BINARY, GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // Only the first line is compared, through its line feed; the usage that follows is left open.
    EXPECT_EQ(run.err.rfind(std::string("zix: ") + GetParam().problem + "\n", 0), 0U) << run.err;
}

// Some rows turn on details of the command line. The "--" lets -1 through as an operand, so it is
// refused as a number and not as an option. 1234567890 has ten digits and lies above the limit
// 999999999. The -d sets the direction for -k, -w and -m, but beside -g it counts as a second
// command.
INSTANTIATE_TEST_SUITE_P(Cases, ExerciseArguments, ::testing::Values(
    WrongCommand{"task_method_missing", {"-g"}, "-g: needs a method (lz77, lz78 or lzw)"},
    WrongCommand{"task_unknown_method", {"-g", "lz99"}, "lz99: unknown method (choose lz77, lz78 or lzw)"},
    WrongCommand{"task_two_numbers", {"-g", "lz77", "1", "2"}, "-g takes at most one NUMBER: the task's"},
    WrongCommand{"task_number_too_large", {"-g", "lz77", "1234567890"}, "1234567890: a task is a number from 0 to 999999999"},
    WrongCommand{"task_negative", {"-g", "lz77", "--", "-1"}, "-1: a task is a number from 0 to 999999999"},
    WrongCommand{"worksheet_no_file", {"-w", "lz78"}, "-w takes one file: the infile"},
    WrongCommand{"worksheet_in_xml", {"-w", "lz78", "-f", "xml", "a"}, "xml: unknown format (choose csv or tex)"},
    WrongCommand{"mark_one_file", {"-m", "lzw", "a"}, "-m takes two files: the infile and the filled worksheet"},
    WrongCommand{"mark_and_worksheet", {"-m", "lzw", "-w", "lzw", "a", "b"}, "more than one command: give one of -c, -d, -l, -s, -k, -g, -w and -m"},
    WrongCommand{"task_of_a_decoding", {"-g", "lzw", "-d"}, "more than one command: give one of -c, -d, -l, -s, -k, -g, -w and -m"},
    // The two codes of single bytes have worksheets, but no generated tasks
    // and no decoding.
    WrongCommand{"worksheet_method_missing", {"-w"}, "-w: needs a method (lz77, lz78, lzw, sf or huffman)"},
    WrongCommand{"mark_unknown_method", {"-m", "lz99", "a", "b"}, "lz99: unknown method (choose lz77, lz78, lzw, sf or huffman)"},
    WrongCommand{"task_of_sf", {"-g", "sf"}, "sf: unknown method (choose lz77, lz78 or lzw)"},
    WrongCommand{"sf_worksheet_of_a_decoding", {"-w", "sf", "-d", "a"}, "-d: sf and huffman step through a text, not a compressed file"},
    WrongCommand{"huffman_mark_one_file", {"-m", "huffman", "a"}, "-m takes two files: the infile and the filled worksheet"},
    WrongCommand{"huffman_mark_in_tex", {"-m", "huffman", "-f", "tex", "a", "b"}, "-f: a format is given only with -s or -k"}),
    [](const ::testing::TestParamInfo<WrongCommand>& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
