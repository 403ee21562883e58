// zix's peak memory on compressed files of 1 MB whose texts are huge (each
// LZ78 record and LZW code extends the newest entry, each LZ77 record copies
// the longest length), beside its peak on the ordinary files of bench_zix's
// 10 MB English-like text. The goal: a bomb takes no more than the stated
// bound (a window of 64 MiB of text, 21 bytes a record and the program's
// own 16 MiB), whatever its text; the ordinary files show what a run
// needs anyway.
// Usage: bench_zix_bombs [folder]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Timing.h"
#include "ZixBombs.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

void Require(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", what.c_str());
    std::exit(1);
}

benchsupport::Measurement Run(const std::vector<std::string>& command, const std::string& out = {}) {
    const benchsupport::Measurement run = benchsupport::RunTimed(command, out);
    Require(run.exitCode == 0, "failed: " + command[0] + " " + command[1] + " " + command[2]);
    return run;
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

double MiB(long kib) { return static_cast<double>(kib) / 1024.0; }

struct Row {
    std::string name;
    fs::path file;
    std::uint64_t text;  // the restored size
    std::size_t records;
};

}  // namespace

int main(int argc, char* argv[]) {
    const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "bench_zix_bombs";
    fs::create_directories(folder);
    const std::string zix = ZIX_BINARY;

    // The ordinary files: 10 MB of English-like text with each method.
    const fs::path text = folder / "text";
    Require(benchsupport::RunTimed({"python3", ZIX_BENCH_SCRIPT, "text", "10485760", text.string()}).exitCode == 0,
            "cannot make the text with " ZIX_BENCH_SCRIPT);
    std::printf("zix: %s\n\n", ZIX_BINARY);
    std::printf("ordinary files (10 MB English-like text)  zix -d [s]  peak [MiB]\n");
    long ordinaryPeak = 0;
    for (const char* method : {"lz77", "lz78", "lzw"}) {
        const std::string compressed = (folder / (std::string(method) + ".zix")).string();
        Run({zix, "-c", method, text.string(), compressed});
        const auto run = Run({zix, "-d", compressed, (folder / "restored").string()});
        ordinaryPeak = std::max(ordinaryPeak, run.peakKiB);
        std::printf("  %-40s %10.3f %11.1f\n", method, run.seconds, MiB(run.peakKiB));
    }

    std::vector<Row> rows = {
        {"LZ77 (longest copies)", folder / "lz77-bomb.zix", 0, (kMegabyte - 4) / 6},
        {"LZ78 (newest entry)", folder / "lz78-bomb.zix", 0, (kMegabyte - 4) / 8},
        {"LZW (newest entry)", folder / "lzw-bomb.zix", 0, (kMegabyte - 4) / 4},
    };
    Write(rows[0].file, testsupport::LZ77Bomb(rows[0].records));
    rows[0].text = 1 + std::uint64_t{32768} * (rows[0].records - 1);
    Write(rows[1].file, testsupport::LZ78Bomb(rows[1].records));
    rows[1].text = testsupport::BombTextSize(rows[1].records);
    Write(rows[2].file, testsupport::LZWBomb(rows[2].records));
    rows[2].text = testsupport::BombTextSize(rows[2].records);

    std::printf("\nbombs of 1 MB      text [GB]  zix -d [s]  peak [MiB]  zix -l [s]  peak [MiB]  goal [MiB]  "
                "ordinary peak [MiB]\n");
    for (const Row& row : rows) {
        const auto restore = Run({zix, "-d", row.file.string(), "/dev/null"});
        const auto list = Run({zix, "-l", row.file.string()});
        const double goal = 64.0 + 21.0 * static_cast<double>(row.records) / static_cast<double>(kMegabyte) + 16.0;
        std::printf("%-22s %8.2f %11.3f %11.1f %11.3f %11.1f %11.1f %12.1f %s\n", row.name.c_str(),
                    static_cast<double>(row.text) / 1e9, restore.seconds, MiB(restore.peakKiB), list.seconds,
                    MiB(list.peakKiB), goal, MiB(ordinaryPeak),
                    MiB(std::max(restore.peakKiB, list.peakKiB)) <= goal ? "within" : "ABOVE");
    }
    return 0;
}
