// The real zix binary and what it does to its outputs and the console:
// "-" for standard input and output, devices and FIFOs written in place,
// method names in any case, permissions and links of an existing output,
// a file size limit and the signals that end the program (no temporary
// left behind either way).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Inputs.h"
#include "Process.h"
#include "TempDir.h"

namespace {

using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempDir;

using zixtest::Zix;

// Runs a shell line in the folder, with $ZIX standing for the binary.
ProcessResult Shell(const TempDir& dir, const std::string& line) {
    return RunProcess("/bin/sh", {"-c", "ZIX=\"$0\"; " + line, ZIX_BINARY}, dir.path().string());
}

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

bool HoldsATemporary(const std::filesystem::path& folder) {
    for (const std::string& name : FilesIn(folder)) {
        if (name.rfind(".zix-", 0) == 0) return true;
    }
    return false;
}

mode_t PermissionsOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

const std::string kText = "abracadabra, abracadabra, abracadabra!\n";

// ---- Standard streams, devices, method names ------------------------------------

struct StreamCase {
    std::string name;
    std::string line;      // run in a folder holding in.txt and its LZW file ref.zix
    std::string produced;  // the file the line makes, compared with `expected`
    std::string expected;  // "in.txt" or "ref.zix"
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class Streams : public ::testing::TestWithParam<StreamCase> {};

TEST_P(Streams, GiveTheBytesOfTheNamedFiles) {
    const StreamCase& c = GetParam();
    TempDir dir;
    dir.write("in.txt", kText);
    ASSERT_EQ(Zix(dir, {"-c", "lzw", "in.txt", "ref.zix"}).exitCode, 0);
    const ProcessResult run = Shell(dir, c.line);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    if (!c.produced.empty()) {
        EXPECT_EQ(dir.read(c.produced), dir.read(c.expected));
    }
    EXPECT_FALSE(HoldsATemporary(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Streams,
    ::testing::Values(StreamCase{"compress_a_pipe_to_standard_output", "cat in.txt | \"$ZIX\" -c lzw - - >out.zix",
                                 "out.zix", "ref.zix"},
                      StreamCase{"restore_standard_input", "\"$ZIX\" -d - out.txt <ref.zix", "out.txt", "in.txt"},
                      StreamCase{"restore_to_standard_output", "\"$ZIX\" -d ref.zix - | cat >out.txt", "out.txt",
                                 "in.txt"},
                      StreamCase{"list_standard_input", "\"$ZIX\" -l - <ref.zix >/dev/null", "", ""},
                      StreamCase{"method_in_capitals", "\"$ZIX\" -c LZW in.txt out.zix", "out.zix", "ref.zix"},
                      StreamCase{"method_in_mixed_case", "\"$ZIX\" -c lZw in.txt out.zix", "out.zix", "ref.zix"},
                      StreamCase{"compress_to_dev_null", "\"$ZIX\" -c lz77 in.txt /dev/null", "", ""},
                      StreamCase{"restore_to_dev_null", "\"$ZIX\" -d ref.zix /dev/null", "", ""}),
    [](const ::testing::TestParamInfo<StreamCase>& test) { return test.param.name; });

// A FIFO would be lost to a rename; the text goes through it to the reader
// the test holds open.
TEST(OutputPlace, FifoIsWrittenInPlace) {
    TempDir dir;
    dir.write("in.txt", kText);
    ASSERT_EQ(Zix(dir, {"-c", "lz78", "in.txt", "in.zix"}).exitCode, 0);
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    const int reader = ::open(dir.file("pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const ProcessResult run = Zix(dir, {"-d", "in.zix", "pipe"});
    char restored[256] = {};
    const ssize_t got = ::read(reader, restored, sizeof restored);
    ::close(reader);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(std::string(restored, static_cast<std::size_t>(std::max<ssize_t>(got, 0))), kText);
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / "pipe"));
}

// ---- Permissions and links of an existing output -----------------------------------

TEST(OutputPlace, ReplacedFileKeepsItsPermissions) {
    for (const std::vector<std::string>& command : {std::vector<std::string>{"-c", "lz77", "in.txt", "out"},
                                                   std::vector<std::string>{"-d", "in.zix", "out"}}) {
        SCOPED_TRACE(command[0]);
        TempDir dir;
        dir.write("in.txt", kText);
        ASSERT_EQ(Zix(dir, {"-c", "lz77", "in.txt", "in.zix"}).exitCode, 0);
        dir.write("out", "private");
        ASSERT_EQ(::chmod(dir.file("out").c_str(), 0600), 0);
        ASSERT_EQ(Zix(dir, command).exitCode, 0);
        EXPECT_EQ(PermissionsOf(dir.file("out")), 0600u);
        EXPECT_EQ(dir.read("out"), command[0] == "-c" ? dir.read("in.zix") : kText);
    }
}

// Root replacing another user's file leaves it that user's.
TEST(OutputPlace, ReplacedFileKeepsItsOwnerForRoot) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
    TempDir dir;
    dir.write("in.txt", kText);
    dir.write("out.zix", "theirs");
    ASSERT_EQ(::chown(dir.file("out.zix").c_str(), 65534, 65534), 0);
    ASSERT_EQ(Zix(dir, {"-c", "lzw", "in.txt", "out.zix"}).exitCode, 0);
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("out.zix").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_NE(dir.read("out.zix"), "theirs");
}

// A file the user may not write is not replaced either. Root may write any
// file, so as root the run goes through setpriv as the user nobody.
TEST(OutputPlace, ReadOnlyFileIsRefused) {
    TempDir dir;
    dir.write("in.txt", kText);
    dir.write("out.zix", "read only");
    ASSERT_EQ(::chmod(dir.file("out.zix").c_str(), 0444), 0);
    ASSERT_EQ(::chmod(dir.file("in.txt").c_str(), 0644), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const std::string asUser =
        ::geteuid() == 0 ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups \"$ZIX\"" : "exec \"$ZIX\"";
    const ProcessResult run = Shell(dir, asUser + " -c lz77 in.txt out.zix");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "zix: out.zix: cannot open for writing: Permission denied\n");
    EXPECT_EQ(dir.read("out.zix"), "read only");
    EXPECT_EQ(FilesIn(dir.path()), (std::set<std::string>{"in.txt", "out.zix"}));
}

// The link stays and the entry it leads to gets the file, whether that
// existed or not.
TEST(OutputPlace, SymbolicLinksAreWrittenThrough) {
    namespace fs = std::filesystem;
    TempDir dir;
    dir.write("in.txt", kText);
    fs::create_directory(dir.path() / "files");
    dir.write("files/old.zix", "older");
    fs::create_symlink("files/old.zix", dir.path() / "old-link");
    fs::create_symlink("files/new.zix", dir.path() / "dangling-link");
    for (const std::string link : {"old-link", "dangling-link"}) {
        ASSERT_EQ(Zix(dir, {"-c", "lzw", "in.txt", link}).exitCode, 0) << link;
        EXPECT_TRUE(fs::is_symlink(dir.path() / link)) << link;
    }
    ASSERT_EQ(Zix(dir, {"-c", "lzw", "in.txt", "ref.zix"}).exitCode, 0);
    EXPECT_EQ(dir.read("files/old.zix"), dir.read("ref.zix"));
    EXPECT_EQ(dir.read("files/new.zix"), dir.read("ref.zix"));
    EXPECT_EQ(FilesIn(dir.path() / "files"), (std::set<std::string>{"new.zix", "old.zix"}));
}

// ---- A file size limit ---------------------------------------------------------------

// SIGXFSZ would end the program with no word; the write fails with EFBIG
// instead, whether the caller ignores the signal or not.
TEST(FileSizeLimit, IsAWriteErrorAndLeavesNoTemporary) {
    for (const std::string command : {"-c lz77 in.txt out.zix", "-d in.zix out.zix"}) {
        for (const std::string ignore : {"", "trap '' XFSZ; "}) {
            SCOPED_TRACE(command + (ignore.empty() ? "" : ", SIGXFSZ ignored by the caller"));
            TempDir dir;
            dir.write("in.txt", zixtest::RandomBytes(100000, 5));
            ASSERT_EQ(Zix(dir, {"-c", "lz77", "in.txt", "in.zix"}).exitCode, 0);
            dir.write("out.zix", "old contents");
            const ProcessResult run = Shell(dir, "ulimit -f 1; " + ignore + "exec \"$ZIX\" " + command);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err, "zix: out.zix: cannot write: File too large\n");
            EXPECT_EQ(dir.read("out.zix"), "old contents");
            EXPECT_EQ(FilesIn(dir.path()), (std::set<std::string>{"in.txt", "in.zix", "out.zix"}));
        }
    }
}

// ---- Signals -------------------------------------------------------------------------

struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class Interrupted : public ::testing::TestWithParam<SignalCase> {};

// zix compresses standard input, which the test holds open: the temporary
// is there while zix waits for more. The signal then ends zix as it would
// have, and the temporary goes with it.
TEST_P(Interrupted, RunLeavesNoTemporary) {
    TempDir dir;
    dir.write("out.zix", "old contents");
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(input[0], STDIN_FILENO);
        ::close(input[0]);
        ::close(input[1]);
        if (::chdir(dir.path().c_str()) != 0) ::_exit(127);
        ::execl(ZIX_BINARY, ZIX_BINARY, "-c", "lzw", "-", "out.zix", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    ASSERT_EQ(::write(input[1], "abaababa", 8), 8);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!HoldsATemporary(dir.path()) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(HoldsATemporary(dir.path()));
    ::kill(child, GetParam().signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(input[1]);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);
    EXPECT_FALSE(HoldsATemporary(dir.path()));
    EXPECT_EQ(dir.read("out.zix"), "old contents");
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupted,
                         ::testing::Values(SignalCase{"SIGINT", SIGINT}, SignalCase{"SIGTERM", SIGTERM},
                                           SignalCase{"SIGHUP", SIGHUP}, SignalCase{"SIGQUIT", SIGQUIT},
                                           SignalCase{"SIGALRM", SIGALRM}, SignalCase{"SIGUSR1", SIGUSR1},
                                           SignalCase{"SIGUSR2", SIGUSR2}, SignalCase{"SIGPIPE", SIGPIPE},
                                           SignalCase{"SIGRTMIN", SIGRTMIN}),
                         [](const ::testing::TestParamInfo<SignalCase>& test) { return test.param.name; });

}  // namespace
