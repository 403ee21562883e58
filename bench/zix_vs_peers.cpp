// zix against the classic compressors on 10 MB of English-like text and 10
// MB of random bytes (both made by bench/zix_make_text.py with fixed seeds):
//   zix -c lzw            vs  compress -c        goal: ratio <= 1.00
//   zix -d (LZW file)     vs  uncompress -c      goal: ratio <= 1.00
//   zix -c lzc            vs  compress -c        goal: ratio <= 1.00, size within 1 %
//   zix -d (.Z file)      vs  compress -d -c     goal: ratio <= 1.00
//   zix -c lz77 / lz78    vs  gzip -6 -c         goal: ratio <= 1.00
//   zix -d (LZ77, LZ78)   vs  gzip -d -c         goal: ratio <= 1.00
// Each pair runs in turn, so that both meet the same load on the machine;
// the figures are the medians of the wall times. Every command writes its
// output to a file (the peers' standard output goes to one). Beside them:
// the compressed sizes, with gzip -9, compress and the order-0 bound, and
// zix's peak memory (ru_maxrss of the child) for each method.
// Usage: bench_zix [repetitions] [folder]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Codec.h"
#include "Timing.h"

namespace {

namespace fs = std::filesystem;

using Run = benchsupport::Measurement;

struct Command {
    std::vector<std::string> arguments;
    std::string stdoutFile;  // for the peers, which write to standard output
};

// The benchmark itself holds no file in memory: a child starts as a copy
// of it, and the copy's resident pages would count in the child's peak.
bool FilesEqual(const fs::path& first, const fs::path& second) {
    std::ifstream a(first, std::ios::binary);
    std::ifstream b(second, std::ios::binary);
    std::vector<char> blockA(1 << 16);
    std::vector<char> blockB(1 << 16);
    while (a && b) {
        a.read(blockA.data(), static_cast<std::streamsize>(blockA.size()));
        b.read(blockB.data(), static_cast<std::streamsize>(blockB.size()));
        if (a.gcount() != b.gcount() || !std::equal(blockA.begin(), blockA.begin() + a.gcount(), blockB.begin())) {
            return false;
        }
    }
    return a.eof() && b.eof();
}

double EntropyOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> block(1 << 16);
    wholefile::ByteCounter counter;
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        counter.Write(reinterpret_cast<const unsigned char*>(block.data()), static_cast<std::size_t>(in.gcount()));
    }
    return counter.counts().Entropy();
}

Run RunChecked(const Command& command) {
    const Run run = benchsupport::RunTimed(command.arguments, command.stdoutFile);
    if (run.exitCode != 0) {
        std::fprintf(stderr, "failed (exit %d): %s\n", run.exitCode, command.arguments[0].c_str());
        std::exit(1);
    }
    return run;
}

// zix's command and the peer's, in turn; prints the medians and the ratio
// against the goal, and returns zix's peak memory.
long CompareRow(const char* name, const Command& ours, const Command& peer, int repetitions) {
    std::vector<double> ourTimes;
    std::vector<double> peerTimes;
    long ourPeak = 0;
    for (int i = 0; i < repetitions; ++i) {
        const Run our = RunChecked(ours);
        const Run their = RunChecked(peer);
        ourTimes.push_back(our.seconds);
        peerTimes.push_back(their.seconds);
        ourPeak = std::max(ourPeak, our.peakKiB);
    }
    const double ourMedian = benchsupport::Median(ourTimes);
    const double peerMedian = benchsupport::Median(peerTimes);
    const double ratio = ourMedian / peerMedian;
    std::printf("%-34s %9.3f %9.3f %7.2f  %-7s %-4s %10.1f\n", name, ourMedian, peerMedian, ratio, "<= 1.00",
                ratio <= 1.0 ? "met" : "not", static_cast<double>(ourPeak) / 1024.0);
    return ourPeak;
}

void Require(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", what.c_str());
    std::exit(1);
}

void BenchInput(const fs::path& folder, const std::string& label, const std::string& kind, int repetitions) {
    const fs::path dir = folder / kind;
    fs::create_directories(dir);
    const std::string in = (dir / "input").string();
    const Run made = benchsupport::RunTimed({"python3", ZIX_BENCH_SCRIPT, kind, "10485760", in});
    Require(made.exitCode == 0, "cannot make the input with " ZIX_BENCH_SCRIPT);
    const auto inputSize = static_cast<double>(fs::file_size(in));
    const double entropy = EntropyOf(in);

    const auto file = [&](const std::string& name) { return (dir / name).string(); };
    const std::string zix = ZIX_BINARY;
    // Warm the page cache and the binaries, and check every round trip.
    for (const char* method : {"lz77", "lz78", "lzw"}) {
        RunChecked({{zix, "-c", method, in, file(std::string(method) + ".zix")}, ""});
        RunChecked({{zix, "-d", file(std::string(method) + ".zix"), file(std::string(method) + ".out")}, ""});
        Require(FilesEqual(file(std::string(method) + ".out"), in), std::string("zix round trip failed: ") + method);
    }
    // zix's .Z file must be restored by compress itself.
    RunChecked({{zix, "-c", "lzc", in, file("lzc.Z")}, ""});
    RunChecked({{"compress", "-d", "-c", file("lzc.Z")}, file("lzc.out")});
    Require(FilesEqual(file("lzc.out"), in), "compress -d does not restore zix's .Z file");
    RunChecked({{"gzip", "-6", "-c", in}, file("input.gz")});
    RunChecked({{"gzip", "-9", "-c", in}, file("input.9.gz")});
    RunChecked({{"compress", "-c", in}, file("input.Z")});
    RunChecked({{"gzip", "-d", "-c", file("input.gz")}, file("gzip.out")});
    RunChecked({{"uncompress", "-c", file("input.Z")}, file("compress.out")});
    Require(FilesEqual(file("gzip.out"), in) && FilesEqual(file("compress.out"), in), "a peer's round trip failed");
    RunChecked({{zix, "-d", file("input.Z"), file("zix.Z.out")}, ""});
    Require(FilesEqual(file("zix.Z.out"), in), "zix -d does not restore compress's file");

    std::printf("\n%s: %.0f bytes, order-0 entropy %.3f bits per byte; median of %d interleaved runs\n", label.c_str(),
                inputSize, entropy, repetitions);
    std::printf("%-34s %9s %9s %7s  %-7s %-4s %10s\n", "command", "zix [s]", "peer [s]", "ratio", "goal", "", "zix [MiB]");
    const auto zixCompress = [&](const char* method) {
        return Command{{zix, "-c", method, in, file(std::string(method) + ".zix")}, ""};
    };
    const auto zixRestore = [&](const char* method) {
        return Command{{zix, "-d", file(std::string(method) + ".zix"), file(std::string(method) + ".out")}, ""};
    };
    const Command compress{{"compress", "-c", in}, file("input.Z")};
    const Command uncompress{{"uncompress", "-c", file("input.Z")}, file("compress.out")};
    const Command gzip6{{"gzip", "-6", "-c", in}, file("input.gz")};
    const Command gunzip{{"gzip", "-d", "-c", file("input.gz")}, file("gzip.out")};
    CompareRow("zix -c lzw   vs compress -c", zixCompress("lzw"), compress, repetitions);
    CompareRow("zix -d (lzw) vs uncompress -c", zixRestore("lzw"), uncompress, repetitions);
    CompareRow("zix -c lzc   vs compress -c", Command{{zix, "-c", "lzc", in, file("lzc.Z")}, ""}, compress,
               repetitions);
    CompareRow("zix -d (.Z)  vs compress -d -c", Command{{zix, "-d", file("input.Z"), file("zix.Z.out")}, ""},
               Command{{"compress", "-d", "-c", file("input.Z")}, file("compress.out")}, repetitions);
    CompareRow("zix -c lz77  vs gzip -6 -c", zixCompress("lz77"), gzip6, repetitions);
    CompareRow("zix -d (lz77) vs gzip -d -c", zixRestore("lz77"), gunzip, repetitions);
    CompareRow("zix -c lz78  vs gzip -6 -c", zixCompress("lz78"), gzip6, repetitions);
    CompareRow("zix -d (lz78) vs gzip -d -c", zixRestore("lz78"), gunzip, repetitions);

    const auto size = [&](const std::string& name) { return static_cast<unsigned long long>(fs::file_size(file(name))); };
    std::printf("sizes [bytes]: zix lz77 %llu, zix lz78 %llu, zix lzw %llu, gzip -6 %llu, gzip -9 %llu, compress %llu, "
                "order-0 bound %.0f\n",
                size("lz77.zix"), size("lz78.zix"), size("lzw.zix"), size("input.gz"), size("input.9.gz"),
                size("input.Z"), entropy * inputSize / 8);
    std::printf("zix -c lzc %llu bytes against compress %llu: %.3f %% larger (goal <= 1 %%)\n", size("lzc.Z"),
                size("input.Z"),
                100.0 * (static_cast<double>(size("lzc.Z")) / static_cast<double>(size("input.Z")) - 1.0));
}

}  // namespace

int main(int argc, char* argv[]) {
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 9;
    const fs::path folder = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path() / "bench_zix";
    fs::create_directories(folder);
    std::printf("zix: %s\n", ZIX_BINARY);
    std::printf("ratio = zix's median / the peer's median; zix [MiB] = zix's peak resident memory in those runs\n");
    BenchInput(folder, "English-like text", "text", repetitions);
    BenchInput(folder, "random bytes", "random", repetitions);
    const Run nothing = benchsupport::RunTimed({"true"});
    std::printf("\n(a process that does nothing: %.4f s, peak %.1f MiB)\n", nothing.seconds,
                static_cast<double>(nothing.peakKiB) / 1024.0);
    return 0;
}
