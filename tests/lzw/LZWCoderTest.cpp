// The LZW coder without a window: the codes and entries of each step, the
// compressed file and the trace byte for byte, the names of the outputs and
// what is reported when they cannot be made (the file input: tests/methods).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CoderRuns.h"
#include "LZWCoder.h"
#include "CurrentDirectory.h"
#include "RecordBytes.h"
#include "SeamRecorder.h"
#include "TempDir.h"

namespace {

using Box = dialogbase::MessageBoxCall;
using testsupport::Bytes;
using testsupport::CurrentDirectory;
using testsupport::SeamRecorder;
using testsupport::TempDir;

// Drives the coder over typed strings and input files and compares its codes, its dictionary and
// the bytes it writes with worked values. Most tests prepare the outputs first and then run
// CodeAll, which collects the codes step by step and reads the new entries from the dictionary
// once coding is over. The output tests make one or both files impossible to create and check that
// coding carries on, with the failure shown in the recorded boxes and in the coder's output flags.
// The last tests call the coder's own methods directly, to stop halfway or to look into the
// dictionary.
struct CodedRun {
    std::vector<int> codes;
    std::vector<std::string> entries;  // from code 256 on
};

// Every press of "Korak" through the window-free driver, the files closed at the end.
CodedRun CodeAll(LZWCoder& coder) {
    CodedRun run;
    CodeToEnd(coder, [&](const LZWStep& step) { run.codes.push_back(step.code); });
    // The first 256 entries are the initial table and are skipped, so entries[0] belongs to code
    // 256. The loop has to follow the coding, since the dictionary grows with each step.
    for (int code = 256; code < coder.m_dictionary.Size(); ++code) run.entries.push_back(coder.m_dictionary[code]);
    return run;
}

struct WorkedCase {
    const char* name;
    std::string input;
    std::vector<int> codes;
    // One entry per code: the phrase just coded plus the character that broke it. The last phrase
    // has no such character and is entered alone, repeating an entry that exists.
    std::vector<std::string> entries;
    // Each code takes four bytes after the tag, lowest byte first, so 256 appears as 00 01 00 00.
    std::string compressed;
    std::string trace;
};

void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

// In "ABAB", A is coded as 65 and enters AB as 256, B is coded as 66 and enters BA, then AB is
// found and coded as 256. Nothing follows it, so the third entry is AB again. "AAAA" gives 65,
// 256, 65 because AA is already usable in the second step.
const std::vector<WorkedCase> kWorked = {
    {"ABAB", "ABAB", {65, 66, 256}, {"AB", "BA", "AB"},
     Bytes({0x4C, 0x5A, 0x57, 0x20, 0x41, 0, 0, 0, 0x42, 0, 0, 0, 0x00, 0x01, 0, 0}),
     Bytes({0x36, 0x35, 0x20, 0x0A, 0x36, 0x36, 0x20, 0x0A, 0x32, 0x35, 0x36, 0x20, 0x0A})},
    {"one_byte", "A", {65}, {"A"}, Bytes({0x4C, 0x5A, 0x57, 0x20, 0x41, 0, 0, 0}), "65 \n"},
    // The breaking character is the last one: a second step reads nothing.
    {"AB", "AB", {65, 66}, {"AB", "B"}, Bytes({0x4C, 0x5A, 0x57, 0x20, 0x41, 0, 0, 0, 0x42, 0, 0, 0}), "65 \n66 \n"},
    {"AAAA", "AAAA", {65, 256, 65}, {"AA", "AAA", "A"},
     Bytes({0x4C, 0x5A, 0x57, 0x20, 0x41, 0, 0, 0, 0x00, 0x01, 0, 0, 0x41, 0, 0, 0}), "65 \n256 \n65 \n"},
    // Bytes above 127 are codes 128..255, never negative ones.
    {"high_bytes", Bytes({0xFF, 0xFF, 0xFF}), {255, 256}, {Bytes({0xFF, 0xFF}), Bytes({0xFF, 0xFF})},
     Bytes({0x4C, 0x5A, 0x57, 0x20, 0xFF, 0, 0, 0, 0x00, 0x01, 0, 0}), "255 \n256 \n"},
    {"TOBEORNOT", "TOBEORNOTTOBEORTOBEORNOT",
     {84, 79, 66, 69, 79, 82, 78, 79, 84, 256, 258, 260, 265, 259, 261, 263},
     {"TO", "OB", "BE", "EO", "OR", "RN", "NO", "OT", "TT", "TOB", "BEO", "ORT", "TOBE", "EOR", "RNO", "OT"},
     testsupport::LZWFile({84, 79, 66, 69, 79, 82, 78, 79, 84, 256, 258, 260, 265, 259, 261, 263}),
     "84 \n79 \n66 \n69 \n79 \n82 \n78 \n79 \n84 \n256 \n258 \n260 \n265 \n259 \n261 \n263 \n"},
};

class LZWCoderWorked : public ::testing::TestWithParam<WorkedCase> {};

// A typed string with both outputs: the files appear in the working directory.
TEST_P(LZWCoderWorked, CodesEntriesAndFiles) {
    const WorkedCase& c = GetParam();
    TempDir dir;
    CurrentDirectory cwd(dir.path());
    SeamRecorder seams;
    {
        LZWCoder coder;
        // An empty output folder leaves bare file names, which is why the test first moves the
        // working directory into its temporary folder.
        coder.PrepareFiles("", true, true);
        EXPECT_EQ(coder.m_strZixPath, "LZWOutput.zix");
        EXPECT_EQ(coder.m_strTxtPath, "LZWOutput.txt");
        coder.m_strInput = c.input;

        const CodedRun run = CodeAll(coder);

        EXPECT_EQ(run.codes, c.codes);
        EXPECT_EQ(run.entries, c.entries);
    }
    // Read only after the block has destroyed the coder, so the contents are final.
    EXPECT_EQ(dir.read("LZWOutput.zix"), c.compressed);
    EXPECT_EQ(dir.read("LZWOutput.txt"), c.trace);
    EXPECT_TRUE(seams.boxes.empty());
    EXPECT_EQ(seams.trace, "");
}

INSTANTIATE_TEST_SUITE_P(Inputs, LZWCoderWorked, ::testing::ValuesIn(kWorked),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct NameCase {
    const char* name;
    std::string inFile;
    std::string compressed;  // relative to the output folder
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// The name loses its last three characters, whatever they are, and gains "zix": "in.txt" keeps
// "in.", while "data.c" keeps "dat" and ends up without a dot. A name shorter than three
// characters stays whole and gets ".zix".
const std::vector<NameCase> kNames = {
    {"three_letter_extension", "in.txt", "in.zix"},
    {"short_extension_loses_three_characters", "data.c", "datzix"},
    {"three_characters", "abc", "zix"},
    {"shorter_than_three", "ab", "ab.zix"},
};

class LZWCoderNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(LZWCoderNames, OutputsGoToTheOutputFolder) {
    const NameCase& c = GetParam();
    TempDir in;
    TempDir out;
    in.write(c.inFile, "ABAB");
    SeamRecorder seams;
    LZWCoder coder;
    // The folder carries its own trailing slash.
    coder.m_strInFolder = in.path().string() + "/";
    coder.m_strInFile = c.inFile;
    const std::string outputDirectory = out.path().string() + "/";

    coder.PrepareFiles(outputDirectory, true, true);
    CodeAll(coder);

    // The path is the folder and the name simply joined, so the slash must come from the caller.
    EXPECT_EQ(coder.m_strZixPath, outputDirectory + c.compressed);
    EXPECT_EQ(out.read(c.compressed), testsupport::LZWFile({65, 66, 256}));
    // Unlike the compressed file, the trace keeps its fixed name whatever the input is called.
    EXPECT_EQ(out.read("LZWOutput.txt"), "65 \n66 \n256 \n");
    EXPECT_EQ(in.read(c.inFile), "ABAB");
    EXPECT_TRUE(seams.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, LZWCoderNames, ::testing::ValuesIn(kNames),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(LZWCoderOutputs, CompressedFileNotCreatableLeavesTheTraceGoing) {
    TempDir dir;
    dir.write("in.txt", "ABAB");
    std::filesystem::create_directory(dir.path() / "in.zix");  // a folder where the file should go
    SeamRecorder seams;
    LZWCoder coder;
    coder.m_strInFolder = dir.path().string() + "/";
    coder.m_strInFile = "in.txt";

    coder.PrepareFiles(dir.path().string() + "/", true, true);
    CodeAll(coder);

    // Requested as true above; the failed creation switches it off while the trace continues.
    EXPECT_FALSE(coder.m_bZix);
    EXPECT_EQ(seams.boxes, (std::vector<Box>{{"Ne mogu otvoriti datoteku " + dir.file("in.zix"), "PROBLEM"}}));
    EXPECT_EQ(seams.trace, "File could not be opened 21\n");  // EISDIR
    EXPECT_EQ(dir.read("LZWOutput.txt"), "65 \n66 \n256 \n");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "in.zix"));
}

// Neither file can be created, yet the codes still come out. The compressed file is tried first,
// so its box comes first.
TEST(LZWCoderOutputs, MissingOutputFolderReportsBothFilesInOrder) {
    TempDir dir;
    dir.write("in.txt", "ABAB");
    SeamRecorder seams;
    LZWCoder coder;
    coder.m_strInFolder = dir.path().string() + "/";
    coder.m_strInFile = "in.txt";
    // Only the name is built; the folder is never created.
    const std::string missing = dir.file("nowhere") + "/";

    coder.PrepareFiles(missing, true, true);
    const CodedRun run = CodeAll(coder);

    EXPECT_FALSE(coder.m_bZix);
    EXPECT_FALSE(coder.m_bTxt);
    EXPECT_EQ(seams.boxes, (std::vector<Box>{{"Ne mogu otvoriti datoteku " + missing + "in.zix", "PROBLEM"},
                                             {"Ne mogu otvoriti datoteku " + missing + "LZWOutput.txt", "PROBLEM"}}));
    // Only the compressed file has a diagnostic line.
    EXPECT_EQ(seams.trace, "File could not be opened 2\n");  // ENOENT
    EXPECT_EQ(run.codes, (std::vector<int>{65, 66, 256}));
}

struct SameFileCase {
    const char* name;
    std::string inFile;
    std::string outputSuffix;  // appended to the input's folder
    // Exactly one of the two flags is true in each row, and the test relies on that to pick the
    // refused path.
    bool compressedRefused;
    bool traceRefused;
};

void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.name; }

// "in.zix" maps to itself under the naming rule. The "/./" row reaches the same file through a
// different spelling, so comparing the two paths as text would miss it. In the last row the
// compressed file is LZWOutput.zix, and only the trace collides with the input.
const std::vector<SameFileCase> kSameFile = {
    {"input_named_like_its_compressed_file", "in.zix", "/", true, false},
    {"same_folder_spelled_differently", "in.zix", "/./", true, false},
    {"input_named_like_the_trace", "LZWOutput.txt", "/", false, true},
};

class LZWCoderSameFile : public ::testing::TestWithParam<SameFileCase> {};

// An output never replaces the input it is made from: it is refused like a
// file that cannot be created, and the input is coded as it stands.
TEST_P(LZWCoderSameFile, OutputOverTheInputIsRefused) {
    const SameFileCase& c = GetParam();
    TempDir dir;
    dir.write(c.inFile, "ABAB");
    SeamRecorder seams;
    LZWCoder coder;
    coder.m_strInFolder = dir.path().string() + "/";
    coder.m_strInFile = c.inFile;
    const std::string outputDirectory = dir.path().string() + c.outputSuffix;

    coder.PrepareFiles(outputDirectory, true, true);
    const CodedRun run = CodeAll(coder);

    // Checked after the whole run, since opening the input for writing would already have emptied
    // it.
    EXPECT_EQ(dir.read(c.inFile), "ABAB");
    EXPECT_EQ(run.codes, (std::vector<int>{65, 66, 256}));
    EXPECT_EQ(coder.m_bZix, !c.compressedRefused);
    EXPECT_EQ(coder.m_bTxt, !c.traceRefused);
    // The refused path is still stored in the coder, even though its output flag is off.
    const std::string refused = c.compressedRefused ? coder.m_strZixPath : coder.m_strTxtPath;
    EXPECT_EQ(seams.boxes, (std::vector<Box>{{"Ne mogu otvoriti datoteku " + refused, "PROBLEM"}}));
    if (!c.compressedRefused) {
        EXPECT_EQ(testsupport::ReadFileBytes(coder.m_strZixPath), testsupport::LZWFile({65, 66, 256}));
    }
    if (!c.traceRefused) {
        EXPECT_EQ(testsupport::ReadFileBytes(coder.m_strTxtPath), "65 \n66 \n256 \n");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LZWCoderSameFile, ::testing::ValuesIn(kSameFile),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(LZWCoderOutputs, FilesStoppedHalfwayHoldTheCodesSoFar) {
    TempDir dir;
    CurrentDirectory cwd(dir.path());
    SeamRecorder seams;
    {
        LZWCoder coder;
        coder.PrepareFiles("", true, true);
        coder.m_strInput = "ABAB";
        // Set by hand because the steps are called directly here, without the driver that CodeAll
        // uses.
        coder.m_nLength = 4;
        // The two steps code A as 65 and B as 66. The remaining "AB", which would give 256, is
        // left uncoded when the coder is destroyed.
        coder.CodeNextStep();
        coder.CodeNextStep();
    }
    EXPECT_EQ(dir.read("LZWOutput.zix"), testsupport::LZWFile({65, 66}));
    EXPECT_EQ(dir.read("LZWOutput.txt"), "65 \n66 \n");
}

TEST(LZWCoderDictionary, LookupAnswersTheHighestEqualEntry) {
    LZWCoder coder;
    // With both outputs off this test leaves no files behind, so it needs no temporary folder.
    coder.PrepareFiles("", false, false);
    coder.m_strInput = "AB";
    CodeAll(coder);
    ASSERT_EQ(coder.m_dictionary.Size(), 258);  // 257 repeats entry 66, "B"

    // B is both 66, from the initial table, and 257, the entry of the last phrase; the higher code
    // must win.
    EXPECT_EQ(coder.FindPhrase("B"), 257);
    EXPECT_EQ(coder.FindPhrase("AB"), 256);
    // The text never has A after B, so this phrase was never entered, and -1 stands for not found.
    EXPECT_EQ(coder.FindPhrase("BA"), -1);

    // Dropping the coded entries gives the initial table back, "B" included.
    coder.ClearCodedEntries();
    EXPECT_EQ(coder.m_dictionary.Size(), 256);
    EXPECT_EQ(coder.FindPhrase("B"), 66);
    EXPECT_EQ(coder.FindPhrase("AB"), -1);

    // Goes further than ClearCodedEntries: the initial table is dropped too, so even a single
    // character is no longer found.
    coder.ClearDictionary();
    EXPECT_EQ(coder.FindPhrase("A"), -1);
}

TEST(LZWCoderDictionary, EmptyStringEndsWithoutReading) {
    LZWCoder coder;
    coder.PrepareFiles("", false, false);
    char next = 'x';
    // No code can be negative, so -1 is free to mean that there was nothing to code.
    EXPECT_EQ(coder.NextCode(next), -1);
    EXPECT_TRUE(coder.m_bEnd);
    EXPECT_EQ(coder.m_nPos, 0);
}

}  // namespace
