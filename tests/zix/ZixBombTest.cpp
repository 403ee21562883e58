// zix on files whose text grows with the square of their records: listed
// and restored under a limit of the address space far below the text's
// size, with -v telling the progress on standard error.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Process.h"
#include "TempDir.h"
#include "ZixBombs.h"

namespace {

using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::TempDir;

// 66000 records restore to 2 178 033 000 bytes: past 2^31, where the
// decoders switch to 64-bit places.
constexpr std::size_t kRecords = 66000;
// Far below the text, and far above what the decoders need (a window of
// text and 9 bytes an entry).
constexpr int kAddressSpaceKiB = 256 * 1024;

struct BombCase {
    const char* name;
    std::string file;
};

void PrintTo(const BombCase& c, std::ostream* os) { *os << c.name; }

class Bomb : public ::testing::TestWithParam<BombCase> {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the address sanitizer's shadow memory does not fit a limit of the address space";
#endif
        m_dir.write("bomb.zix", GetParam().file);
    }
    ProcessResult RunLimited(const std::string& arguments) const {
        return RunProcess("/bin/sh",
                          {"-c", "ulimit -v " + std::to_string(kAddressSpaceKiB) + "; exec \"$0\" " + arguments,
                           ZIX_BINARY},
                          m_dir.path().string());
    }
    TempDir m_dir;
};

TEST_P(Bomb, IsListedWithinTheMemoryLimit) {
    const ProcessResult run = RunLimited("-l bomb.zix");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("records: " + std::to_string(kRecords) + "\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("restored size: " + std::to_string(testsupport::BombTextSize(kRecords)) + " bytes\n"),
              std::string::npos)
        << run.out;
}

// The progress lines come while the text is made, the closing line last.
TEST_P(Bomb, IsRestoredWithinTheMemoryLimitWithProgress) {
    const ProcessResult run = RunLimited("-d -v bomb.zix /dev/null");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string closing = "records restored, /dev/null: " +
                                std::to_string(testsupport::BombTextSize(kRecords)) + " bytes\n";
    ASSERT_GE(run.err.size(), closing.size());
    EXPECT_EQ(run.err.substr(run.err.size() - closing.size()), closing);
    const std::string progress = run.err.substr(0, run.err.rfind("zix: bomb.zix: " + std::to_string(kRecords)));
    for (std::size_t at = 0; at < progress.size();) {
        const std::size_t end = progress.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        const std::string line = progress.substr(at, end - at);
        EXPECT_EQ(line.rfind("zix: bomb.zix: ", 0), 0u) << line;
        EXPECT_NE(line.find(" bytes restored so far"), std::string::npos) << line;
        at = end + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Bomb,
                         ::testing::Values(BombCase{"lz78", testsupport::LZ78Bomb(kRecords)},
                                           BombCase{"lzw", testsupport::LZWBomb(kRecords)}),
                         [](const ::testing::TestParamInfo<BombCase>& test) { return std::string(test.param.name); });

}  // namespace
