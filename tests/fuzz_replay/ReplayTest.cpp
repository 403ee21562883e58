// Runs one fuzz target's entry function over every file of its corpus, in
// an ordinary test: the seeds and every input that ever found a fault are
// checked on each test run, with the compiler and flags of that build. A
// target reports a fault by aborting, which fails the test; the name of the
// file being run is printed first, so that the failure names it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "TempDir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> CorpusFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(FUZZ_CORPUS_DIR)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(FuzzReplay, EveryCorpusFileRunsClean) {
    const std::vector<std::filesystem::path> files = CorpusFiles();
    ASSERT_FALSE(files.empty()) << "no corpus in " << FUZZ_CORPUS_DIR;
    for (const auto& file : files) {
        std::fprintf(stderr, "replaying %s\n", file.string().c_str());
        const std::string bytes = testsupport::ReadFileBytes(file.string());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

}  // namespace
