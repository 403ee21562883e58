// How long "Usporedba" takes to open for a 1 MB text: the survey of the
// file (every method, the entropies and the curves), the window with its
// chart and table built, shown and painted (the event loop has handled
// every update the window asked for). Goal: 300 ms. Run it under
// `xvfb-run -a`; it prints the median, the slowest run and the goal.
// Usage: bench_gui_comparison [repetitions] [folder]

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ComparisonWindow.h"
#include "InputFile.h"
#include "Survey.h"

namespace {

namespace fs = std::filesystem;

double OpenOnce(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    const survey::Survey survey = survey::SurveyInput([&path] { return std::make_unique<wholefile::InputFile>(path); }, path);
    usporedba::ComparisonWindow window(survey, QString::fromStdString(path));
    window.resize(1400, 800);
    window.show();
    window.repaint();
    QApplication::processEvents();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 15;
    const fs::path folder = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path() / "bench_gui_comparison";
    fs::create_directories(folder);
    const std::string path = (folder / "input").string();
    const std::string make = std::string("python3 ") + ZIX_BENCH_SCRIPT + " text 1048576 " + path;
    if (std::system(make.c_str()) != 0) {
        std::fprintf(stderr, "cannot make the input with %s\n", ZIX_BENCH_SCRIPT);
        return 1;
    }
    OpenOnce(path);  // warms the page cache, the fonts and the chart's code
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) times.push_back(OpenOnce(path));
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("platform %s, %llu bytes of English-like text, %d runs\n",
                QApplication::platformName().toLocal8Bit().constData(),
                static_cast<unsigned long long>(fs::file_size(path)), repetitions);
    std::printf("%-30s %10s %10s %8s\n", "", "median", "slowest", "goal");
    std::printf("%-30s %10.1f %10.1f %8s  %s\n", "Usporedba opens [ms]", median, times.back(), "<= 300",
                times.back() <= 300 ? "met" : (median <= 300 ? "met by the median" : "not"));
    return 0;
}
