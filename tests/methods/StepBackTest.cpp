// "Korak", "Korak natrag" and "Do kraja" through the window-free drivers:
// after any sequence of presses a coder's state and its files are those of
// a run of the same input that only went forward and stopped after as many
// presses (the end included, an empty text, one byte, a file whose text
// stops at a zero byte, and writes that fail). Then the cost figures of
// short texts, worked out by hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CoderRuns.h"
#include "CodingCost.h"
#include "CurrentDirectory.h"
#include "FileSizeLimit.h"
#include "PhraseDictionary.h"
#include "SeamRecorder.h"
#include "StepJournal.h"
#include "TempDir.h"

namespace {

using testsupport::CurrentDirectory;
using testsupport::TempDir;

// ---- What a press can change, written out ----------------------------------

std::string OutputsOf(const CoderOutputs& coder) {
    std::ostringstream out;
    out << "zix on " << coder.m_bZix << " open " << coder.m_zixFile.IsOpen() << " ["
        << testsupport::ReadFileBytes(coder.m_strZixPath) << "]\n"
        << "txt on " << coder.m_bTxt << " open " << coder.m_txtFile.IsOpen() << " ["
        << testsupport::ReadFileBytes(coder.m_strTxtPath) << "]\n";
    return out.str();
}

// Every entry with the answer of a lookup for it, so that the index behind
// the lookups is compared too.
std::string EntriesOf(const PhraseDictionary& dictionary) {
    std::ostringstream out;
    for (const std::string& entry : dictionary) out << entry << " -> " << dictionary.Find(entry) << "\n";
    return out.str();
}

std::string StateOf(const LZ77Coder& coder) {
    std::ostringstream out;
    out << "pos " << coder.m_nPos << " N " << coder.m_nBufferSize << " read " << coder.m_nBytesRead << " input end "
        << coder.m_bInputEnd << " ended " << coder.CodingEnded() << " back " << coder.CanStepBack() << "\n"
        << "buffer [" << coder.m_strBuffer << "]\n"
        << "triple " << coder.m_triple.offset << "," << coder.m_triple.length << "," << int{coder.m_triple.next}
        << " output " << coder.m_strOutput << "\n"
        << fileformat::CostLine(coder.Cost()) << "\n"
        << OutputsOf(coder);
    return out.str();
}

std::string StateOf(const LZ78Coder& coder) {
    std::ostringstream out;
    out << "pos " << coder.m_nPos << " end " << coder.m_bEnd << " ended " << coder.RunEnded() << " back "
        << coder.CanStepBack() << "\n"
        << fileformat::CostLine(coder.Cost()) << "\n"
        << EntriesOf(coder.m_dictionary) << OutputsOf(coder);
    return out.str();
}

std::string StateOf(const LZWCoder& coder) {
    std::ostringstream out;
    out << "pos " << coder.m_nPos << " prefix [" << coder.m_strPrefix << "] end " << coder.m_bEnd << " ended "
        << coder.RunEnded() << " back " << coder.CanStepBack() << "\n"
        << fileformat::CostLine(coder.Cost()) << "\n"
        << EntriesOf(coder.m_dictionary) << OutputsOf(coder);
    return out.str();
}

// ---- Runs ------------------------------------------------------------------

enum class Press { Korak, Natrag, DoKraja };

// To the end, all the way back, half-way, to the end again, back over the
// end, then presses at random with forward and back equally likely.
std::vector<Press> PressesFor(std::size_t presses, std::uint32_t seed) {
    std::vector<Press> sequence(1, Press::DoKraja);
    sequence.insert(sequence.end(), presses + 1, Press::Natrag);
    sequence.insert(sequence.end(), presses / 2, Press::Korak);
    sequence.push_back(Press::DoKraja);
    sequence.insert(sequence.end(), 3, Press::Natrag);
    sequence.push_back(Press::Korak);
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < 4 * presses + 8; ++i) {
        const auto pick = random() % 9;
        sequence.push_back(pick == 0 ? Press::DoKraja : pick <= 4 ? Press::Korak : Press::Natrag);
    }
    return sequence;
}

template <typename Coder>
bool Prepare(Coder& coder, const CodingRequest& request) {
    if constexpr (std::is_same_v<Coder, LZ77Coder>) {
        return PrepareCoder(coder, request);
    } else {
        PrepareCoder(coder, request);
        return true;
    }
}

// The states of a run that only goes forward, after 0, 1, ... presses.
template <typename Coder>
std::vector<std::string> ForwardStates(const CodingRequest& request) {
    Coder coder;
    std::vector<std::string> states;
    if (!Prepare(coder, request)) return states;
    states.push_back(StateOf(coder));
    while (CodeOneStep(coder)) states.push_back(StateOf(coder));
    return states;
}

// Presses `sequence` and compares the state after each press with the
// forward run's after as many presses.
template <typename Coder>
void PressAndCompare(const CodingRequest& request, const std::vector<std::string>& forward,
                     const std::vector<Press>& sequence) {
    Coder coder;
    ASSERT_TRUE(Prepare(coder, request));
    const std::size_t last = forward.size() - 1;
    std::size_t at = 0;
    ASSERT_EQ(StateOf(coder), forward[0]);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        switch (sequence[i]) {
        case Press::Korak:
            EXPECT_EQ(CodeOneStep(coder), at < last) << "press " << i;
            if (at < last) ++at;
            break;
        case Press::Natrag:
            EXPECT_EQ(StepBack(coder), at > 0) << "press " << i;
            if (at > 0) --at;
            break;
        case Press::DoKraja:
            CodeToEnd(coder);
            at = last;
            break;
        }
        ASSERT_EQ(StateOf(coder), forward[at]) << "press " << i << " leaves " << at << " presses made";
    }
}

struct Scenario {
    const char* name;
    int method;
    std::string input;
    bool typed;                // typed into the dialog, else an input file
    std::size_t sizeLimit;     // 0, or the size past which a file cannot grow
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

const std::string kAbracadabra = "abracadabra";

std::string Repetitive(std::size_t size) {
    static const char* const kWords[] = {"abra", "cadabra ", "TOBEORNOT", "zix ", "aaaa"};
    std::mt19937 random(5);
    std::string text;
    while (text.size() < size) text += kWords[random() % std::size(kWords)];
    text.resize(size);
    return text;
}

const Scenario kScenarios[] = {
    {"LZ77_abracadabra", kMethodLZ77, kAbracadabra, false, 0},
    {"LZ77_one_byte", kMethodLZ77, "x", false, 0},
    {"LZ77_empty_file", kMethodLZ77, "", false, 0},
    {"LZ77_slides_over_zero_bytes", kMethodLZ77, Repetitive(300) + std::string(40, '\0') + Repetitive(300), false, 0},
    {"LZ77_385_equal_bytes", kMethodLZ77, std::string(385, 'a'), false, 0},
    {"LZ77_writes_fail", kMethodLZ77, kAbracadabra, false, 20},
    {"LZ78_typed_abracadabra", kMethodLZ78, kAbracadabra, true, 0},
    {"LZ78_typed_one_byte", kMethodLZ78, "a", true, 0},
    {"LZ78_typed_empty", kMethodLZ78, "", true, 0},
    {"LZ78_typed_repeats", kMethodLZ78, Repetitive(400), true, 0},
    {"LZ78_file_stops_at_zero_byte", kMethodLZ78, "abab" + std::string(1, '\0') + "abab", false, 0},
    {"LZ78_file_over_256_bytes", kMethodLZ78, Repetitive(300), false, 0},
    {"LZ78_writes_fail", kMethodLZ78, kAbracadabra, true, 30},
    {"LZW_typed_tobeornot", kMethodLZW, "TOBEORNOTTOBEORTOBEORNOT", true, 0},
    {"LZW_typed_one_byte", kMethodLZW, "A", true, 0},
    {"LZW_typed_empty", kMethodLZW, "", true, 0},
    {"LZW_typed_repeats", kMethodLZW, Repetitive(400), true, 0},
    {"LZW_file_stops_at_zero_byte", kMethodLZW, "ABAB" + std::string(1, '\0') + "ABAB", false, 0},
    {"LZW_writes_fail", kMethodLZW, "TOBEORNOTTOBEORTOBEORNOT", true, 30},
};

class PressSequences : public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override {
        for (const char* folder : {"in", "forward", "pressed"}) std::filesystem::create_directory(m_dir.path() / folder);
        if (!GetParam().typed) m_dir.write("in/ulaz.txt", GetParam().input);
    }

    CodingRequest RequestFor(const std::string& folder) const {
        CodingRequest request;
        if (GetParam().typed) {
            request.typedText = GetParam().input;
        } else {
            request.inputFolder = m_dir.file("in") + "/";
            request.inputName = "ulaz.txt";
        }
        request.outputDirectory = m_dir.file(folder) + "/";
        request.createCompressed = request.writeTrace = true;
        return request;
    }

    template <typename Coder>
    void Check() {
        testsupport::SeamRecorder seams;
        std::unique_ptr<testsupport::FileSizeLimit> limit;
        if (GetParam().sizeLimit > 0) {
            limit = std::make_unique<testsupport::FileSizeLimit>(GetParam().sizeLimit);
            ASSERT_TRUE(limit->Lowered());
        }
        std::vector<std::string> forward;
        {
            // A typed text's LZW file goes to the current directory.
            CurrentDirectory here(m_dir.path() / "forward");
            forward = ForwardStates<Coder>(RequestFor("forward"));
        }
        ASSERT_FALSE(forward.empty());
        const std::size_t forwardBoxes = seams.boxes.size();
        if (GetParam().sizeLimit > 0) {
            EXPECT_GE(forwardBoxes, 1U) << "no write failed";
        }
        {
            CurrentDirectory here(m_dir.path() / "pressed");
            PressAndCompare<Coder>(RequestFor("pressed"), forward, PressesFor(forward.size() - 1, 11));
        }
        // Every box is one the forward run showed too: the first that
        // failed of each output, each time the presses pass it.
        for (std::size_t i = forwardBoxes; i < seams.boxes.size(); ++i) {
            bool known = false;
            for (std::size_t j = 0; j < forwardBoxes; ++j) {
                const std::string& seen = seams.boxes[j].text;
                const std::string forwardFolder = m_dir.file("forward");
                std::string expected = seen;
                if (const auto at = expected.find(forwardFolder); at != std::string::npos) {
                    expected.replace(at, forwardFolder.size(), m_dir.file("pressed"));
                }
                known = known || seams.boxes[i].text == expected;
            }
            EXPECT_TRUE(known) << seams.boxes[i].text;
        }
    }

    TempDir m_dir;
};

TEST_P(PressSequences, LeaveTheStateAndFilesOfARunStoppedAfterAsManyPresses) {
    switch (GetParam().method) {
    case kMethodLZ77: Check<LZ77Coder>(); break;
    case kMethodLZ78: Check<LZ78Coder>(); break;
    default: Check<LZWCoder>(); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, PressSequences, ::testing::ValuesIn(kScenarios),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- The journal's blocks --------------------------------------------------------

// "Do kraja" on a large input pushes hundreds of thousands of entries, kept
// in blocks of a few thousand; a run that goes to and fro across a block's
// edge must get its entries back newest first, each as it was pushed.
TEST(StepJournal, GivesBackEveryEntryNewestFirstAcrossItsBlocks) {
    StepJournal<std::string> journal;
    std::vector<std::string> expected;
    const auto push = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            expected.push_back(std::to_string(expected.size()) + " long enough not to fit in a string itself");
            journal.push_back(expected.back());
        }
    };
    const auto pop = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_FALSE(journal.empty());
            ASSERT_EQ(journal.back(), expected.back());
            journal.pop_back();
            expected.pop_back();
        }
    };
    EXPECT_TRUE(journal.empty());
    push(4096);  // one block exactly
    pop(1);
    push(2);     // over its edge and back
    pop(2);
    push(10000);
    pop(9000);
    push(5000);
    EXPECT_EQ(journal.size(), expected.size());
    pop(expected.size());
    EXPECT_TRUE(journal.empty());
    push(3);
    journal.clear();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(journal.size(), 0U);
}

// ---- The dictionary's newest entry taken back ---------------------------------

TEST(PhraseDictionary, TakingTheNewestEntryBackLetsAnEqualEarlierOneAnswer) {
    PhraseDictionary dictionary;
    for (const char* entry : {"a", "b", "ab", "b"}) dictionary.Append(entry);
    EXPECT_EQ(dictionary.Find("b"), 3);
    dictionary.RemoveLast();
    EXPECT_EQ(dictionary.Find("b"), 1);
    dictionary.RemoveLast();
    EXPECT_EQ(dictionary.Find("ab"), -1);
    EXPECT_EQ(dictionary.Size(), 2);
    dictionary.Append("b");
    dictionary.RemoveLast();
    EXPECT_EQ(dictionary.Find("b"), 1);
}

// ---- Cost figures worked out by hand ------------------------------------------

struct HandCost {
    const char* name;
    int method;
    std::string text;
    std::size_t presses;
    const char* line;
};

void PrintTo(const HandCost& c, std::ostream* os) { *os << c.name; }

// abaab (LZ78): (0,a) (0,b) (1,a) (0,b); 32 + 4 * 64 bits fixed; packed
// 32 + (0+8) + (1+8) + (2+8) + (2+8); a 3 times, b twice: H = 0,971.
// ABAB (LZW): 65 66 256; 32 + 3 * 32 fixed; packed 32 + 8 + 9 + 9; after
// one code one byte A is coded, of entropy 0.
// abracadabra (LZ77, N = 256): six triples of 48 bits, packed 8 + 8 + 8;
// a 5, b 2, r 2, c 1, d 1 of 11: H = log2 11 - (5 log2 5 + 4) / 11 = 2,040.
const HandCost kHandCosts[] = {
    {"LZ78_abaab", kMethodLZ78, "abaab", 4,
     "Zapisa: 4; bitova: 288 (57,60 po znaku); pakirano: 69 (13,80 po znaku); entropija reda 0: 0,97 bita po znaku"},
    {"LZ78_abaab_after_the_end", kMethodLZ78, "abaab", 5,
     "Zapisa: 4; bitova: 288 (57,60 po znaku); pakirano: 69 (13,80 po znaku); entropija reda 0: 0,97 bita po znaku"},
    {"LZW_ABAB", kMethodLZW, "ABAB", 3,
     "Zapisa: 3; bitova: 128 (32,00 po znaku); pakirano: 58 (14,50 po znaku); entropija reda 0: 1,00 bita po znaku"},
    {"LZW_ABAB_one_code", kMethodLZW, "ABAB", 1,
     "Zapisa: 1; bitova: 64 (64,00 po znaku); pakirano: 40 (40,00 po znaku); entropija reda 0: 0,00 bita po znaku"},
    {"LZ77_abracadabra", kMethodLZ77, "abracadabra", 6,
     "Zapisa: 6; bitova: 320 (29,09 po znaku); pakirano: 176 (16,00 po znaku); entropija reda 0: 2,04 bita po znaku"},
    {"LZ77_empty_file", kMethodLZ77, "", 1,
     "Zapisa: 0; bitova: 32 (- po znaku); pakirano: 32 (- po znaku); entropija reda 0: 0,00 bita po znaku"},
};

class HandCosts : public ::testing::TestWithParam<HandCost> {};

template <typename Coder>
std::string CostAfter(const HandCost& c, TempDir& dir) {
    CodingRequest request;
    if (c.method == kMethodLZ77) {
        dir.write("ulaz.txt", c.text);
        request.inputFolder = dir.file("");
        request.inputName = "ulaz.txt";
    } else {
        request.typedText = c.text;
    }
    Coder coder;
    Prepare(coder, request);
    for (std::size_t press = 0; press < c.presses; ++press) EXPECT_TRUE(CodeOneStep(coder));
    return fileformat::CostLine(coder.Cost());
}

TEST_P(HandCosts, AreTheCostLineOfTheRecordsMadeSoFar) {
    TempDir dir;
    testsupport::SeamRecorder seams;
    const HandCost& c = GetParam();
    const std::string line = c.method == kMethodLZ77   ? CostAfter<LZ77Coder>(c, dir)
                             : c.method == kMethodLZ78 ? CostAfter<LZ78Coder>(c, dir)
                                                       : CostAfter<LZWCoder>(c, dir);
    EXPECT_EQ(line, c.line);
}

INSTANTIATE_TEST_SUITE_P(ShortTexts, HandCosts, ::testing::ValuesIn(kHandCosts),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
