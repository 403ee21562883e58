// Press latency of the six step dialogs on a real window: each dialog is
// opened with a prepared input, "Korak" is clicked through the dialog layer
// and the clock stops once the window has been repainted (the event loop
// has handled every update request that the press caused, so the new
// frame has been painted and flushed to the display). Run it under
// `xvfb-run -a`; it prints the median, 99th percentile and maximum of each
// case beside the 16 ms budget of one frame, then the growth table: a whole
// run (coder and dialog together) at 1, 10 and 100 KB with the slope of
// log(time) over log(size).
//
// Usage: bench_gui_press_latency <english text> [scratch folder]

#include "BenchInputs.h"
#include "CoderRuns.h"
#include "Dialog.h"
#include "LZ77DdLG.h"
#include "LZ77KDlg.h"
#include "LZ78DDlg.h"
#include "LZ78KDlg.h"
#include "LZWDDlg.h"
#include "LZWDlg.h"
#include "MessageBox.h"
#include "QtAccess.h"
#include "WindowTiming.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace windowtiming;
constexpr double kFrameBudgetMs = 16.0;

struct PressRun {
    std::vector<double> sampledMs;  // the presses that were timed
    double wholeRunSeconds = 0;     // every press, coder and dialog together
    std::size_t presses = 0;
};

// Clicks "Korak" until it is disabled or the dialog has closed. Every
// `stride`-th press is timed (the presses between them are real presses
// too, just not waited for); stride 1 times and repaints every press.
PressRun PressToEnd(toolkit::Dialog& dialog, int korakId, std::size_t stride) {
    PressRun run;
    QDialog* window = toolkit::DialogAccess::Window(dialog);
    auto* korak = static_cast<QAbstractButton*>(toolkit::DialogAccess::ControlWidget(dialog, korakId));
    ShowExposed(window);
    const Clock::time_point runStart = Clock::now();
    while (window->isVisible() && korak->isEnabled()) {
        const bool timed = run.presses % stride == 0;
        if (timed) {
            run.sampledMs.push_back(TimedClick(korak));
        } else {
            korak->click();
        }
        ++run.presses;
    }
    WaitForRepaint();
    run.wholeRunSeconds = std::chrono::duration<double>(Clock::now() - runStart).count();
    return run;
}

struct Case {
    std::string dialog;
    std::size_t size = 0;
    PressRun run;
};

template <class Dlg>
PressRun Run(Dlg& dialog, int korakId, std::size_t stride) {
    dialog.Create();
    PressRun run = PressToEnd(dialog, korakId, stride);
    dialog.DestroyWindow();
    return run;
}

PressRun RunCase(const std::string& dialog, const std::string& text, const std::string& folder, std::size_t stride) {
    if (dialog == "LZ78KDlg") {
        CLZ78KDlg coder;
        coder.m_strInput = text;  // as typed into field 1010
        return Run(coder, CLZ78KDlg::IDC_KORAK, stride);
    }
    if (dialog == "LZWDlg") {
        CLZWDlg coder;
        coder.m_strInput = text;
        return Run(coder, CLZWDlg::IDC_KORAK, stride);
    }
    if (dialog == "LZ77KDlg") {
        WriteFile(folder + "/input.txt", text);
        CLZ77KDlg coder;
        CodingRequest request;
        request.inputFolder = folder + "/";
        request.inputName = "input.txt";
        PrepareCoder(coder, request);
        return Run(coder, CLZ77KDlg::IDC_KORAK, stride);
    }
    if (dialog == "LZ77DdLG") {
        CLZ77DdLG decoder;
        decoder.m_strFile = Compressed(kMethodLZ77, text, folder, "d77.txt");
        decoder.LoadFile();
        return Run(decoder, CLZ77DdLG::IDC_KORAK, stride);
    }
    if (dialog == "LZ78DDlg") {
        CLZ78DDlg decoder;
        decoder.m_strFile = Compressed(kMethodLZ78, text, folder, "d78.txt");
        decoder.LoadFile();
        return Run(decoder, CLZ78DDlg::IDC_KORAK, stride);
    }
    CLZWDDlg decoder;
    decoder.m_strFile = Compressed(kMethodLZW, text, folder, "dw.txt");
    decoder.LoadFile();
    return Run(decoder, CLZWDDlg::IDC_KORAK, stride);
}

void PrintLatency(const Case& c) {
    const std::vector<double>& ms = c.run.sampledMs;
    const double p99 = Percentile(ms, 0.99);
    std::printf("%-9s %8zu B %8zu presses %7zu timed  median %6.2f  p99 %6.2f  max %7.2f ms   budget %4.1f ms  %s\n",
                c.dialog.c_str(), c.size, c.run.presses, ms.size(), Percentile(ms, 0.5), p99,
                ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()), kFrameBudgetMs,
                p99 <= kFrameBudgetMs ? "within" : "OVER");
    std::fflush(stdout);
}

// Least-squares slope of log(time) over log(size).
double Slope(const std::vector<std::pair<double, double>>& points) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [size, seconds] : points) {
        const double x = std::log(size), y = std::log(seconds);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(points.size());
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

}  // namespace

int main(int argc, char** argv) {
    BenchInput input;
    if (!ReadBenchInput(argc, argv, "gui_press_bench", input)) return 2;
    QApplication application(argc, argv);
    StartWindowBench(application);
    const std::string& english = input.english;
    const std::string& folder = input.folder;
    const std::filesystem::path startFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder);

    const std::vector<std::string> dialogs = {"LZ77KDlg", "LZ77DdLG", "LZ78KDlg", "LZ78DDlg", "LZWDlg", "LZWDDlg"};
    const std::vector<std::size_t> sizes = {1000, 10000, 100000};

    std::printf("Press latency: click on \"Korak\" until the window is repainted (platform %s)\n",
                qPrintable(QGuiApplication::platformName()));
    std::vector<Case> growth;
    for (const std::string& dialog : dialogs) {
        for (const std::size_t size : sizes) {
            Case c{dialog, size, RunCase(dialog, TextOf(english, size), folder, 1)};
            PrintLatency(c);
            growth.push_back(c);
        }
    }
    // One megabyte for LZ77: a press costs the same wherever it is, so a
    // press in 25 is timed and the others are pressed without waiting.
    for (const std::string dialog : {"LZ77KDlg", "LZ77DdLG"}) {
        PrintLatency({dialog, 1000000, RunCase(dialog, TextOf(english, 1000000), folder, 25)});
    }

    std::printf("\nGrowth: a whole run, every press repainted (seconds)\n");
    std::printf("%-9s %10s %10s %10s   slope of log(time)/log(size) (goal <= 1.1)\n", "dialog", "1 KB", "10 KB", "100 KB");
    for (std::size_t first = 0; first < growth.size(); first += sizes.size()) {
        std::vector<std::pair<double, double>> points;
        std::printf("%-9s", growth[first].dialog.c_str());
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const Case& c = growth[first + i];
            std::printf(" %10.4f", c.run.wholeRunSeconds);
            points.emplace_back(static_cast<double>(c.size), c.run.wholeRunSeconds);
        }
        std::printf("   %.2f\n", Slope(points));
    }
    std::filesystem::current_path(startFolder);
    std::filesystem::remove_all(folder);
    return 0;
}
