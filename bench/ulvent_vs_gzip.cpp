// ulvent against gzip on about 100 KB of English-like text, the size the
// compressed file format can just carry (bench/data/english.txt).
//
// Commands: `ulvent -c` against `gzip -1` and `ulvent -e` against `gzip -d`,
// each writing its output file. In process: the coder's compression (count,
// order, build the code, encode, lay out the file) against zlib's deflate at
// level 1, and its expansion (read the file, rebuild the code, decode, check
// the counts) against inflate, on the same bytes.
// Usage: bench_ulvent [repetitions] [folder]

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ShannonFanoCoder.h"
#include "Timing.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Bytes UlventCompress(const Bytes& text) {
    ulvent::ShannonFanoCoder coder;
    coder.reset();
    coder.countSymbolsIn(text, false);
    coder.sortByProbability();
    coder.buildCodes();
    return coder.compressText(text);
}

Bytes UlventExpand(const Bytes& file) {
    ulvent::ShannonFanoCoder coder;
    coder.reset();
    return coder.expandImage(file);
}

Bytes Deflate(const Bytes& text) {
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, text.data(), static_cast<uLong>(text.size()), 1) != Z_OK) std::exit(2);
    out.resize(size);
    return out;
}

Bytes Inflate(const Bytes& packed, std::size_t originalSize) {
    uLongf size = static_cast<uLongf>(originalSize);
    Bytes out(originalSize);
    if (uncompress(out.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK) std::exit(2);
    out.resize(size);
    return out;
}

// Runs the two commands in turn, `repetitions` times each, so that both
// meet the same load on the machine; prints the median of each.
void CommandRow(const char* name, const std::vector<std::string>& ours, const std::vector<std::string>& peer,
                int repetitions) {
    std::vector<double> ourTimes;
    std::vector<double> peerTimes;
    long ourPeak = 0;
    long peerPeak = 0;
    for (int i = 0; i < repetitions; ++i) {
        const auto our = benchsupport::RunTimed(ours);
        const auto their = benchsupport::RunTimed(peer);
        ourTimes.push_back(our.seconds);
        peerTimes.push_back(their.seconds);
        ourPeak = std::max(ourPeak, our.peakKiB);
        peerPeak = std::max(peerPeak, their.peakKiB);
    }
    const double ourMedian = benchsupport::Median(ourTimes);
    const double peerMedian = benchsupport::Median(peerTimes);
    std::printf("%-28s %12.3f %12.3f %8.2f %12ld %12ld\n", name, ourMedian * 1e3, peerMedian * 1e3,
                ourMedian / peerMedian, ourPeak, peerPeak);
}

// Calls the two in turn and prints the median throughput of each, in MB of
// text per second.
void ThroughputRow(const char* name, std::size_t bytes, const std::function<void()>& ours,
                   const std::function<void()>& peer, int repetitions) {
    std::vector<double> ourTimes;
    std::vector<double> peerTimes;
    for (int i = 0; i < repetitions; ++i) {
        ourTimes.push_back(SecondsOf(ours));
        peerTimes.push_back(SecondsOf(peer));
    }
    const double oursRate = static_cast<double>(bytes) / benchsupport::Median(ourTimes) / 1e6;
    const double peerRate = static_cast<double>(bytes) / benchsupport::Median(peerTimes) / 1e6;
    std::printf("%-28s %12.1f %12.1f %8.2f\n", name, oursRate, peerRate, oursRate / peerRate);
}

}  // namespace

int main(int argc, char* argv[]) {
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 51;
    const std::filesystem::path folder =
        argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path() / "bench_ulvent";
    std::filesystem::create_directories(folder / "gzip");
    std::filesystem::copy_file(ULVENT_BENCH_TEXT, folder / "english.txt",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(ULVENT_BENCH_TEXT, folder / "gzip" / "english.txt",
                               std::filesystem::copy_options::overwrite_existing);
    // ulvent writes its report into the current directory.
    if (::chdir(folder.c_str()) != 0) return 2;

    const Bytes text = ReadAll("english.txt");
    std::printf("text: %s, %zu bytes; median of %d runs\n\n", ULVENT_BENCH_TEXT, text.size(), repetitions);

    // Warm the page cache and the binaries, and check both round trips.
    benchsupport::RunTimed({ULVENT_BINARY, "-c", "english.txt", "english.sf"});
    benchsupport::RunTimed({ULVENT_BINARY, "-e", "english.sf", "restored.txt"});
    benchsupport::RunTimed({"gzip", "-1", "-k", "-f", "gzip/english.txt"});
    benchsupport::RunTimed({"gzip", "-d", "-k", "-f", "gzip/english.txt.gz"});
    if (ReadAll("restored.txt") != text || ReadAll("gzip/english.txt") != text) {
        std::printf("a round trip failed\n");
        return 1;
    }

    std::printf("%-28s %12s %12s %8s %12s %12s\n", "command", "ulvent [ms]", "gzip [ms]", "ratio", "ulvent [KiB]",
                "gzip [KiB]");
    CommandRow("ulvent -c  vs  gzip -1", {ULVENT_BINARY, "-c", "english.txt", "english.sf"},
               {"gzip", "-1", "-k", "-f", "gzip/english.txt"}, repetitions);
    CommandRow("ulvent -e  vs  gzip -d", {ULVENT_BINARY, "-e", "english.sf", "restored.txt"},
               {"gzip", "-d", "-k", "-f", "gzip/english.txt.gz"}, repetitions);
    const auto floor = benchsupport::MedianOf({"true"}, repetitions);  // the cost of starting any process
    std::printf("(starting a process that does nothing takes %.3f ms)\n\n", floor.seconds * 1e3);

    const Bytes ours = UlventCompress(text);
    const Bytes peer = Deflate(text);
    if (UlventExpand(ours) != text || Inflate(peer, text.size()) != text) {
        std::printf("an in-process round trip failed\n");
        return 1;
    }
    const int calls = repetitions * 4;
    std::printf("%-28s %12s %12s %8s\n", "in process", "ulvent [MB/s]", "zlib [MB/s]", "ratio");
    const auto ourCompress = [&] { UlventCompress(text); };
    const auto peerCompress = [&] { Deflate(text); };
    const auto ourExpand = [&] { UlventExpand(ours); };
    const auto peerExpand = [&] { Inflate(peer, text.size()); };
    ThroughputRow("compress  vs  deflate -1", text.size(), ourCompress, peerCompress, calls);
    ThroughputRow("expand  vs  inflate", text.size(), ourExpand, peerExpand, calls);
    std::printf("(MB/s of text; ratio above 1: ulvent is faster)\n\n");

    std::printf("sizes: text %zu, ulvent %zu, gzip -1 %ju, deflate -1 %zu bytes\n", text.size(), ours.size(),
                static_cast<std::uintmax_t>(std::filesystem::file_size("gzip/english.txt.gz")), peer.size());
    return 0;
}
