// tamric against GNU `cmp -s` on pairs of large files in the page cache:
// identical files, files that differ in their last byte and in their first,
// and a file against itself less its last byte.
// Usage: bench_tamric [size-in-MiB] [repetitions] [folder]
// A pair decided in under 10 ms is run at least 201 times: such a run is
// mostly process start-up, and a few runs give a median that is mostly noise.

#include <algorithm>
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
        if (flipAt >= begin && flipAt < begin + static_cast<long>(chunk.size())) chunk[static_cast<std::size_t>(flipAt - begin)] ^= 1;
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
}

// What tamric prints for the pair, so that a wrong verdict is not timed.
std::string VerdictOf(const std::string& first, const std::string& second) {
    const std::string command = std::string("'") + TAMRIC_BINARY + "' '" + first + "' '" + second + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    char line[128] = {};
    if (std::fgets(line, sizeof line, pipe) == nullptr) line[0] = '\0';
    ::pclose(pipe);
    return line;
}

struct Row {
    benchsupport::Measurement ours;
    benchsupport::Measurement peer;
};

constexpr double kQuickRunSeconds = 0.010;
constexpr int kQuickRepetitions = 201;

// Runs the two commands in turn, `repetitions` times each (more when they
// are quick), so that both meet the same load on the machine; the median
// time and the largest peak memory of each.
Row MeasureInTurn(const std::vector<std::string>& ourCommand, const std::vector<std::string>& peerCommand,
                  int repetitions) {
    std::vector<double> ourTimes;
    std::vector<double> peerTimes;
    Row row;
    for (int i = 0; i < repetitions; ++i) {
        const auto ours = benchsupport::RunTimed(ourCommand);
        const auto peer = benchsupport::RunTimed(peerCommand);
        ourTimes.push_back(ours.seconds);
        peerTimes.push_back(peer.seconds);
        row.ours.peakKiB = std::max(row.ours.peakKiB, ours.peakKiB);
        row.peer.peakKiB = std::max(row.peer.peakKiB, peer.peakKiB);
        row.ours.exitCode = ours.exitCode;
        row.peer.exitCode = peer.exitCode;
        if (i == 0 && std::max(ours.seconds, peer.seconds) < kQuickRunSeconds) {
            repetitions = std::max(repetitions, kQuickRepetitions);
        }
    }
    row.ours.seconds = benchsupport::Median(ourTimes);
    row.peer.seconds = benchsupport::Median(peerTimes);
    return row;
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
    const std::string shorter = (folder / "shorter").string();
    const long size = static_cast<long>(mebibytes) << 20;
    std::printf("writing %zu MiB test files in %s ...\n", mebibytes, folder.c_str());
    WriteFile(base, mebibytes, -1);
    WriteFile(copy, mebibytes, -1);
    WriteFile(last, mebibytes, size - 1);
    WriteFile(first, mebibytes, 0);
    WriteFile(shorter, mebibytes, -1);
    std::filesystem::resize_file(shorter, static_cast<std::uintmax_t>(size - 1));

    struct Pair {
        const char* name;
        std::string other;
        bool same;
    };
    const std::vector<Pair> pairs = {{"identical", copy, true},
                                     {"last byte differs", last, false},
                                     {"first byte differs", first, false},
                                     {"different lengths", shorter, false}};

    // Warm the page cache so that both programs read from memory.
    benchsupport::RunTimed({"cat", base, copy, last, first, shorter});

    std::printf("\n%-20s %12s %12s %8s %14s %14s\n", "case", "tamric [ms]", "cmp -s [ms]", "ratio", "tamric [KiB]",
                "cmp -s [KiB]");
    int wrongVerdicts = 0;
    for (const Pair& pair : pairs) {
        const std::string expected = pair.same ? " RESULT: Files are the same! \n" : " RESULT: Files are not the same! \n";
        const Row row = MeasureInTurn({TAMRIC_BINARY, base, pair.other}, {"cmp", "-s", base, pair.other}, repetitions);
        const bool right = VerdictOf(base, pair.other) == expected && row.peer.exitCode == (pair.same ? 0 : 1);
        if (!right) ++wrongVerdicts;
        std::printf("%-20s %12.3f %12.3f %8.2f %14ld %14ld%s\n", pair.name, row.ours.seconds * 1e3, row.peer.seconds * 1e3,
                    row.peer.seconds > 0 ? row.ours.seconds / row.peer.seconds : 0.0, row.ours.peakKiB,
                    row.peer.peakKiB, right ? "" : "   WRONG VERDICT");
    }
    const auto floor = benchsupport::MedianOf({"cat", base, copy}, repetitions);
    std::printf("\nfloor: cat a same > /dev/null takes %.3f ms\n", floor.seconds * 1e3);
    // Without files both programs only start, print their usage and end.
    const Row startUp = MeasureInTurn({TAMRIC_BINARY}, {"cmp"}, kQuickRepetitions);
    std::printf("start-up: without arguments tamric takes %.3f ms, cmp %.3f ms\n", startUp.ours.seconds * 1e3,
                startUp.peer.seconds * 1e3);

    for (const auto& path : {base, copy, last, first, shorter}) std::filesystem::remove(path);
    return wrongVerdicts == 0 ? 0 : 1;
}
