// ulvent run as a process: console texts and exit codes, the compressed
// files and reports of the worked inputs, refused sources, inputs that are
// no regular files, damaged compressed files and outputs that cannot be
// created.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Process.h"
#include "TempDir.h"

namespace {

using testsupport::RunProcess;
using testsupport::TempDir;

// Printed first in each run, before the arguments are judged: a call with the wrong number of
// arguments gives the banner and the usage text without the lines that name the files.
const std::string kBanner =
    "      *-------------------------------------------------------*\n"
    "      *                SHANNON-FANO CODE GENERATOR            *\n"
    "      *-------------------------------------------------------*\n";
const std::string kUsage =
    "Usage : ulvent {-c| -e} infile outfile \n"
    "        '-c' is used for compression\n"
    "        '-e' is used for inflation\n";

// Banner and the header lines that name the two files.
std::string Header(const std::string& infile, const std::string& outfile) {
    return kBanner + "\n   Reporting statistics and metrics of Shannon-Fano coding: \n    Input file: " + infile +
           " ......  Output file: " + outfile + "\n";
}

// The line COMPRESSING comes before the source is opened, so it is also expected when the source
// is missing or refused.
std::string Compressing(const std::string& infile, const std::string& outfile) {
    return Header(infile, outfile) + " COMPRESSING \n";
}

// INFLATING comes only after the compressed file could be opened. Tests for a file that is
// missing, cannot be opened or clashes with another argument therefore expect Header() alone after
// -e, while those whose failure comes later expect this text.
std::string Inflating(const std::string& infile, const std::string& outfile) {
    return Header(infile, outfile) + "\nINFLATING\n";
}

// Built from a range rather than a C string, so zero bytes stay in the result. The name means a
// function here, not the vector type of the coder's tests.
std::string Bytes(std::initializer_list<unsigned char> values) { return std::string(values.begin(), values.end()); }

std::string Repeated(const std::string& unit, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
}

bool FolderIsEmpty(const TempDir& dir) { return std::filesystem::is_empty(dir.path()); }

// The program runs with the test's folder as its working directory. Relative names in the
// arguments resolve there, and outputSF.log, whose place cannot be chosen by an argument, lands
// there too.
testsupport::ProcessResult Ulvent(const TempDir& dir, const std::vector<std::string>& arguments) {
    return RunProcess(ULVENT_BINARY, arguments, dir.path().string());
}

// ---- Command line ---------------------------------------------------------

struct ConsoleCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;
    int exitCode;
};

void PrintTo(const ConsoleCase& c, std::ostream* os) { *os << c.name; }

// This goes to standard output without a closing newline, and standard error stays empty. A file
// that exists but cannot be opened gets an additional line on standard error, tested further down.
const std::string kMissing = "\nFile missing not found! Aborting program.";

// A wrong call prints the usage text and still exits with 0; a missing input exits with 1. An
// option must match as a whole, in either case of the letter: -C works, while -cc and c lead to
// the usage text.
const std::vector<ConsoleCase> kConsoleCases = {
    {"no_arguments", {}, kBanner + kUsage, 0},
    {"one_argument", {"-c"}, kBanner + kUsage, 0},
    {"two_arguments", {"-c", "a"}, kBanner + kUsage, 0},
    {"four_arguments", {"-c", "a", "b", "c"}, kBanner + kUsage, 0},
    {"unknown_option", {"-x", "a", "b"}, Header("a", "b") + kUsage, 0},
    {"option_with_extra_letter", {"-cc", "a", "b"}, Header("a", "b") + kUsage, 0},
    {"option_without_dash", {"c", "a", "b"}, Header("a", "b") + kUsage, 0},
    {"compress_missing_source", {"-c", "missing", "out"}, Compressing("missing", "out") + kMissing, 1},
    {"compress_upper_case_option", {"-C", "missing", "out"}, Compressing("missing", "out") + kMissing, 1},
    {"expand_missing_file", {"-e", "missing", "out"}, Header("missing", "out") + kMissing, 1},
    {"expand_upper_case_option", {"-E", "missing", "out"}, Header("missing", "out") + kMissing, 1},
};

class Console : public ::testing::TestWithParam<ConsoleCase> {};

TEST_P(Console, PrintsTextsAndTouchesNoFile) {
    const ConsoleCase& c = GetParam();
    TempDir dir;
    const auto result = Ulvent(dir, c.arguments);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, c.exitCode);
    // The folder starts empty, so this covers the output, the report and any temporary file at
    // once.
    EXPECT_TRUE(FolderIsEmpty(dir));
}

INSTANTIATE_TEST_SUITE_P(Cases, Console, ::testing::ValuesIn(kConsoleCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// An input that is there but cannot be opened: the described line on
// standard output, and the system's reason on standard error. Root reads
// any file, so the unreadable one is tried as the user nobody.
struct UnreadableCase {
    const char* name;
    std::string option;
    std::string file;  // "loop" leads to itself, "secret" has mode 0000
    std::string reason;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableInput : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableInput, IsReportedWithTheSystemsReason) {
    const UnreadableCase& c = GetParam();
    TempDir dir;
    // A link to its own name makes the open fail with ELOOP, for root as well.
    std::filesystem::create_symlink("loop", dir.path() / "loop");
    dir.write("secret", "abracadabra");
    ASSERT_EQ(::chmod(dir.file("secret").c_str(), 0), 0);
    // The folder is open to everyone, so the user nobody can enter it and could create files in
    // it. That no output appears is then due to the program and not to the folder's mode.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // After -c and the script, sh takes the next argument as $0 and the rest as $@, so the names
    // reach ulvent without being parsed by the shell. With exec the shell is replaced, and the
    // exit code is that of the program.
    const auto result = RunProcess(
        "/bin/sh", {"-c", "exec " + asUser + "\"$0\" \"$@\"", ULVENT_BINARY, c.option, c.file, "out"},
        dir.path().string());
    const std::string header = c.option == "-c" ? Compressing(c.file, "out") : Header(c.file, "out");
    // Standard output has the same text as for a missing file; only standard error tells the two
    // apart.
    EXPECT_EQ(result.out, header + "\nFile " + c.file + " not found! Aborting program.");
    EXPECT_EQ(result.err, "ulvent: " + c.file + ": cannot read file: " + c.reason + "\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(dir.exists("out"));
    EXPECT_FALSE(dir.exists("outputSF.log"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableInput,
    ::testing::Values(UnreadableCase{"compress_a_link_loop", "-c", "loop", "Too many levels of symbolic links"},
                      UnreadableCase{"expand_a_link_loop", "-e", "loop", "Too many levels of symbolic links"},
                      UnreadableCase{"compress_a_private_file", "-c", "secret", "Permission denied"},
                      UnreadableCase{"expand_a_private_file", "-e", "secret", "Permission denied"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Compressed files of the worked inputs --------------------------------

struct FileCase {
    const char* name;
    std::string source;
    std::string compressed;
    std::string err;       // what -c writes to standard error
    std::string restored;  // what -e gives back
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

// In the file's own code, without the end symbol, a, b and r take 2 bits and c and d take 3: 9 * 2
// + 2 * 3 = 24 bits. That is three full bytes, so the stream gets a fourth byte without code bits.
// This zero byte is not stored but recorded as a gap of 4, and the file ends after three stream
// bytes.
const std::string kAbracadabraFile =
    Bytes({0x05, 0x00, 0x61, 0x62, 0x72, 0x63, 0x64, 0x05, 0x00, 0x02, 0x00, 0x02, 0x00, 0x01,
           0x00, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x04, 0x00, 0x1C, 0x85, 0x1C});
// The file for a source in which nothing is coded, whether it is empty or begins with byte 255.
// Expanding it gives an empty file.
const std::string kEmptyTableFile = Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00});
// a 0, b 10, c 11: the bits 0 10 11 0 fill six bits of one byte.
const std::string kAbcaFile =
    Bytes({0x03, 0x00, 0x61, 0x62, 0x63, 0x02, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x58});

// A warning, not an error: the run still exits with 0 and writes the part before the byte. "in" is
// the name the worked inputs are stored under.
std::string EndByteWarning(int offset) {
    return "ulvent: in: warning: byte 255 at offset " + std::to_string(offset) +
           " ends the input; coding stopped there\n";
}

// A byte 255 ends the input before what follows is looked at, so a zero byte after it causes no
// refusal. That source needs its explicit length of 6, since a C string would stop at the zero. In
// aaaaaaaab the eight a's fill one zero byte, which is left out of the stream and recorded as a
// gap of 1. The constants used here must stay above this table, because they are initialised in
// order.
const std::vector<FileCase> kFileCases = {
    {"abracadabra", "abracadabra", kAbracadabraFile, "", "abracadabra"},
    {"ab", "ab", Bytes({0x02, 0x00, 0x61, 0x62, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x40}), "",
     "ab"},
    {"zero_byte_inside_the_stream", "aaaaaaaab",
     Bytes({0x02, 0x00, 0x61, 0x62, 0x08, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x80}), "",
     "aaaaaaaab"},
    // One distinct value gets the codeword 0: four code bits in the last byte.
    {"one_distinct_byte", "aaaa",
     Bytes({0x01, 0x00, 0x61, 0x04, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x00, 0x01, 0x00}), "", "aaaa"},
    {"empty_source", "", kEmptyTableFile, "", ""},
    {"byte_255_first", "\xFF" "abc", kEmptyTableFile, EndByteWarning(0), ""},
    {"byte_255_fifth", "abca\xFF" "bbbb", kAbcaFile, EndByteWarning(4), "abca"},
    {"zero_after_byte_255_is_not_coded", std::string("abca\xFF\0", 6), kAbcaFile, EndByteWarning(4), "abca"},
};

class WorkedFile : public ::testing::TestWithParam<FileCase> {};

// The second run reads the file of the first, so one case covers both directions. A finished
// expansion prints DONE and a finished compression does not. For a source with byte 255 the
// restored text is shorter than the source.
TEST_P(WorkedFile, CompressesAndExpands) {
    const FileCase& c = GetParam();
    TempDir dir;
    dir.write("in", c.source);

    const auto compressed = Ulvent(dir, {"-c", "in", "sf"});
    EXPECT_EQ(compressed.out, Compressing("in", "sf"));
    EXPECT_EQ(compressed.err, c.err);
    EXPECT_EQ(compressed.exitCode, 0);
    EXPECT_EQ(dir.read("sf"), c.compressed);
    EXPECT_TRUE(dir.exists("outputSF.log"));

    const auto expanded = Ulvent(dir, {"-e", "sf", "out"});
    EXPECT_EQ(expanded.out, Inflating("sf", "out") + " DONE \n");
    EXPECT_EQ(expanded.err, "");
    EXPECT_EQ(expanded.exitCode, 0);
    EXPECT_EQ(dir.read("out"), c.restored);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorkedFile, ::testing::ValuesIn(kFileCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Files, UpperCaseOptionsWorkAlike) {
    TempDir dir;
    dir.write("in", "abracadabra");
    EXPECT_EQ(Ulvent(dir, {"-C", "in", "sf"}).exitCode, 0);
    EXPECT_EQ(dir.read("sf"), kAbracadabraFile);
    EXPECT_EQ(Ulvent(dir, {"-E", "sf", "out"}).out, Inflating("sf", "out") + " DONE \n");
    EXPECT_EQ(dir.read("out"), "abracadabra");
}

// The names have 120, 93 and 100 characters, within the 255 bytes that common Linux file systems
// allow. They have to appear in full both in the printed header and on the disk.
TEST(Files, LongFileNames) {
    TempDir dir;
    const std::string source(120, 's');
    const std::string compressed = std::string(90, 'c') + ".sf";
    const std::string restored = std::string(100, 'r');
    dir.write(source, "a long name must not be cut");
    EXPECT_EQ(Ulvent(dir, {"-c", source, compressed}).out, Compressing(source, compressed));
    EXPECT_EQ(Ulvent(dir, {"-e", compressed, restored}).out, Inflating(compressed, restored) + " DONE \n");
    EXPECT_EQ(dir.read(restored), "a long name must not be cut");
}

TEST(Files, ExistingOutputsAreReplaced) {
    TempDir dir;
    dir.write("in", "ab");
    dir.write("sf", std::string(500, 'x'));
    dir.write("out", std::string(500, 'y'));
    dir.write("outputSF.log", std::string(5000, 'z'));
    Ulvent(dir, {"-c", "in", "sf"});
    Ulvent(dir, {"-e", "sf", "out"});
    // The new file is far shorter than the 500 bytes it replaces, so an overwrite that left the
    // old tail would show in the size. Two symbols take 2 + 2 + 4 + 6 bytes of header, and one
    // stream byte follows.
    EXPECT_EQ(dir.read("sf").size(), 15u);
    EXPECT_EQ(dir.read("out"), "ab");
    // The report for ab has no letter z of its own, so finding one would mean that a part of the
    // old report was left.
    EXPECT_EQ(dir.read("outputSF.log").find('z'), std::string::npos);
}

// Sources as large as the format allows, through the real files.
TEST(Files, LargestSourcesRoundTrip) {
    // In the first source all four letters occur 65535 times, 262140 letters of 2 bits or 65535
    // full bytes. The zero byte at the start has gap 1, and the extra one at the end then has gap
    // 65535, the largest a file can record. Without the leading a's the gap would be 65536 and the
    // source refused.
    const std::vector<std::string> sources = {
        // Counts of 65535 and a stream of exactly 65536 bytes; the leading
        // a's (codeword 00) put a zero byte at its start.
        "aaaa" + Repeated("bcd", 4) + Repeated("abcd", 65531),
        Repeated(std::string(60, 'e') + "x", 1000),  // thousands of zero bytes in the stream
    };
    for (const std::string& source : sources) {
        TempDir dir;
        dir.write("in", source);
        ASSERT_EQ(Ulvent(dir, {"-c", "in", "sf"}).exitCode, 0);
        ASSERT_EQ(Ulvent(dir, {"-e", "sf", "out"}).exitCode, 0);
        // Compared inside EXPECT_TRUE, so that a failure does not print sources of up to 262140
        // bytes.
        EXPECT_TRUE(dir.read("out") == source);
    }
}

// ---- The report -----------------------------------------------------------

const std::string kReportEnd =
    " ---------------------------------------------------------------- \n"
    "            END OF SHANNON - FANO CODE GENERATOR \n"
    " ---------------------------------------------------------------- \n";

// The report counts the end symbol, so its total is 12 and its codewords are not those of the
// compressed file: r is 100 here and 11 there. The entropy is taken over these 12 occurrences. The
// rate sets the whole compressed file against the source: 28 bytes * 8 / 11 letters = 20.3636.
TEST(ReportText, Abracadabra) {
    TempDir dir;
    dir.write("abracadabra.txt", "abracadabra");
    Ulvent(dir, {"-c", "abracadabra.txt", "abracadabra.sf"});
    EXPECT_EQ(dir.read("outputSF.log"),
              Header("abracadabra.txt", "abracadabra.sf") +
                  "\n"
                  " Symbol       Freq       Code  \n"
                  " --------   --------    ------- \n"
                  "a        :    5         00\n"
                  "b        :    2         01\n"
                  "r        :    2         100\n"
                  "c        :    1         101\n"
                  "d        :    1         110\n"
                  "<EOF>    :    1         111\n"
                  "Total symbol count = 12\n"
                  "\n"
                  " Statistics: \n"
                  " Entropy = 2.28416 bps\n"
                  " Rate = 20.3636 bps\n" +
                  kReportEnd);
}

// The table lines of a report, the lines between the column rule and the
// total.
std::vector<std::string> TableLines(const std::string& report) {
    std::vector<std::string> lines;
    const std::string rule = " --------   --------    ------- \n";
    std::size_t at = report.find(rule);
    // Without the rule the list stays empty, and the comparison in the test fails instead of the
    // search running on from a position that does not exist.
    if (at == std::string::npos) return lines;
    // The rule string includes its newline, so this is the start of the first table line.
    at += rule.size();
    while (at < report.size() && report.compare(at, 6, "Total ") != 0) {
        const std::size_t end = report.find('\n', at);
        lines.push_back(report.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

struct ReportCase {
    const char* name;
    std::string source;
    // Whole lines without their newlines, compared space by space. The lone end symbol has an
    // empty codeword, so its line ends in the padding before it.
    std::vector<std::string> table;
    std::string total;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

// A letter or digit stands for itself, while other bytes are listed as ASCII and their number,
// even above 127 as with 200. In the last case all counts are 1, so the rows go by byte value: 5,
// 10, 32, 44, then 9 (57), Z (90), 200 and the end symbol.
const std::vector<ReportCase> kReportCases = {
    {"one_distinct_byte",
     "aaaa",
     {"a        :    4         0", "<EOF>    :    1         1"},
     "Total symbol count = 5\n"},
    {"empty_source_has_only_the_end_symbol", "", {"<EOF>    :    1         "}, "Total symbol count = 1\n"},
    {"letters_digits_and_other_bytes",
     "Z9,\n \x05\xC8",
     {"ASCII 5  :    1         000", "ASCII 10 :    1         001", "ASCII 32 :    1         010",
      "ASCII 44 :    1         011", "9        :    1         100", "Z        :    1         101",
      "ASCII 200:    1         110", "<EOF>    :    1         111"},
     "Total symbol count = 8\n"},
};

class Report : public ::testing::TestWithParam<ReportCase> {};

TEST_P(Report, ListsTheTable) {
    const ReportCase& c = GetParam();
    TempDir dir;
    dir.write("in", c.source);
    // An assertion, since without a successful run there is no report to read.
    ASSERT_EQ(Ulvent(dir, {"-c", "in", "sf"}).exitCode, 0);
    const std::string report = dir.read("outputSF.log");
    EXPECT_EQ(TableLines(report), c.table);
    EXPECT_NE(report.find(c.total), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, Report, ::testing::ValuesIn(kReportCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Sources that are refused ----------------------------------------------

struct RefusalCase {
    const char* name;
    std::string source;
    std::string err;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// The numbers lie just past what the format holds: 65536 occurrences against 65535, a gap of 65536
// against 65535, and a stream of 65539 bytes against 65536. The two sources with zero bytes need
// explicit lengths, and the message names the first zero, at offset 2 in the first of them.
const std::vector<RefusalCase> kRefusalCases = {
    {"zero_byte", std::string("ab\0c", 4), "ulvent: in: byte 0 at offset 2; bytes of value 0 cannot be coded\n"},
    {"zero_byte_first", std::string("\0\0", 2), "ulvent: in: byte 0 at offset 0; bytes of value 0 cannot be coded\n"},
    {"count_above_16_bits", std::string(65536, 'a') + "b",
     "ulvent: in: the byte value 97 occurs more than 65535 times; a compressed file stores counts of at most "
     "65535\n"},
    {"gap_past_16_bits", Repeated("abcdefgh", 21845),
     "ulvent: in: the coded stream would need a zero-byte gap of 65536; a compressed file records gaps of at most "
     "65535\n"},
    {"stream_past_the_limit", Repeated("abcdefgh", 21846),
     "ulvent: in: the source is too long: its coded stream would exceed 65536 bytes, the most a compressed file "
     "holds\n"},
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, LeavesOutputsAlone) {
    const RefusalCase& c = GetParam();
    TempDir dir;
    dir.write("in", c.source);
    // Both outputs exist beforehand with known text, so one that was removed, truncated or
    // replaced would be noticed.
    dir.write("sf", "old compressed file");
    dir.write("outputSF.log", "old report");

    const auto result = Ulvent(dir, {"-c", "in", "sf"});
    // The refusal comes after the COMPRESSING line, since it takes reading and coding the source
    // to discover it.
    EXPECT_EQ(result.out, Compressing("in", "sf"));
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(dir.read("sf"), "old compressed file");
    EXPECT_EQ(dir.read("outputSF.log"), "old report");
}

INSTANTIATE_TEST_SUITE_P(Cases, Refusal, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Arguments that name one file twice --------------------------------------

// Every entry under the folder with what it is: a file's inode and bytes, a
// link's target, a folder's mark; a file replaced by a copy shows too.
std::map<std::string, std::string> FolderState(const TempDir& dir) {
    std::map<std::string, std::string> state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        const std::string name = std::filesystem::relative(entry.path(), dir.path()).string();
        // lstat describes a link itself, where stat would describe its target and the branch for
        // links could not be taken.
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        if (S_ISLNK(info.st_mode)) {
            state[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
        } else if (S_ISDIR(info.st_mode)) {
            state[name] = "folder";
        } else {
            state[name] = "inode " + std::to_string(info.st_ino) + ": " + dir.read(name);
        }
    }
    return state;
}

struct ClashCase {
    const char* name;
    std::vector<std::string> arguments;
    // Some cases differ only in this: the report has to be recognised when there is a file to
    // compare with and also when there is just a name or path that leads to it. The hard link
    // report-link is created only when it is true.
    bool reportExists;
    std::string err;
};

void PrintTo(const ClashCase& c, std::ostream* os) { *os << c.name; }

// The name in front is the argument as it was typed. This message and the one for the report as
// output name the output; the one for the report as input names the input.
const std::string kSameFile = ": the output file is the same file as the input file\n";
const std::string kReportInput = ": the input file is the report file outputSF.log\n";
const std::string kReportOutput = ": the output file is the report file outputSF.log\n";

// Different spellings, hard links and symbolic links to one file all count as the same file. When
// outputSF.log is both input and output, two other messages would fit as well, but the one about
// the input is expected. The path sub/../sf-sym resolves because the fixture creates the folder
// sub.
const std::vector<ClashCase> kClashCases = {
    {"same_name", {"-c", "in", "in"}, false, "ulvent: in" + kSameFile},
    {"other_spelling", {"-c", "in", "./in"}, false, "ulvent: ./in" + kSameFile},
    {"hard_link", {"-c", "in", "in-link"}, false, "ulvent: in-link" + kSameFile},
    {"symbolic_link", {"-c", "in", "in-sym"}, false, "ulvent: in-sym" + kSameFile},
    {"symbolic_link_as_input", {"-c", "in-sym", "in"}, true, "ulvent: in" + kSameFile},
    {"expand_same_name", {"-e", "sf", "sf"}, false, "ulvent: sf" + kSameFile},
    {"expand_hard_link", {"-e", "sf", "sf-link"}, true, "ulvent: sf-link" + kSameFile},
    {"expand_symbolic_link", {"-e", "sf", "sub/../sf-sym"}, false, "ulvent: sub/../sf-sym" + kSameFile},
    {"report_as_output", {"-c", "in", "outputSF.log"}, true, "ulvent: outputSF.log" + kReportOutput},
    {"report_as_output_before_it_exists", {"-c", "in", "outputSF.log"}, false, "ulvent: outputSF.log" + kReportOutput},
    {"report_path_as_output", {"-c", "in", "./outputSF.log"}, true, "ulvent: ./outputSF.log" + kReportOutput},
    {"report_path_as_output_before_it_exists", {"-c", "in", "sub/../outputSF.log"}, false,
     "ulvent: sub/../outputSF.log" + kReportOutput},
    {"link_to_the_report_before_it_exists", {"-c", "in", "report-sym"}, false, "ulvent: report-sym" + kReportOutput},
    {"report_as_input", {"-c", "outputSF.log", "sf"}, true, "ulvent: outputSF.log" + kReportInput},
    {"hard_link_to_the_report_as_input", {"-c", "report-link", "sf"}, true, "ulvent: report-link" + kReportInput},
    {"report_as_input_and_output", {"-c", "outputSF.log", "outputSF.log"}, true, "ulvent: outputSF.log" + kReportInput},
    {"expand_into_the_report", {"-e", "sf", "outputSF.log"}, true, "ulvent: outputSF.log" + kReportOutput},
    {"expand_the_report", {"-e", "outputSF.log", "out"}, true, "ulvent: outputSF.log" + kReportInput},
};

// A source and a compressed file, each with a hard and a symbolic link, a
// folder, a link to the report, and the report itself when the case says.
class Clash : public ::testing::TestWithParam<ClashCase> {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        dir.write("in", "abracadabra");
        dir.write("sf", kAbracadabraFile);
        // The loop variable is a std::string, so that name + "-link" joins text; the list itself
        // holds character pointers, which cannot be added to a literal.
        for (const std::string name : {"in", "sf"}) {
            fs::create_hard_link(dir.path() / name, dir.path() / (name + "-link"));
            fs::create_symlink(name, dir.path() / (name + "-sym"));
        }
        fs::create_directory(dir.path() / "sub");
        // When the report does not exist, this link leads to nothing yet. Writing through it would
        // create the report file, which is why the case expects the same refusal.
        fs::create_symlink("outputSF.log", dir.path() / "report-sym");
        if (GetParam().reportExists) {
            dir.write("outputSF.log", "old report");
            // A hard link needs an existing file, so it can be made only after the report has been
            // written.
            fs::create_hard_link(dir.path() / "outputSF.log", dir.path() / "report-link");
        }
    }

    TempDir dir;
};

TEST_P(Clash, IsRefusedBeforeAnyFileIsTouched) {
    const ClashCase& c = GetParam();
    // Taken after SetUp() has built the folder and before the run, so that the two states differ
    // only by what ulvent did.
    const auto before = FolderState(dir);

    const auto result = Ulvent(dir, c.arguments);
    const std::string& infile = c.arguments[1];
    const std::string& outfile = c.arguments[2];
    // With -e the INFLATING line is missing, which shows that the clash is found before the
    // expansion begins.
    EXPECT_EQ(result.out, c.arguments[0] == "-c" ? Compressing(infile, outfile) : Header(infile, outfile));
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(FolderState(dir), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, Clash, ::testing::ValuesIn(kClashCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Outputs that cannot be created -----------------------------------------

TEST(Output, CompressedFileCannotBeCreated) {
    TempDir dir;
    dir.write("in", "abc");
    // The folder nowhere does not exist. The report's own place is writable, so its absence below
    // shows that a failed compressed file leaves no report behind.
    const auto result = Ulvent(dir, {"-c", "in", "nowhere/sf"});
    EXPECT_EQ(result.err, "ulvent: nowhere/sf: cannot create file: No such file or directory\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(dir.exists("outputSF.log"));
}

TEST(Output, ReportCannotBeCreated) {
    TempDir dir;
    dir.write("in", "abc");
    // A folder of that name stands in the report's place, so creating the report fails even for
    // root, whom a read-only mode would not stop.
    std::filesystem::create_directory(dir.path() / "outputSF.log");
    const auto result = Ulvent(dir, {"-c", "in", "sf"});
    EXPECT_EQ(result.err, "ulvent: outputSF.log: cannot create file: Is a directory\n");
    EXPECT_EQ(result.exitCode, 1);
}

TEST(Output, RestoredFileCannotBeCreated) {
    TempDir dir;
    dir.write("sf", kAbracadabraFile);
    const auto result = Ulvent(dir, {"-e", "sf", "nowhere/out"});
    // The stored file is valid, so the run gets as far as INFLATING; the missing DONE marks the
    // failure.
    EXPECT_EQ(result.out, Inflating("sf", "nowhere/out"));
    EXPECT_EQ(result.err, "ulvent: nowhere/out: cannot create file: No such file or directory\n");
    EXPECT_EQ(result.exitCode, 1);
}

// ---- Outputs whose writes fail ----------------------------------------------

// Letters in a fixed pseudo-random order, some 4.7 code bits each: the
// compressed file of 40000 of them has about 23 KB.
std::string LetterText(std::size_t length) {
    std::string text;
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < length; ++i) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the same text arises on each
        // platform, and the file sizes the cases rely on do not move.
        state = state * 1103515245u + 12345u;
        // The letter comes from the upper half of the state, because the low bits of such a
        // generator repeat after short periods.
        text += static_cast<char>('a' + (state >> 16) % 26);
    }
    return text;
}

// 62 symbols: a compressed file of some 250 bytes and a report of 2 KB.
const std::string kLettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The line has 22 bytes, and 1048576 / 22 gives 47662 of them, 1048564 bytes in all. That is far
// beyond the size limits of the cases; the test writes this file itself, before a limit is in
// force.
const std::string kOlderMegabyte = Repeated("an older file of 1 MB\n", (1 << 20) / 22);
// Smaller than the new output: replacing it in place would need more room
// than truncating it frees.
const std::string kOlderPage = Repeated("an older file of 4 KB\n", 4096 / 22);

struct WriteFailureCase {
    const char* name;
    std::string option;               // -c in sf, or -e sf out
    std::string source;               // "in"; -e expands its compressed file
    std::string failingOutput;        // held an older file before the run
    // In units of 1024 bytes, as bash counts ulimit -f.
    int fileLimitKb;                  // a limit that this output, and only it, exceeds
    bool onFullFileSystem;            // whether a full file system fails this output first
    // In sorted order, since it is compared with the result of Names().
    std::vector<std::string> namesAfter;  // the folder after the run
};

// Keeps the cases whose output is the first to fail when the room runs out. The report case drops
// out, as its size limit is what lets the small compressed file through and stops the report.
std::vector<WriteFailureCase> FailingOnAFullFileSystem(const std::vector<WriteFailureCase>& cases) {
    std::vector<WriteFailureCase> failing;
    std::copy_if(cases.begin(), cases.end(), std::back_inserter(failing),
                 [](const WriteFailureCase& c) { return c.onFullFileSystem; });
    return failing;
}

void PrintTo(const WriteFailureCase& c, std::ostream* os) { *os << c.name; }

// At 16 KB the compressed file of some 23 KB and the restored text of 40000 bytes both fail. At 1
// KB the report of 2 KB fails, while the compressed file of some 250 bytes would fit. In the first
// case no report may be left, and in the second no sf. In the third, sf and outputSF.log come from
// the compression that prepares the case.
const std::vector<WriteFailureCase> kWriteFailureCases = {
    {"compressed_file", "-c", LetterText(40000), "sf", 16, true, {"in", "sf"}},
    // The compressed file goes in place only with the report.
    {"report", "-c", kLettersAndDigits, "outputSF.log", 1, false, {"in", "outputSF.log"}},
    {"restored_file", "-e", LetterText(40000), "out", 16, true, {"in", "out", "outputSF.log", "sf"}},
};

std::vector<std::string> Arguments(const WriteFailureCase& c) {
    if (c.option == "-c") return {"-c", "in", "sf"};
    return {"-e", "sf", "out"};
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory iterator gives the entries in no fixed order. Sorting by bytes puts out before
    // outputSF.log, as in the expected lists.
    std::sort(names.begin(), names.end());
    return names;
}

// The source, its compressed file for -e, and the older file in the way.
void Stage(const WriteFailureCase& c, const std::filesystem::path& folder, const std::string& older) {
    testsupport::WriteFileBytes((folder / "in").string(), c.source);
    if (c.option == "-e") {
        // This run has no size limit or full disk around it, and it also leaves outputSF.log in
        // the folder. A failed assertion returns from this function only, so the callers wrap it
        // in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(RunProcess(ULVENT_BINARY, {"-c", "in", "sf"}, folder.string()).exitCode, 0);
    }
    // Written after the compression, so that the preparing run cannot replace it.
    testsupport::WriteFileBytes((folder / c.failingOutput).string(), older);
}

// The run failed on its output and left the older file and no temporary.
void ExpectFailedWrite(const WriteFailureCase& c, const testsupport::ProcessResult& result,
                       const std::filesystem::path& folder, const std::string& older, const std::string& reason) {
    const std::vector<std::string> arguments = Arguments(c);
    // The progress line is printed before the write fails, and an expansion must not go on to
    // print DONE.
    EXPECT_EQ(result.out, c.option == "-c" ? Compressing(arguments[1], arguments[2])
                                           : Inflating(arguments[1], arguments[2]));
    EXPECT_EQ(result.err, "ulvent: " + c.failingOutput + ": cannot write file: " + reason + "\n");
    EXPECT_EQ(result.exitCode, 1);
    // Not EXPECT_EQ, which would print up to a megabyte on failure.
    EXPECT_TRUE(testsupport::ReadFileBytes((folder / c.failingOutput).string()) == older);
    // The complete list of names, so a temporary file under whatever name would show, as would a
    // second output that had already been put in place.
    EXPECT_EQ(Names(folder), c.namesAfter);
}

class WriteFailure : public ::testing::TestWithParam<WriteFailureCase> {};

// A file size limit (ulimit -f): the write that crosses it fails with EFBIG
// once SIGXFSZ is ignored, whether the caller ignores it or not.
TEST_P(WriteFailure, PastTheFileSizeLimitKeepsTheOlderFile) {
    const WriteFailureCase& c = GetParam();
    // An ignored signal stays ignored across exec, so with the trap ulvent starts with SIGXFSZ
    // ignored. Without it the default action would kill the process at the limit, and neither the
    // message nor exit code 1 would appear unless the program ignores the signal itself.
    for (const std::string ignore : {"trap '' XFSZ && ", ""}) {
        SCOPED_TRACE(ignore.empty() ? "SIGXFSZ left to ulvent" : "SIGXFSZ ignored by the caller");
        TempDir dir;
        ASSERT_NO_FATAL_FAILURE(Stage(c, dir.path(), kOlderMegabyte));
        // The limit is set in the shell and inherited through exec, so it binds ulvent and not the
        // test. The program's path becomes $0 and the arguments added below become $@.
        std::vector<std::string> arguments = {
            "-c", "ulimit -f " + std::to_string(c.fileLimitKb) + " && " + ignore + "exec \"$0\" \"$@\"",
            ULVENT_BINARY};
        for (const std::string& argument : Arguments(c)) arguments.push_back(argument);
        const auto result = RunProcess("/bin/bash", arguments, dir.path().string());
        ExpectFailedWrite(c, result, dir.path(), kOlderMegabyte, "File too large");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteFailure, ::testing::ValuesIn(kWriteFailureCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The script that runs ulvent in a private mount namespace on a small tmpfs
// mounted over disk/: the staged files are copied in, the rest of the room
// is filled, ulvent runs, and the state of the disk is copied out to after/.
const std::string kOnFullDisk =
    "mount -t tmpfs -o size=4m tmpfs disk || exit 77\n"
    "cp -a stage/. disk/ && cd disk || exit 78\n"
    "cat /dev/zero >filler 2>/dev/null\n"
    "\"$0\" \"$@\"\n"
    "status=$?\n"
    "rm filler && cp -a . ../after || exit 78\n"
    "exit $status\n";

// Whether this machine lets an unprivileged test mount a tmpfs of its own.
std::string WhyNoPrivateTmpfs(const TempDir& dir) {
    std::filesystem::create_directory(dir.path() / "probe");
    // The probe uses the same unshare options and kind of mount as the test: -r maps the caller to
    // root inside a new user namespace, and -m gives it private mounts, so nothing stays mounted
    // once the probe has ended.
    const auto probe =
        RunProcess("/usr/bin/unshare", {"-rm", "/bin/sh", "-c", "mount -t tmpfs -o size=64k tmpfs probe"},
                   dir.path().string());
    // An empty string means the test can run; otherwise it is the text shown with the skipped
    // test, including what unshare or mount printed.
    return probe.exitCode == 0 ? "" : "no private tmpfs on this machine (unshare -rm, mount): " + probe.err;
}

class WriteFailureOnAFullFileSystem : public ::testing::TestWithParam<WriteFailureCase> {};

TEST_P(WriteFailureOnAFullFileSystem, KeepsTheOlderFile) {
    const WriteFailureCase& c = GetParam();
    TempDir dir;
    // Skipped rather than failed, because whether such a mount is allowed depends on the machine
    // and not on ulvent.
    if (const std::string why = WhyNoPrivateTmpfs(dir); !why.empty()) GTEST_SKIP() << why;
    // The folder after is left out on purpose: cp creates it as a copy of the disk, while with an
    // existing one the script's cp would put its files there all the same but could mix them with
    // older ones.
    for (const char* folder : {"stage", "disk"}) std::filesystem::create_directory(dir.path() / folder);
    // Staged on the ordinary file system, where the preparing compression has room. The script
    // then copies the files to the small one and fills what is left.
    ASSERT_NO_FATAL_FAILURE(Stage(c, dir.path() / "stage", kOlderPage));
    std::vector<std::string> arguments = {"-rm", "/bin/bash", "-c", kOnFullDisk, ULVENT_BINARY};
    for (const std::string& argument : Arguments(c)) arguments.push_back(argument);
    const auto result = RunProcess("/usr/bin/unshare", arguments, dir.path().string());
    // The script keeps 77 for a failed mount and 78 for a failed copy, and shells use 126 and 127
    // for a program that could not be started. An exit code below 77 is therefore taken as
    // ulvent's own.
    ASSERT_LT(result.exitCode, 77) << result.err;
    // The mount is gone when the namespace ends, so the copy is examined. The script removes its
    // filler first, which would otherwise appear among the names.
    ExpectFailedWrite(c, result, dir.path() / "after", kOlderPage, "No space left on device");
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteFailureOnAFullFileSystem,
                         ::testing::ValuesIn(FailingOnAFullFileSystem(kWriteFailureCases)),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- How an output takes its place -------------------------------------------

mode_t PermissionsOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    // The mask drops the file type and keeps the permission bits along with set-user-id,
    // set-group-id and sticky.
    return info.st_mode & 07777;
}

TEST(OutputPlace, NewFilesTakeTheUmask) {
    TempDir dir;
    dir.write("in", "abracadabra");
    const auto result = RunProcess(
        "/bin/bash", {"-c", "umask 027 && exec \"$0\" \"$@\"", ULVENT_BINARY, "-c", "in", "sf"}, dir.path().string());
    ASSERT_EQ(result.exitCode, 0);
    // A new file asks for 0666, and the umask 027 takes away the group's write bit and all bits of
    // others, which leaves 0640. A temporary file with a private mode that was put in place
    // unchanged would give 0600 here.
    EXPECT_EQ(PermissionsOf(dir.path() / "sf"), 0640u);
    EXPECT_EQ(PermissionsOf(dir.path() / "outputSF.log"), 0640u);
}

TEST(OutputPlace, ReplacedFileKeepsItsPermissions) {
    TempDir dir;
    dir.write("in", "abracadabra");
    dir.write("sf", "older");
    // 0600 differs from the 0644 that a new file gets under the common umask 022, so the check
    // below can tell a kept mode from a fresh one.
    ASSERT_EQ(::chmod(dir.file("sf").c_str(), 0600), 0);
    ASSERT_EQ(Ulvent(dir, {"-c", "in", "sf"}).exitCode, 0);
    EXPECT_EQ(dir.read("sf"), kAbracadabraFile);
    EXPECT_EQ(PermissionsOf(dir.path() / "sf"), 0600u);
}

// A file the user may not write is not replaced either. Root may write any
// file, so as root the run goes through setpriv as the user nobody.
TEST(OutputPlace, ReadOnlyFileIsRefused) {
    TempDir dir;
    dir.write("in", "abracadabra");
    dir.write("sf", "read only");
    ASSERT_EQ(::chmod(dir.file("sf").c_str(), 0444), 0);
    // In a folder open to everyone a rename over sf would succeed whatever the mode of sf is. The
    // refusal must therefore come from a check of the file itself.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const auto result = RunProcess("/bin/sh", {"-c", "exec " + asUser + "\"$0\" \"$@\"", ULVENT_BINARY, "-c", "in", "sf"},
                                   dir.path().string());
    EXPECT_EQ(result.out, Compressing("in", "sf"));
    EXPECT_EQ(result.err, "ulvent: sf: cannot create file: Permission denied\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(dir.read("sf"), "read only");
    // Neither a report nor a temporary file may be left after the refusal.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"in", "sf"}));
}

// The link stays and its target gets the file, whether it existed or not.
TEST(OutputPlace, SymbolicLinksAreWrittenThrough) {
    namespace fs = std::filesystem;
    TempDir dir;
    dir.write("in", "abracadabra");
    fs::create_directory(dir.path() / "files");
    dir.write("files/sf", "older");
    fs::create_symlink("files/sf", dir.path() / "sf-link");
    // The target does not exist yet, so this link dangles until the run creates files/new.sf.
    // Targets are relative to the folder that holds the link.
    fs::create_symlink("files/new.sf", dir.path() / "new-link");
    for (const std::string link : {"sf-link", "new-link"}) {
        ASSERT_EQ(Ulvent(dir, {"-c", "in", link}).exitCode, 0) << link;
        // Renaming a new file onto the link's own name would turn the link into a regular file.
        EXPECT_TRUE(fs::is_symlink(dir.path() / link)) << link;
    }
    EXPECT_EQ(dir.read("files/sf"), kAbracadabraFile);
    EXPECT_EQ(dir.read("files/new.sf"), kAbracadabraFile);
    // The folder of the targets holds the two files and nothing else, so no temporary file was
    // left beside them.
    EXPECT_EQ(Names(dir.path() / "files"), (std::vector<std::string>{"new.sf", "sf"}));
}

// A FIFO cannot be replaced by a file without being lost; the restored text
// goes through it to the reader the test holds open.
TEST(OutputPlace, FifoIsWrittenInPlace) {
    TempDir dir;
    dir.write("sf", kAbracadabraFile);
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    // The reader is opened first, as a writer's open of a FIFO blocks until there is one.
    // O_NONBLOCK lets this open return without a writer, and O_CLOEXEC keeps the descriptor out of
    // the child process.
    const int reader = ::open(dir.file("pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const auto result = Ulvent(dir, {"-e", "sf", "pipe"});
    char restored[64] = {};
    // Read only after ulvent has ended. The 11 bytes fit in the pipe's buffer, so the program does
    // not have to wait for the reader.
    const ssize_t got = ::read(reader, restored, sizeof restored);
    ::close(reader);
    EXPECT_EQ(result.exitCode, 0);
    // A failed read returns -1, which the maximum turns into an empty string, so the comparison
    // fails instead of asking for a string of enormous length.
    EXPECT_EQ(std::string(restored, static_cast<std::size_t>(std::max<ssize_t>(got, 0))), "abracadabra");
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / "pipe"));
}

TEST(Input, SourceThatCannotBeRead) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder");
    // A folder can be opened for reading on Linux, and only the read fails. It therefore takes
    // another path than a missing file and has no "not found" line on standard output.
    const auto result = Ulvent(dir, {"-c", "folder", "sf"});
    EXPECT_EQ(result.out, Compressing("folder", "sf"));
    EXPECT_EQ(result.err, "ulvent: folder: cannot read file: Is a directory\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(dir.exists("sf"));
    EXPECT_FALSE(dir.exists("outputSF.log"));
}

TEST(Input, CompressedFileThatCannotBeRead) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "folder");
    const auto result = Ulvent(dir, {"-e", "folder", "out"});
    // INFLATING is expected here, unlike for a file that cannot be opened, since the failure comes
    // at the later step of reading.
    EXPECT_EQ(result.out, Inflating("folder", "out"));
    EXPECT_EQ(result.err, "ulvent: folder: cannot read file: Is a directory\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(dir.exists("out"));
}

// A FIFO, a device or a folder is no file to read: each is refused at once
// (a FIFO without a writer would block the open, /dev/zero never ends). The
// run goes through timeout(1), so that a program that does block fails the
// test instead of hanging it.
struct SpecialInputCase {
    const char* name;
    std::string option;
    std::string input;  // "pipe" is a FIFO made in the test's folder
};

void PrintTo(const SpecialInputCase& c, std::ostream* os) { *os << c.name; }

const std::vector<SpecialInputCase> kSpecialInputCases = {
    {"compress_fifo", "-c", "pipe"},
    {"compress_dev_null", "-c", "/dev/null"},
    {"compress_dev_zero", "-c", "/dev/zero"},
    {"expand_fifo", "-e", "pipe"},
    {"expand_dev_null", "-e", "/dev/null"},
    {"expand_dev_zero", "-e", "/dev/zero"},
};

class SpecialInput : public ::testing::TestWithParam<SpecialInputCase> {};

TEST_P(SpecialInput, IsRefusedWithoutWaiting) {
    const SpecialInputCase& c = GetParam();
    TempDir dir;
    // Made in all cases, also for those that name a device; only the FIFO cases use it.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);

    // After 30 seconds timeout ends the program and exits with 124, which fails the check for 1.
    // Otherwise it passes on the program's exit code.
    const auto result =
        RunProcess("/usr/bin/timeout", {"30", ULVENT_BINARY, c.option, c.input, "out"}, dir.path().string());
    const bool compressing = c.option == "-c";
    EXPECT_EQ(result.out, compressing ? Compressing(c.input, "out") : Inflating(c.input, "out"));
    // The same words for a FIFO and for both devices, so the reason comes from the kind of file
    // and not from a failed system call.
    EXPECT_EQ(result.err, "ulvent: " + c.input + ": cannot read file: not a regular file\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(dir.exists("out"));
    EXPECT_FALSE(dir.exists("outputSF.log"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SpecialInput, ::testing::ValuesIn(kSpecialInputCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Damaged and foreign compressed files -----------------------------------

std::string Changed(std::string bytes, std::size_t offset, unsigned char value) {
    // `bytes` is a copy, so the shared constant stays intact and calls can be nested to change two
    // places, as the case with the count 0 does. The offset has to lie inside the string.
    bytes[offset] = static_cast<char>(value);
    return bytes;
}

struct DamageCase {
    const char* name;
    std::string file;
    // The text after "not a valid compressed file: ", which names one fault and its numbers.
    // Two-byte fields are read low byte first: hello begins with 68 65 in hex, so the symbol count
    // of the plain text is 0x6568 = 25960, and a 1 in the high byte turns 5 into 5 + 256 = 261.
    std::string reason;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Offsets in the abracadabra file: 0 symbol count, 2 symbols, 7 counts,
// 17 last byte index, 19 bits in last byte, 21 zero-byte count, 23 gap,
// 25 stream bytes.
const std::vector<DamageCase> kDamageCases = {
    {"empty_file", "", "the file ends inside its header"},
    {"symbol_count_255", Changed(kAbracadabraFile, 0, 0xFF), "its symbol count 255 is above 254"},
    {"symbol_count_high_byte", Changed(kAbracadabraFile, 1, 0x01), "its symbol count 261 is above 254"},
    {"empty_table_with_code_bits", Bytes({0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x41, 0x42}),
     "it has an empty symbol table but code bits in its stream"},
    {"symbol_0", Changed(kAbracadabraFile, 4, 0x00), "it lists the byte 0 as a symbol"},
    {"symbol_255", Changed(kAbracadabraFile, 6, 0xFF), "it lists the byte 255 as a symbol"},
    {"symbol_twice", Changed(kAbracadabraFile, 3, 'a'), "it lists the symbol 97 twice"},
    {"count_0", Changed(Changed(kAbracadabraFile, 15, 0), 16, 0), "the symbol 100 has the count 0"},
    {"count_raised", Changed(kAbracadabraFile, 7, 6), "the stream holds more symbols than the stored counts"},
    {"counts_beyond_the_stream", Changed(kAbracadabraFile, 8, 0x01),
     "its counts add up to more symbols than its stream can hold"},
    {"bits_in_last_byte_8", Changed(kAbracadabraFile, 19, 8), "its bits-in-last-byte field is not 0 to 7"},
    {"bits_second_byte_set", Changed(kAbracadabraFile, 20, 1), "its bits-in-last-byte field is not 0 to 7"},
    {"more_zero_bytes_than_stream", Changed(kAbracadabraFile, 21, 5),
     "it lists more zero bytes than its stream has bytes"},
    {"gap_0", Changed(kAbracadabraFile, 23, 0), "a zero-byte gap is 0"},
    {"gap_past_the_stream", Changed(kAbracadabraFile, 23, 5), "a zero byte lies beyond the end of the stream"},
    {"last_byte_index_too_large", Changed(kAbracadabraFile, 17, 4),
     "it holds 3 stream bytes where its header implies 4"},
    {"byte_beyond_the_stream", kAbracadabraFile + "\x1C", "it holds 4 stream bytes where its header implies 3"},
    {"stream_byte_changed", Changed(kAbracadabraFile, 26, 0x86), "its stream does not decode to the stored counts"},
    {"code_bits_end_inside_a_codeword", Changed(kAbracadabraFile, 19, 1), "the stream ends inside a codeword"},
    // A lone symbol's codeword is 0, so a 1 bit leads nowhere.
    {"no_such_codeword", Bytes({0x01, 0x00, 0x61, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x80}),
     "the stream holds a bit sequence that is no codeword"},
    // A lone symbol without code bits, as a coder with empty codewords wrote it.
    {"lone_symbol_without_bits", Bytes({0x01, 0x00, 0x61, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00}),
     "its counts add up to more symbols than its stream can hold"},
    {"lone_symbol_count_lowered", Bytes({0x01, 0x00, 0x61, 0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x00, 0x01, 0x00}),
     "the stream holds more symbols than the stored counts"},
    {"plain_text", "hello, world\n", "its symbol count 25960 is above 254"},
};

// `label` names the case in a failure message, which matters when one test calls this in a loop.
// Each call has a folder of its own, so no call sees another's output.
void ExpectRefusedFile(const std::string& file, const std::string& reason, const std::string& label) {
    TempDir dir;
    dir.write("in", file);
    dir.write("out", "old restored file");
    const auto result = Ulvent(dir, {"-e", "in", "out"});
    EXPECT_EQ(result.out, Inflating("in", "out")) << label;
    EXPECT_EQ(result.err, "ulvent: in: not a valid compressed file: " + reason + "\n") << label;
    EXPECT_EQ(result.exitCode, 1) << label;
    // An expansion that wrote its output while still decoding would have destroyed this file
    // before it found the damage.
    EXPECT_EQ(dir.read("out"), "old restored file") << label;
}

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, IsRefused) { ExpectRefusedFile(GetParam().file, GetParam().reason, GetParam().name); }

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile, ::testing::ValuesIn(kDamageCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DamagedFileTruncated, AtEveryOffset) {
    for (std::size_t length = 0; length < kAbracadabraFile.size(); ++length) {
        // The header of this file has 25 bytes: 2 for the symbol count, 5 symbols, 10 for their
        // counts, and four fields of 2. Lengths 25 to 27 hold a complete header and 0 to 2 of the
        // 3 stream bytes. The full length of 28 is valid and stays outside the loop.
        const std::string reason = length < 25 ? "the file ends inside its header"
                                               : "it holds " + std::to_string(length - 25) +
                                                     " stream bytes where its header implies 3";
        ExpectRefusedFile(kAbracadabraFile.substr(0, length), reason, "length " + std::to_string(length));
    }
}

}  // namespace
