// The three decoders without a window: after any sequence of steps forward
// ("Korak"), back ("Korak natrag") and to the end ("Do kraja") a decoder and
// what it has shown equal a fresh run to the same step; the cost line
// against figures worked out by hand; files whose text would pass the limit
// refused when they are loaded.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "CoderRuns.h"
#include "RecordBytes.h"
#include "SeamRecorder.h"
#include "TempDir.h"

namespace {

using testsupport::LZ77Record;
using testsupport::LZ78Record;
using testsupport::LZWRecord;
using testsupport::SeamRecorder;
using testsupport::TempDir;

// What a dialog shows of the steps it was given: the list, its selection
// and the generated text, changed as the dialogs change them.
struct Shown {
    std::vector<std::string> lines;
    int selection = -1;
    std::string generated;
    bool operator==(const Shown&) const = default;
};

void Apply(Shown& shown, const DecodeResult& step) {
    if (step.removeListLine) shown.lines.pop_back();
    for (const std::string& line : step.listLines) shown.lines.push_back(line);
    if (step.changeSelection) shown.selection = step.selectLine;
    if (step.listLine) shown.lines.push_back(*step.listLine);
    if (step.undone) shown.generated.resize(step.generatedLength);
    else shown.generated += step.appended;
}

void PrintTo(const Shown& shown, std::ostream* os) {
    *os << shown.lines.size() << " lines, selection " << shown.selection << ", text \"" << shown.generated << "\"";
}

// Every member a dialog shows or a later step uses, as text, so that two
// decoders can be compared in one expression.
std::vector<std::string> StateOf(const LZ77Decoder& d) {
    return {d.m_strTriple, d.m_strGenerated, d.m_strText, std::to_string(d.m_nTextLength),
            std::to_string(d.m_nBytesRead), std::to_string(d.m_triple.offset) + "," + std::to_string(d.m_triple.length) +
                                                "," + std::string(1, d.m_triple.next),
            d.m_strCost, std::to_string(d.m_file.IsOpen()), std::to_string(d.StepsTaken()), std::to_string(d.HasEnded())};
}
std::vector<std::string> StateOf(const LZ78Decoder& d) {
    std::vector<std::string> state = {d.m_strGenerated, d.m_strPair, d.m_strCost, std::to_string(d.m_file.IsOpen()),
                                      std::to_string(d.StepsTaken()), std::to_string(d.HasEnded())};
    state.insert(state.end(), d.m_dictionary.begin(), d.m_dictionary.end());
    return state;
}
std::vector<std::string> StateOf(const LZWDecoder& d) {
    std::vector<std::string> state = {d.m_strGenerated, d.m_strCode, d.m_strPrevious, d.m_strEntry,
                                      std::to_string(d.m_bFirst), std::to_string(d.m_bEnd), d.m_strCost,
                                      std::to_string(d.m_file.IsOpen()), std::to_string(d.StepsTaken())};
    state.insert(state.end(), d.m_dictionary.begin(), d.m_dictionary.end());
    return state;
}

struct FileCase {
    const char* name;
    std::string bytes;
    std::size_t steps;  // presses of "Korak" to the end
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

template <typename Decoder>
struct Fresh {
    Decoder decoder;
    Shown shown;
    std::vector<DecodeResult> results;
};

// A fresh decoder of `file` stepped `steps` times.
template <typename Decoder>
void RunFresh(Fresh<Decoder>& fresh, const std::string& file, std::size_t steps) {
    fresh.decoder.m_strFile = file;
    ASSERT_TRUE(fresh.decoder.LoadFile());
    for (std::size_t step = 0; step < steps; ++step) Apply(fresh.shown, fresh.decoder.Step());
}

enum class Press { Korak, Natrag, DoKraja };

template <typename Decoder>
void CheckSequences(const FileCase& c) {
    TempDir dir;
    dir.write("file.zix", c.bytes);
    const std::string file = dir.file("file.zix");
    SeamRecorder silent;
    std::mt19937 random(17);
    for (int sequence = 0; sequence < 12; ++sequence) {
        Decoder decoder;
        decoder.m_strFile = file;
        ASSERT_TRUE(decoder.LoadFile());
        Shown shown;
        std::string presses;
        for (int press = 0; press < 3 * static_cast<int>(c.steps) + 6; ++press) {
            const auto what = static_cast<Press>(std::uniform_int_distribution<int>(0, sequence % 3 == 0 ? 2 : 1)(random));
            const std::size_t before = decoder.StepsTaken();
            DecodeResult result;
            switch (what) {
            case Press::Korak: result = decoder.Step(); presses += 'K'; break;
            case Press::Natrag: result = decoder.Back(); presses += 'N'; break;
            case Press::DoKraja: result = decoder.ToEnd(); presses += 'D'; break;
            }
            Apply(shown, result);
            const std::size_t now = decoder.StepsTaken();
            SCOPED_TRACE("presses " + presses + ", at step " + std::to_string(now));
            ASSERT_LE(now, c.steps);
            if (what == Press::Natrag) {
                ASSERT_EQ(now, before == 0 ? 0 : before - 1);
            }
            if (what == Press::DoKraja) {
                ASSERT_EQ(now, c.steps);
            }
            Fresh<Decoder> fresh;
            RunFresh(fresh, file, now);
            ASSERT_EQ(StateOf(decoder), StateOf(fresh.decoder));
            ASSERT_EQ(shown, fresh.shown);
        }
    }
}

// "Do kraja" from any step gives what pressing "Korak" to the end gives:
// the same state, the same last message, the same shown text and list.
template <typename Decoder>
void CheckToEnd(const FileCase& c) {
    TempDir dir;
    dir.write("file.zix", c.bytes);
    const std::string file = dir.file("file.zix");
    SeamRecorder silent;
    Fresh<Decoder> stepped;
    stepped.decoder.m_strFile = file;
    ASSERT_TRUE(stepped.decoder.LoadFile());
    DecodeResult last;
    for (std::size_t step = 0; step < c.steps; ++step) {
        last = stepped.decoder.Step();
        Apply(stepped.shown, last);
    }
    ASSERT_TRUE(last.ended);
    for (std::size_t from = 0; from <= c.steps; ++from) {
        SCOPED_TRACE("from step " + std::to_string(from));
        Fresh<Decoder> run;
        RunFresh(run, file, from);
        const DecodeResult toEnd = run.decoder.ToEnd();
        Apply(run.shown, toEnd);
        EXPECT_EQ(StateOf(run.decoder), StateOf(stepped.decoder));
        EXPECT_EQ(run.shown, stepped.shown);
        if (from < c.steps) {
            EXPECT_EQ(toEnd.message, last.message);
            EXPECT_EQ(toEnd.damaged, last.damaged);
        }
        EXPECT_TRUE(toEnd.ended);
    }
}

const std::string kAbracadabra = testsupport::LZ77Abracadabra();

const std::vector<FileCase> kLZ77Files = {
    {"abracadabra", kAbracadabra, 6},
    {"tag_alone", "LZ77", 1},
    {"one_byte", "LZ77" + LZ77Record(0, 0, 'x'), 1},
    {"zero_byte", "LZ77" + LZ77Record(0, 0, 'a') + LZ77Record(0, 0, '\0') + LZ77Record(2, 2, 'b'), 3},
    {"last_record_cut_short", "LZ77" + LZ77Record(0, 0, 'a') + LZ77Record(1, 2, 'b').substr(0, 4), 2},
    {"offset_before_the_text", "LZ77" + LZ77Record(0, 0, 'a') + LZ77Record(4, 1, 'b') + LZ77Record(0, 0, 'c'), 2},
};

const std::string kAbaab = "LZ78" + LZ78Record(0, 'a') + LZ78Record(0, 'b') + LZ78Record(1, 'a') + LZ78Record(0, 'b');

const std::vector<FileCase> kLZ78Files = {
    {"abaab", kAbaab, 4},
    {"tag_alone", "LZ78", 1},
    {"one_byte", "LZ78" + LZ78Record(0, 'x'), 1},
    {"zero_byte", "LZ78" + LZ78Record(0, 'a') + LZ78Record(0, '\0') + LZ78Record(2, 'b') + LZ78Record(1, 'c'), 4},
    {"last_record_cut_short", "LZ78" + LZ78Record(0, 'a') + LZ78Record(1, 'a').substr(0, 5), 2},
    {"index_above_entries", "LZ78" + LZ78Record(0, 'a') + LZ78Record(5, 'b') + LZ78Record(0, 'c'), 2},
};

const std::vector<FileCase> kLZWFiles = {
    {"ABAB", "LZW " + LZWRecord(65) + LZWRecord(66) + LZWRecord(256), 3},
    {"AAAA", "LZW " + LZWRecord(65) + LZWRecord(256) + LZWRecord(65), 3},
    {"ABABABA", "LZW " + LZWRecord(65) + LZWRecord(66) + LZWRecord(256) + LZWRecord(258), 4},
    {"tag_alone", "LZW ", 1},
    {"one_byte", "LZW " + LZWRecord(120), 1},
    {"zero_byte", "LZW " + LZWRecord(0) + LZWRecord(256) + LZWRecord(97) + LZWRecord(257), 4},
    {"last_code_cut_short", "LZW " + LZWRecord(65) + LZWRecord(66) + "\x01\x01", 3},
    {"code_above_the_size", "LZW " + LZWRecord(65) + LZWRecord(66) + LZWRecord(258), 3},
};

class LZ77BackAndToEnd : public testing::TestWithParam<FileCase> {};
class LZ78BackAndToEnd : public testing::TestWithParam<FileCase> {};
class LZWBackAndToEnd : public testing::TestWithParam<FileCase> {};

TEST_P(LZ77BackAndToEnd, AnySequenceEqualsAFreshRun) { CheckSequences<LZ77Decoder>(GetParam()); }
TEST_P(LZ77BackAndToEnd, ToEndEqualsKorakToTheEnd) { CheckToEnd<LZ77Decoder>(GetParam()); }
TEST_P(LZ78BackAndToEnd, AnySequenceEqualsAFreshRun) { CheckSequences<LZ78Decoder>(GetParam()); }
TEST_P(LZ78BackAndToEnd, ToEndEqualsKorakToTheEnd) { CheckToEnd<LZ78Decoder>(GetParam()); }
TEST_P(LZWBackAndToEnd, AnySequenceEqualsAFreshRun) { CheckSequences<LZWDecoder>(GetParam()); }
TEST_P(LZWBackAndToEnd, ToEndEqualsKorakToTheEnd) { CheckToEnd<LZWDecoder>(GetParam()); }

const auto kCaseName = [](const auto& testInfo) { return std::string(testInfo.param.name); };
INSTANTIATE_TEST_SUITE_P(Files, LZ77BackAndToEnd, testing::ValuesIn(kLZ77Files), kCaseName);
INSTANTIATE_TEST_SUITE_P(Files, LZ78BackAndToEnd, testing::ValuesIn(kLZ78Files), kCaseName);
INSTANTIATE_TEST_SUITE_P(Files, LZWBackAndToEnd, testing::ValuesIn(kLZWFiles), kCaseName);

// The cost line after each step of a short file, worked out by hand: B is
// the tag's 32 bits and the fixed records, P the packed ones (LZ77 with
// N = 256: 8 + 8 + 8 bits; LZ78: ceil(log2 k) + 8 for the k-th pair; LZW:
// ceil(log2 (256 + k - 1)) for the k-th code), both also per character of
// the text rebuilt, and H the order-0 entropy of that text.
struct CostCase {
    const char* name;
    int method;
    std::string bytes;
    std::vector<std::string> lines;  // after each step
};

void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }

const std::string kNoRecords =
    "Zapisa: 0; bitova: 32 (- po znaku); pakirano: 32 (- po znaku); entropija reda 0: 0,00 bita po znaku";

const std::vector<CostCase> kCostCases = {
    {"lz77_abracadabra", kMethodLZ77, kAbracadabra,
     {"Zapisa: 1; bitova: 80 (80,00 po znaku); pakirano: 56 (56,00 po znaku); entropija reda 0: 0,00 bita po znaku",
      "Zapisa: 2; bitova: 128 (64,00 po znaku); pakirano: 80 (40,00 po znaku); entropija reda 0: 1,00 bita po znaku",
      "Zapisa: 3; bitova: 176 (58,67 po znaku); pakirano: 104 (34,67 po znaku); entropija reda 0: 1,58 bita po znaku",
      // abrac: a2 b1 r1 c1
      "Zapisa: 4; bitova: 224 (44,80 po znaku); pakirano: 128 (25,60 po znaku); entropija reda 0: 1,92 bita po znaku",
      // abracad: a3 b1 r1 c1 d1
      "Zapisa: 5; bitova: 272 (38,86 po znaku); pakirano: 152 (21,71 po znaku); entropija reda 0: 2,13 bita po znaku",
      // abracadabra: a5 b2 r2 c1 d1
      "Zapisa: 6; bitova: 320 (29,09 po znaku); pakirano: 176 (16,00 po znaku); entropija reda 0: 2,04 bita po znaku"}},
    {"lz78_abaab", kMethodLZ78, kAbaab,
     {"Zapisa: 1; bitova: 96 (96,00 po znaku); pakirano: 40 (40,00 po znaku); entropija reda 0: 0,00 bita po znaku",
      "Zapisa: 2; bitova: 160 (80,00 po znaku); pakirano: 49 (24,50 po znaku); entropija reda 0: 1,00 bita po znaku",
      "Zapisa: 3; bitova: 224 (56,00 po znaku); pakirano: 59 (14,75 po znaku); entropija reda 0: 0,81 bita po znaku",
      "Zapisa: 4; bitova: 288 (57,60 po znaku); pakirano: 69 (13,80 po znaku); entropija reda 0: 0,97 bita po znaku"}},
    {"lzw_ABAB", kMethodLZW, "LZW " + LZWRecord(65) + LZWRecord(66) + LZWRecord(256),
     {"Zapisa: 1; bitova: 64 (64,00 po znaku); pakirano: 40 (40,00 po znaku); entropija reda 0: 0,00 bita po znaku",
      "Zapisa: 2; bitova: 96 (48,00 po znaku); pakirano: 49 (24,50 po znaku); entropija reda 0: 1,00 bita po znaku",
      "Zapisa: 3; bitova: 128 (32,00 po znaku); pakirano: 58 (14,50 po znaku); entropija reda 0: 1,00 bita po znaku"}},
    // A file of the tag alone: its one step reads no record and rebuilds no text.
    {"lz77_tag_alone", kMethodLZ77, "LZ77", {""}},
    {"lz78_tag_alone", kMethodLZ78, "LZ78", {kNoRecords}},
    {"lzw_tag_alone", kMethodLZW, "LZW ", {kNoRecords}},
};

class DecoderCost : public testing::TestWithParam<CostCase> {};

template <typename Decoder>
void CheckCost(const CostCase& c) {
    TempDir dir;
    dir.write("file.zix", c.bytes);
    SeamRecorder silent;
    Decoder decoder;
    decoder.m_strFile = dir.file("file.zix");
    ASSERT_TRUE(decoder.LoadFile());
    EXPECT_EQ(decoder.m_strCost, "");
    for (const std::string& line : c.lines) {
        decoder.Step();
        EXPECT_EQ(decoder.m_strCost, line);
    }
    // Back shows the figures of the step before, and nothing before the first.
    for (std::size_t step = c.lines.size() - 1; step > 0; --step) {
        decoder.Back();
        EXPECT_EQ(decoder.m_strCost, c.lines[step - 1]);
    }
    decoder.Back();
    EXPECT_EQ(decoder.m_strCost, "");
    decoder.ToEnd();
    EXPECT_EQ(decoder.m_strCost, c.lines.back());
}

TEST_P(DecoderCost, LineAfterEveryStepForwardAndBack) {
    const CostCase& c = GetParam();
    switch (c.method) {
    case kMethodLZ77: CheckCost<LZ77Decoder>(c); break;
    case kMethodLZ78: CheckCost<LZ78Decoder>(c); break;
    default: CheckCost<LZWDecoder>(c); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DecoderCost, testing::ValuesIn(kCostCases), kCaseName);

// Files whose text would pass the limit, made here: LZ77 records that copy
// 32767 characters each, and LZ78 and LZW files whose every record or code
// extends the newest entry, so that the text grows with the square of the
// records. One file of each at the limit is still decoded.
std::string LZ77OfLength(std::uint64_t length) {
    std::string file = "LZ77" + LZ77Record(0, 0, 'a');
    std::uint64_t made = 1;
    while (made < length) {
        const std::uint64_t copy = std::min<std::uint64_t>(32767, length - made - 1);
        file += LZ77Record(copy == 0 ? 0 : 1, static_cast<int>(copy), 'a');
        made += copy + 1;
    }
    return file;
}

std::string LZ78Bomb(int records) {
    std::string file = "LZ78";
    for (int k = 0; k < records; ++k) file += LZ78Record(k, 'a');
    return file;
}

std::string LZWBomb(int codes) {
    std::string file = "LZW " + LZWRecord('a');
    for (int k = 0; k + 1 < codes; ++k) file += LZWRecord(256 + k);
    return file;
}

// Records whose text is exactly k(k+1)/2 long: the largest k within the limit.
int LargestTriangleWithin(std::uint64_t limit) {
    int k = 0;
    while (static_cast<std::uint64_t>(k + 1) * static_cast<std::uint64_t>(k + 2) / 2 <= limit) ++k;
    return k;
}

struct LimitCase {
    const char* name;
    int method;
    std::string bytes;
    bool refused;
    std::string message;  // caption: text
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

const std::string kLZ77TooLong = "LZ77  Dekompresija: Generirani niz bio bi dulji od 4194304 znakova!";
const std::string kLZ78TooLong = "LZ78 Dekompresija: Generirani niz bio bi dulji od 262144 znakova!";
const std::string kLZWTooLong = "LZW Dekompresija: Generirani niz bio bi dulji od 262144 znakova!";

std::vector<LimitCase> LimitCases() {
    const int k = LargestTriangleWithin(kMaxDictionaryText);
    return {
        {"lz77_at_the_limit", kMethodLZ77, LZ77OfLength(kMaxLZ77Text), false, ""},
        {"lz77_one_more", kMethodLZ77, LZ77OfLength(kMaxLZ77Text) + LZ77Record(0, 0, 'b'), true, kLZ77TooLong},
        {"lz78_at_the_limit", kMethodLZ78, LZ78Bomb(k), false, ""},
        {"lz78_bomb", kMethodLZ78, LZ78Bomb(k + 1), true, kLZ78TooLong},
        {"lz78_bomb_then_damaged", kMethodLZ78, LZ78Bomb(4 * k) + LZ78Record(-1, 'x'), true, kLZ78TooLong},
        {"lzw_at_the_limit", kMethodLZW, LZWBomb(k), false, ""},
        {"lzw_bomb", kMethodLZW, LZWBomb(k + 1), true, kLZWTooLong},
        {"lzw_bomb_then_cut_short", kMethodLZW, LZWBomb(4 * k) + "\x01", true, kLZWTooLong},
    };
}

class DecoderTextLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(DecoderTextLimit, RefusedWhenLoadedOrDecodedWhole) {
    const LimitCase& c = GetParam();
    TempDir dir;
    dir.write("file.zix", c.bytes);
    SeamRecorder boxes;
    const DecodeRun run = DecodeWithMethod(c.method, dir.file("file.zix"));
    EXPECT_EQ(run.loaded, !c.refused);
    EXPECT_EQ(run.tooLong, c.refused);
    std::vector<std::string> shown;
    for (const auto& box : boxes.boxes) shown.push_back(box.caption + ": " + box.text);
    if (c.refused) {
        EXPECT_EQ(shown, std::vector<std::string>{c.message});
        EXPECT_EQ(run.steps, 0U);
    } else {
        EXPECT_FALSE(run.damaged);
        const auto k = static_cast<std::size_t>(LargestTriangleWithin(kMaxDictionaryText));
        EXPECT_EQ(run.text.size(), c.method == kMethodLZ77 ? kMaxLZ77Text : k * (k + 1) / 2);
        EXPECT_EQ(run.text.find_first_not_of('a'), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DecoderTextLimit, testing::ValuesIn(LimitCases()), kCaseName);

}  // namespace
