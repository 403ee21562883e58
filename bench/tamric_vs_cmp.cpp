// tamric against GNU `cmp -s` on pairs of large files in the page cache:
// identical files, files that differ in their last byte and in their first.
// Usage: bench_tamric [size-in-MiB] [repetitions] [folder]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Timing.h"

namespace {

void WriteFile(const std::string& path, std::size_t mebibytes, long flipAt) {
    std::vector<char> block(1 << 20);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 2654435761u) >> 13);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (std::size_t m = 0; m < mebibytes; ++m) {
        std::vector<char> chunk = block;
        const long begin = static_cast<long>(m) << 20;
        if (flipAt >= begin && flipAt < begin + static_cast<long>(chunk.size())) chunk[flipAt - begin] ^= 1;
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::size_t mebibytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1024;
    const int repetitions = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::filesystem::path folder = argc > 3 ? argv[3] : std::filesystem::temp_directory_path() / "bench_tamric";
    std::filesystem::create_directories(folder);

    const std::string base = (folder / "a").string();
    const std::string copy = (folder / "same").string();
    const std::string last = (folder / "last").string();
    const std::string first = (folder / "first").string();
    const long size = static_cast<long>(mebibytes) << 20;
    std::printf("writing %zu MiB test files in %s ...\n", mebibytes, folder.c_str());
    WriteFile(base, mebibytes, -1);
    WriteFile(copy, mebibytes, -1);
    WriteFile(last, mebibytes, size - 1);
    WriteFile(first, mebibytes, 0);

    struct Pair {
        const char* name;
        std::string other;
    };
    const std::vector<Pair> pairs = {{"identical", copy}, {"last byte differs", last}, {"first byte differs", first}};

    // Warm the page cache so that both programs read from memory.
    benchsupport::RunTimed({"cat", base, copy, last, first});

    std::printf("\n%-20s %12s %12s %8s %14s %14s\n", "case", "tamric [s]", "cmp -s [s]", "ratio", "tamric [KiB]",
                "cmp -s [KiB]");
    for (const Pair& pair : pairs) {
        const auto ours = benchsupport::MedianOf({TAMRIC_BINARY, base, pair.other}, repetitions);
        const auto peer = benchsupport::MedianOf({"cmp", "-s", base, pair.other}, repetitions);
        std::printf("%-20s %12.4f %12.4f %8.2f %14ld %14ld\n", pair.name, ours.seconds, peer.seconds,
                    peer.seconds > 0 ? ours.seconds / peer.seconds : 0.0, ours.peakKiB, peer.peakKiB);
    }
    const auto floor = benchsupport::MedianOf({"cat", base, copy}, repetitions);
    std::printf("\nfloor: cat a same > /dev/null takes %.4f s\n", floor.seconds);

    for (const auto& path : {base, copy, last, first}) std::filesystem::remove(path);
    return 0;
}
