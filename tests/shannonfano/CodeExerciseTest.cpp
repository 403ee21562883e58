// The exercise checks: split points of a Shannon-Fano pass and the next
// Huffman merge, with the part found wrong and its hint.

#include <gtest/gtest.h>

#include <string>

#include "CodeExercise.h"
#include "CodeSteps.h"
#include "Inputs.h"

namespace {

using codesteps_test::Bytes;
using shannonfano::Outcome;
using shannonfano::Part;

// One typed answer for one pass and the verdict it must get. Indexes start at 0 while the messages
// count from 1: pass 0 is the first pass, with threshold 0.5, and group 1 appears in the text as
// "2. skupine".
struct SplitCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the other rows of its table.
    const char* name;
    std::size_t pass;
    std::string typed;
    Outcome outcome;
    // Compared only when the outcome is Wrong; the other rows just put 0 here.
    std::size_t group;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitCheck : public ::testing::TestWithParam<SplitCase> {};

// abracadabra: pass 1 splits {a b r c d} after 2; pass 2 {a b} after 1 and
// {r c d} after 2; pass 3 {r c} after 1.
TEST_P(SplitCheck, NamesTheFirstWrongGroup) {
    const SplitCase& c = GetParam();
    const auto steps = shannonfano::MakeCodeSteps(Bytes("abracadabra"), false);
    const shannonfano::Verdict verdict = shannonfano::CheckSplits(steps.shannonFano, c.pass, c.typed);
    EXPECT_EQ(verdict.outcome, c.outcome);
    if (c.outcome == Outcome::Wrong) {
        EXPECT_EQ(verdict.part, Part::Split);
        EXPECT_EQ(verdict.group, c.group);
    }
    // The whole message is compared for every outcome, so a change of wording, or of how the
    // probabilities are rounded, has to be repeated in the table.
    EXPECT_EQ(verdict.Text(), c.text);
}

// The sums behind the hints, with 11 symbols in all: a alone gives 5/11 = 0.4545, below 0.5, so
// "1" stops too early in pass 0. In pass 1 the group {r c d} reaches 2/11 + 1/11 = 0.2727 after c,
// past 0.25, so 3 is too late.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCheck,
    ::testing::Values(
        SplitCase{"right", 0, "2", Outcome::Right, 0, "Tocno"},
        SplitCase{"right_two_groups", 1, "1, 2", Outcome::Right, 0, "Tocno"},
        SplitCase{"too_early", 0, "1", Outcome::Wrong, 0,
                  "Netocno: pogresna je tocka podjele 1. skupine. Zbroj vjerojatnosti do te tocke (0.4545) jos je "
                  "manji od praga 0.5: uzima se sljedeci simbol."},
        SplitCase{"too_late_second_group", 1, "1 3", Outcome::Wrong, 1,
                  "Netocno: pogresna je tocka podjele 2. skupine. Zbroj vjerojatnosti dosegne prag 0.25 ranije: "
                  "skupina se dijeli cim zbroj vise nije manji od praga."},
        SplitCase{"zero_symbols", 0, "0", Outcome::Wrong, 0,
                  "Netocno: pogresna je tocka podjele 1. skupine. Prvi dio ima barem jedan simbol, a najvise koliko "
                  "skupina ima simbola (5)."},
        SplitCase{"too_few_numbers", 1, "1", Outcome::Unreadable, 0,
                  "Ne razumijem odgovor: upisite za svaku skupinu od vise simbola koliko njenih simbola dobiva bit 0, "
                  "brojeve odvojene razmakom (2 brojeva)"},
        SplitCase{"letters", 0, "r", Outcome::Unreadable, 0,
                  "Ne razumijem odgovor: upisite za svaku skupinu od vise simbola koliko njenih simbola dobiva bit 0, "
                  "brojeve odvojene razmakom"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(SplitCheck, AGroupThatStaysWholeIsAnsweredWithItsSize) {
    // a 5, b 2, c 1, d 1, e 1: at the threshold 0.125 {b c} splits after b,
    // while {d e} adds up to 0.2 only with e, its end, and stays whole.
    const auto steps = shannonfano::MakeCodeSteps(Bytes("aaaaabbcde"), false);
    // The groups here are {a}, {b c} and {d e}. A group of one symbol takes no number, so the
    // expected answer has two entries, not three.
    const auto& third = steps.shannonFano.passes()[2];
    EXPECT_EQ(shannonfano::ExpectedSplitAnswer(third), (std::vector<std::size_t>{1, 2}));
    // Index 2 counts {a} as well, whereas the verdict's group below counts only the groups that
    // take an answer: the same {d e} is 2 here and 1 there.
    EXPECT_FALSE(third.splitsGroup(2));
    // b alone weighs 0.2 and passes 0.125, so the first 1 is right; d alone weighs 0.1 and does
    // not, so the second 1 is the wrong one.
    EXPECT_EQ(shannonfano::CheckSplits(steps.shannonFano, 2, "1 1").group, 1U);
    const auto skewed = shannonfano::MakeCodeSteps(Bytes(codesteps_test::Skewed()), false);
    // Round trip over all passes of a skewed text: the numbers ExpectedSplitAnswer gives must be
    // accepted by CheckSplits, so the two have to agree on which groups are asked for and in what
    // order.
    for (std::size_t pass = 0; pass < skewed.shannonFano.passes().size(); ++pass) {
        const auto& p = skewed.shannonFano.passes()[pass];
        EXPECT_EQ(shannonfano::CheckSplits(skewed.shannonFano, pass, shannonfano::ExpectedSplitAnswer(p)).outcome,
                  Outcome::Right);
    }
}

// A merge given by node indexes: zero is the node for branch 0, one the node for branch 1. Unlike
// passes, merge steps are counted from 1.
struct MergeCase {
    const char* name;
    int zero;
    int one;
    Part part;  // None: right
    std::string hint;
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class MergeCheck : public ::testing::TestWithParam<MergeCase> {};

// "abcc": leaves c (2) at 0, a (1) at 1, b (1) at 2; step 1 merges a and b.
TEST_P(MergeCheck, NamesTheWrongNode) {
    const MergeCase& c = GetParam();
    const auto steps = shannonfano::MakeCodeSteps(Bytes("abcc"), false);
    const shannonfano::Verdict verdict = shannonfano::CheckMerge(steps.huffman, 1, c.zero, c.one);
    // A right merge has no part or hint to compare, so the hint column of such a row is not looked
    // at.
    if (c.part == Part::None) {
        EXPECT_EQ(verdict.outcome, Outcome::Right);
        return;
    }
    EXPECT_EQ(verdict.outcome, Outcome::Wrong);
    EXPECT_EQ(verdict.part, c.part);
    EXPECT_EQ(verdict.hint, c.hint);
}

// With c weighing 2 and a and b 1 each, the pair 0, 2 fails at its first node and 1, 0 at its
// second. The pair 2, 1 holds the right nodes in the wrong order, which is reported as Part::Order
// and not as a wrong node.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeCheck,
    ::testing::Values(MergeCase{"right", 1, 2, Part::None, ""},
                      MergeCase{"swapped", 2, 1, Part::Order,
                                "Cvor koji se uzima prvi (laksi, ili prednost medu jednako teskima) ide na granu 0."},
                      MergeCase{"heavier_first", 0, 2, Part::ZeroNode, "Postoji laksi cvor."},
                      MergeCase{"heavier_second", 1, 0, Part::OneNode, "Postoji laksi cvor."},
                      MergeCase{"same_node_twice", 1, 1, Part::OneNode, "Spajaju se dva razlicita cvora."},
                      MergeCase{"no_such_node", 1, 7, Part::OneNode, "Spajaju se samo vrhovi stabala koja jos nisu spojena."}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Here the answer is typed text, so it can also be Unreadable; part is then None, just as for a
// right answer.
struct TypedMergeCase {
    const char* name;
    const char* text;
    std::size_t step;
    std::string typed;
    Outcome outcome;
    Part part;
};

void PrintTo(const TypedMergeCase& c, std::ostream* os) { *os << c.name; }

class TypedMerge : public ::testing::TestWithParam<TypedMergeCase> {};

// Nodes named as zix -k huffman writes them.
TEST_P(TypedMerge, ReadsTheNamesOfTheNodes) {
    const TypedMergeCase& c = GetParam();
    const auto steps = shannonfano::MakeCodeSteps(Bytes(c.text), false);
    const shannonfano::Verdict verdict = shannonfano::CheckMerge(steps.huffman, c.step, c.typed);
    EXPECT_EQ(verdict.outcome, c.outcome) << verdict.Text();
    EXPECT_EQ(verdict.part, c.part) << verdict.Text();
}

// In abracadabra step 1 joins c and d into #1 (2), step 2 joins b and r into #2 (4), and step 3
// takes #1 before #2 because it is lighter. #3 is only made by step 3 itself, so it can't be
// chosen there. A well-formed name without a usable node is Wrong; a missing or malformed name is
// Unreadable.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedMerge,
    ::testing::Values(TypedMergeCase{"leaves", "abracadabra", 1, "c d", Outcome::Right, Part::None},
                      TypedMergeCase{"comma", "abracadabra", 1, "c,d", Outcome::Right, Part::None},
                      TypedMergeCase{"merged_nodes", "abracadabra", 3, "#1 #2", Outcome::Right, Part::None},
                      TypedMergeCase{"merged_node_not_made_yet", "abracadabra", 3, "#1 #3", Outcome::Wrong, Part::OneNode},
                      TypedMergeCase{"swapped", "abracadabra", 3, "#2, #1", Outcome::Wrong, Part::Order},
                      TypedMergeCase{"hex_and_comma_symbols", "a, a\n", 1, "\\x0A \\x20", Outcome::Right, Part::None},
                      TypedMergeCase{"symbol_not_in_table", "abracadabra", 1, "c z", Outcome::Wrong, Part::OneNode},
                      TypedMergeCase{"one_name", "abracadabra", 1, "cd", Outcome::Unreadable, Part::None},
                      TypedMergeCase{"broken_name", "abracadabra", 1, "c #x", Outcome::Unreadable, Part::None}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MergeCheck, TieHintForAnEquallyHeavyNode) {
    // "ddccbbaa": every leaf weighs 2; step 1 takes a then b.
    const auto steps = shannonfano::MakeCodeSteps(Bytes("ddccbbaa"), false);
    const int c = 2;  // table order a b c d
    // The first node is taken from the real merge, so the verdict can only fall on the second,
    // where c weighs as much as the expected b and only the tie rule decides.
    const auto verdict = shannonfano::CheckMerge(steps.huffman, 1, steps.huffman.merge(1).zero, c);
    EXPECT_EQ(verdict.part, Part::OneNode);
    // rfind with position 0 matches only at the start of the string, so this fixes the hint's
    // opening words and leaves the rest free.
    EXPECT_EQ(verdict.hint.rfind("Medu jednako teskim cvorovima prednost ima list", 0), 0U);
}

}  // namespace
