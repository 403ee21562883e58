// tamric run as a process: the verdict lines, the usage lines and the exit
// codes, over the cases where a byte-wise comparison can go wrong, with
// regular files and with pipes, devices, sparse and generated files.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Process.h"
#include "TempDir.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::RunProcess;
using testsupport::TempDir;
using testsupport::WriteFileBytes;

const std::string kSame = " RESULT: Files are the same! \n";
const std::string kDifferent = " RESULT: Files are not the same! \n";
const std::string kUsage = " Bad arguments !!! \n Usage: \n tamric infile outfile \n";

// What tamric says on standard error of an operand it cannot open.
std::string Unopened(const std::string& path) { return "tamric: " + path + ": No such file or directory (compared as empty)\n"; }

struct CompareCase {
    const char* name;
    std::optional<std::string> first;   // nullopt: the file does not exist
    std::optional<std::string> second;
    bool same;
};

std::string Bytes(std::initializer_list<unsigned char> values) { return std::string(values.begin(), values.end()); }

std::string Large(std::size_t size, std::size_t changeAt = std::string::npos) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 256);
    if (changeAt < size) bytes[changeAt] = static_cast<char>(bytes[changeAt] ^ 0x01);
    return bytes;
}

const std::vector<CompareCase> kCases = {
    {"two_empty_files", std::string(), std::string(), true},
    {"equal_text", std::string("abracadabra"), std::string("abracadabra"), true},
    {"first_is_prefix", std::string("abc"), std::string("abcd"), false},
    {"second_is_prefix", std::string("abcd"), std::string("abc"), false},
    {"last_byte_differs", std::string("abcd"), std::string("abce"), false},
    {"first_byte_differs", std::string("xbcd"), std::string("abcd"), false},
    {"ff_bytes_at_same_places", Bytes({0xFF, 'a', 0xFF, 0x00, 0xFF}), Bytes({0xFF, 'a', 0xFF, 0x00, 0xFF}), true},
    {"trailing_ff_is_a_byte", Bytes({'a', 'b', 0xFF}), Bytes({'a', 'b'}), false},
    {"ff_against_missing_end", Bytes({'a', 'b'}), Bytes({'a', 'b', 0xFF}), false},
    {"crlf_against_lf", std::string("one\r\ntwo\r\n"), std::string("one\ntwo\n"), false},
    {"zero_bytes_compared", Bytes({0x00, 0x00, 0x01}), Bytes({0x00, 0x00, 0x02}), false},
    {"missing_against_empty", std::nullopt, std::string(), true},
    {"missing_against_text", std::nullopt, std::string("a"), false},
    {"text_against_missing", std::string("a"), std::nullopt, false},
    {"both_missing", std::nullopt, std::nullopt, true},
    {"large_equal", Large(1'000'003), Large(1'000'003), true},
    {"large_differs_past_first_block", Large(1'000'003), Large(1'000'003, 700'001), false},
    {"large_differs_in_last_byte", Large(1'000'003), Large(1'000'003, 1'000'002), false},
    {"exact_block_then_one_more", Large(262'144), Large(262'145), false},
};

void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }

class TamricCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(TamricCompare, PrintsVerdict) {
    const CompareCase& c = GetParam();
    TempDir dir;
    if (c.first) dir.write("in", *c.first);
    if (c.second) dir.write("out", *c.second);

    const auto result = RunProcess(TAMRIC_BINARY, {dir.file("in"), dir.file("out")});

    EXPECT_EQ(result.out, c.same ? kSame : kDifferent);
    EXPECT_EQ(result.err, (c.first ? "" : Unopened(dir.file("in"))) + (c.second ? "" : Unopened(dir.file("out"))));
    EXPECT_EQ(result.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TamricCompare, ::testing::ValuesIn(kCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// How one operand reaches tamric when it is more than a plain file.
struct Operand {
    enum class Kind { kRegular, kMissing, kPipe, kSparse, kDirectory, kSystemFile, kCopyOfSystemFile };
    Kind kind;
    std::string bytes = {};         // kRegular, kPipe: the content
    std::uintmax_t size = 0;        // kSparse: the length of a file that is one hole
    std::string systemPath = {};    // kSystemFile, kCopyOfSystemFile
};

Operand Regular(std::string bytes) { return {.kind = Operand::Kind::kRegular, .bytes = std::move(bytes)}; }
Operand Missing() { return {.kind = Operand::Kind::kMissing}; }
Operand Pipe(std::string bytes) { return {.kind = Operand::Kind::kPipe, .bytes = std::move(bytes)}; }
Operand Sparse(std::uintmax_t size) { return {.kind = Operand::Kind::kSparse, .size = size}; }
Operand Directory() { return {.kind = Operand::Kind::kDirectory}; }
Operand SystemFile(std::string path) { return {.kind = Operand::Kind::kSystemFile, .systemPath = std::move(path)}; }
// A regular file holding what the system file reads as now.
Operand CopyOf(std::string path) { return {.kind = Operand::Kind::kCopyOfSystemFile, .systemPath = std::move(path)}; }

constexpr std::uintmax_t kGiB = std::uintmax_t{1} << 30;
constexpr std::uintmax_t kTiB = kGiB << 10;

struct StreamCase {
    const char* name;
    Operand first;
    Operand second;
    bool same;
};

const std::vector<StreamCase> kStreamCases = {
    // Sizes alone tell these apart; reading the holes would take hours.
    {"sparse_files_one_byte_apart", Sparse(kTiB), Sparse(kTiB + 1), false},
    {"sparse_against_shorter_sparse", Sparse(kTiB + 1), Sparse(kTiB), false},
    {"one_byte_against_sparse", Regular("a"), Sparse(64 * kGiB), false},
    // A missing file is an empty stream, not a regular file of size 0.
    {"missing_against_sparse", Missing(), Sparse(kTiB), false},
    {"missing_against_empty_pipe", Missing(), Pipe(""), true},
    {"empty_pipe_against_sparse", Pipe(""), Sparse(kTiB), false},
    {"pipes_same", Pipe("ab"), Pipe("ab"), true},
    {"pipes_differ", Pipe("ab"), Pipe("ac"), false},
    {"pipe_is_prefix_of_pipe", Pipe("ab"), Pipe("abc"), false},
    {"pipe_against_longer_file", Pipe("ab"), Regular("abc"), false},
    {"file_against_shorter_pipe", Regular("abc"), Pipe("ab"), false},
    // A pipe hands over its content in pieces smaller than a block.
    {"large_pipe_against_same_file", Pipe(Large(300'001)), Regular(Large(300'001)), true},
    {"large_pipes_same", Pipe(Large(300'001)), Pipe(Large(300'001)), true},
    {"large_pipe_differs_in_last_byte", Pipe(Large(300'001)), Regular(Large(300'001, 300'000)), false},
    {"dev_null_against_empty_file", SystemFile("/dev/null"), Regular(""), true},
    {"empty_file_against_dev_null", Regular(""), SystemFile("/dev/null"), true},
    {"dev_null_against_text", SystemFile("/dev/null"), Regular("a"), false},
    {"directory_reads_as_empty", Directory(), Regular(""), true},
    {"directory_against_text", Directory(), Regular("a"), false},
    // Generated files report 0 (proc) or a page (sysfs) as their size.
    {"proc_file_against_its_copy", SystemFile("/proc/sys/kernel/ostype"), CopyOf("/proc/sys/kernel/ostype"), true},
    {"sysfs_file_against_its_copy", SystemFile("/sys/devices/system/cpu/online"),
     CopyOf("/sys/devices/system/cpu/online"), true},
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

// An operand in place: the path it goes by, and the shell word that hands it
// to tamric, with the path as one of the script's positional parameters.
struct PreparedOperand {
    std::string path;
    std::string word;
};

PreparedOperand PrepareOperand(const TempDir& dir, const std::string& name, const Operand& operand,
                               const std::string& parameter) {
    std::string path = dir.file(name);
    switch (operand.kind) {
        case Operand::Kind::kRegular:
        case Operand::Kind::kPipe:
            dir.write(name, operand.bytes);
            break;
        case Operand::Kind::kMissing:
            break;
        case Operand::Kind::kSparse:
            dir.write(name, "");
            std::filesystem::resize_file(path, operand.size);
            break;
        case Operand::Kind::kDirectory:
            std::filesystem::create_directory(path);
            break;
        case Operand::Kind::kSystemFile:
            path = operand.systemPath;
            break;
        case Operand::Kind::kCopyOfSystemFile:
            WriteFileBytes(path, ReadFileBytes(operand.systemPath));
            break;
    }
    const std::string quoted = "\"" + parameter + "\"";
    return {path, operand.kind == Operand::Kind::kPipe ? "<(cat " + quoted + ")" : quoted};
}

bool NeedsMissingSystemFile(const Operand& operand) {
    return !operand.systemPath.empty() && !std::filesystem::exists(operand.systemPath);
}

// What tamric says on standard error of an operand it compares as empty:
// one that is missing, or a folder.
std::string Unread(const Operand& operand, const std::string& path) {
    if (operand.kind == Operand::Kind::kMissing) return Unopened(path);
    if (operand.kind == Operand::Kind::kDirectory) return "tamric: " + path + ": Is a directory (compared as empty)\n";
    return "";
}

class TamricStreams : public ::testing::TestWithParam<StreamCase> {};

TEST_P(TamricStreams, PrintsVerdict) {
    const StreamCase& c = GetParam();
    if (NeedsMissingSystemFile(c.first) || NeedsMissingSystemFile(c.second)) GTEST_SKIP() << "not on this system";
    TempDir dir;
    const PreparedOperand first = PrepareOperand(dir, "in", c.first, "$1");
    const PreparedOperand second = PrepareOperand(dir, "out", c.second, "$2");
    // The CPU-time cap turns a run that reads the holes of a sparse file into
    // a failure instead of an hours-long wait; every case here needs far less.
    const std::string script = "ulimit -t 20; exec \"$0\" " + first.word + " " + second.word;

    const auto result = RunProcess("/bin/bash", {"-c", script, TAMRIC_BINARY, first.path, second.path});

    EXPECT_EQ(result.out, c.same ? kSame : kDifferent);
    EXPECT_EQ(result.err, Unread(c.first, first.path) + Unread(c.second, second.path));
    EXPECT_EQ(result.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TamricStreams, ::testing::ValuesIn(kStreamCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(TamricArguments, WrongCountPrintsUsageAndFails) {
    TempDir dir;
    dir.write("a", "x");
    const std::vector<std::vector<std::string>> argumentLists = {
        {}, {dir.file("a")}, {dir.file("a"), dir.file("a"), dir.file("a")}};
    for (const auto& arguments : argumentLists) {
        const auto result = RunProcess(TAMRIC_BINARY, arguments);
        EXPECT_EQ(result.out, kUsage) << arguments.size() << " arguments";
        EXPECT_EQ(result.exitCode, 1) << arguments.size() << " arguments";
    }
}

TEST(TamricArguments, SameFileTwiceIsSame) {
    TempDir dir;
    dir.write("a", Large(5000));
    const auto result = RunProcess(TAMRIC_BINARY, {dir.file("a"), dir.file("a")});
    EXPECT_EQ(result.out, kSame);
}

// Two names that lead nowhere: the described verdict and exit code, and a
// line for each on standard error, in the order of the arguments. A file
// that is there but may not be read says why.
TEST(TamricUnopened, EachFileGetsALineOnStandardError) {
    TempDir dir;
    std::filesystem::create_symlink("loop", dir.path() / "loop");
    const auto missing = RunProcess(TAMRIC_BINARY, {"nope1", "nope2"}, dir.path().string());
    EXPECT_EQ(missing.out, kSame);
    EXPECT_EQ(missing.err, Unopened("nope1") + Unopened("nope2"));
    EXPECT_EQ(missing.exitCode, 0);
    dir.write("empty", "");
    const auto loop = RunProcess(TAMRIC_BINARY, {"empty", "loop"}, dir.path().string());
    EXPECT_EQ(loop.out, kSame);
    EXPECT_EQ(loop.err, "tamric: loop: Too many levels of symbolic links (compared as empty)\n");
}

}  // namespace
