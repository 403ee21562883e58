// The LZ77 coder without a window: the triples of the worked inputs, the
// exact bytes of the compressed file and the trace, the names of the output
// files, and what is reported when a file cannot be used.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "CoderRun.h"
#include "Hex.h"
#include "LZ77Coder.h"
#include "RecordBytes.h"
#include "SeamRecorder.h"
#include "TempDir.h"

namespace {

using lz77test::CodeWholeInput;
using lz77test::Hex;
using lz77test::Lines;
using testsupport::SeamRecorder;
using dialogbase::MessageBoxCall;
using dialogbase::MessageIcon;

// An input folder and a separate output folder, so that every test also shows
// that the input is found by its folder wherever the outputs go.
class LZ77CoderFixture {
public:
    // Runs before every test body, and gtest builds a fresh object for each test, so the two
    // folders start empty and no test sees another's outputs.
    LZ77CoderFixture() {
        std::filesystem::create_directory(dir.path() / "in");
        std::filesystem::create_directory(dir.path() / "out");
    }

    // The trailing slash matters: paths are built by plain concatenation, here and in the expected
    // values such as OutFolder() + name.
    std::string InFolder() const { return dir.file("in") + "/"; }
    std::string OutFolder() const { return dir.file("out") + "/"; }
    // Reads what is on disk, so call it after CodeWholeInput, which returns once the coder has
    // closed its files.
    std::string Out(const std::string& name) const { return testsupport::ReadFileBytes(OutFolder() + name); }
    bool OutExists(const std::string& name) const { return std::filesystem::exists(OutFolder() + name); }

    // Writes the input and prepares a coder on it with both outputs.
    bool Prepare(LZ77Coder& coder, const std::string& name, const std::string& input, int bufferSize = 256,
                 int windowSize = 128, bool writeTrace = true, bool createCompressed = true) {
        // The coder gets the bare name and the folder as two fields, and both sizes must be set
        // before PrepareFiles. PrepareFiles may lower m_nBufferSize: an empty input leaves it at
        // 0.
        testsupport::WriteFileBytes(InFolder() + name, input);
        coder.m_strInFile = name;
        coder.m_strInFolder = InFolder();
        coder.m_nBufferSize = bufferSize;
        coder.m_nWindowSize = windowSize;
        return coder.PrepareFiles(writeTrace, createCompressed, OutFolder());
    }

    testsupport::TempDir dir;
};

// One input with the triples it must give. Rows that leave out the sizes use a buffer of 256
// characters and a window of 128.
struct CodingCase {
    const char* name;
    std::string input;
    std::vector<std::string> triples;
    int bufferSize = 256;
    int windowSize = 128;
};

// gtest finds this by argument type and prints the case by its name; without it a failure would
// show a dump of the object's raw bytes.
void PrintTo(const CodingCase& c, std::ostream* os) { *os << c.name; }

// In abracadabra the last triple is (7,3,a): "abra" is at the start, 7 back, but a match must
// leave one character for the third field, so the length stops at 3. Of 385 equal bytes the first
// two triples cover 1 + 255 = 256; the buffer then holds 128 coded and 128 new characters, so
// (1,127,a) covers 128 and one byte is left for (0,0,a). With sizes 8 and 4, (2,5,b) fills the
// buffer to its 8th character, and after the slide (2,3,b) codes the last 4.
const std::vector<CodingCase> kCodingCases = {
    {"abracadabra", "abracadabra", {"(0,0,a)", "(0,0,b)", "(0,0,r)", "(3,1,c)", "(2,1,d)", "(7,3,a)"}},
    {"match_runs_into_lookahead", "aaaa", {"(0,0,a)", "(1,2,a)"}},
    {"one_byte", "x", {"(0,0,x)"}},
    {"longer_match_beats_nearer", "abcXabYabcZ",
     {"(0,0,a)", "(0,0,b)", "(0,0,c)", "(0,0,X)", "(4,2,Y)", "(7,3,Z)"}},
    {"zero_bytes_are_characters", std::string("a\0a\0", 4), {"(0,0,a)", "(0,0,'\\0')", "(2,1,'\\0')"}},
    {"buffer_full_then_no_more_input", std::string(256, 'a'), {"(0,0,a)", "(1,254,a)"}},
    {"one_byte_past_the_buffer", std::string(257, 'a'), {"(0,0,a)", "(1,254,a)", "(0,0,a)"}},
    {"385_equal_bytes", std::string(385, 'a'), {"(0,0,a)", "(1,254,a)", "(1,127,a)", "(0,0,a)"}},
    {"small_buffer_slides_until_input_ends", "abababababab", {"(0,0,a)", "(0,0,b)", "(2,5,b)", "(2,3,b)"}, 8, 4},
    {"coded_part_grows_once_input_ended", "abcdefghij",
     {"(0,0,a)", "(0,0,b)", "(0,0,c)", "(0,0,d)", "(0,0,e)", "(0,0,f)", "(0,0,g)", "(0,0,h)", "(0,0,i)", "(0,0,j)"}, 8,
     4},
};

// LZ77CoderFixture is not itself a testing::Test, so the same helpers can be joined to
// TestWithParam here and to plain Test for the failure tests without two Test bases in one class.
class LZ77Coding : public LZ77CoderFixture, public testing::TestWithParam<CodingCase> {};

// The triples are checked twice, as the coder held them after each step and as the trace file
// stores them, one per line. The bytes of the compressed file are checked only in outline here:
// its size and its tag.
TEST_P(LZ77Coding, GivesTheTriplesInTheTraceAndOneRecordEach) {
    const CodingCase& c = GetParam();
    SeamRecorder messages;
    LZ77Coder coder;
    ASSERT_TRUE(Prepare(coder, "input.txt", c.input, c.bufferSize, c.windowSize));

    // Must come before the files are read: this call does the coding and drives the coder until
    // its files are closed.
    EXPECT_EQ(CodeWholeInput(coder), c.triples);
    EXPECT_EQ(Out("LZ77Output.txt"), Lines(c.triples));
    const std::string compressed = Out("input.zix");
    // Four bytes of tag and six per triple: two for the offset, two for the length, the character,
    // and a closing CC. Six triples of abracadabra make 4 + 36 = 40 bytes.
    EXPECT_EQ(compressed.size(), 4 + 6 * c.triples.size());
    EXPECT_EQ(compressed.substr(0, 4), "LZ77");
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(testsupport::ReadFileBytes(InFolder() + "input.txt"), c.input);
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, LZ77Coding, testing::ValuesIn(kCodingCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct FileBytesCase {
    const char* name;
    std::string input;
    std::string compressedHex;
    int bufferSize = 256;
    int windowSize = 128;
};

void PrintTo(const FileBytesCase& c, std::ostream* os) { *os << c.name; }

// The last case needs its larger buffer: with 256 characters a length cannot pass 254 and its high
// byte would stay 0. Here 300 equal bytes give one literal, then a match of 298 and its closing
// character (1 + 298 + 1). 298 is 0x012A, stored low byte first as 2A 01.
const std::vector<FileBytesCase> kFileBytesCases = {
    {"abracadabra", "abracadabra", lz77test::kAbracadabraFile},
    {"aaaa", "aaaa", "4C 5A 37 37  00 00 00 00 61 CC  01 00 02 00 61 CC"},
    {"zero_bytes", std::string("a\0a\0", 4), "4C 5A 37 37  00 00 00 00 61 CC  00 00 00 00 00 CC  02 00 01 00 00 CC"},
    {"length_above_255_little_endian", std::string(300, 'a'), "4C 5A 37 37  00 00 00 00 61 CC  01 00 2A 01 61 CC", 1024,
     512},
};

class LZ77CompressedBytes : public LZ77CoderFixture, public testing::TestWithParam<FileBytesCase> {};

TEST_P(LZ77CompressedBytes, AreTheTagAndTheRecords) {
    const FileBytesCase& c = GetParam();
    LZ77Coder coder;
    ASSERT_TRUE(Prepare(coder, "input.txt", c.input, c.bufferSize, c.windowSize));
    CodeWholeInput(coder);
    EXPECT_EQ(Out("input.zix"), Hex(c.compressedHex));
}

INSTANTIATE_TEST_SUITE_P(Inputs, LZ77CompressedBytes, testing::ValuesIn(kFileBytesCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The other tests build the worked example's file from its records; these
// are the bytes written out by hand.
TEST(LZ77WorkedExample, SharedFixtureIsTheKnownBytes) {
    // Ties the record builder to the hand-written bytes, so a change in the builder's layout shows
    // up here and not as a puzzling failure in tests that rely on it.
    EXPECT_EQ(testsupport::LZ77Abracadabra(), Hex(lz77test::kAbracadabraFile));
}

struct NameCase {
    const char* name;
    std::string inputName;
    std::string compressedName;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// The last three characters of the whole name are replaced, whatever they are, and the dot is not
// looked for: page.html loses "tml" and becomes page.h + zix. A name shorter than three characters
// has nothing to replace and gets ".zix" added.
const std::vector<NameCase> kNameCases = {
    {"txt_becomes_zix", "tekst.txt", "tekst.zix"},
    {"html_becomes_hzix", "page.html", "page.hzix"},
    {"three_characters_are_all_replaced", "abc", "zix"},
    {"short_name_gets_zix_appended", "ab", "ab.zix"},
};

class LZ77OutputNames : public LZ77CoderFixture, public testing::TestWithParam<NameCase> {};

// The paths are checked right after PrepareFiles, then the files themselves after coding. The
// input abc has no repeats, so it gives three literal records: 4 + 3 * 6 = 22 bytes.
TEST_P(LZ77OutputNames, AreMadeInTheOutputFolder) {
    const NameCase& c = GetParam();
    LZ77Coder coder;
    ASSERT_TRUE(Prepare(coder, c.inputName, "abc"));
    EXPECT_EQ(coder.m_strZixPath, OutFolder() + c.compressedName);
    EXPECT_EQ(coder.m_strTxtPath, OutFolder() + "LZ77Output.txt");
    CodeWholeInput(coder);
    EXPECT_EQ(Out(c.compressedName).size(), 4u + 3 * 6);
    EXPECT_EQ(Out("LZ77Output.txt"), "(0,0,a)\n(0,0,b)\n(0,0,c)\n");
}

INSTANTIATE_TEST_SUITE_P(Names, LZ77OutputNames, testing::ValuesIn(kNameCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The combination with both outputs on is what Prepare does by default, so the other tests cover
// it.
struct SwitchCase {
    const char* name;
    bool writeTrace;
    bool createCompressed;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class LZ77OutputSwitches : public LZ77CoderFixture, public testing::TestWithParam<SwitchCase> {};

TEST_P(LZ77OutputSwitches, CreateOnlyTheChosenFiles) {
    const SwitchCase& c = GetParam();
    LZ77Coder coder;
    ASSERT_TRUE(Prepare(coder, "in.txt", "aaaa", 256, 128, c.writeTrace, c.createCompressed));
    EXPECT_EQ(coder.m_bTxt, c.writeTrace);
    EXPECT_EQ(coder.m_bZix, c.createCompressed);
    // The triples must not depend on the switches: with both files off, each step still has to
    // leave its text in m_strOutput.
    EXPECT_EQ(CodeWholeInput(coder), (std::vector<std::string>{"(0,0,a)", "(1,2,a)"}));
    EXPECT_EQ(OutExists("LZ77Output.txt"), c.writeTrace);
    EXPECT_EQ(OutExists("in.zix"), c.createCompressed);
    if (c.writeTrace) {
        EXPECT_EQ(Out("LZ77Output.txt"), "(0,0,a)\n(1,2,a)\n");
    }
    if (c.createCompressed) {
        // Tag and two records: 4 + 2 * 6.
        EXPECT_EQ(Out("in.zix").size(), 16u);
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, LZ77OutputSwitches,
                         testing::Values(SwitchCase{"both_off", false, false}, SwitchCase{"trace_only", true, false},
                                         SwitchCase{"compressed_only", false, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

class LZ77CoderFailures : public LZ77CoderFixture, public testing::Test {};

// The input is opened before any output: an earlier run's compressed file
// keeps its records, and no trace appears where there was none.
TEST_F(LZ77CoderFailures, MissingInputIsReportedAndLeavesTheOlderOutputsAsTheyWere) {
    // Has the shape of a real result, a tag and one six-byte record, so opening it for writing too
    // early would visibly destroy it.
    const std::string older = "LZ77" + std::string(6, 'r');
    testsupport::WriteFileBytes(OutFolder() + "missing.zix", older);
    SeamRecorder messages;
    LZ77Coder coder;
    // The input folder exists and only the file is absent. The output folder is usable as well, so
    // the missing input alone can make PrepareFiles fail.
    coder.m_strInFile = "missing.txt";
    coder.m_strInFolder = InFolder();
    coder.m_nBufferSize = 256;
    coder.m_nWindowSize = 128;

    EXPECT_FALSE(coder.PrepareFiles(true, true, OutFolder()));
    EXPECT_EQ(messages.boxes, (std::vector<MessageBoxCall>{
                                  {"Ne mogu otvoriti datoteku " + InFolder() + "missing.txt", "PROBLEM", MessageIcon::None}}));
    EXPECT_EQ(messages.trace, "File could not be opened " + std::to_string(ENOENT) + "\n");
    EXPECT_EQ(Out("missing.zix"), older);
    EXPECT_FALSE(OutExists("LZ77Output.txt"));
    // Both outputs were asked for, yet after the failure both switches must read false, because
    // neither file was opened.
    EXPECT_FALSE(coder.m_bZix);
    EXPECT_FALSE(coder.m_bTxt);
}

// Contrast with the missing input: there PrepareFiles returns false, while here it returns true
// and clears the switch of each output it could not open.
TEST_F(LZ77CoderFailures, OutputsThatCannotBeCreatedAreSwitchedOffAndCodingGoesOn) {
    SeamRecorder messages;
    LZ77Coder coder;
    testsupport::WriteFileBytes(InFolder() + "in.txt", "aaaa");
    coder.m_strInFile = "in.txt";
    coder.m_strInFolder = InFolder();
    coder.m_nBufferSize = 256;
    coder.m_nWindowSize = 128;
    // This folder is deliberately not created, so both outputs fail with ENOENT. The last check of
    // the test makes sure the coder did not create it on its own.
    const std::string noFolder = dir.file("nowhere") + "/";

    EXPECT_TRUE(coder.PrepareFiles(true, true, noFolder));
    EXPECT_FALSE(coder.m_bZix);
    EXPECT_FALSE(coder.m_bTxt);
    // Only the compressed file's failure is traced.
    EXPECT_EQ(messages.boxes,
              (std::vector<MessageBoxCall>{
                  {"Ne mogu otvoriti datoteku " + noFolder + "in.zix", "PROBLEM", MessageIcon::None},
                  {"Ne mogu otvoriti datoteku " + noFolder + "LZ77Output.txt", "PROBLEM", MessageIcon::None}}));
    EXPECT_EQ(messages.trace, "File could not be opened " + std::to_string(ENOENT) + "\n");
    EXPECT_EQ(CodeWholeInput(coder), (std::vector<std::string>{"(0,0,a)", "(1,2,a)"}));
    EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere")));
}

// An empty input is not a failure: PrepareFiles succeeds after its message and the outputs are
// still created. The compressed file then holds the tag alone, which the decoder reports as
// unreadable or empty.
TEST_F(LZ77CoderFailures, EmptyInputIsReportedAndHasNothingToCode) {
    SeamRecorder messages;
    LZ77Coder coder;
    ASSERT_TRUE(Prepare(coder, "empty.txt", ""));
    EXPECT_EQ(messages.boxes,
              (std::vector<MessageBoxCall>{{"Ulazna datoteka je prazna!", "LZ77 Razivuvudu", MessageIcon::Exclamation}}));
    EXPECT_TRUE(coder.m_bInputEnd);
    // The buffer shrinks to the input that was there, so the size of 256 given by Prepare becomes
    // 0.
    EXPECT_EQ(coder.m_nBufferSize, 0);
    EXPECT_FALSE(coder.HasInputToCode());
    EXPECT_TRUE(CodeWholeInput(coder).empty());
    EXPECT_EQ(Out("empty.zix"), "LZ77");
    EXPECT_EQ(Out("LZ77Output.txt"), "");
}

// An output that would be created over the input itself is refused like one
// that cannot be created; the input is kept and coded.
struct SameFileCase {
    const char* name;
    std::string inputName;
    std::string outputFolderTail;  // appended to the input's folder
    bool clashIsCompressed;        // else the trace
};

void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.name; }

// data.zix clashes because replacing its last three characters with zix gives the same name again.
// In the last case the output path is in/./data.zix: the text differs from the input's path but
// the file is the same, so comparing path strings would miss it and the input would be
// overwritten.
const std::vector<SameFileCase> kSameFileCases = {
    {"input_named_like_its_compressed_file", "data.zix", "", true},
    {"input_named_like_the_trace", "LZ77Output.txt", "", false},
    {"same_folder_spelled_differently", "data.zix", "./", true},
};

class LZ77OutputOverInput : public LZ77CoderFixture, public testing::TestWithParam<SameFileCase> {};

// Only the clashing output is refused. PrepareFiles still returns true, the other output is
// written in full, and the input keeps its bytes.
TEST_P(LZ77OutputOverInput, IsRefusedAndTheInputIsCoded) {
    const SameFileCase& c = GetParam();
    SeamRecorder messages;
    const std::string input = "abracadabra";
    testsupport::WriteFileBytes(InFolder() + c.inputName, input);
    LZ77Coder coder;
    coder.m_strInFile = c.inputName;
    coder.m_strInFolder = InFolder();
    coder.m_nBufferSize = 256;
    coder.m_nWindowSize = 128;
    const std::string outFolder = InFolder() + c.outputFolderTail;

    ASSERT_TRUE(coder.PrepareFiles(true, true, outFolder));
    const std::string refused = outFolder + (c.clashIsCompressed ? fileformat::CompressedName(c.inputName) : "LZ77Output.txt");
    EXPECT_EQ(messages.boxes,
              (std::vector<MessageBoxCall>{{"Ne mogu otvoriti datoteku " + refused, "PROBLEM", MessageIcon::None}}));
    if (c.clashIsCompressed) {
        // The refusal is traced with EEXIST, in the same wording as a failed open. As with a
        // folder that does not exist, a refused trace file gives a message box but no trace line.
        EXPECT_EQ(messages.trace, "File could not be opened " + std::to_string(EEXIST) + "\n");
    } else {
        EXPECT_TRUE(messages.trace.empty());
    }
    // Exactly one switch is cleared, the one of the refused output.
    EXPECT_EQ(coder.m_bZix, !c.clashIsCompressed);
    EXPECT_EQ(coder.m_bTxt, c.clashIsCompressed);

    const std::vector<std::string> triples = CodeWholeInput(coder);
    EXPECT_EQ(triples.size(), 6u);
    EXPECT_EQ(testsupport::ReadFileBytes(InFolder() + c.inputName), input);
    if (c.clashIsCompressed) {
        EXPECT_EQ(testsupport::ReadFileBytes(outFolder + "LZ77Output.txt"), Lines(triples));
    } else {
        // The full file for abracadabra: 4 + 6 * 6 bytes.
        EXPECT_EQ(testsupport::ReadFileBytes(outFolder + fileformat::CompressedName(c.inputName)).size(), 40u);
    }
}

INSTANTIATE_TEST_SUITE_P(Clashes, LZ77OutputOverInput, testing::ValuesIn(kSameFileCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The match search looks at eight starts at a time; it must find what
// trying every start in turn finds: the longest match that leaves one
// look-ahead character, the nearest of equal ones. Buffers of every size
// around the block edges, with few distinct characters so that long and
// tied matches abound, and every position of the coded part's end.
TEST(LZ77Match, IsTheLongestAndNearestOfAllStarts) {
    // The seed is fixed and the generator's sequence is laid down by the standard; with a plain
    // remainder below in place of a library distribution, a failing buffer comes back on every
    // run.
    std::mt19937 random(20261225);
    // With one letter every start matches and all ties are broken by nearness; with 26 letters
    // most starts fail at once. Sizes up to 40 cover several whole blocks of eight and every
    // remainder.
    for (const int alphabet : {1, 2, 3, 26}) {
        for (int size = 1; size <= 40; ++size) {
            for (int round = 0; round < 6; ++round) {
                LZ77Coder coder;
                // PrepareFiles is not called: the search gets only the buffer, its size and the
                // position. The plain search below tries every start from 0 to pos - 1, with no
                // limit from the window size.
                coder.m_strBuffer.clear();
                for (int i = 0; i < size; ++i) {
                    coder.m_strBuffer += static_cast<char>('a' + static_cast<int>(random() % static_cast<unsigned>(alphabet)));
                }
                coder.m_nBufferSize = size;
                for (int pos = 0; pos < size; ++pos) {
                    coder.m_nPos = pos;
                    int expectedLength = 0;
                    int expectedOffset = 0;
                    for (int start = 0; start < pos; ++start) {
                        int length = 0;
                        // The bound of size - 1 keeps one character for the triple's third field.
                        // start + length may run past pos, so a match can overlap itself: in aaaa
                        // at position 1, start 0 gives length 2. Since start is below pos, the
                        // second index is the larger and its bound covers both.
                        while (pos + length < size - 1 && coder.m_strBuffer[static_cast<std::size_t>(start + length)] ==
                                                               coder.m_strBuffer[static_cast<std::size_t>(pos + length)]) {
                            ++length;
                        }
                        // Starts go from far to near, so >= lets a later, nearer start replace an
                        // equal one: in abracadabra at position 5, starts 0 and 3 both match one
                        // character and the offset ends as 2. Without length > 0, a start that
                        // matches nothing would set an offset, where (0,0) is expected.
                        if (length > 0 && length >= expectedLength) {
                            expectedLength = length;
                            expectedOffset = pos - start;
                        }
                    }
                    // Values no search can return, so FindMatch must write both results even when
                    // there is no match.
                    int offset = -1;
                    int length = -1;
                    coder.FindMatch(offset, length);
                    ASSERT_EQ(std::pair(offset, length), std::pair(expectedOffset, expectedLength))
                        << "buffer " << coder.m_strBuffer << ", coded " << pos;
                }
            }
        }
    }
}

}  // namespace
