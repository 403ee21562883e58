// The real zix binary as a process: round trips of every method checked by
// tamric, files and traces identical to the step coders', refused files and
// arguments (with nothing left behind and an existing output untouched),
// and the figures of zix -l.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Inputs.h"
#include "Process.h"
#include "TempDir.h"

namespace {

using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempDir;

// What tamric prints for two equal files. The tests compare its whole standard output with this,
// so the spaces at both ends of the sentence count too.
const std::string kSame = " RESULT: Files are the same! \n";

using zixtest::Zix;

// Runs in the test's folder, so both names are relative to it. Exit code and standard error are
// dropped: a tamric that fails or reports a difference shows up as an output unlike kSame.
std::string Tamric(const TempDir& dir, const std::string& first, const std::string& second) {
    return RunProcess(TAMRIC_BINARY, {first, second}, dir.path().string()).out;
}

// Names of the entries directly in the folder, whatever their type: FIFOs, links and subfolders
// count as well. The set makes the comparison independent of the order in which the folder is
// read, and one extra name, such as a temporary file left behind, is enough to fail it.
std::set<std::string> FilesIn(const TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The names as the command line takes them. They also go into the names of the tests and select
// the format in FormatNamed.
const std::vector<std::string> kMethods = {"lz77", "lz78", "lzw"};

const fileformat::MethodFormat& FormatNamed(const std::string& method) {
    return method == "lz77" ? fileformat::kLZ77 : method == "lz78" ? fileformat::kLZ78 : fileformat::kLZW;
}

// ---- Compress, restore, compare --------------------------------------------

struct RoundTripCase {
    std::string method;
    // Joined to the method by an underscore to name the test, so it must be made of letters,
    // digits and underscores, and be unique within its method.
    std::string name;
    std::string input;
};

// GoogleTest finds this overload by the argument's type and uses it to print the parameter.
// Without it a failure would dump the members, with inputs of up to a megabyte.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.method << " " << c.name; }

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, TamricFindsTheFilesTheSame) {
    const RoundTripCase& c = GetParam();
    TempDir dir;
    dir.write("in.bin", c.input);

    const ProcessResult compress = Zix(dir, {"-c", c.method, "in.bin", "in.zix"});
    EXPECT_EQ(compress.exitCode, 0) << compress.err;
    // Without -v a successful run is silent. Joining both streams checks them in one comparison.
    EXPECT_EQ(compress.out + compress.err, "");
    const ProcessResult restore = Zix(dir, {"-d", "in.zix", "out.bin"});
    EXPECT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_EQ(restore.out + restore.err, "");

    // The comparison is left to a separate program, so the round trip does not rest on zix judging
    // its own output.
    EXPECT_EQ(Tamric(dir, "in.bin", "out.bin"), kSame);
    // Tags are four bytes long for each method; LZW's is filled up with a space.
    EXPECT_EQ(dir.read("in.zix").substr(0, 4), FormatNamed(c.method).tag);
    // The exact set shows that both runs made their output and left no other file in the folder.
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"in.bin", "in.zix", "out.bin"}));
}

std::vector<RoundTripCase> RoundTripCases() {
    // Chosen for their edges: no record at all, a single record, each byte value, and zero bytes,
    // which must not end the text. "runs" repeats 300 + 7 + 1000 bytes 50 times, 65350 bytes in
    // all, so that long matches alternate with changes of the byte.
    const std::vector<std::pair<std::string, std::string>> inputs = {
        {"empty", ""},
        {"one_byte", "x"},
        {"all_byte_values", zixtest::AllByteValues()},
        {"zero_bytes", std::string(5000, '\0')},
        {"runs", zixtest::Repeated(std::string(300, 'a') + std::string(7, 'b') + std::string(1000, '\0'), 50)},
        {"text_1MB", zixtest::EnglishLikeText(1 << 20)},
        {"random_1MB", zixtest::RandomBytes(1 << 20, 42)},
    };
    std::vector<RoundTripCase> cases;
    for (const std::string& method : kMethods) {
        for (const auto& [name, input] : inputs) cases.push_back({method, name, input});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Inputs, RoundTrip, ::testing::ValuesIn(RoundTripCases()),
                         [](const ::testing::TestParamInfo<RoundTripCase>& testInfo) {
                             return testInfo.param.method + "_" + testInfo.param.name;
                         });

// ---- The step coders' files, byte for byte ----------------------------------

class StepCodersFiles : public ::testing::TestWithParam<RoundTripCase> {};

// Runs the real binary with -t and compares both of its files with what the step coder makes from
// the same input in this process. A round trip alone would accept a changed format as long as both
// directions agreed on it; this test does not.
TEST_P(StepCodersFiles, CompressedFileAndTrace) {
    const RoundTripCase& c = GetParam();
    TempDir dir;
    dir.write("in.txt", c.input);
    const ProcessResult run = Zix(dir, {"-c", c.method, "-t", "trace.txt", "in.txt", "in.zix"});
    // Stops here on failure, since the comparisons below need both files.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const zixtest::StepFiles step = zixtest::StepCodeFile(FormatNamed(c.method), c.input);
    EXPECT_EQ(dir.read("in.zix"), step.compressed);
    EXPECT_EQ(dir.read("trace.txt"), step.trace);
}

// The three inputs in the loop can be coded whole by each step dialog: at most 256 bytes and no
// zero byte, which is why substr(1) drops the first of the byte values. The inputs after the loop
// break one of these limits and so are given for LZ77 alone. That makes 3 * 3 + 3 = 12 cases.
std::vector<RoundTripCase> StepCoderCases() {
    std::vector<RoundTripCase> cases;
    for (const std::string& method : kMethods) {
        cases.push_back({method, "abracadabra", "abracadabra"});
        cases.push_back({method, "text_256", zixtest::EnglishLikeText(256, 5)});
        cases.push_back({method, "nonzero_bytes", zixtest::AllByteValues().substr(1)});
    }
    cases.push_back({"lz77", "all_byte_values", zixtest::AllByteValues()});
    cases.push_back({"lz77", "random_3000", zixtest::RandomBytes(3000, 3)});
    cases.push_back({"lz77", "text_4000", zixtest::EnglishLikeText(4000, 6)});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Inputs, StepCodersFiles, ::testing::ValuesIn(StepCoderCases()),
                         [](const ::testing::TestParamInfo<RoundTripCase>& testInfo) {
                             return testInfo.param.method + "_" + testInfo.param.name;
                         });

// ---- Refused compressed files ----------------------------------------------

std::string Compressed(const std::string& method, const std::string& input) {
    // A folder of its own, because this is called while the cases are being built, before a test
    // with its folder exists. The file is read into the returned string before the folder object
    // goes out of scope.
    TempDir dir;
    dir.write("in", input);
    Zix(dir, {"-c", method, "in", "out"});
    return dir.read("out");
}

struct RefusedFile {
    std::string name;
    // The bytes written to bad.zix, tag included.
    std::string file;
    std::string problem;  // what follows "zix: bad.zix: "
};

void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.name; }

class RefusedCompressedFile : public ::testing::TestWithParam<RefusedFile> {};

// Three runs on the same bad file: restoring to a new name, restoring over an existing file, and
// listing. Damage can lie deep in the file, as in record 1001 of the LZ78 case, so text may
// already have been restored when it is found; even then no part of it may appear under the
// output's name.
TEST_P(RefusedCompressedFile, NothingIsWrittenAndAnExistingOutputStays) {
    const RefusedFile& c = GetParam();
    TempDir dir;
    dir.write("bad.zix", c.file);
    const std::string expected = "zix: bad.zix: " + c.problem + "\n";

    const ProcessResult fresh = Zix(dir, {"-d", "bad.zix", "out.bin"});
    EXPECT_EQ(fresh.exitCode, 1);
    EXPECT_EQ(fresh.err, expected);
    EXPECT_EQ(fresh.out, "");
    // Neither out.bin nor a temporary file may remain after the refusal.
    EXPECT_EQ(FilesIn(dir), std::set<std::string>{"bad.zix"});

    dir.write("out.bin", "keep me");
    const ProcessResult existing = Zix(dir, {"-d", "bad.zix", "out.bin"});
    EXPECT_EQ(existing.exitCode, 1);
    EXPECT_EQ(dir.read("out.bin"), "keep me");
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"bad.zix", "out.bin"}));

    // Listing has to find the same damage with the same message, and must print no figures for the
    // part before it.
    const ProcessResult list = Zix(dir, {"-l", "bad.zix"});
    EXPECT_EQ(list.exitCode, 1);
    EXPECT_EQ(list.err, expected);
    EXPECT_EQ(list.out, "");
}

std::vector<RefusedFile> RefusedFileCases() {
    const std::string text = zixtest::EnglishLikeText(200000, 9);
    const std::string lz77 = Compressed("lz77", text);
    const std::string lz78 = Compressed("lz78", text);
    const std::string lzw = Compressed("lzw", text);
    const std::string foreign = "not a compressed file of zix (it does not start with the tag LZ77, LZ78 or LZW)";
    std::string lz78Damaged = lz78;
    lz78Damaged[4 + 8 * 1000 + 3] = '\x7f';  // record 1001 names an entry far beyond the dictionary
    std::string lzwDamaged = lzw;
    lzwDamaged[4 + 4 * 10 + 3] = '\x80';  // code 11 becomes negative
    std::string lz77Damaged = lz77;
    lz77Damaged[4] = 5;  // the first record's offset points before the text
    return {
        {"foreign", "hello, world", foreign},
        {"empty", "", foreign},
        {"tag_in_lower_case", "lzw " + lzw.substr(4), foreign},
        {"lz77_cut_short", lz77.substr(0, lz77.size() - 2),
         "damaged LZ77 file: record " + std::to_string((lz77.size() - 4) / 6) + " (at byte " +
             std::to_string(lz77.size() - 6) + ") is cut short"},
        {"lz77_damaged", lz77Damaged, "damaged LZ77 file: record 1 (at byte 4) points before the start of the text"},
        {"lz78_cut_short", lz78.substr(0, lz78.size() - 1),
         "damaged LZ78 file: record " + std::to_string((lz78.size() - 4) / 8) + " (at byte " +
             std::to_string(lz78.size() - 8) + ") is cut short"},
        {"lz78_damaged", lz78Damaged, "damaged LZ78 file: record 1001 (at byte 8004) names entry " +
                                          std::to_string(fileformat::GetLE32(reinterpret_cast<const unsigned char*>(
                                              lz78Damaged.data() + 4 + 8 * 1000))) +
                                          ", outside the dictionary of 1000 entries"},
        {"lzw_cut_short", lzw.substr(0, lzw.size() - 3),
         "damaged LZW file: code " + std::to_string((lzw.size() - 4) / 4) + " (at byte " +
             std::to_string(lzw.size() - 4) + ") is cut short"},
        {"lzw_damaged", lzwDamaged,
         "damaged LZW file: code 11 (at byte 44) is negative (" +
             std::to_string(fileformat::GetLE32(reinterpret_cast<const unsigned char*>(lzwDamaged.data() + 44))) + ")"},
        {"lzw_first_code_outside", std::string("LZW \x2c\x01\x00\x00", 8),
         "damaged LZW file: code 1 (at byte 4) is 300, but a first code must be a byte of the initial table (0 to 255)"},
    };
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedCompressedFile, ::testing::ValuesIn(RefusedFileCases()),
                         [](const ::testing::TestParamInfo<RefusedFile>& testInfo) { return testInfo.param.name; });

// A tag without records is a complete file: it stands for the empty text, and restoring it must
// still create the output.
TEST(TagOnlyFile, RestoresToAnEmptyFile) {
    TempDir dir;
    dir.write("empty.zix", "LZ78");
    const ProcessResult run = Zix(dir, {"-d", "empty.zix", "out.bin"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(dir.exists("out.bin"));
    EXPECT_EQ(dir.read("out.bin"), "");
}

// ---- Refused inputs and outputs ---------------------------------------------

struct RefusedRun {
    std::string name;
    // Paths are relative to the folder that the test below fills.
    std::vector<std::string> arguments;
    std::string message;  // the whole of standard error
};

void PrintTo(const RefusedRun& c, std::ostream* os) { *os << c.name; }

class RefusedFiles : public ::testing::TestWithParam<RefusedRun> {};

// The folder holds in.txt, its hard link alias.txt, a symbolic link soft.txt
// to it, in.zix (its LZ78 file), a FIFO and a subfolder.
TEST_P(RefusedFiles, BeforeAnythingIsTouched) {
    const RefusedRun& c = GetParam();
    TempDir dir;
    dir.write("in.txt", "abaab");
    // Two names for one file: comparing paths cannot tell that they are the same, so these cases
    // need zix to compare the files themselves.
    ASSERT_EQ(::link(dir.file("in.txt").c_str(), dir.file("alias.txt").c_str()), 0);
    std::filesystem::create_symlink("in.txt", dir.path() / "soft.txt");
    ASSERT_EQ(Zix(dir, {"-c", "lz78", "in.txt", "in.zix"}).exitCode, 0);
    const std::string compressed = dir.read("in.zix");
    // Opening a FIFO for reading normally waits for a writer, and none comes here. A zix that
    // opened it that way before looking at its type would hang instead of failing.
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.path() / "sub");
    // Taken after the whole setup, so a file added to the folder above needs no change in the
    // check below.
    const std::set<std::string> before = FilesIn(dir);

    const ProcessResult run = Zix(dir, c.arguments);
    // Code 1 stands for trouble with a file; wrong arguments end with 2 and the usage, as
    // WrongArguments checks.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(FilesIn(dir), before);
    EXPECT_EQ(dir.read("in.txt"), "abaab");
    EXPECT_EQ(dir.read("in.zix"), compressed);
}

// Messages repeat the path as it was given, "./in.zix" for example. In trace_onto_the_output
// neither name exists yet, so the clash has to be found without a file to look at. In
// compress_onto_a_symbolic_link the input is the link and the output its target. For
// steps_of_a_compressed_file, in.zix starts with the four letters of its tag, followed by entry
// number 0, hence the zero byte at offset 4.
INSTANTIATE_TEST_SUITE_P(
    Runs, RefusedFiles,
    ::testing::Values(
        RefusedRun{"compress_onto_itself", {"-c", "lz77", "in.txt", "in.txt"},
                   "zix: in.txt: is the input file itself; it is left as it is\n"},
        RefusedRun{"compress_onto_a_hard_link", {"-c", "lzw", "in.txt", "alias.txt"},
                   "zix: alias.txt: is the input file itself; it is left as it is\n"},
        RefusedRun{"compress_onto_a_symbolic_link", {"-c", "lz78", "soft.txt", "in.txt"},
                   "zix: in.txt: is the input file itself; it is left as it is\n"},
        RefusedRun{"decompress_onto_itself", {"-d", "in.zix", "./in.zix"},
                   "zix: ./in.zix: is the input file itself; it is left as it is\n"},
        RefusedRun{"trace_onto_the_input", {"-c", "lz78", "-t", "alias.txt", "in.txt", "new.zix"},
                   "zix: alias.txt: is the input file itself; it is left as it is\n"},
        RefusedRun{"trace_onto_the_output", {"-c", "lz78", "-t", "sub/../new.zix", "in.txt", "new.zix"},
                   "zix: sub/../new.zix: is the compressed file too; give the trace a name of its own\n"},
        RefusedRun{"fifo_input", {"-c", "lz77", "fifo", "new.zix"}, "zix: fifo: is a FIFO, not a regular file\n"},
        RefusedRun{"fifo_compressed_file", {"-d", "fifo", "new.bin"}, "zix: fifo: is a FIFO, not a regular file\n"},
        RefusedRun{"folder_input", {"-l", "sub"}, "zix: sub: is a folder, not a regular file\n"},
        RefusedRun{"device_input", {"-c", "lzw", "/dev/zero", "new.zix"},
                   "zix: /dev/zero: is a device, not a regular file\n"},
        RefusedRun{"missing_input", {"-c", "lzw", "missing.txt", "new.zix"},
                   "zix: missing.txt: cannot open: No such file or directory\n"},
        RefusedRun{"output_is_a_folder", {"-c", "lzw", "in.txt", "sub"}, "zix: sub: is a folder\n"},
        RefusedRun{"output_folder_missing", {"-d", "in.zix", "nowhere/out.bin"},
                   "zix: nowhere/out.bin: cannot create a file in its folder: No such file or directory\n"},
        RefusedRun{"survey_of_a_fifo", {"-s", "fifo"}, "zix: fifo: is a FIFO, not a regular file\n"},
        RefusedRun{"survey_of_standard_input", {"-s", "-"},
                   "zix: -: the survey reads its input more than once: give a file, not standard input\n"},
        RefusedRun{"survey_of_a_folder", {"-s", "-f", "csv", "sub"}, "zix: sub: is a folder, not a regular file\n"},
        RefusedRun{"survey_of_a_missing_file", {"-s", "missing.txt", "-o", "curves.csv"},
                   "zix: missing.txt: cannot open: No such file or directory\n"},
        RefusedRun{"curves_onto_the_input", {"-s", "in.txt", "-o", "alias.txt"},
                   "zix: alias.txt: is the input file itself; it is left as it is\n"},
        RefusedRun{"steps_of_a_fifo", {"-k", "lz77", "fifo"}, "zix: fifo: is a FIFO, not a regular file\n"},
        RefusedRun{"steps_of_a_folder", {"-k", "lzw", "sub", "-f", "tex"},
                   "zix: sub: is a folder, not a regular file\n"},
        RefusedRun{"steps_of_a_missing_file", {"-k", "lz78", "missing.txt"},
                   "zix: missing.txt: cannot open: No such file or directory\n"},
        RefusedRun{"steps_of_a_compressed_file", {"-k", "lz78", "in.zix"},
                   "zix: in.zix: byte 0 at offset 4; the step dialogs of LZ78 and LZW end their text there\n"}),
    [](const ::testing::TestParamInfo<RefusedRun>& testInfo) { return testInfo.param.name; });

TEST(FailedWrite, LeavesNoFileAndTheOldOneStays) {
    TempDir dir;
    // Random bytes hardly compress and an LZ77 record takes 6 bytes, so the output is far larger
    // than the limit.
    dir.write("in.txt", zixtest::RandomBytes(100000, 77));
    dir.write("out.zix", "old contents");
    // A file size limit of 512 bytes makes the first large write fail (the
    // signal it raises is ignored, so the write reports EFBIG).
    const ProcessResult run = RunProcess(
        "/bin/sh", {"-c", std::string("ulimit -f 1; trap '' XFSZ; exec ") + ZIX_BINARY + " -c lz77 in.txt out.zix"},
        dir.path().string());
    EXPECT_EQ(run.exitCode, 1);
    // The message names the output the user asked for, even though the old file of that name is
    // unharmed.
    EXPECT_EQ(run.err, "zix: out.zix: cannot write: File too large\n");
    EXPECT_EQ(dir.read("out.zix"), "old contents");
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"in.txt", "out.zix"}));
}

// "abaab" splits into the phrases a, b, aa and b. The last b is already an entry when the input
// ends, yet it is coded as entry 0 and the byte b again, so there are 4 records and 4 + 4 * 8 = 36
// bytes. The lines of -v go to standard error, and the option is accepted before as well as after
// the command.
TEST(Outputs, ReplaceAnExistingFileAndWriteTheTrace) {
    TempDir dir;
    dir.write("in.txt", "abaab");
    dir.write("in.zix", "old");
    const ProcessResult run = Zix(dir, {"-v", "-c", "lz78", "-t", "trace.txt", "in.txt", "in.zix"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "zix: in.txt: 5 bytes coded with LZ78 into 4 records, in.zix: 36 bytes\n");
    EXPECT_EQ(dir.read("in.zix").size(), 36u);
    EXPECT_EQ(dir.read("trace.txt"), "0  a \n0  b \n1  a \n0  b \n");
    const ProcessResult restore = Zix(dir, {"-d", "-v", "in.zix", "out.txt"});
    EXPECT_EQ(restore.err, "zix: in.zix: 4 LZ78 records restored, out.txt: 5 bytes\n");
    EXPECT_EQ(dir.read("out.txt"), "abaab");
}

// ---- Arguments ----------------------------------------------------------------

struct ArgumentCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string problem;  // the first line of standard error, before the usage
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class WrongArguments : public ::testing::TestWithParam<ArgumentCase> {};

// The problem must be found from the arguments alone: standard error is the problem line followed
// by the whole usage and nothing else, and none of the outputs named in the cases, such as b, t or
// c.csv, may be created.
TEST_P(WrongArguments, PrintTheUsageOnStandardErrorWithExitCode2) {
    const ArgumentCase& c = GetParam();
    TempDir dir;
    // The one file that exists; the other names in the cases are free, so a file made by mistake
    // shows in the final check.
    dir.write("a", "abc");
    const ProcessResult run = Zix(dir, c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zix: " + c.problem + "\n" + zix::kUsage);
    EXPECT_EQ(FilesIn(dir), std::set<std::string>{"a"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongArguments,
    ::testing::Values(ArgumentCase{"none", {}, "no command: give -c METHOD, -d, -l, -s or -k METHOD"},
                      ArgumentCase{"unknown_method", {"-c", "lz99", "a", "b"},
                                   "lz99: unknown method (choose lz77, lz78 or lzw)"},
                      ArgumentCase{"unknown_method_in_capitals", {"-c", "LZ99", "a", "b"},
                                   "LZ99: unknown method (choose lz77, lz78 or lzw)"},
                      ArgumentCase{"method_missing", {"-c"}, "-c: needs a method (lz77, lz78 or lzw)"},
                      ArgumentCase{"trace_name_missing", {"-c", "lzw", "a", "b", "-t"}, "-t: needs a file"},
                      ArgumentCase{"unknown_option", {"-x", "a", "b"}, "-x: unknown option"},
                      ArgumentCase{"one_file", {"-c", "lz77", "a"}, "give an infile and an outfile"},
                      ArgumentCase{"three_files", {"-d", "a", "b", "c"}, "give an infile and an outfile"},
                      ArgumentCase{"list_two_files", {"-l", "a", "b"}, "-l takes one file: the compressed infile"},
                      ArgumentCase{"trace_without_compression", {"-d", "-t", "t", "a", "b"},
                                   "-t: a trace is written only with -c"},
                      ArgumentCase{"two_commands", {"-c", "lz77", "-d", "a", "b"},
                                   "more than one command: give one of -c, -d, -l, -s and -k"},
                      ArgumentCase{"survey_two_files", {"-s", "a", "b"}, "-s and -k take one file: the infile"},
                      ArgumentCase{"steps_unknown_method", {"-k", "lz99", "a"},
                                   "lz99: unknown method (choose lz77, lz78, lzw, sf or huffman)"},
                      ArgumentCase{"steps_method_missing", {"-k"}, "-k: needs a method (lz77, lz78, lzw, sf or huffman)"},
                      ArgumentCase{"steps_no_file", {"-k", "lzw"}, "-s and -k take one file: the infile"},
                      ArgumentCase{"survey_in_tex", {"-s", "-f", "tex", "a"}, "tex: unknown format (choose csv)"},
                      ArgumentCase{"steps_unknown_format", {"-k", "lz77", "-f", "xml", "a"},
                                   "xml: unknown format (choose csv or tex)"},
                      ArgumentCase{"format_missing", {"-s", "a", "-f"}, "-f: needs a format"},
                      ArgumentCase{"format_without_table", {"-l", "-f", "csv", "a"},
                                   "-f: a format is given only with -s or -k"},
                      ArgumentCase{"curves_without_survey", {"-k", "lz77", "-o", "c.csv", "a"},
                                   "-o: a curves file is written only with -s"},
                      ArgumentCase{"curves_name_empty", {"-s", "-o", "", "a"}, "-o: the curves file needs a name"},
                      ArgumentCase{"survey_and_steps", {"-s", "-k", "lz77", "a"},
                                   "more than one command: give one of -c, -d, -l, -s and -k"}),
    [](const ::testing::TestParamInfo<ArgumentCase>& testInfo) { return testInfo.param.name; });

TEST(Help, PrintsTheUsageOnStandardOutput) {
    TempDir dir;
    // The second list would be refused for its lack of files; --help takes precedence and ends
    // with code 0.
    for (const auto& arguments : {std::vector<std::string>{"--help"}, std::vector<std::string>{"-c", "lz77", "--help"}}) {
        const ProcessResult run = Zix(dir, arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, zix::kUsage);
        EXPECT_EQ(run.err, "");
    }
    // The other checks compare the output with kUsage itself and would pass whatever it said. This
    // one fixes the first line by its text; 56 is the length of that line with its newline.
    EXPECT_EQ(std::string(zix::kUsage).substr(0, 56), "Usage: zix -c METHOD [-t tracefile] [-v] infile outfile\n");
}

TEST(Arguments, FilesAfterDoubleDashMayStartWithADash) {
    TempDir dir;
    dir.write("-in", "AAAA");
    const ProcessResult run = Zix(dir, {"-c", "lzw", "--", "-in", "-out"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The codes are 65, 256 and 65, four bytes each with the lowest first. Entry 256 is "AA", made
    // when the first A is coded and used by the very next code, so the text is A, AA, A. The
    // explicit length 12 keeps the zero bytes.
    EXPECT_EQ(dir.read("-out"), "LZW " + std::string("\x41\0\0\0\0\x01\0\0\x41\0\0\0", 12));
}

// ---- zix -l -------------------------------------------------------------------

struct ListCase {
    std::string name;
    std::string method;
    std::string input;
    // The whole of standard output, so a changed word, order or rounding fails the case.
    std::string listing;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class Listing : public ::testing::TestWithParam<ListCase> {};

// Why the file is larger than packed, and what H0 does not bound.
const std::string kSentence =
    "The file is larger than its packed size because its records have fixed widths, so that a student can\n"
    "read them; the order-0 entropy is no bound for LZ77, LZ78 and LZW, which code whole phrases.\n";

TEST_P(Listing, FiguresOfAKnownFile) {
    const ListCase& c = GetParam();
    TempDir dir;
    dir.write("in.txt", c.input);
    ASSERT_EQ(Zix(dir, {"-c", c.method, "in.txt", "in.zix"}).exitCode, 0);
    const ProcessResult run = Zix(dir, {"-l", "in.zix"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, c.listing);
    EXPECT_EQ(run.err, "");
}

// Bits per input byte come from the compressed size, not the packed one: for abracadabra 4 + 6 * 6
// = 40 bytes, and 40 * 8 / 11 = 29.091. The entropy depends on the byte counts alone: ABAB has two
// equally frequent bytes and so 1 bit, abaab has 3 and 2 of 5 and so 0.971. For the empty text the
// first figure would divide by zero and is given as n/a, while the entropy is 0.
INSTANTIATE_TEST_SUITE_P(
    Files, Listing,
    ::testing::Values(ListCase{"lz77_abracadabra", "lz77", "abracadabra",
                               "method: LZ77\nrecords: 6\ncompressed size: 40 bytes\npacked size: 22 bytes\n"
                               "restored size: 11 bytes\n"
                               "bits per input byte: 29.091\norder-0 entropy: 2.040 bits per byte\n" + kSentence},
                      ListCase{"lz78_abaab", "lz78", "abaab",
                               "method: LZ78\nrecords: 4\ncompressed size: 36 bytes\npacked size: 9 bytes\n"
                               "restored size: 5 bytes\n"
                               "bits per input byte: 57.600\norder-0 entropy: 0.971 bits per byte\n" + kSentence},
                      ListCase{"lzw_ABAB", "lzw", "ABAB",
                               "method: LZW\nrecords: 3\ncompressed size: 16 bytes\npacked size: 8 bytes\n"
                               "restored size: 4 bytes\n"
                               "bits per input byte: 32.000\norder-0 entropy: 1.000 bits per byte\n" + kSentence},
                      ListCase{"lzw_empty", "lzw", "",
                               "method: LZW\nrecords: 0\ncompressed size: 4 bytes\npacked size: 4 bytes\n"
                               "restored size: 0 bytes\n"
                               "bits per input byte: n/a\norder-0 entropy: 0.000 bits per byte\n" + kSentence}),
    [](const ::testing::TestParamInfo<ListCase>& testInfo) { return testInfo.param.name; });

}  // namespace
