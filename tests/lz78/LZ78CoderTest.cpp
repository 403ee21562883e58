// LZ78Coder without a window: the pairs and the dictionary of the coding
// steps, the bytes of the compressed file and of the trace, the names of the
// outputs, and every failure of PrepareFiles with its message and trace line.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "Format.h"
#include "CoderRuns.h"
#include "LZ78Coder.h"
#include "CurrentDirectory.h"
#include "SeamRecorder.h"
#include "TempDir.h"

namespace {

using testsupport::CurrentDirectory;
using testsupport::SeamRecorder;
using testsupport::TempDir;

// Runs every step of the text as the step dialog does, through the
// window-free driver, and returns the pairs as "index:character:phrase".
// `endPosition` gets the input position after the last step (the end of the
// run rewinds it for the next text).
std::vector<std::string> CodeAll(LZ78Coder& coder, int* endPosition = nullptr) {
    std::vector<std::string> pairs;
    CodeToEnd(coder, [&](const LZ78Pair& pair) {
        // The index counts dictionary entries from 1, and 0 means no earlier phrase: "1:a:aa" is
        // the first entry "a" followed by 'a'.
        pairs.push_back(dialogbase::Format("%d:%c:%s", pair.index, pair.character, pair.phrase.c_str()));
        // Overwritten at each step, so the value of the last step remains.
        if (endPosition) *endPosition = coder.m_nPos;
    });
    return pairs;
}

// Copies the dictionary in index order into a plain vector, so it can be compared with the
// expected list in one go.
std::vector<std::string> Entries(const LZ78Coder& coder) {
    std::vector<std::string> entries;
    for (const auto& entry : coder.m_dictionary) entries.push_back(entry);
    return entries;
}

struct PhraseCase {
    const char* name;
    std::string text;
    std::vector<std::string> pairs;
    std::vector<std::string> dictionary;
};

void PrintTo(const PhraseCase& c, std::ostream* os) { *os << c.name; }

// The last character is always sent as a literal, even if it completes a known phrase. So "abaab"
// ends with 0:b:b although "b" is entry 2, and the last two characters of "aaaaa" become 1:a:aa
// although "aa" is already known. That is how the dictionary comes to hold equal entries.
const std::vector<PhraseCase> kPhraseCases = {
    {"abaab", "abaab", {"0:a:a", "0:b:b", "1:a:aa", "0:b:b"}, {"a", "b", "aa", "b"}},
    {"aaaa_repeats_last_entry", "aaaa", {"0:a:a", "1:a:aa", "0:a:a"}, {"a", "aa", "a"}},
    {"abab", "abab", {"0:a:a", "0:b:b", "1:b:ab"}, {"a", "b", "ab"}},
    {"one_character", "a", {"0:a:a"}, {"a"}},
    {"last_character_repeats_an_entry", "aa", {"0:a:a", "0:a:a"}, {"a", "a"}},
    {"ends_inside_a_known_phrase", "aaaaa", {"0:a:a", "1:a:aa", "1:a:aa"}, {"a", "aa", "aa"}},
    {"grows_one_character_per_match", "aaaaaa", {"0:a:a", "1:a:aa", "2:a:aaa"}, {"a", "aa", "aaa"}},
    {"case_matters", "aAaA", {"0:a:a", "0:A:A", "1:A:aA"}, {"a", "A", "aA"}},
    {"abracadabra", "abracadabra",
     {"0:a:a", "0:b:b", "0:r:r", "1:c:ac", "1:d:ad", "1:b:ab", "3:a:ra"},
     {"a", "b", "r", "ac", "ad", "ab", "ra"}},
};

class LZ78Phrases : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(LZ78Phrases, CodesPairsAndDictionary) {
    const PhraseCase& c = GetParam();
    LZ78Coder coder;
    // Only the text is set. PrepareFiles isn't called, so the run writes no files.
    coder.m_strInput = c.text;

    int endPosition = -1;
    EXPECT_EQ(CodeAll(coder, &endPosition), c.pairs);
    // The entries are still there after the run, although the input position has been rewound.
    EXPECT_EQ(Entries(coder), c.dictionary);
    // The steps together must use up the text exactly.
    EXPECT_EQ(endPosition, static_cast<int>(c.text.size()));
}

INSTANTIATE_TEST_SUITE_P(Texts, LZ78Phrases, ::testing::ValuesIn(kPhraseCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(LZ78FindPhrase, AnswersTheHighestEqualEntry) {
    LZ78Coder coder;
    // Only the phrases matter for the search, so index and character are left at 0.
    for (const char* entry : {"a", "b", "a", "ab"}) coder.AddPhrase(LZ78Pair{0, 0, entry});

    // "a" is stored at 0 and 2, and the later one wins. These positions count from 0, while the
    // index in a pair counts from 1.
    EXPECT_EQ(coder.FindPhrase("a"), 2);
    EXPECT_EQ(coder.FindPhrase("b"), 1);
    EXPECT_EQ(coder.FindPhrase("ab"), 3);
    // The comparison is exact: neither another case nor a longer text that starts with an entry is
    // found.
    EXPECT_EQ(coder.FindPhrase("A"), -1);
    EXPECT_EQ(coder.FindPhrase("abc"), -1);

    coder.ClearDictionary();
    EXPECT_TRUE(coder.m_dictionary.Empty());
    EXPECT_EQ(coder.FindPhrase("a"), -1);
}

// The tag, then eight bytes per pair: four for the index, one for the character and three of CC.
// The explicit length keeps the zero bytes, and each literal is split after the index because 'a'
// and 'b' are hex digits that the escape before them would swallow.
const std::string kAbaabFile = std::string("LZ78") +
                               std::string("\x00\x00\x00\x00" "a\xCC\xCC\xCC", 8) +
                               std::string("\x00\x00\x00\x00" "b\xCC\xCC\xCC", 8) +
                               std::string("\x01\x00\x00\x00" "a\xCC\xCC\xCC", 8) +
                               std::string("\x00\x00\x00\x00" "b\xCC\xCC\xCC", 8);
// Each line is the index, two spaces, the character, a space and a newline, so six bytes while the
// index has one digit.
const std::string kAbaabTrace = "0  a \n0  b \n1  a \n0  b \n";

TEST(LZ78Files, TypedTextWritesBothFilesInTheCurrentDirectory) {
    TempDir dir;
    CurrentDirectory here(dir.path());
    SeamRecorder recorder;
    LZ78Coder coder;
    // No input file name is set, which stands for typed text and gives both outputs their default
    // names.
    coder.PrepareFiles("", true, true);
    EXPECT_EQ(coder.m_strZixPath, "LZ78Output.zix");
    EXPECT_EQ(coder.m_strTxtPath, "LZ78Output.txt");
    // The tag is already on disk before the first step.
    EXPECT_EQ(dir.read("LZ78Output.zix"), "LZ78");

    coder.m_strInput = "abaab";
    CodeAll(coder);

    // Checks the constant itself: 4 + 4 * 8 = 36.
    EXPECT_EQ(kAbaabFile.size(), 36u);
    EXPECT_EQ(dir.read("LZ78Output.zix"), kAbaabFile);
    EXPECT_EQ(dir.read("LZ78Output.txt"), kAbaabTrace);
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(recorder.trace, "");
}

TEST(LZ78Files, TraceLineOfTwoPairsIsTwelveBytes) {
    TempDir dir;
    LZ78Coder coder;
    coder.PrepareFiles(dir.path().string() + "/", false, true);
    coder.WritePair(LZ78Pair{0, 'a', "a"});
    coder.WritePair(LZ78Pair{1, 'b', "ab"});
    // Spelled as bytes to pin spaces and line ends: 30 is '0', 20 a space, 61 'a', and 0A alone
    // ends the line.
    EXPECT_EQ(dir.read("LZ78Output.txt"), "\x30\x20\x20\x61\x20\x0A\x31\x20\x20\x62\x20\x0A");
    // The compressed file was not asked for, so it must not appear.
    EXPECT_FALSE(dir.exists("LZ78Output.zix"));
}

TEST(LZ78Files, RecordHoldsTheIndexLittleEndian) {
    TempDir dir;
    LZ78Coder coder;
    coder.PrepareFiles(dir.path().string() + "/", true, false);
    // Four different bytes show the order: 0x01020304 is stored as 04 03 02 01. The next record
    // does the same with 300 = 256 + 44, stored as 2C 01 00 00, and with a character above 127,
    // which must stay a single byte.
    coder.WritePair(LZ78Pair{0x01020304, 'z', ""});
    coder.WritePair(LZ78Pair{300, '\xE8', ""});
    EXPECT_EQ(dir.read("LZ78Output.zix"), std::string("LZ78\x04\x03\x02\x01z\xCC\xCC\xCC"
                                                      "\x2C\x01\x00\x00\xE8\xCC\xCC\xCC",
                                                      20));
}

TEST(LZ78Files, StepsTakenSoFarFormValidFilesWhenCodingStopsEarly) {
    TempDir dir;
    {
        LZ78Coder coder;
        coder.PrepareFiles(dir.path().string() + "/", true, true);
        coder.m_strInput = "abaab";
        // Set by hand because the steps are called directly here and not through the driver.
        coder.m_nLength = 5;
        for (int step = 0; step < 2; ++step) {
            LZ78Pair pair;
            // The order matters: NextPhrase fills the pair, AddPhrase makes its phrase known to
            // the following step, and WritePair sends it to the files.
            coder.NextPhrase(pair);
            coder.AddPhrase(pair);
            coder.WritePair(pair);
        }
        // Read while the coder still exists, so each step has reached the disk by itself. The same
        // check after the block shows that the destructor adds nothing.
        EXPECT_EQ(dir.read("LZ78Output.zix"), kAbaabFile.substr(0, 4 + 2 * 8));
    }
    EXPECT_EQ(dir.read("LZ78Output.zix"), kAbaabFile.substr(0, 4 + 2 * 8));
    EXPECT_EQ(dir.read("LZ78Output.txt"), "0  a \n0  b \n");
}

struct NameCase {
    const char* name;
    std::string inFile;
    bool outputFolder;  // false: outputs in the current directory
    std::string compressedName;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// The last three characters are replaced whatever they are, so "a.html" becomes "a.h" + "zix" and
// "abc" just "zix". A shorter name can't lose three characters and gets ".zix" appended, and an
// empty one takes the default name.
const std::vector<NameCase> kNameCases = {
    {"txt_extension", "tekst.txt", true, "tekst.zix"},
    {"txt_extension_current_directory", "tekst.txt", false, "tekst.zix"},
    {"only_last_three_replaced", "a.html", true, "a.hzix"},
    {"no_extension", "readme", true, "reazix"},
    {"exactly_three_characters", "abc", true, "zix"},
    {"shorter_than_three", "ab", true, "ab.zix"},
    {"one_character", "x", false, "x.zix"},
    {"typed_text", "", true, "LZ78Output.zix"},
    {"typed_text_current_directory", "", false, "LZ78Output.zix"},
};

class LZ78OutputNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(LZ78OutputNames, MadeFromOutputFolderAndInputName) {
    const NameCase& c = GetParam();
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "out");
    // The input lies in the current directory, not in the output folder, so the two places can be
    // told apart.
    if (!c.inFile.empty()) dir.write(c.inFile, "ab");
    CurrentDirectory here(dir.path());
    // The slash at the end is needed, since the folder and the name are simply put together.
    const std::string folder = c.outputFolder ? dir.path().string() + "/out/" : "";
    SeamRecorder recorder;
    LZ78Coder coder;
    coder.m_strInFile = c.inFile;

    coder.PrepareFiles(folder, true, true);

    EXPECT_EQ(coder.m_strZixPath, folder + c.compressedName);
    // The trace keeps this name for each input; only the compressed file's name depends on it.
    EXPECT_EQ(coder.m_strTxtPath, folder + "LZ78Output.txt");
    const std::string written = c.outputFolder ? "out/" : "";
    EXPECT_EQ(dir.read(written + c.compressedName), "LZ78");
    EXPECT_TRUE(dir.exists(written + "LZ78Output.txt"));
    // PrepareFiles loads the input file as well; with no file name the text stays empty.
    EXPECT_EQ(coder.m_strInput, c.inFile.empty() ? "" : "ab");
    EXPECT_TRUE(coder.m_bZix);
    EXPECT_TRUE(coder.m_bTxt);
    EXPECT_TRUE(recorder.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, LZ78OutputNames, ::testing::ValuesIn(kNameCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(LZ78PrepareFiles, NothingRequestedCreatesNothing) {
    TempDir dir;
    CurrentDirectory here(dir.path());
    LZ78Coder coder;
    coder.PrepareFiles("", false, false);
    EXPECT_FALSE(coder.m_bZix);
    EXPECT_FALSE(coder.m_bTxt);
    // An empty folder also rules out files under names that the test doesn't think of.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(LZ78PrepareFiles, BareInputNameResolvesAgainstTheCurrentDirectory) {
    TempDir dir;
    dir.write("tekst.txt", "abaab");
    CurrentDirectory here(dir.path());
    SeamRecorder recorder;
    LZ78Coder coder;
    coder.m_strInFile = "tekst.txt";
    // The input is read even when no output is wanted.
    coder.PrepareFiles("", false, false);
    EXPECT_EQ(coder.m_strInput, "abaab");
}

TEST(LZ78PrepareFiles, CompressedFileThatCannotBeCreatedIsReportedAndTraced) {
    TempDir dir;
    dir.write("tekst.txt", "abaab");
    SeamRecorder recorder;
    LZ78Coder coder;
    coder.m_strInFolder = dir.path().string() + "/";
    coder.m_strInFile = "tekst.txt";
    // This folder doesn't exist, and PrepareFiles is expected to fail rather than create it.
    const std::string missingFolder = dir.path().string() + "/nema/";

    coder.PrepareFiles(missingFolder, true, true);

    // The first failure doesn't stop the second attempt: both outputs are tried and reported, the
    // compressed file first.
    EXPECT_EQ(recorder.Shown(), (std::vector<std::string>{
                                    "PROBLEM: Ne mogu otvoriti datoteku " + missingFolder + "tekst.zix",
                                    "PROBLEM: Ne mogu otvoriti datoteku " + missingFolder + "LZ78Output.txt",
                                }));
    // Only the compressed file's failure writes the diagnostic line.
    EXPECT_EQ(recorder.trace, dialogbase::Format("File could not be opened %d\n", ENOENT));
    // Both were requested as true. The flags now say which files are really open, and that lets
    // the coding below run without them.
    EXPECT_FALSE(coder.m_bZix);
    EXPECT_FALSE(coder.m_bTxt);
    EXPECT_EQ(coder.m_strInput, "abaab");

    coder.m_nLength = 5;
    CodeAll(coder);  // the coding goes on without the files
    // "abaab" gives the entries "a", "b", "aa" and "b".
    EXPECT_EQ(coder.m_dictionary.Size(), 4);
}

TEST(LZ78PrepareFiles, TraceThatCannotBeCreatedLeavesTheCompressedFile) {
    TempDir dir;
    // A directory under the trace's name makes its creation fail, whatever rights the test runs
    // with.
    std::filesystem::create_directory(dir.path() / "LZ78Output.txt");
    SeamRecorder recorder;
    LZ78Coder coder;
    const std::string folder = dir.path().string() + "/";

    coder.PrepareFiles(folder, true, true);

    EXPECT_EQ(recorder.Shown(), std::vector<std::string>{"PROBLEM: Ne mogu otvoriti datoteku " + folder + "LZ78Output.txt"});
    EXPECT_EQ(recorder.trace, "");
    EXPECT_TRUE(coder.m_bZix);
    EXPECT_FALSE(coder.m_bTxt);
    coder.m_strInput = "abaab";
    CodeAll(coder);
    // The failed trace must not disturb the other output, so the compressed file is complete.
    EXPECT_EQ(dir.read("LZ78Output.zix"), kAbaabFile);
}

// An input that is named like one of its own outputs must survive: that
// output is refused as if it could not be created, and the other one is made.
struct SameFileCase {
    const char* name;
    std::string inFile;
    std::string outputSubfolder;  // how the output folder is spelled, below the input's folder
    bool compressedRefused;       // otherwise the trace is refused
};

void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.name; }

// "tekst.zix" keeps its name when its last three characters are replaced, so the compressed file
// would fall on the input. "LZ78Output.txt" would be compressed to "LZ78Output.zix", so there only
// the trace collides. The cases with "sub/../" and "./" name the same folder by another path, so
// comparing the path texts would not be enough.
const std::vector<SameFileCase> kSameFileCases = {
    {"input_is_its_compressed_file", "tekst.zix", "", true},
    {"input_is_the_trace", "LZ78Output.txt", "", false},
    {"same_folder_spelled_differently", "tekst.zix", "sub/../", true},
    {"trace_same_folder_spelled_differently", "LZ78Output.txt", "./", false},
};

class LZ78OutputOverInput : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(LZ78OutputOverInput, IsRefusedAndTheInputStaysUntouched) {
    const SameFileCase& c = GetParam();
    TempDir dir;
    // "sub/../" can be resolved only if the folder "sub" exists.
    std::filesystem::create_directory(dir.path() / "sub");
    dir.write(c.inFile, "abaab");
    SeamRecorder recorder;
    LZ78Coder coder;
    coder.m_strInFolder = dir.path().string() + "/";
    coder.m_strInFile = c.inFile;
    const std::string folder = dir.path().string() + "/" + c.outputSubfolder;

    coder.PrepareFiles(folder, true, true);
    coder.m_nLength = 5;
    CodeAll(coder);

    const std::string refused = folder + (c.compressedRefused ? fileformat::CompressedName(c.inFile) : "LZ78Output.txt");
    EXPECT_EQ(recorder.Shown(), std::vector<std::string>{"PROBLEM: Ne mogu otvoriti datoteku " + refused});
    // The refusal carries EEXIST in the diagnostic line. As with other failures, only the
    // compressed file writes that line, so a refused trace leaves it empty.
    EXPECT_EQ(recorder.trace, c.compressedRefused ? dialogbase::Format("File could not be opened %d\n", EEXIST) : "");
    // The main point of the test: the input has its old content after a full coding run.
    EXPECT_EQ(dir.read(c.inFile), "abaab");
    // Exactly one of the two outputs is switched off.
    EXPECT_EQ(coder.m_bZix, !c.compressedRefused);
    EXPECT_EQ(coder.m_bTxt, c.compressedRefused);
    // The output that was not refused must hold the complete result of the run.
    if (c.compressedRefused) {
        EXPECT_EQ(dir.read("LZ78Output.txt"), kAbaabTrace);
    } else {
        EXPECT_EQ(dir.read(fileformat::CompressedName(c.inFile)), kAbaabFile);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, LZ78OutputOverInput, ::testing::ValuesIn(kSameFileCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
