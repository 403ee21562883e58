// Razivuvudu under `ulimit -f`: a write past the limit must fail and be
// reported, not end the program with SIGXFSZ. The program's start runs in a
// child process (FileSizeLimitChild), since the signal would end this one.

#include "Process.h"
#include "TempDir.h"
#include "ZixFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

TEST(FileSizeLimit, IsAFailedWriteOfEachOutputAndTheCodingGoesOn) {
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir.path() / "out");
    const std::string out = dir.file("out") + "/";
    // 3000 letters in no pattern: both outputs pass 4 KiB long before the end.
    std::string text(3000, ' ');
    std::uint32_t state = 2027;
    for (char& letter : text) {
        state = state * 1103515245u + 12345u;
        letter = static_cast<char>('a' + (state >> 16) % 26);
    }
    dir.write("ulaz.txt", text);

    const testsupport::ProcessResult result = testsupport::RunProcess(
        "/bin/sh", {"-c", "ulimit -f 4 && exec \"$0\" \"$1\" \"$2\"", FILE_SIZE_LIMIT_CHILD, dir.file("ulaz.txt"), out});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "PROBLEM: Ne mogu pisati u datoteku " + out + "LZ77Output.txt\n"
                          "PROBLEM: Ne mogu pisati u datoteku " + out + "ulaz.zix\n"
                          "LZ77: Kraj datoteke\n");
    const std::string compressed = testsupport::ReadFileBytes(out + "ulaz.zix");
    const std::string trace = testsupport::ReadFileBytes(out + "LZ77Output.txt");
    EXPECT_LE(compressed.size(), 4096u);
    EXPECT_EQ(compressed.substr(0, fileformat::kTagSize), "LZ77");
    EXPECT_LE(trace.size(), 4096u);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), '\n');
}

}  // namespace
