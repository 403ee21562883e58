// Every kind of answer of every method and direction, checked against the
// step the real coder or decoder takes: right in each notation, each part
// wrong with the hint that fits, and the forms that cannot be read.
#include <gtest/gtest.h>

#include <string>

#include "Checker.h"
#include "ExerciseKeys.h"

namespace {

using exercise::Direction;
using exercise::Outcome;
using exercise::Part;

// Runs typed answers through exercise::Check and compares the outcome, the part at fault and the
// hint with what a table row expects. The rows of CheckCase feed one parameterized body, which
// builds the key of the row's text with KeyOf, picks the row's step and checks the typed answer
// against it. The rows therefore depend on the steps taken for their text: another text needs
// other expected answers. Two plain tests follow: one compares whole verdict texts, the other
// holds the decoder's steps against the coder's. Each test works in a temporary directory of its
// own, as building a key writes input files there.
constexpr const char* kText = "abababbbaaab";
// One step for each byte without a visible character, a Croatian letter
// and a blank: LZ77 codes each as (0,0,c).
const std::string kControls = std::string("x\n\t\r\x01\x7F") + "\xE8 ";

// One answer typed for one step, with the verdict it must get. For example, at LZ77 step 3 of
// kText the characters "ab" are coded and ten remain, "ababbbaaab". An offset of 3 would reach in
// front of the text, so the offset is at fault. A length of 10 would leave no next character, and
// a length of 5 fails because the copy gives "ababa" where the text has "ababb", so in both the
// length is at fault.
struct CheckCase {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only letters, digits and underscores.
    const char* name;
    int method;
    Direction direction;
    std::string text;
    // Counts from 1, as the step tables do; the test subtracts one to index the key, so 0 is not a
    // valid value.
    std::size_t step;
    std::string typed;
    Outcome outcome;
    // Part::None goes with Right and Unreadable; a Wrong row names the field that the hint is
    // about.
    Part part;
    const char* hint;  // a part of the hint, with Wrong
};

// Holds no state: it ties the tables below to the test body, which runs once for each row.
class CheckAnswer : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckAnswer, AgainstTheRealStep) {
    const CheckCase& c = GetParam();
    // KeyOf writes input.txt here, and input.zix too for a decompression, so the directory has to
    // exist before the key is built and stay until the test ends.
    const testsupport::TempDir dir;
    const exercise::StepKey key = exercisetest::KeyOf(c.method, c.direction, c.text, dir);
    // Ends the test with the key's own message, since the steps of a key with a problem cannot be
    // relied on below.
    ASSERT_TRUE(key.problem.empty()) << key.problem;
    // Makes steps[c.step - 1] exist. LZ77 takes 5 steps for kText, so a row asking for step 6
    // fails here instead of reading past the end.
    ASSERT_GE(key.steps.size(), c.step);
    const exercise::Verdict verdict = exercise::Check(key.steps[c.step - 1], c.typed);
    EXPECT_EQ(verdict.outcome, c.outcome) << verdict.Text();
    EXPECT_EQ(verdict.part, c.part) << verdict.Text();
    if (c.outcome == Outcome::Wrong) {
        // Looks for a fragment, so a row need not repeat the whole sentence. An empty fragment is
        // found at position 0 of any hint: the row line_feed_as_tab thus checks only the outcome
        // and the part.
        EXPECT_NE(verdict.hint.find(c.hint), std::string::npos) << verdict.Text();
    }
}

// The direction decides what is typed: the step's record when compressing, characters when
// decompressing. For LZW's decoder these are the new entry from the second step on, not the
// characters added. Step 4 of kText reads 256, "ab", after another 256, so the entry is "ab" plus
// the first character "a": the right answer is "aba".
constexpr auto C = Direction::Compression;
constexpr auto D = Direction::Decompression;
constexpr auto R = Outcome::Right;
constexpr auto W = Outcome::Wrong;
// Kept apart from Wrong because an answer that does not parse has no part to blame and gets no
// hint. "(2,4)" lacks a field and is Unreadable; "(2,4,a)" parses and is Wrong in its character.
constexpr auto U = Outcome::Unreadable;

// LZ77 of "abababbbaaab": (0,0,a) (0,0,b) (2,4,b) (4,2,a) (1,1,b).
INSTANTIATE_TEST_SUITE_P(LZ77Triples, CheckAnswer, ::testing::Values(
    CheckCase{"right", kMethodLZ77, C, kText, 3, "(2,4,b)", R, Part::None, ""},
    CheckCase{"right_without_parentheses", kMethodLZ77, C, kText, 3, "2,4,b", R, Part::None, ""},
    CheckCase{"right_with_blanks", kMethodLZ77, C, kText, 3, " ( 2 , 4 , b ) ", R, Part::None, ""},
    CheckCase{"overlap_not_seen", kMethodLZ77, C, kText, 3, "(2,2,a)", W, Part::Length, "kopija smije prijeci"},
    CheckCase{"next_wrong", kMethodLZ77, C, kText, 3, "(2,4,a)", W, Part::Next, "prvi znak ostatka"},
    CheckCase{"no_match_there", kMethodLZ77, C, kText, 3, "(1,1,b)", W, Part::Offset, "ne pocinje podudaranje"},
    CheckCase{"before_the_start", kMethodLZ77, C, kText, 3, "(3,4,b)", W, Part::Offset, "ispred pocetka"},
    CheckCase{"no_character_left", kMethodLZ77, C, kText, 3, "(2,10,b)", W, Part::Length, "barem jedan znak"},
    CheckCase{"match_not_so_long", kMethodLZ77, C, kText, 3, "(2,5,b)", W, Part::Length, "nije toliko dugo"},
    CheckCase{"match_missed", kMethodLZ77, C, kText, 4, "(0,0,b)", W, Part::Offset, "postoji podudaranje"},
    CheckCase{"shorter_match", kMethodLZ77, C, kText, 4, "(1,1,b)", W, Part::Offset, "Postoji duze podudaranje."},
    CheckCase{"farther_equal_match", kMethodLZ77, C, "abxabyabz", 5, "(6,2,z)", W, Part::Offset, "uzima se najblize"},
    CheckCase{"offset_without_match", kMethodLZ77, C, kText, 1, "(1,0,a)", W, Part::Offset, "pomak je 0"},
    CheckCase{"nothing_coded_yet", kMethodLZ77, C, kText, 1, "(0,1,a)", W, Part::Length, "jos prazan"},
    CheckCase{"two_fields", kMethodLZ77, C, kText, 3, "(2,4)", U, Part::None, ""},
    CheckCase{"semicolons", kMethodLZ77, C, kText, 3, "2;4;b", U, Part::None, ""},
    CheckCase{"letter_for_number", kMethodLZ77, C, kText, 3, "(a,4,b)", U, Part::None, ""},
    CheckCase{"two_characters", kMethodLZ77, C, kText, 3, "(2,4,bb)", U, Part::None, ""},
    CheckCase{"empty", kMethodLZ77, C, kText, 3, "", U, Part::None, ""},
    CheckCase{"broken_escape", kMethodLZ77, C, kControls, 2, "(0,0,\\q)", U, Part::None, ""},
    CheckCase{"short_hex", kMethodLZ77, C, kControls, 2, "(0,0,\\x0)", U, Part::None, ""},
    CheckCase{"line_feed_escaped", kMethodLZ77, C, kControls, 2, "(0,0,\\n)", R, Part::None, ""},
    CheckCase{"line_feed_symbol", kMethodLZ77, C, kControls, 2, "(0,0,\u21B5)", R, Part::None, ""},
    CheckCase{"line_feed_in_hex", kMethodLZ77, C, kControls, 2, "(0,0,\\x0a)", R, Part::None, ""},
    CheckCase{"line_feed_as_tab", kMethodLZ77, C, kControls, 2, "(0,0,\\t)", W, Part::Next, ""},
    CheckCase{"tab_escaped", kMethodLZ77, C, kControls, 3, "(0,0,\\t)", R, Part::None, ""},
    CheckCase{"tab_symbol", kMethodLZ77, C, kControls, 3, "(0,0,\u21E5)", R, Part::None, ""},
    CheckCase{"carriage_return_escaped", kMethodLZ77, C, kControls, 4, "(0,0,\\r)", R, Part::None, ""},
    CheckCase{"carriage_return_symbol", kMethodLZ77, C, kControls, 4, "(0,0,\u21E4)", R, Part::None, ""},
    CheckCase{"control_picture", kMethodLZ77, C, kControls, 5, "(0,0,\u2401)", R, Part::None, ""},
    CheckCase{"control_in_hex", kMethodLZ77, C, kControls, 5, "(0,0,\\x01)", R, Part::None, ""},
    CheckCase{"delete_picture", kMethodLZ77, C, kControls, 6, "(0,0,\u2421)", R, Part::None, ""},
    CheckCase{"croatian_letter", kMethodLZ77, C, kControls, 7, "(0,0,\u010D)", R, Part::None, ""},
    CheckCase{"letter_outside_the_code_page", kMethodLZ77, C, kControls, 7, "(0,0,\u00E8)", U, Part::None, ""},
    CheckCase{"blank", kMethodLZ77, C, kControls, 8, "(0,0, )", R, Part::None, ""},
    CheckCase{"visible_blank", kMethodLZ77, C, kControls, 8, "0,0,\u2423", R, Part::None, ""}),
    [](const ::testing::TestParamInfo<CheckCase>& testInfo) { return std::string(testInfo.param.name); });

// LZ78 of "abababbbaaab": (0,a) (0,b) (1,b) (3,b) (2,a) (1,a) (0,b); the
// text ends inside the entry "b".
INSTANTIATE_TEST_SUITE_P(LZ78Pairs, CheckAnswer, ::testing::Values(
    CheckCase{"right", kMethodLZ78, C, kText, 4, "(3,b)", R, Part::None, ""},
    CheckCase{"right_as_the_dialog_writes_it", kMethodLZ78, C, kText, 4, "3  b", R, Part::None, ""},
    CheckCase{"right_without_parentheses", kMethodLZ78, C, kText, 4, " 3 , b ", R, Part::None, ""},
    CheckCase{"shorter_entry", kMethodLZ78, C, kText, 4, "(1,b)", W, Part::Index, "duza rijec"},
    CheckCase{"entry_not_at_the_start", kMethodLZ78, C, kText, 4, "(2,b)", W, Part::Index, "nije pocetak"},
    CheckCase{"entry_not_yet_made", kMethodLZ78, C, kText, 4, "(4,b)", W, Part::Index, "jos nije u rjecniku"},
    CheckCase{"empty_prefix", kMethodLZ78, C, kText, 4, "(0,a)", W, Part::Index, "postoji rijec"},
    CheckCase{"character_wrong", kMethodLZ78, C, kText, 4, "(3,a)", W, Part::Character, "slijedi iza rijeci"},
    CheckCase{"ends_inside_an_entry", kMethodLZ78, C, kText, 7, "(2,b)", W, Part::Index, "zavrsava unutar"},
    CheckCase{"ends_inside_right", kMethodLZ78, C, kText, 7, "(0,b)", R, Part::None, ""},
    CheckCase{"letter_for_index", kMethodLZ78, C, kText, 4, "(x,b)", U, Part::None, ""},
    CheckCase{"two_characters", kMethodLZ78, C, kText, 4, "(3,ab)", U, Part::None, ""},
    CheckCase{"index_alone", kMethodLZ78, C, kText, 4, "3", U, Part::None, ""}),
    [](const ::testing::TestParamInfo<CheckCase>& testInfo) { return std::string(testInfo.param.name); });

// LZW of "abababbbaaab": 97 98 256 256 98 257 97 256; "aaaaaaa" makes the
// decoder meet a code of the entry its own step creates.
INSTANTIATE_TEST_SUITE_P(LZWCodes, CheckAnswer, ::testing::Values(
    CheckCase{"right", kMethodLZW, C, kText, 4, "256", R, Part::None, ""},
    CheckCase{"right_in_parentheses", kMethodLZW, C, kText, 4, " (256) ", R, Part::None, ""},
    CheckCase{"entry_not_at_the_start", kMethodLZW, C, kText, 4, "258", W, Part::Code, "nije pocetak"},
    CheckCase{"shorter_entry", kMethodLZW, C, kText, 4, "97", W, Part::Code, "duza rijec"},
    CheckCase{"entry_of_this_step", kMethodLZW, C, kText, 4, "259", W, Part::Code, "tek stvara"},
    CheckCase{"code_not_yet_made", kMethodLZW, C, kText, 4, "300", W, Part::Code, "jos nije u rjecniku"},
    CheckCase{"not_a_number", kMethodLZW, C, kText, 4, "ab", U, Part::None, ""},
    CheckCase{"negative", kMethodLZW, C, kText, 4, "-1", U, Part::None, ""}),
    [](const ::testing::TestParamInfo<CheckCase>& testInfo) { return std::string(testInfo.param.name); });

// Decompression: LZ77 step 3 is (2,4,b) after "ab": it adds "ababb".
INSTANTIATE_TEST_SUITE_P(Decompression, CheckAnswer, ::testing::Values(
    CheckCase{"lz77_right", kMethodLZ77, D, kText, 3, "ababb", R, Part::None, ""},
    CheckCase{"lz77_copy_only", kMethodLZ77, D, kText, 3, "abab", W, Part::Added, "duljina + 1"},
    CheckCase{"lz77_next_wrong", kMethodLZ77, D, kText, 3, "ababa", W, Part::Added, "znak iz zapisa"},
    CheckCase{"lz77_overlap_not_seen", kMethodLZ77, D, kText, 3, "abbbb", W, Part::Added, "prelazi u znakove"},
    CheckCase{"lz77_copy_from_elsewhere", kMethodLZ77, D, kText, 3, "babab", W, Part::Added, "2 znakova prije kraja"},
    CheckCase{"lz77_empty", kMethodLZ77, D, kText, 3, "", U, Part::None, ""},
    CheckCase{"lz77_broken_escape", kMethodLZ77, D, kText, 3, "ab\\q", U, Part::None, ""},
    CheckCase{"lz77_control_escaped", kMethodLZ77, D, kControls, 2, "\\n", R, Part::None, ""},
    CheckCase{"lz77_control_symbol", kMethodLZ77, D, kControls, 2, "\u21B5", R, Part::None, ""},
    CheckCase{"lz78_right", kMethodLZ78, D, kText, 4, "abb", R, Part::None, ""},
    CheckCase{"lz78_entry_only", kMethodLZ78, D, kText, 4, "ab", W, Part::Entry, "rijec 3 iz rjecnika"},
    CheckCase{"lz78_character_wrong", kMethodLZ78, D, kText, 4, "aba", W, Part::Entry, "znakom para"},
    CheckCase{"lz78_empty_prefix", kMethodLZ78, D, kText, 2, "ab", W, Part::Entry, "praznu rijec"},
    CheckCase{"lzw_first_code", kMethodLZW, D, kText, 1, "a", R, Part::None, ""},
    CheckCase{"lzw_first_code_wrong", kMethodLZW, D, kText, 1, "ab", W, Part::Added, "pocetne tablice"},
    CheckCase{"lzw_right", kMethodLZW, D, kText, 4, "aba", R, Part::None, ""},
    CheckCase{"lzw_first_character_wrong", kMethodLZW, D, kText, 4, "abb", W, Part::Entry, "prvi znak rijeci s kodom 256"},
    CheckCase{"lzw_previous_missed", kMethodLZW, D, kText, 4, "bab", W, Part::Entry, "pocinje prethodnom"},
    CheckCase{"lzw_own_entry_right", kMethodLZW, D, "aaaaaaa", 2, "aa", R, Part::None, ""},
    CheckCase{"lzw_own_entry", kMethodLZW, D, "aaaaaaa", 2, "a", W, Part::Entry, "koju ovaj korak stvara"}),
    [](const ::testing::TestParamInfo<CheckCase>& testInfo) { return std::string(testInfo.param.name); });

// Compares the whole text shown to the student, where the tables look only for fragments. A wrong
// answer gives the faulty part and then the hint; an unreadable one gives the form to type, which
// differs between the methods.
TEST(Verdict, TheResultLines) {
    const testsupport::TempDir dir;
    const exercise::StepKey key = exercisetest::CodingKey(kMethodLZ77, kText, dir);
    // Five triples code kText. Stopping here on another count also keeps steps[2], the triple
    // (2,4,b), valid for the checks below.
    ASSERT_EQ(key.steps.size(), 5U);
    EXPECT_EQ(exercise::Check(key.steps[2], "(2,4,b)").Text(), "Tocno");
    EXPECT_EQ(exercise::Check(key.steps[2], "(2,4,a)").Text(),
              "Netocno: pogresan je sljedeci znak. Sljedeci znak je prvi znak ostatka iza podudaranja.");
    EXPECT_EQ(exercise::Check(key.steps[2], "(2,5,b)").Text(),
              "Netocno: pogresna je duljina. Na tom pomaku podudaranje nije toliko dugo.");
    // Blanks alone do not part the fields of a triple, although an LZ78 pair may be typed as "3
    // b".
    EXPECT_EQ(exercise::Check(key.steps[2], "2 4 b").Text(), "Ne razumijem odgovor: upisite trojku (pomak,duljina,znak)");
    const exercise::StepKey pairs = exercisetest::CodingKey(kMethodLZ78, kText, dir);
    EXPECT_EQ(exercise::Check(pairs.steps[0], "a").Text(), "Ne razumijem odgovor: upisite par (broj,znak)");
    const exercise::StepKey codes = exercisetest::CodingKey(kMethodLZW, kText, dir);
    // The first code is 97, the byte value of a. The letter itself is not a number, so it is
    // unreadable rather than wrong.
    EXPECT_EQ(exercise::Check(codes.steps[0], "a").Text(), "Ne razumijem odgovor: upisite kod (broj)");
}

// The key's records are those of zix -k's step table, row by row.
TEST(StepKey, HoldsTheStepTableRecords) {
    const testsupport::TempDir dir;
    for (const int method : {kMethodLZ77, kMethodLZ78, kMethodLZW}) {
        const exercise::StepKey key = exercisetest::CodingKey(method, kText, dir);
        // DecodingKey codes the text again, writes the compressed file from those records and
        // decodes it, so both keys describe the same sequence of records.
        const exercise::StepKey decoding = exercisetest::DecodingKey(method, kText, dir);
        // The decoder takes one step for each record. The loop runs over its steps but also
        // indexes the coder's, so a difference in count has to end the test here.
        ASSERT_EQ(decoding.steps.size(), key.steps.size()) << method;
        std::string text;
        for (std::size_t i = 0; i < decoding.steps.size(); ++i) {
            // Must come before the append: the text before step i is what steps 0 to i - 1 have
            // added, without the step's own characters.
            EXPECT_EQ(decoding.steps[i].textBefore, text);
            text += decoding.steps[i].added;
            // LZ77 keeps no dictionary, so it has no entries to compare. The first step is left
            // out because LZW's decoder makes no entry there and steps[i - 1] would not exist: the
            // coder makes "ab" in its step 1, the decoder in its step 2.
            if (method != kMethodLZ77 && i > 0) {
                // The decoder makes the coder's entries, LZW one step later.
                EXPECT_EQ(decoding.steps[i].entry, method == kMethodLZ78 ? key.steps[i].entry : key.steps[i - 1].entry);
            }
        }
        // The added characters of the steps, put together, give back the whole text with nothing
        // lost or doubled at the end.
        EXPECT_EQ(text, kText) << method;
    }
}

}  // namespace
