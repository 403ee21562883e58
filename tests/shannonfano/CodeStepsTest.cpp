// The step models of Shannon-Fano and Huffman: the worked passes and the tie
// rule, the survey's figures on the same texts, the trees as they grow, the
// refusals of the input, and buildCodes against the construction written
// out literally (bubble sorts and all) on many random tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CodeSteps.h"
#include "CompressedFile.h"
#include "Inputs.h"
#include "PrefixCodes.h"
#include "ShannonFanoTable.h"

namespace {

using codesteps_test::Bytes;
using codesteps_test::TextCase;
using shannonfano::Codeword;
using shannonfano::CodewordText;
using shannonfano::MakeCodeSteps;

// Turns codewords into strings so that a whole code can be compared in one expectation and a
// failure prints readable bits. The order of the input is kept, so index k still means table
// position k.
std::vector<std::string> Texts(const std::vector<Codeword>& codewords) {
    std::vector<std::string> texts;
    for (const Codeword& codeword : codewords) texts.push_back(CodewordText(codeword));
    return texts;
}

// The range is half-open: begin is included and end is not, so {2, 4} on the abracadabra table
// gives "rc". An empty range gives an empty string.
std::string Symbols(const shannonfano::SymbolTable& table, const shannonfano::TableRange& range) {
    std::string symbols;
    for (std::size_t k = range.begin; k < range.end; ++k) symbols += static_cast<char>(table.rows[k].symbol);
    return symbols;
}

std::vector<std::string> Groups(const shannonfano::SymbolTable& table, const std::vector<shannonfano::TableRange>& groups) {
    std::vector<std::string> names;
    for (const auto& group : groups) names.push_back(Symbols(table, group));
    return names;
}

// The table order is a5 b2 r2 c1 d1 of 11. At 0.5, a alone has 0.455, so b joins and the split
// falls at 2. At 0.25, r has 0.182 and needs c, so rcd splits at 4. At 0.125, r alone is enough
// and rc splits at 3.
TEST(ShannonFanoSteps, AbracadabraPassesAndTheReassignment) {
    const auto steps = MakeCodeSteps(Bytes("abracadabra"), false);
    const auto& sf = steps.shannonFano;
    ASSERT_EQ(sf.passes().size(), 3U);
    // Three passes and the reassignment, which counts as a step of its own after the last pass.
    ASSERT_EQ(sf.stepCount(), 4U);
    // Halves of 0.5 are exact in binary floating point, so comparing with plain equality is sound
    // here.
    EXPECT_EQ(sf.passes()[0].threshold, 0.5f);
    EXPECT_EQ(sf.passes()[1].threshold, 0.25f);
    EXPECT_EQ(sf.passes()[2].threshold, 0.125f);
    EXPECT_EQ(Groups(steps.table, sf.groupsAfter(0)), (std::vector<std::string>{"abrcd"}));
    EXPECT_EQ(Groups(steps.table, sf.groupsAfter(1)), (std::vector<std::string>{"ab", "rcd"}));
    EXPECT_EQ(Groups(steps.table, sf.groupsAfter(2)), (std::vector<std::string>{"a", "b", "rc", "d"}));
    EXPECT_EQ(sf.passes()[1].splits, (std::vector<std::size_t>{1, 4}));
    // A group that stays whole records its own end in place of a split: 1, 2 and 5 are the ends of
    // a, b and d, while 3 divides rc.
    EXPECT_EQ(sf.passes()[2].splits, (std::vector<std::size_t>{1, 2, 3, 5}));  // a, b and d stay whole
    // One entry per table position: the bit the pass appended, or -1 where the symbol's group was
    // not split.
    EXPECT_EQ(sf.passes()[2].bits, (std::vector<std::int8_t>{-1, -1, 0, 1, -1}));
    // Still in the order the passes left them. The shorter 11 of the last position comes after two
    // codewords of three bits, and that is what the fourth step puts right.
    EXPECT_EQ(Texts(sf.codewordsAfter(3)), (std::vector<std::string>{"00", "01", "100", "101", "11"}));
    EXPECT_TRUE(sf.isReassignment(4));
    EXPECT_EQ(Texts(sf.finalCodewords()), (std::vector<std::string>{"00", "01", "11", "100", "101"}));
    // Positions 2, 3 and 4 change codewords: r takes 11, c takes 100 and d takes 101. Positions 0
    // and 1 keep theirs and are not listed as moves.
    ASSERT_EQ(sf.moves().size(), 3U);
    EXPECT_EQ(sf.moves()[0].position, 2U);
    EXPECT_EQ(CodewordText(sf.moves()[0].before), "100");
    EXPECT_EQ(CodewordText(sf.moves()[0].after), "11");
    // After the first pass every symbol has one bit, so the 11 characters cost 11 bits.
    EXPECT_EQ(sf.bitsAfter(1), 11U);
    // Counts times final lengths, 24 in all. Before the reassignment r would cost 3 bits and d 2,
    // which makes 25.
    EXPECT_EQ(sf.totalBits(), 5U * 2 + 2 * 2 + 2 * 2 + 3 + 3);
    EXPECT_EQ(steps.huffman.totalBits(), 23U);
    EXPECT_EQ(steps.bitDifference(), 1);
}

// The tie rule by hand: leaves before merged nodes, leaves by byte value,
// merged nodes by age; the node taken first is the 0 branch.
struct TieCase {
    const char* name;
    const char* text;
    std::vector<std::pair<std::string, std::string>> merges;  // leaves by symbol, merged nodes as "#k"
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of a dump of its bytes.
void PrintTo(const TieCase& c, std::ostream* os) { *os << c.name; }

class HuffmanTies : public ::testing::TestWithParam<TieCase> {};

TEST_P(HuffmanTies, MergeTheNodesTheRuleNames) {
    const auto steps = MakeCodeSteps(Bytes(GetParam().text), false);
    const auto& huffman = steps.huffman;
    const auto n = static_cast<int>(steps.table.rows.size());
    // Node ids below n are table positions, and merged nodes follow from n on in the order they
    // were made. With n = 4, node 4 is "#1" and node 5 is "#2".
    const auto name = [&](int node) {
        return node < n ? std::string(1, static_cast<char>(steps.table.rows[static_cast<std::size_t>(node)].symbol))
                        : "#" + std::to_string(node - n + 1);
    };
    std::vector<std::pair<std::string, std::string>> merges;
    // The pair is ordered, zero branch first, so a merge of the right two nodes with the branches
    // exchanged fails as well.
    for (const auto& merge : huffman.merges()) merges.emplace_back(name(merge.zero), name(merge.one));
    EXPECT_EQ(merges, GetParam().merges);
}

// In "abcc" a and b merge to weight 2, equal to the leaf c, and c goes first. In "abcdeeee" the
// third merge weighs 4, equal to e, and again the leaf goes first. In "aaab" there is no tie: b
// weighs 1 against 3 and takes the 0 branch.
INSTANTIATE_TEST_SUITE_P(Cases, HuffmanTies,
                         ::testing::Values(TieCase{"equal_leaves_by_value", "ddccbbaa", {{"a", "b"}, {"c", "d"}, {"#1", "#2"}}},
                                           TieCase{"leaf_before_merged", "abcc", {{"a", "b"}, {"c", "#1"}}},
                                           TieCase{"older_merged_first", "abcdeeee", {{"a", "b"}, {"c", "d"}, {"#1", "#2"}, {"e", "#3"}}},
                                           TieCase{"lighter_is_zero", "aaab", {{"b", "a"}}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

class OnEveryText : public ::testing::TestWithParam<TextCase> {};

// The file's code: both totals are the survey's rows for the same text.
TEST_P(OnEveryText, TotalsAreTheSurveys) {
    const std::vector<std::uint8_t> text = Bytes(GetParam().text);
    const auto steps = MakeCodeSteps(text, false);
    survey::ByteTable counts{};
    // Counting stops at the first byte 255, where the coded text ends, so "abca", 255, "zzzz" is
    // counted as "abca" alone.
    for (std::size_t k = 0; k < shannonfano::FindByte(text, 255); ++k) ++counts[text[k]];
    EXPECT_EQ(steps.huffman.totalBits(), survey::PayloadBits(counts, survey::HuffmanLengths(counts)));
    EXPECT_EQ(steps.huffman.totalBits(), shannonfano::CodedBits(steps.table, steps.huffman.codewords()));
    EXPECT_EQ(steps.shannonFano.totalBits(), survey::ShannonFanoOf(text).payloadBits);
    // Huffman's code is optimal among prefix codes for the same counts, so Shannon-Fano can equal
    // it but not beat it.
    EXPECT_GE(steps.bitDifference(), 0);
}

// The trees as they grow: one root holding every symbol at the start; at
// the end a leaf per symbol at the depth of its codeword; Huffman's forest
// loses a root a step, its first two roots are the next merge.
TEST_P(OnEveryText, TreesGrowToTheCodes) {
    for (const bool withEnd : {false, true}) {
        const auto steps = MakeCodeSteps(Bytes(GetParam().text), withEnd);
        const std::size_t n = steps.table.rows.size();
        const auto& sf = steps.shannonFano;
        ASSERT_EQ(sf.treeAfter(0).roots.size(), 1U);
        EXPECT_EQ(sf.treeAfter(0).nodes[0].positions.size(), n);
        EXPECT_EQ(sf.treeAfter(0).nodes[0].weight, static_cast<std::uint64_t>(steps.table.totalCount));
        for (std::size_t done = 1; done <= sf.passes().size(); ++done) {
            EXPECT_EQ(sf.groupsAfter(done).size(), sf.passes()[done - 1].groupsAfter.size());
            // A pass only appends bits, so the cost cannot fall. The loop ends at the last pass
            // and leaves out the reassignment, which can lower the cost, as it does for
            // abracadabra.
            EXPECT_GE(sf.bitsAfter(done), sf.bitsAfter(done - 1));
        }
        const auto& huffman = steps.huffman;
        ASSERT_EQ(huffman.stepCount(), n - 1);
        for (std::size_t done = 0; done <= huffman.stepCount(); ++done) {
            const auto& forest = huffman.treeAfter(done);
            ASSERT_EQ(forest.roots.size(), n - done);
            // After the last merge one root is left and there is no next merge, so roots[1] and
            // merge(done + 1) must not be touched.
            if (done < huffman.stepCount()) {
                EXPECT_EQ(forest.roots[0], huffman.merge(done + 1).zero);
                EXPECT_EQ(forest.roots[1], huffman.merge(done + 1).one);
            }
        }
        // Finished trees: every leaf's path is its codeword.
        for (const auto* tree : {&sf.treeAfter(sf.stepCount()), &huffman.treeAfter(huffman.stepCount())}) {
            // Comparing addresses tells which of the two trees this is, which relies on treeAfter
            // returning a reference to the same stored tree at each call. The Shannon-Fano side
            // uses the codewords after the reassignment, so its last tree must show the moved
            // positions too.
            const auto& codewords = tree == &sf.treeAfter(sf.stepCount()) ? sf.finalCodewords() : huffman.codewords();
            if (n == 1) continue;  // the lone symbol's one bit is a rule of the coding, not of the tree
            std::size_t leaves = 0;
            for (std::size_t id = 0; id < tree->nodes.size(); ++id) {
                const auto& node = tree->nodes[id];
                if (!node.isLeaf()) continue;
                ++leaves;
                ASSERT_EQ(node.positions.size(), 1U);
                Codeword path;
                // Climbs from the leaf to the root. The bits come up last one first, hence the
                // insertion at the front; each is 1 when the node is its parent's child[1].
                for (int at = static_cast<int>(id); tree->nodes[static_cast<std::size_t>(at)].parent != shannonfano::kNoNode;) {
                    const int parent = tree->nodes[static_cast<std::size_t>(at)].parent;
                    path.insert(path.begin(), tree->nodes[static_cast<std::size_t>(parent)].child[1] == at ? 1 : 0);
                    at = parent;
                }
                EXPECT_EQ(path, codewords[node.positions[0]]);
            }
            EXPECT_EQ(leaves, n);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, OnEveryText, ::testing::ValuesIn(codesteps_test::TextCases()),
                         [](const auto& testInfo) { return testInfo.param.name; });

// Without the end symbol "aaaa" has a single row and no split or merge could give it a bit, so the
// coding grants "0" and the text costs 4 bits. With the end symbol there are two rows, an ordinary
// split yields 0 and 1, and the special rule must stay off.
TEST(CodeSteps, LoneSymbolGetsOneBitInTheFilesCodeOnly) {
    const auto file = MakeCodeSteps(Bytes("aaaa"), false);
    EXPECT_EQ(file.shannonFano.stepCount(), 1U);
    EXPECT_TRUE(file.shannonFano.givesLoneSymbolBit());
    EXPECT_EQ(Texts(file.shannonFano.finalCodewords()), (std::vector<std::string>{"0"}));
    EXPECT_EQ(file.shannonFano.totalBits(), 4U);
    EXPECT_EQ(file.huffman.totalBits(), 4U);
    EXPECT_EQ(file.huffman.stepCount(), 0U);
    const auto report = MakeCodeSteps(Bytes("aaaa"), true);
    EXPECT_FALSE(report.shannonFano.givesLoneSymbolBit());
    EXPECT_EQ(Texts(report.shannonFano.finalCodewords()), (std::vector<std::string>{"0", "1"}));
}

// 24 bits over 11 characters is 2.182. The three difference lines cover the singular, a larger
// plural and equality; "abcd" takes 2 bits a symbol, 8 in all, under both codes.
TEST(CodeSteps, CostLines) {
    const auto steps = MakeCodeSteps(Bytes("abracadabra"), false);
    EXPECT_EQ(shannonfano::CostLine(steps.shannonFano.totalBits(), steps.table),
              "Prosjecna duljina koda: 2.182 bita po znaku; entropija reda 0: 2.040 bita po znaku");
    EXPECT_EQ(shannonfano::DifferenceLine(steps), "Razlika: Shannon-Fano treba 1 bit vise od Huffmana.");
    // The sample text: 13, whose form is that of 5, not of 3.
    EXPECT_EQ(shannonfano::DifferenceLine(MakeCodeSteps(Bytes(codesteps_test::Sample()), false)),
              "Razlika: Shannon-Fano treba 13 bitova vise od Huffmana.");
    EXPECT_EQ(shannonfano::DifferenceLine(MakeCodeSteps(Bytes("abcd"), false)), "Razlika: oba koda trebaju jednako bita.");
}

// Each move returns whether it changed the position, so back at 0, and forward or toEnd at the
// last step, return false and leave the cursor where it is.
TEST(StepCursor, StepsForwardBackAndToTheEnd) {
    shannonfano::StepCursor cursor(3);
    EXPECT_FALSE(cursor.back());
    EXPECT_TRUE(cursor.forward());
    EXPECT_TRUE(cursor.toEnd());
    EXPECT_EQ(cursor.done(), 3U);
    EXPECT_FALSE(cursor.forward());
    EXPECT_FALSE(cursor.toEnd());
    EXPECT_TRUE(cursor.back());
    EXPECT_EQ(cursor.done(), 2U);
}

struct InputCase {
    const char* name;
    // A std::string and not a C string, because some cases contain a zero byte that would end the
    // latter early.
    std::string bytes;
    std::string refusal;  // its start; empty: accepted
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

// Leaves out 0, which is refused, and 255, which would cut the text. The length is 254 times
// `times`: 65532 bytes for 258 and 76200 for 300.
std::string EveryValueTimes(std::size_t times) {
    std::string text;
    for (std::size_t k = 0; k < times; ++k)
        for (int v = 1; v < 255; ++v) text += static_cast<char>(v);
    return text;
}

class Input : public ::testing::TestWithParam<InputCase> {};

TEST_P(Input, RefusesWhatUlventRefuses) {
    const InputCase& c = GetParam();
    const auto input = shannonfano::CodeStepsInput(Bytes(c.bytes));
    if (c.refusal.empty()) {
        EXPECT_EQ(input.refusal, "");
        // When there is no 255, find returns npos and substr keeps the whole string, so one
        // expectation serves both cut and uncut texts.
        EXPECT_EQ(input.text, Bytes(c.bytes.substr(0, c.bytes.find('\xff'))));
    } else {
        EXPECT_EQ(input.refusal.substr(0, c.refusal.size()), c.refusal) << input.refusal;
        EXPECT_TRUE(input.text.empty());
    }
    // The two texts go together: a refusal has a reason from ulvent's side, and an accepted input
    // has none.
    EXPECT_EQ(input.ulventReason.empty(), input.refusal.empty());
    // The survey's verdict is ulvent's own: it refuses the same texts.
    EXPECT_EQ(input.refusal.empty() && !input.text.empty(),
              survey::ShannonFanoOf(Bytes(c.bytes)).fileBytes.has_value() && !input.text.empty());
}

// The limits are tried from both sides: a count of 65535 passes and 65536 does not. In
// "stream_too_long" each count is only 300, so the length of the coded stream is what refuses it.
// The literal "\xff" "abc" is in two pieces because a, b and c are hex digits and would be read
// into the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, Input,
    ::testing::Values(InputCase{"text", "abracadabra", ""},
                      InputCase{"cut_at_255", std::string("abc\xff") + std::string(1, '\0'), ""},
                      InputCase{"empty", "", "Datoteka je prazna"},
                      InputCase{"starts_with_255", "\xff" "abc", "Datoteka pocinje bajtom 255"},
                      InputCase{"byte_0", std::string("ab") + std::string(1, '\0') + "c", "Bajt 0 na mjestu 2"},
                      InputCase{"count_above_65535", std::string(65536, 'a'), "Bajt 97 ('a') pojavljuje se vise od 65535"},
                      InputCase{"count_65535", std::string(65535, 'a') + "b", ""},
                      InputCase{"stream_too_long", EveryValueTimes(300), "Kodirani niz ne stane"},
                      InputCase{"64_KB", EveryValueTimes(258), ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- buildCodes against the construction as written out --------------------

// The construction literally: bubble sorts with n - 1 full sweeps, the
// passes with their running sums, fixed cells of codeword bits.
std::vector<std::string> LiteralCodewords(std::vector<float> p) {
    const std::size_t n = p.size();
    std::vector<std::string> code(n);
    std::vector<std::pair<std::size_t, std::size_t>> groups{{0, n}};
    float threshold = 0.5f;
    // The groups always tile 0 to n without gaps, so n groups means that each holds one symbol.
    while (groups.size() < n) {
        std::vector<std::pair<std::size_t, std::size_t>> next;
        for (const auto& [begin, end] : groups) {
            if (end - begin == 1) {
                next.emplace_back(begin, end);
                continue;
            }
            // The sum is a float, added in table order, since rounding can decide which side of
            // the threshold it lands on. A wider type could split elsewhere than buildCodes does.
            float sum = 0.0f;
            std::size_t k = begin;
            while (sum < threshold && k < end) sum += p[k++];
            // The sum ran through the whole group, so nothing is left for the 1 side and the group
            // waits. Probabilities {0.1, 0.1} stay whole at 0.25 and also at 0.125, where the
            // second is needed to reach it, and split at 0.0625. No bit is added meanwhile.
            if (k == end) {
                next.emplace_back(begin, end);
                continue;
            }
            for (std::size_t j = begin; j < end; ++j) code[j] += j < k ? '0' : '1';
            next.emplace_back(begin, k);
            next.emplace_back(k, end);
        }
        groups = next;
        // Halved once a pass, after all groups are done, so every group of a pass meets the same
        // threshold whatever its own total.
        threshold /= 2.0f;
    }
    for (std::size_t sweep = 1; sweep < n; ++sweep) {
        for (std::size_t j = 0; j + 1 < n; ++j) {
            // Strictly shorter only, so codewords of equal length keep their order: 00 01 100 101
            // 11 becomes 00 01 11 100 101. Only the codewords move; the symbols stay at their
            // positions.
            if (code[j + 1].size() < code[j].size()) std::swap(code[j], code[j + 1]);
        }
    }
    return code;
}

TEST(BuildCodes, IsTheLiteralConstructionOnRandomTables) {
    // A fixed seed, and mt19937's sequence is set by the standard, so a failing round can be run
    // again with the same table.
    std::mt19937 random(2027);
    for (int round = 0; round < 3000; ++round) {
        // From 2 to 255 symbols, so that the values k + 1 given below fit in a byte and none is 0.
        const std::size_t n = 2 + random() % 254;
        std::vector<std::int32_t> counts(n);
        const int shape = round % 3;
        for (auto& count : counts) {
            // Three shapes in turn: counts of 1 to 5 give many ties, counts up to 65535 give a
            // wide spread, and powers of two up to 32768 give very unequal tables with long
            // codewords.
            count = shape == 0 ? static_cast<std::int32_t>(1 + random() % 5)
                    : shape == 1 ? static_cast<std::int32_t>(1 + random() % 65535)
                                 : static_cast<std::int32_t>(1u << (random() % 16));
        }
        std::sort(counts.begin(), counts.end(), std::greater<>());
        shannonfano::ShannonFanoTable table;
        table.reset();
        table.symbolCount = static_cast<std::int32_t>(n);
        for (std::size_t k = 0; k < n; ++k) {
            table.symbols[k] = static_cast<std::uint8_t>(k + 1);
            table.counts[k] = counts[k];
        }
        table.computeProbabilities();
        table.sortByProbability();
        // Copied after the sort, so that both constructions start from the same floats in the same
        // order and any difference lies in the building of the codes.
        std::vector<float> p(table.probability.begin(), table.probability.begin() + static_cast<std::ptrdiff_t>(n));
        table.buildCodes();
        const std::vector<std::string> expected = LiteralCodewords(p);
        for (std::size_t k = 0; k < n; ++k) {
            // Only the first codeLength[k] cells of codeBits[k] belong to the codeword, so the
            // rest of the fixed row is left out of the comparison.
            ASSERT_EQ(CodewordText(std::vector<std::uint8_t>(table.codeBits[k].begin(),
                                                             table.codeBits[k].begin() + table.codeLength[k])),
                      expected[k])
                << "round " << round << " position " << k;
        }
    }
}

}  // namespace
