// zix -s against zix -c lzw on 10 MB of English-like text (made by
// bench/zix_make_text.py with its fixed seed). The survey codes the text
// with every method and counts its entropies, so its goals are relative to
// one LZW run:
//   time         zix -s -o curves.csv   <= 4 x  zix -c lzw
//   peak memory  zix -s -o curves.csv   <= zix -c lzw's peak + 64 MiB
// The two commands run in turn, so that both meet the same load; the
// figures are the medians of the wall times and the largest peaks.
// Usage: bench_zix_survey [repetitions] [folder]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Timing.h"

namespace {

namespace fs = std::filesystem;

benchsupport::Measurement RunChecked(const std::vector<std::string>& command, const std::string& out = {}) {
    const benchsupport::Measurement run = benchsupport::RunTimed(command, out);
    if (run.exitCode != 0) {
        std::fprintf(stderr, "failed (exit %d): %s %s\n", run.exitCode, command[0].c_str(), command[1].c_str());
        std::exit(1);
    }
    return run;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 9;
    const fs::path folder = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path() / "bench_zix_survey";
    fs::create_directories(folder);
    const std::string in = (folder / "input").string();
    RunChecked({"python3", ZIX_BENCH_SCRIPT, "text", "10485760", in});
    const std::string zix = ZIX_BINARY;
    const std::vector<std::string> lzw = {zix, "-c", "lzw", in, (folder / "input.zix").string()};
    const std::vector<std::string> survey = {zix, "-s", in, "-o", (folder / "curves.csv").string()};
    const std::string table = (folder / "survey.txt").string();
    RunChecked(lzw);  // warms the page cache and the binary
    RunChecked(survey, table);

    std::vector<double> lzwTimes;
    std::vector<double> surveyTimes;
    long lzwPeak = 0;
    long surveyPeak = 0;
    for (int i = 0; i < repetitions; ++i) {
        const benchsupport::Measurement coded = RunChecked(lzw);
        const benchsupport::Measurement surveyed = RunChecked(survey, table);
        lzwTimes.push_back(coded.seconds);
        surveyTimes.push_back(surveyed.seconds);
        lzwPeak = std::max(lzwPeak, coded.peakKiB);
        surveyPeak = std::max(surveyPeak, surveyed.peakKiB);
    }
    const double lzwMedian = benchsupport::Median(lzwTimes);
    const double surveyMedian = benchsupport::Median(surveyTimes);
    const double ratio = surveyMedian / lzwMedian;
    const double lzwMiB = static_cast<double>(lzwPeak) / 1024.0;
    const double surveyMiB = static_cast<double>(surveyPeak) / 1024.0;
    std::printf("zix: %s\n%s: %llu bytes of English-like text; median of %d interleaved runs\n", ZIX_BINARY, in.c_str(),
                static_cast<unsigned long long>(fs::file_size(in)), repetitions);
    std::printf("%-28s %10s %10s %8s  %-16s %s\n", "", "zix -s", "zix -c lzw", "ratio", "goal", "");
    std::printf("%-28s %10.3f %10.3f %8.2f  %-16s %s\n", "wall time [s]", surveyMedian, lzwMedian, ratio, "<= 4.00",
                ratio <= 4.0 ? "met" : "not");
    std::printf("%-28s %10.1f %10.1f %8.1f  %-16s %s\n", "peak memory [MiB]", surveyMiB, lzwMiB, surveyMiB - lzwMiB,
                "<= lzw + 64 MiB", surveyMiB <= lzwMiB + 64 ? "met" : "not");
    return 0;
}
