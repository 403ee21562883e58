// The safe-output unit that ulvent writes its files through, in a child
// process: a signal that ends the program while an output is being written
// removes the temporary beside the target and leaves an older file as it
// was; the program still ends by that signal.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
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
