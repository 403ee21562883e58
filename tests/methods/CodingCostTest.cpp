// The cost rule against figures worked out by hand.
#include "CodingCost.h"

#include <gtest/gtest.h>

namespace {

TEST(CodingCost, BitsToTellIsTheCeilingOfTheLogarithm) {
    // The argument is how many values have to be told apart. Five need 3 bits because 2 bits tell
    // only four. 256 sits on the power of two and still needs 8, and 257 is the first count to
    // need 9. Zero has no logarithm and gives 0.
    const std::pair<std::uint64_t, unsigned> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2},
                                                        {5, 3}, {255, 8}, {256, 8}, {257, 9}};
    for (const auto& [count, bits] : cases) EXPECT_EQ(zix::BitsToTell(count), bits) << count;
}

TEST(CodingCost, FilesOfHandWorkedRuns) {
    // LZ77, N = 256: 8 + 8 + 8 bits a triple.
    EXPECT_EQ(zix::FixedFileBits(zix::kLZ77, 3), 32U + 3 * 48);
    EXPECT_EQ(zix::PackedFileBits(zix::kLZ77, 3, 256), 32U + 3 * 24);
    // LZ78: indexes of 0, 1, 2, 2, 3 bits for the pairs 1 to 5.
    EXPECT_EQ(zix::FixedFileBits(zix::kLZ78, 5), 32U + 5 * 64);
    // Each pair adds 8 bits for its character to the index, so the records sum to 48 bits and the
    // file to 80.
    EXPECT_EQ(zix::PackedFileBits(zix::kLZ78, 5, 0), 32U + 8 + 9 + 10 + 10 + 11);
    // LZW: 256 values for the first code, 257 and 258 for the next two.
    EXPECT_EQ(zix::FixedFileBits(zix::kLZW, 3), 32U + 3 * 32);
    EXPECT_EQ(zix::PackedFileBits(zix::kLZW, 3, 0), 32U + 8 + 9 + 9);
    // With no records only the tag's 32 bits remain, whatever the method or window.
    for (const zix::MethodFormat* format : {&zix::kLZ77, &zix::kLZ78, &zix::kLZW}) {
        EXPECT_EQ(zix::PackedFileBits(*format, 0, 256), 32U) << format->name;
    }
}

TEST(CodingCost, PackedFileIsTheSumOfItsRecords) {
    for (const zix::MethodFormat* format : {&zix::kLZ77, &zix::kLZ78, &zix::kLZW}) {
        std::uint64_t sum = zix::kTagBits;
        // Records are numbered from 1. 3000 of them carry LZW past widths of 9, 10 and 11 bits, so
        // a wrong step at a power of two shows at its own k.
        for (std::uint64_t k = 1; k <= 3000; ++k) {
            sum += zix::PackedRecordBits(*format, k, 100);
            ASSERT_EQ(zix::PackedFileBits(*format, k, 100), sum) << format->name << " k=" << k;
        }
    }
}

TEST(CodingCost, EntropyOfOrderZero) {
    // In "aab" the shares are 2/3 and 1/3: 2/3 * 0.585 + 1/3 * 1.585 = 0.918.
    const std::pair<const char*, double> cases[] = {{"", 0.0}, {"aaaa", 0.0}, {"abcd", 2.0}, {"aab", 0.918295834}};
    for (const auto& [text, entropy] : cases) {
        zix::ByteCounts counts;
        counts.Add(text);
        EXPECT_NEAR(counts.Entropy(), entropy, 1e-9) << text;
    }
    // Removing "cd" takes two counts back to zero, and these must add nothing to the entropy.
    zix::ByteCounts counts;
    counts.Add("aab");
    counts.Add("cd");
    counts.Remove("cd");
    EXPECT_EQ(counts.Total(), 3U);
    EXPECT_NEAR(counts.Entropy(), 0.918295834, 1e-9);
}

TEST(CodingCost, TheDialogsLine) {
    zix::ByteCounts text;
    text.Add("aabb");
    EXPECT_EQ(zix::CostLine(zix::CostOf(zix::kLZ77, 3, 256, text)),
              "Zapisa: 3; bitova: 176 (44,00 po znaku); pakirano: 104 (26,00 po znaku); "
              "entropija reda 0: 1,00 bita po znaku");
    // Without text there is no length to divide by, so a dash stands for each figure per
    // character.
    EXPECT_EQ(zix::CostLine(zix::CostOf(zix::kLZW, 0, 0, zix::ByteCounts{})),
              "Zapisa: 0; bitova: 32 (- po znaku); pakirano: 32 (- po znaku); entropija reda 0: 0,00 bita po znaku");
    EXPECT_EQ(zix::CroatianDecimal(0.918295834), "0,92");
}

}  // namespace
