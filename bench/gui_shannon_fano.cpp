// The dialog "Shannon-Fano i Huffman" on a real window, on a 64 KB file of
// every byte value that ulvent codes (254 distinct symbols: all but 0 and
// 255): how long the dialog takes to open (the file read as ulvent reads it,
// both codes built, the window shown and painted) beside the 300 ms goal,
// and each press ("Korak", "Korak natrag", "Do kraja" of each side) until
// the window is repainted, median, 99th percentile and maximum beside the
// 16 ms budget of one frame. Run it under `xvfb-run -a`.
//
// Usage: bench_gui_shannon_fano <english text> [scratch folder]

#include "BenchInputs.h"
#include "CodeTreeText.h"
#include "QtAccess.h"
#include "ShannonFanoDlg.h"
#include "WindowTiming.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace windowtiming;
constexpr double kFrameBudgetMs = 16.0;
constexpr double kOpenGoalMs = 300.0;
constexpr std::size_t kFileSize = 64 * 1024;
constexpr int kOpenings = 10;

// 64 KB of English, every byte value from 1 to 254 at least once.
std::string Source(const std::string& english) {
    std::string rare;
    for (int value = 1; value < 255; ++value) rare.push_back(static_cast<char>(value));
    std::string text = TextOf(english, kFileSize - rare.size());
    std::replace(text.begin(), text.end(), '\xFF', ' ');
    return text + rare;
}

// Opens the dialog on `path` as the main dialog does; answers the time until
// it is on the display and painted.
double TimedOpening(CShannonFanoDlg& dialog, const std::string& path) {
    WaitForRepaint();
    const Clock::time_point start = Clock::now();
    const auto head = codetree::ReadUlventHead(path);
    shannonfano::CodeStepsText input = shannonfano::CodeStepsInput(*head);
    dialog.SetSourceFromFile(std::move(input.text));
    dialog.Create();
    ShowExposed(toolkit::DialogAccess::Window(dialog));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Print(const char* what, std::vector<double> ms, double goal) {
    const double p99 = Percentile(ms, 0.99);
    std::printf("%-34s %5zu  median %7.2f  p99 %7.2f  max %7.2f ms   goal %5.1f ms  %s\n", what, ms.size(),
                Percentile(ms, 0.5), p99, ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()), goal,
                p99 <= goal ? "within" : "OVER");
    std::fflush(stdout);
}

QAbstractButton* Button(const toolkit::Dialog& dialog, int id) {
    return static_cast<QAbstractButton*>(toolkit::DialogAccess::ControlWidget(dialog, id));
}

struct SideButtons {
    const char* name;
    int korak, natrag, doKraja;
};

}  // namespace

int main(int argc, char** argv) {
    BenchInput input;
    if (!ReadBenchInput(argc, argv, "gui_shannon_fano_bench", input)) return 2;
    QApplication application(argc, argv);
    StartWindowBench(application);
    const std::string path = input.folder + "/source.txt";
    WriteFile(path, Source(input.english));

    std::printf("Shannon-Fano i Huffman on %zu bytes, 254 distinct symbols (platform %s)\n", kFileSize,
                qPrintable(QGuiApplication::platformName()));
    std::vector<double> openings;
    for (int k = 0; k < kOpenings; ++k) {
        CShannonFanoDlg dialog;
        openings.push_back(TimedOpening(dialog, path));
        dialog.DestroyWindow();
    }
    Print("opening the dialog", openings, kOpenGoalMs);

    CShannonFanoDlg dialog;
    TimedOpening(dialog, path);
    const std::vector<SideButtons> sides = {
        {"Shannon-Fano", CShannonFanoDlg::IDC_SF_KORAK, CShannonFanoDlg::IDC_SF_KORAK_NATRAG,
         CShannonFanoDlg::IDC_SF_DO_KRAJA},
        {"Huffman", CShannonFanoDlg::IDC_HUFFMAN_KORAK, CShannonFanoDlg::IDC_HUFFMAN_KORAK_NATRAG,
         CShannonFanoDlg::IDC_HUFFMAN_DO_KRAJA},
    };
    for (const SideButtons& side : sides) {
        std::vector<double> forward;
        std::vector<double> back;
        std::vector<double> toEnd;
        // Every step forward, every step back, then "Do kraja" from the
        // start a few times (each taken back step by step, untimed).
        while (Button(dialog, side.korak)->isEnabled()) forward.push_back(TimedClick(Button(dialog, side.korak)));
        while (Button(dialog, side.natrag)->isEnabled()) back.push_back(TimedClick(Button(dialog, side.natrag)));
        for (int k = 0; k < 20; ++k) {
            toEnd.push_back(TimedClick(Button(dialog, side.doKraja)));
            while (Button(dialog, side.natrag)->isEnabled()) Button(dialog, side.natrag)->click();
        }
        const std::string name = side.name;
        Print((name + " Korak").c_str(), forward, kFrameBudgetMs);
        Print((name + " Korak natrag").c_str(), back, kFrameBudgetMs);
        Print((name + " Do kraja").c_str(), toEnd, kFrameBudgetMs);
    }
    dialog.DestroyWindow();
    std::filesystem::remove_all(input.folder);
    return 0;
}
