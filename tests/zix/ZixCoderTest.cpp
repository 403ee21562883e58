// zix's whole-file coders against the step coders run to their end: for
// every input a step dialog codes whole, the same compressed file and the
// same trace, byte for byte; for longer LZ78 and LZW inputs, and inputs
// with zero bytes, the same records as one run of the step coder on the
// whole text. The worked examples are also checked against their known
// bytes, so that both sides cannot be wrong together.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Codec.h"
#include "Inputs.h"
#include "PhraseTrie.h"
#include "LZ78Coder.h"
#include "LZWCoder.h"
#include "RecordBytes.h"

namespace {

using zixtest::AllByteValues;
using zixtest::EnglishLikeText;
using zixtest::RandomBytes;
using zixtest::Repeated;

struct CoderCase {
    const fileformat::MethodFormat* format;
    std::string name;
    std::string input;
};

void PrintTo(const CoderCase& c, std::ostream* os) { *os << c.format->tag << " " << c.name; }

std::string CaseName(const ::testing::TestParamInfo<CoderCase>& info) {
    std::string method = info.param.format->tag;
    if (method.back() == ' ') method.pop_back();
    return method + "_" + info.param.name;
}

// Inputs that every step dialog codes whole: at most 256 bytes, no zero byte.
std::vector<std::pair<std::string, std::string>> ShortTexts() {
    std::string nonzero = AllByteValues().substr(1);
    return {{"empty", ""},
            {"one_byte", "a"},
            {"abracadabra", "abracadabra"},
            {"aaaa", "aaaa"},
            {"abaab", "abaab"},
            {"abab", "abab"},
            {"AB", "AB"},
            {"ABAB", "ABAB"},
            {"high_bytes", "\xff\xfe\xff\xfe\xff\x80\x81"},
            {"all_nonzero_bytes", nonzero},
            {"nonzero_bytes_twice_reversed", std::string(nonzero.rbegin(), nonzero.rbegin() + 128) + nonzero.substr(0, 128)},
            {"text_256", EnglishLikeText(256)},
            {"equal_256", std::string(256, 'a')},
            {"three_letters_256", RandomBytes(256, 3, 'a', 'c')},
            {"two_letters_200", RandomBytes(200, 4, 'x', 'y')}};
}

// Inputs only LZ77 codes whole: longer ones, and zero bytes.
std::vector<std::pair<std::string, std::string>> LongOrZeroInputs() {
    return {{"all_byte_values", AllByteValues()},
            {"zero_byte", std::string(1, '\0')},
            {"zeros_1000", std::string(1000, '\0')},
            {"zeros_inside", "ab" + std::string(5, '\0') + "ab" + std::string(3, '\0') + "ab"},
            {"equal_257", std::string(257, 'a')},
            {"equal_385", std::string(385, 'a')},
            {"equal_1000", std::string(1000, 'q')},
            {"text_257", EnglishLikeText(257)},
            {"text_3000", EnglishLikeText(3000, 11)},
            {"period_3_2000", Repeated("abc", 667)},
            {"period_129_1000", Repeated(RandomBytes(129, 5), 8)},
            {"random_5000", RandomBytes(5000, 6)},
            {"two_letters_4000", RandomBytes(4000, 8, 'x', 'y')},
            {"random_with_runs", RandomBytes(300, 9) + std::string(600, 'z') + RandomBytes(300, 10)}};
}

std::vector<CoderCase> Cases(const std::vector<const fileformat::MethodFormat*>& formats,
                             const std::vector<std::pair<std::string, std::string>>& inputs) {
    std::vector<CoderCase> cases;
    for (const fileformat::MethodFormat* format : formats) {
        for (const auto& [name, input] : inputs) cases.push_back({format, name, input});
    }
    return cases;
}

// ---- Inputs the step dialogs code whole: the very same files ---------------

class SameFilesAsTheStepCoder : public ::testing::TestWithParam<CoderCase> {};

TEST_P(SameFilesAsTheStepCoder, CompressedFileAndTrace) {
    const CoderCase& c = GetParam();
    const wholefile::CompressedBytes ours = wholefile::CompressBytes(*c.format, c.input);
    const zixtest::StepFiles step = zixtest::StepCodeFile(*c.format, c.input);
    EXPECT_EQ(ours.file, step.compressed);
    EXPECT_EQ(ours.trace, step.trace);
}

std::vector<CoderCase> WholeInputCases() {
    std::vector<CoderCase> cases = Cases({&fileformat::kLZ77, &fileformat::kLZ78, &fileformat::kLZW}, ShortTexts());
    const std::vector<CoderCase> lz77 = Cases({&fileformat::kLZ77}, LongOrZeroInputs());
    cases.insert(cases.end(), lz77.begin(), lz77.end());
    return cases;
}

INSTANTIATE_TEST_SUITE_P(InputsCodedWhole, SameFilesAsTheStepCoder, ::testing::ValuesIn(WholeInputCases()), CaseName);

// ---- LZ78 and LZW beyond 256 bytes: one run of the same algorithm ----------

class OneRunOfTheStepCoder : public ::testing::TestWithParam<CoderCase> {};

TEST_P(OneRunOfTheStepCoder, CompressedFileAndTrace) {
    const CoderCase& c = GetParam();
    const wholefile::CompressedBytes ours = wholefile::CompressBytes(*c.format, c.input);
    const zixtest::StepFiles step = c.format->method == kMethodLZ78
                                        ? zixtest::StepCodeText<LZ78Coder>(*c.format, c.input)
                                        : zixtest::StepCodeText<LZWCoder>(*c.format, c.input);
    EXPECT_EQ(ours.file, step.compressed);
    EXPECT_EQ(ours.trace, step.trace);
}

INSTANTIATE_TEST_SUITE_P(LongerInputs, OneRunOfTheStepCoder,
                         ::testing::ValuesIn(Cases({&fileformat::kLZ78, &fileformat::kLZW}, LongOrZeroInputs())), CaseName);

// ---- The worked examples, by their known bytes -----------------------------

struct KnownFile {
    const fileformat::MethodFormat* format;
    std::string name;
    std::string input;
    std::string file;   // the compressed file
    std::string trace;
};

void PrintTo(const KnownFile& c, std::ostream* os) { *os << c.format->tag << " " << c.name; }

using testsupport::Bytes;

const std::vector<KnownFile> kKnownFiles = {
    {&fileformat::kLZ77, "abracadabra", "abracadabra",
     testsupport::LZ77Abracadabra(),
     "(0,0,a)\n(0,0,b)\n(0,0,r)\n(3,1,c)\n(2,1,d)\n(7,3,a)\n"},
    {&fileformat::kLZ77, "aaaa", "aaaa", "LZ77" + Bytes({0, 0, 0, 0, 'a', 0xCC, 1, 0, 2, 0, 'a', 0xCC}), "(0,0,a)\n(1,2,a)\n"},
    {&fileformat::kLZ77, "equal_256", std::string(256, 'a'), "LZ77" + Bytes({0, 0, 0, 0, 'a', 0xCC, 1, 0, 254, 0, 'a', 0xCC}),
     "(0,0,a)\n(1,254,a)\n"},
    {&fileformat::kLZ77, "equal_385", std::string(385, 'a'),
     "LZ77" + Bytes({0, 0, 0, 0, 'a', 0xCC, 1, 0, 254, 0, 'a', 0xCC, 1, 0, 127, 0, 'a', 0xCC, 0, 0, 0, 0, 'a', 0xCC}),
     "(0,0,a)\n(1,254,a)\n(1,127,a)\n(0,0,a)\n"},
    {&fileformat::kLZ77, "zero_next", std::string("a\0", 2), "LZ77" + Bytes({0, 0, 0, 0, 'a', 0xCC, 0, 0, 0, 0, 0, 0xCC}),
     "(0,0,a)\n(0,0,'\\0')\n"},
    {&fileformat::kLZ78, "abaab", "abaab",
     "LZ78" + Bytes({0, 0, 0, 0, 'a', 0xCC, 0xCC, 0xCC, 0, 0, 0, 0, 'b', 0xCC, 0xCC, 0xCC, 1, 0, 0, 0, 'a', 0xCC, 0xCC,
                     0xCC, 0, 0, 0, 0, 'b', 0xCC, 0xCC, 0xCC}),
     "0  a \n0  b \n1  a \n0  b \n"},
    {&fileformat::kLZ78, "aaaa", "aaaa", "LZ78" + Bytes({0, 0, 0, 0, 'a', 0xCC, 0xCC, 0xCC, 1, 0, 0, 0, 'a', 0xCC, 0xCC, 0xCC,
                                                 0, 0, 0, 0, 'a', 0xCC, 0xCC, 0xCC}),
     "0  a \n1  a \n0  a \n"},
    {&fileformat::kLZ78, "zero_byte", std::string(1, '\0'), "LZ78" + Bytes({0, 0, 0, 0, 0, 0xCC, 0xCC, 0xCC}),
     std::string("0  \0 \n", 6)},
    {&fileformat::kLZW, "ABAB", "ABAB", Bytes({0x4C, 0x5A, 0x57, 0x20, 0x41, 0, 0, 0, 0x42, 0, 0, 0, 0, 1, 0, 0}),
     "65 \n66 \n256 \n"},
    {&fileformat::kLZW, "AAAA", "AAAA", "LZW " + Bytes({65, 0, 0, 0, 0, 1, 0, 0, 65, 0, 0, 0}), "65 \n256 \n65 \n"},
    {&fileformat::kLZW, "AB", "AB", "LZW " + Bytes({65, 0, 0, 0, 66, 0, 0, 0}), "65 \n66 \n"},
    {&fileformat::kLZW, "zero_bytes", std::string(3, '\0'), "LZW " + Bytes({0, 0, 0, 0, 0, 1, 0, 0}), "0 \n256 \n"},
    {&fileformat::kLZ77, "empty", "", "LZ77", ""},
    {&fileformat::kLZ78, "empty", "", "LZ78", ""},
    {&fileformat::kLZW, "empty", "", "LZW ", ""},
};

class WorkedExample : public ::testing::TestWithParam<KnownFile> {};

TEST_P(WorkedExample, KnownBytes) {
    const KnownFile& c = GetParam();
    const wholefile::CompressedBytes ours = wholefile::CompressBytes(*c.format, c.input);
    EXPECT_EQ(ours.file, c.file);
    EXPECT_EQ(ours.trace, c.trace);
    const wholefile::RestoredBytes restored = wholefile::DecompressBytes(ours.file);
    EXPECT_TRUE(restored.report.ok()) << restored.report.problem;
    EXPECT_EQ(restored.text, c.input);
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExample, ::testing::ValuesIn(kKnownFiles),
                         [](const ::testing::TestParamInfo<KnownFile>& testInfo) {
                             std::string method = testInfo.param.format->tag;
                             if (method.back() == ' ') method.pop_back();
                             return method + "_" + testInfo.param.name;
                         });

// ---- Round trips in process, with the figures of the run -------------------

class InProcessRoundTrip : public ::testing::TestWithParam<CoderCase> {};

TEST_P(InProcessRoundTrip, TextComesBackAndTheFileHasOneRecordPerStep) {
    const CoderCase& c = GetParam();
    wholefile::MemorySource source(c.input);
    wholefile::StringSink file;
    const wholefile::CompressReport report = wholefile::Compress(*c.format, source, file, nullptr, c.input.size());
    EXPECT_EQ(report.inputBytes, c.input.size());
    EXPECT_EQ(report.compressedBytes, file.bytes().size());
    EXPECT_EQ(file.bytes().size(), fileformat::kTagSize + report.records * c.format->recordSize);
    const wholefile::RestoredBytes restored = wholefile::DecompressBytes(file.bytes());
    ASSERT_TRUE(restored.report.ok()) << restored.report.problem;
    EXPECT_EQ(restored.report.records, report.records);
    EXPECT_EQ(restored.text, c.input);

    // Without the input's size the dictionary starts small and grows many
    // times; the file must not change.
    wholefile::MemorySource again(c.input);
    wholefile::StringSink unsized;
    wholefile::Compress(*c.format, again, unsized, nullptr, 0);
    EXPECT_TRUE(unsized.bytes() == file.bytes());
}

std::vector<CoderCase> LargerCases() {
    return Cases({&fileformat::kLZ77, &fileformat::kLZ78, &fileformat::kLZW},
                 {{"text_300k", EnglishLikeText(300000, 3)},
                  {"random_300k", RandomBytes(300000, 12)},
                  {"zeros_200k", std::string(200000, '\0')},
                  // Past the input block of 1 MiB, so that blocks meet inside phrases and matches.
                  {"two_letters_1500k", RandomBytes(1500000, 13, 0, 1)},
                  {"runs_and_noise", Repeated(std::string(1000, 'r') + RandomBytes(100, 14), 300)},
                  // Past the sample of 2 MiB that sizes the dictionary: random bytes get it
                  // whole at the start; text that turns random outgrows it.
                  {"random_3m", RandomBytes(3000000, 15)},
                  {"text_then_random_4m", EnglishLikeText(2500000, 4) + RandomBytes(1500000, 16)}});
}

INSTANTIATE_TEST_SUITE_P(Larger, InProcessRoundTrip, ::testing::ValuesIn(LargerCases()), CaseName);

// ---- The trie on its own --------------------------------------------------

TEST(PhraseTrie, FindsEveryEntryAfterGrowingAndTellsBytesApart) {
    wholefile::PhraseTrie trie(0);
    const std::vector<wholefile::PhraseTrie::KnownHash> outside{{0, wholefile::PhraseTrie::kEmptyHash}};
    constexpr std::uint32_t kEntries = 200000;
    // Entry e extends entry e / 7 by the byte e % 251; the strings' hashes
    // are made as the coders make them, from the parent's.
    std::vector<std::uint32_t> hashOf(kEntries + 1, wholefile::PhraseTrie::kEmptyHash);
    for (std::uint32_t entry = 1; entry <= kEntries; ++entry) {
        const std::uint32_t parent = entry / 7;
        const auto byte = static_cast<unsigned char>(entry % 251);
        hashOf[entry] = wholefile::PhraseTrie::StringHash(hashOf[parent], byte);
        ASSERT_EQ(trie.FindOrAdd(parent, hashOf[entry], entry), 0u) << entry;
        if (trie.Full()) trie.Grow(outside);
    }
    EXPECT_EQ(trie.size(), kEntries);
    for (std::uint32_t entry = 1; entry <= kEntries; ++entry) {
        const std::uint32_t parent = entry / 7;
        const auto byte = static_cast<unsigned char>(entry % 251);
        ASSERT_EQ(trie.FindOrAdd(parent, wholefile::PhraseTrie::StringHash(hashOf[parent], byte), 0xFFFFFFFF), entry);
    }
    EXPECT_EQ(trie.size(), kEntries);
    // A byte never added after an entry is no entry; it is added then.
    const std::uint32_t hash = wholefile::PhraseTrie::StringHash(hashOf[5], 252);
    EXPECT_EQ(trie.FindOrAdd(5, hash, kEntries + 1), 0u);
    EXPECT_EQ(trie.FindOrAdd(5, hash, kEntries + 2), kEntries + 1);
}

}  // namespace
