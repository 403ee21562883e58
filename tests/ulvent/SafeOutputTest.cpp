// The safe-output unit that ulvent and zix write their files through: in a
// child process, a signal that ends the program while an output is being
// written removes the temporary beside the target and leaves an older file
// as it was (the program still ends by that signal); the one same-file rule
// of every program; outputs put in place together; names of open streams.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "SafeOutput.h"
#include "TempDir.h"

namespace {

using testsupport::TempDir;

std::set<std::string> FilesIn(const TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

struct SignalCase {
    const char* name;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class SignalDuringAWrite : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalDuringAWrite, RemovesTheTemporary) {
    TempDir dir;
    dir.write("out.sf", "older");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        safe_output::SafeOutput output;
        if (output.Open(dir.file("out.sf")) != 0 || output.Write("half", 4) != 0) ::_exit(2);
        // The temporary is there; the signal comes before the commit.
        if (FilesIn(dir).size() != 2) ::_exit(3);
        ::raise(GetParam().signal);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);
    EXPECT_EQ(FilesIn(dir), std::set<std::string>{"out.sf"});
    EXPECT_EQ(dir.read("out.sf"), "older");
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringAWrite,
                         ::testing::Values(SignalCase{"SIGINT", SIGINT}, SignalCase{"SIGTERM", SIGTERM},
                                           SignalCase{"SIGHUP", SIGHUP}, SignalCase{"SIGQUIT", SIGQUIT},
                                           SignalCase{"SIGALRM", SIGALRM}, SignalCase{"SIGUSR1", SIGUSR1},
                                           SignalCase{"SIGPIPE", SIGPIPE}, SignalCase{"SIGXCPU", SIGXCPU},
                                           SignalCase{"SIGRTMAX", SIGRTMAX}),
                         [](const ::testing::TestParamInfo<SignalCase>& test) { return test.param.name; });

// Past the file size limit a write fails with EFBIG instead of ending the
// program, and the older file stays.
TEST(FileSizeLimit, IsAWriteError) {
    TempDir dir;
    dir.write("out.sf", "older");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const struct rlimit limit = {1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string block(4096, 'x');
        int error = 0;
        {
            safe_output::SafeOutput output;
            if (output.Open(dir.file("out.sf")) != 0) ::_exit(2);
            error = output.Write(block.data(), block.size());
        }
        ::_exit(error == EFBIG ? 0 : 5);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FilesIn(dir), std::set<std::string>{"out.sf"});
    EXPECT_EQ(dir.read("out.sf"), "older");
}

}  // namespace

namespace {

// ---- The one same-file rule ------------------------------------------------------

struct SameFileCase {
    const char* name;
    std::string first;  // names in a folder holding a, its hard link a-hard, its
    std::string second; // symbolic link a-sym, b, sub/, sub-sym -> sub, and
    bool same;          // new-sym -> new and new-sym2 -> new-sym (new is not there)
};

void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.name; }

class SameFile : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(SameFile, FollowsLinksAndComparesDeviceAndInode) {
    namespace fs = std::filesystem;
    const SameFileCase& c = GetParam();
    TempDir dir;
    dir.write("a", "1");
    dir.write("b", "1");
    fs::create_hard_link(dir.path() / "a", dir.path() / "a-hard");
    fs::create_symlink("a", dir.path() / "a-sym");
    fs::create_directory(dir.path() / "sub");
    fs::create_directory_symlink("sub", dir.path() / "sub-sym");
    fs::create_symlink("new", dir.path() / "new-sym");
    fs::create_symlink("new-sym", dir.path() / "new-sym2");
    const auto at = [&dir](const std::string& name) { return name.front() == '/' ? name : dir.file(name); };
    EXPECT_EQ(safe_output::NameTheSameFile(at(c.first), at(c.second)), c.same);
    EXPECT_EQ(safe_output::NameTheSameFile(at(c.second), at(c.first)), c.same);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SameFile,
    ::testing::Values(SameFileCase{"one_name", "a", "a", true}, SameFileCase{"other_spelling", "a", "sub/../a", true},
                      SameFileCase{"dot_in_the_path", "a", "./a", true}, SameFileCase{"other_file", "a", "b", false},
                      SameFileCase{"file_and_missing_file", "a", "missing", false},
                      SameFileCase{"hard_link", "a", "a-hard", true}, SameFileCase{"symbolic_link", "a", "a-sym", true},
                      SameFileCase{"new_by_two_spellings", "new", "sub/../new", true},
                      SameFileCase{"two_new_files", "new", "other", false},
                      SameFileCase{"dangling_link_and_its_target", "new-sym", "new", true},
                      SameFileCase{"chain_of_dangling_links", "new-sym2", "sub/../new", true},
                      SameFileCase{"new_file_through_a_linked_folder", "sub-sym/x", "sub/x", true},
                      SameFileCase{"new_files_in_two_folders", "sub/x", "x", false},
                      SameFileCase{"folder_that_is_not_there", "nowhere/x", "nowhere/x", false},
                      SameFileCase{"character_device", "/dev/null", "/dev/null", false}),
    [](const ::testing::TestParamInfo<SameFileCase>& test) { return test.param.name; });

// An open descriptor and a name: how zix compares its input (or standard
// output) with an output's name.
TEST(SameFile, DescriptorAndItsNames) {
    TempDir dir;
    dir.write("a", "1");
    dir.write("b", "1");
    std::filesystem::create_symlink("a", dir.path() / "a-sym");
    const int fd = ::open(dir.file("a").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const auto open = safe_output::FileIdentity::OfDescriptor(fd);
    EXPECT_TRUE(open.IsSameFileAs(safe_output::FileIdentity::OfName(dir.file("a-sym"))));
    EXPECT_TRUE(open.IsSameFileAs(safe_output::FileIdentity::OfName("/proc/self/fd/" + std::to_string(fd))));
    EXPECT_TRUE(open.IsSameFileAs(safe_output::FileIdentity::OfName("/dev/fd/" + std::to_string(fd))));
    EXPECT_FALSE(open.IsSameFileAs(safe_output::FileIdentity::OfName(dir.file("b"))));
    ::close(fd);
    EXPECT_FALSE(safe_output::FileIdentity::OfDescriptor(fd).IsSameFileAs(open));
}

// /dev/stdout leads to /proc/self/fd/1, whose link names an open file and
// is not followed further.
TEST(FinalPath, StopsAtAnOpenFileInProc) {
    EXPECT_EQ(safe_output::FinalPath("/dev/stdout"), std::filesystem::path("/proc/self/fd/1"));
    EXPECT_EQ(safe_output::FinalPath("/proc/self/fd/2"), std::filesystem::path("/proc/self/fd/2"));
}

// ---- Outputs put in place together ---------------------------------------------------

// Writes `text` into an output opened for `path`; fails the test otherwise.
void Fill(safe_output::SafeOutput& output, const std::string& path, const std::string& text) {
    ASSERT_EQ(output.Open(path), 0);
    ASSERT_EQ(output.Write(text.data(), text.size()), 0);
}

TEST(CommitAll, ReplacesEveryOlderFile) {
    TempDir dir;
    dir.write("one", "old one");
    safe_output::SafeOutput one;
    safe_output::SafeOutput two;
    ASSERT_NO_FATAL_FAILURE(Fill(one, dir.file("one"), "new one"));
    ASSERT_NO_FATAL_FAILURE(Fill(two, dir.file("two"), "new two"));
    safe_output::SafeOutput* const outputs[] = {&one, &two};
    EXPECT_EQ(safe_output::SafeOutput::CommitAll(outputs).error, 0);
    EXPECT_EQ(dir.read("one"), "new one");
    EXPECT_EQ(dir.read("two"), "new two");
    EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"one", "two"}));
}

// The second output's place turns into a folder after it was opened, so
// its rename fails: the first output, put in place before it, is taken
// back, whether it replaced an older file or was new.
TEST(CommitAll, SecondThatCannotBePutInPlaceTakesTheFirstBack) {
    for (const bool firstExisted : {true, false}) {
        SCOPED_TRACE(firstExisted ? "first replaced an older file" : "first was new");
        TempDir dir;
        if (firstExisted) dir.write("one", "old one");
        dir.write("two", "old two");
        safe_output::SafeOutput one;
        safe_output::SafeOutput two;
        ASSERT_NO_FATAL_FAILURE(Fill(one, dir.file("one"), "new one"));
        ASSERT_NO_FATAL_FAILURE(Fill(two, dir.file("two"), "new two"));
        std::filesystem::remove(dir.path() / "two");
        std::filesystem::create_directory(dir.path() / "two");
        dir.write("two/inside", "x");
        {
            safe_output::SafeOutput* const outputs[] = {&one, &two};
            const auto failure = safe_output::SafeOutput::CommitAll(outputs);
            EXPECT_NE(failure.error, 0);
            EXPECT_EQ(failure.output, 1u);
            EXPECT_EQ(two.failedStep(), safe_output::SafeOutput::Step::Rename);
        }
        one.Discard();
        two.Discard();
        if (firstExisted) {
            EXPECT_EQ(dir.read("one"), "old one");
            EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"one", "two"}));
        } else {
            EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"two"}));
        }
    }
}

// ---- Names of open streams ---------------------------------------------------------

// /proc/self/fd/N is written through descriptor N itself: at its position,
// with its O_APPEND, never truncated or renamed onto.
TEST(OpenStream, IsWrittenThroughItsDescriptor) {
    TempDir dir;
    dir.write("all.txt", "before\n");
    const int fd = ::open(dir.file("all.txt").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const struct stat before = [&dir] {
        struct stat info {};
        ::stat(dir.file("all.txt").c_str(), &info);
        return info;
    }();
    {
        safe_output::SafeOutput output;
        ASSERT_EQ(output.Open("/proc/self/fd/" + std::to_string(fd)), 0);
        EXPECT_TRUE(output.writesInPlace());
        ASSERT_EQ(output.Write("after\n", 6), 0);
        EXPECT_EQ(output.Commit(), 0);
    }
    EXPECT_EQ(::fcntl(fd, F_GETFD), FD_CLOEXEC) << "the descriptor stays the caller's";
    ::close(fd);
    EXPECT_EQ(dir.read("all.txt"), "before\nafter\n");
    struct stat after {};
    ::stat(dir.file("all.txt").c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(FilesIn(dir), std::set<std::string>{"all.txt"});
}

TEST(OpenStream, ClosedOrReadOnlyDescriptorIsRefused) {
    TempDir dir;
    dir.write("in", "x");
    const int fd = ::open(dir.file("in").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    safe_output::SafeOutput readOnly;
    EXPECT_EQ(readOnly.Open("/proc/self/fd/" + std::to_string(fd)), EBADF);
    ::close(fd);
    safe_output::SafeOutput closed;
    EXPECT_NE(closed.Open("/proc/self/fd/" + std::to_string(fd)), 0);
    EXPECT_EQ(dir.read("in"), "x");
}

}  // namespace
