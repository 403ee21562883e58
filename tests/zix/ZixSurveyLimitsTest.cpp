// The survey on inputs of any size: its memory stays bounded (LZ78's and
// LZW's dictionaries stop at kSurveyEntryLimit entries, and the records
// written until then are those of the bytes they cover), it tells its
// progress and can be cancelled, and zix -s -v, run under a limit of the
// address space and interrupted, leaves no temporary behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Codec.h"
#include "Inputs.h"
#include "Process.h"
#include "Survey.h"
#include "TempDir.h"

namespace {

using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempDir;

// Random bytes make the most entries: LZW reaches the limit after about
// 17 MB, LZ78 after about 27 MB. Without the limit the survey of this
// input takes more than 500 MB.
constexpr std::size_t kLargeInput = 48'000'000;
constexpr int kAddressSpaceKiB = 320 * 1024;

const std::string& LargeInput() {
    static const std::string bytes = zixtest::RandomBytes(kLargeInput, 11);
    return bytes;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

bool HoldsATemporary(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(".zix-", 0) == 0) return true;
    }
    return false;
}

// ---- The dictionary's limit ------------------------------------------------------

class StoppedRun : public ::testing::TestWithParam<const fileformat::MethodFormat*> {};

// The stopped run's records restore to a prefix of the input, and are the
// very file zix -c makes of that prefix.
TEST_P(StoppedRun, WritesTheFileOfTheBytesItCovers) {
    const fileformat::MethodFormat& format = *GetParam();
    const std::string& input = LargeInput();
    wholefile::MemorySource source(input);
    wholefile::StringSink file;
    const wholefile::CompressReport report =
        wholefile::Compress(format, source, file, nullptr, input.size(), "big.bin", survey::kSurveyEntryLimit);
    EXPECT_GE(report.records, survey::kSurveyEntryLimit);
    EXPECT_LE(report.records, survey::kSurveyEntryLimit + wholefile::InputBuffer::kDefaultCapacity);

    const wholefile::RestoredBytes restored = wholefile::DecompressBytes(file.bytes());
    ASSERT_TRUE(restored.report.ok()) << restored.report.problem;
    ASSERT_LT(restored.text.size(), input.size());
    EXPECT_TRUE(restored.text == std::string_view(input).substr(0, restored.text.size()));
    EXPECT_TRUE(wholefile::CompressBytes(format, restored.text).file == file.bytes());
}

INSTANTIATE_TEST_SUITE_P(Methods, StoppedRun, ::testing::Values(&fileformat::kLZ78, &fileformat::kLZW),
                         [](const ::testing::TestParamInfo<const fileformat::MethodFormat*>& row) {
                             return std::string(row.param->commandName);
                         });

// ---- Progress and cancelling -----------------------------------------------------

survey::Survey SurveyOf(const std::string& text, const survey::SurveyProgressCallback& progress) {
    return survey::SurveyInput([&text] { return std::make_unique<wholefile::MemorySource>(text); }, "text", progress);
}

// Every pass in order, each from 0 bytes up; from the second pass on the
// input's size is known.
TEST(SurveyProgress, TellsEveryPassInOrder) {
    const std::string text = zixtest::EnglishLikeText(3'000'000);
    std::vector<survey::SurveyProgress> told;
    const survey::Survey survey = SurveyOf(text, [&told](const survey::SurveyProgress& progress) {
        told.push_back(progress);
        return true;
    });
    ASSERT_FALSE(told.empty());
    std::vector<int> passes;
    for (std::size_t i = 0; i < told.size(); ++i) {
        const survey::SurveyProgress& now = told[i];
        if (passes.empty() || passes.back() != now.pass) {
            passes.push_back(now.pass);
            EXPECT_EQ(now.bytes, 0u) << "pass " << now.pass;
        } else {
            EXPECT_GE(now.bytes, told[i - 1].bytes) << "pass " << now.pass;
        }
        EXPECT_LE(now.bytes, text.size());
        EXPECT_EQ(now.inputBytes, now.pass == 0 ? 0u : text.size());
    }
    EXPECT_EQ(passes, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(told.back().bytes, text.size());
    EXPECT_EQ(survey.inputBytes, text.size());
    for (const survey::DictionaryFigures& figures : survey.dictionary) EXPECT_TRUE(figures.Complete(text.size()));
}

class SurveyCancel : public ::testing::TestWithParam<int> {};

// A false from the callback in any pass ends the survey at once.
TEST_P(SurveyCancel, EndsTheSurveyInThatPass) {
    const std::string text = zixtest::EnglishLikeText(3'000'000);
    int lastPass = -1;
    std::size_t callsAfterNo = 0;
    bool saidNo = false;
    const auto cancel = [&](const survey::SurveyProgress& progress) {
        if (saidNo) ++callsAfterNo;
        lastPass = progress.pass;
        saidNo = saidNo || (progress.pass == GetParam() && progress.bytes > 0);
        return !saidNo;
    };
    EXPECT_THROW(SurveyOf(text, cancel), survey::SurveyCancelled);
    EXPECT_EQ(lastPass, GetParam());
    EXPECT_EQ(callsAfterNo, 0u);
}

INSTANTIATE_TEST_SUITE_P(Passes, SurveyCancel, ::testing::Range(0, survey::kSurveyPasses));

// ---- zix -s on a large input -----------------------------------------------------

class LargeSurvey : public ::testing::Test {
protected:
    void SetUp() override { m_dir.write("big.bin", LargeInput()); }
    TempDir m_dir;
};

// Under a limit of the address space far below what the whole dictionaries
// would take, with progress lines and the words that say where LZ78 and LZW
// stopped.
TEST_F(LargeSurvey, StaysWithinTheMemoryLimitWithProgress) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit a limit of the address space";
#endif
    const ProcessResult run = RunProcess(
        "/bin/sh",
        {"-c", "ulimit -v " + std::to_string(kAddressSpaceKiB) + "; exec \"$0\" -s -v -o curves.csv big.bin", ZIX_BINARY},
        m_dir.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("LZ78 codes only the first "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("LZW codes only the first "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("stops its dictionary at 8388608 entries"), std::string::npos) << run.out;
    for (const std::string& line : Lines(run.err)) {
        EXPECT_EQ(line.rfind("zix: big.bin: survey pass ", 0), 0u) << line;
        EXPECT_NE(line.find(" bytes read"), std::string::npos) << line;
    }
    // The curves of LZ78 and LZW end where their dictionaries stopped; LZ77's
    // goes on to the end.
    const std::vector<std::string> curves = Lines(m_dir.read("curves.csv"));
    ASSERT_GE(curves.size(), 3u);
    EXPECT_EQ(curves.back().substr(0, curves.back().find(',')), std::to_string(kLargeInput));
    EXPECT_NE(curves.back().find(",,,,"), std::string::npos) << curves.back();
    EXPECT_EQ(curves[1], "0,,0,32,32,32,32,32,32,0.000");  // no Shannon-Fano code: the bytes hold a 0
}

// Interrupted while it surveys, zix leaves neither the curves file nor its
// temporary.
TEST_F(LargeSurvey, InterruptedLeavesNoTemporary) {
    int err[2];
    ASSERT_EQ(::pipe(err), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(err[1], STDERR_FILENO);
        ::close(err[0]);
        ::close(err[1]);
        if (::chdir(m_dir.path().c_str()) != 0) ::_exit(127);
        ::execl(ZIX_BINARY, ZIX_BINARY, "-s", "-v", "-o", "curves.csv", "big.bin", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(err[1]);
    // The first progress line: the survey is under way, the temporary made.
    char first[64];
    EXPECT_GT(::read(err[0], first, sizeof first), 0);
    EXPECT_TRUE(HoldsATemporary(m_dir.path()));
    ::kill(child, SIGINT);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(err[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_FALSE(HoldsATemporary(m_dir.path()));
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() / "curves.csv"));
}

}  // namespace
