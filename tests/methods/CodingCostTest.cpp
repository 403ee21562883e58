// The cost rule against figures worked out by hand.
#include "CodingCost.h"

#include <gtest/gtest.h>

namespace {

TEST(CodingCost, BitsToTellIsTheCeilingOfTheLogarithm) {
    // The counts sit on both sides of powers of two, where a rule that rounds wrongly shows: 4
    // needs 2 bits but 5 needs 3, and 256 needs 8 but 257 needs 9. Counts of 0 and 1 need no bits,
    // as there is nothing to choose between.
    const std::pair<std::uint64_t, unsigned> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2},
                                                        {5, 3}, {255, 8}, {256, 8}, {257, 9}};
    for (const auto& [count, bits] : cases) EXPECT_EQ(fileformat::BitsToTell(count), bits) << count;
}

TEST(CodingCost, FilesOfHandWorkedRuns) {
    // LZ77, N = 256: 8 + 8 + 8 bits a triple.
    EXPECT_EQ(fileformat::FixedFileBits(fileformat::kLZ77, 3), 32U + 3 * 48);
    EXPECT_EQ(fileformat::PackedFileBits(fileformat::kLZ77, 3, 256), 32U + 3 * 24);
    // LZ78: indexes of 0, 1, 2, 2, 3 bits for the pairs 1 to 5.
    EXPECT_EQ(fileformat::FixedFileBits(fileformat::kLZ78, 5), 32U + 5 * 64);
    EXPECT_EQ(fileformat::PackedFileBits(fileformat::kLZ78, 5, 0), 32U + 8 + 9 + 10 + 10 + 11);
    // LZW: 256 values for the first code, 257 and 258 for the next two.
    EXPECT_EQ(fileformat::FixedFileBits(fileformat::kLZW, 3), 32U + 3 * 32);
    EXPECT_EQ(fileformat::PackedFileBits(fileformat::kLZW, 3, 0), 32U + 8 + 9 + 9);
    for (const fileformat::MethodFormat* format : {&fileformat::kLZ77, &fileformat::kLZ78, &fileformat::kLZW}) {
        // With no records the tag's 32 bits are all that is left, whatever the method and whatever
        // window is passed.
        EXPECT_EQ(fileformat::PackedFileBits(*format, 0, 256), 32U) << format->name;
    }
}

TEST(CodingCost, PackedFileIsTheSumOfItsRecords) {
    for (const fileformat::MethodFormat* format : {&fileformat::kLZ77, &fileformat::kLZ78, &fileformat::kLZW}) {
        std::uint64_t sum = fileformat::kTagBits;
        // The range crosses many changes of width: the LZW code for k = 3000 is one of 256 + 2999
        // = 3255 values and takes 12 bits, against 8 for the first. Comparing at every k stops at
        // the first count where the total and the records part.
        for (std::uint64_t k = 1; k <= 3000; ++k) {
            sum += fileformat::PackedRecordBits(*format, k, 100);
            ASSERT_EQ(fileformat::PackedFileBits(*format, k, 100), sum) << format->name << " k=" << k;
        }
    }
}

TEST(CodingCost, EntropyOfOrderZero) {
    // For "aab" the shares are 2/3 and 1/3: 2/3 * log2(1.5) + 1/3 * log2(3) = 0.390 + 0.528 =
    // 0.918.
    const std::pair<const char*, double> cases[] = {{"", 0.0}, {"aaaa", 0.0}, {"abcd", 2.0}, {"aab", 0.918295834}};
    for (const auto& [text, entropy] : cases) {
        fileformat::ByteCounts counts;
        counts.Add(text);
        EXPECT_NEAR(counts.Entropy(), entropy, 1e-9) << text;
    }
    fileformat::ByteCounts counts;
    counts.Add("aab");
    counts.Add("cd");
    // Removing brings the counts of c and d back to zero, and such bytes must add nothing to the
    // entropy, so the figure is again that of "aab" alone.
    counts.Remove("cd");
    EXPECT_EQ(counts.Total(), 3U);
    EXPECT_NEAR(counts.Entropy(), 0.918295834, 1e-9);
}

TEST(CodingCost, TheDialogsLine) {
    fileformat::ByteCounts text;
    text.Add("aabb");
    // Four characters and three triples: 32 + 3 * 48 = 176 bits, 44 a character; packed 32 + 3 *
    // 24 = 104, 26 a character. Two equally frequent letters give an entropy of 1.
    EXPECT_EQ(fileformat::CostLine(fileformat::CostOf(fileformat::kLZ77, 3, 256, text)),
              "Zapisa: 3; bitova: 176 (44,00 po znaku); pakirano: 104 (26,00 po znaku); "
              "entropija reda 0: 1,00 bita po znaku");
    // Without text there is no character to divide by, so the two quotients are shown as a dash
    // while the totals still count the tag.
    EXPECT_EQ(fileformat::CostLine(fileformat::CostOf(fileformat::kLZW, 0, 0, fileformat::ByteCounts{})),
              "Zapisa: 0; bitova: 32 (- po znaku); pakirano: 32 (- po znaku); entropija reda 0: 0,00 bita po znaku");
    EXPECT_EQ(fileformat::CroatianDecimal(0.918295834), "0,92");
}

}  // namespace
