// "Korak natrag" and "Do kraja" of the three step compression dialogs on a
// real window: the clock runs from the click until the window has been
// repainted (the event loop has handled every update request the press
// caused). Run it under `xvfb-run -a`; it prints the median, 99th
// percentile and maximum of each case beside its goal: 16 ms (one frame)
// for "Korak natrag", 100 ms for "Do kraja".
//
// LZ78 and LZW get a typed text of 100 KB; "Do kraja" is timed from the
// start on fresh dialogs, then "Korak natrag" on the way from the end all
// the way back to the start (a step back costs the same however many steps
// came before it). LZ77 codes files of 1 KB to 1 MB; its dialog closes at
// the end, so "Korak natrag" is timed half-way through, and "Do kraja" from
// the start on fresh dialogs.
//
// Usage: bench_gui_step_back <english text> [scratch folder [LZ78|LZW|LZ77]]

#include "BenchInputs.h"
#include "CoderRuns.h"
#include "Dialog.h"
#include "LZ77KDlg.h"
#include "LZ78KDlg.h"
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
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace windowtiming;
constexpr double kBackGoalMs = 16.0;
constexpr double kToEndGoalMs = 100.0;

QAbstractButton* Button(toolkit::Dialog& dialog, int id) {
    return static_cast<QAbstractButton*>(toolkit::DialogAccess::ControlWidget(dialog, id));
}

void Show(toolkit::Dialog& dialog) {
    dialog.Create();
    ShowExposed(toolkit::DialogAccess::Window(dialog));
}

void Print(const char* dialog, const char* press, std::size_t size, const std::vector<double>& ms, double goal) {
    const double p99 = Percentile(ms, 0.99);
    std::printf("%-9s %-13s %8zu B %6zu timed  median %7.2f  p99 %7.2f  max %7.2f ms   goal %5.1f ms  %s\n", dialog,
                press, size, ms.size(), Percentile(ms, 0.5), p99, ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()),
                goal, p99 <= goal ? "within" : "OVER");
    std::fflush(stdout);
}

// LZ78 or LZW: "Do kraja" from the start on `runs` fresh dialogs; on the
// last one, every `stride`-th "Korak natrag" back to the start.
template <class StepDialog>
void BenchDictionary(const char* name, const std::string& text, int runs, std::size_t stride) {
    const bool toEndOnly = std::getenv("BENCH_TO_END_ONLY") != nullptr;
    std::vector<double> toEnd;
    std::vector<double> back;
    for (int run = 0; run < runs; ++run) {
        StepDialog dialog;
        dialog.m_strInput = text;  // as typed into the text field
        Show(dialog);
        toEnd.push_back(TimedClick(Button(dialog, StepDialog::IDC_DO_KRAJA)));
        if (run + 1 == runs && !toEndOnly) {
            QAbstractButton* natrag = Button(dialog, StepDialog::IDC_KORAK_NATRAG);
            for (std::size_t press = 0; natrag->isEnabled(); ++press) {
                if (press % stride == 0) {
                    back.push_back(TimedClick(natrag));
                } else {
                    natrag->click();
                }
            }
        }
        dialog.DestroyWindow();
    }
    Print(name, "Do kraja", text.size(), toEnd, kToEndGoalMs);
    Print(name, "Korak natrag", text.size(), back, kBackGoalMs);
}

void PrepareLZ77(CLZ77KDlg& dialog, const std::string& folder) {
    CodingRequest request;
    request.inputFolder = folder + "/";
    request.inputName = "input.txt";
    PrepareCoder(dialog, request);
}

// LZ77: "Do kraja" on `runs` fresh dialogs; then Korak half-way on one more,
// and every `stride`-th of `backs` presses of "Korak natrag" from there.
void BenchLZ77(const std::string& text, const std::string& folder, int runs, std::size_t stride) {
    WriteFile(folder + "/input.txt", text);
    std::vector<double> toEnd;
    for (int run = 0; run < runs; ++run) {
        CLZ77KDlg dialog;
        PrepareLZ77(dialog, folder);
        Show(dialog);
        toEnd.push_back(TimedClick(Button(dialog, CLZ77KDlg::IDC_DO_KRAJA)));
        dialog.DestroyWindow();
    }
    if (std::getenv("BENCH_TO_END_ONLY") != nullptr) {
        Print("LZ77KDlg", "Do kraja", text.size(), toEnd, kToEndGoalMs);
        return;
    }
    std::size_t presses = 0;
    {
        LZ77Coder coder;
        CodingRequest request;
        request.inputFolder = folder + "/";
        request.inputName = "input.txt";
        PrepareCoder(coder, request);
        CodeToEnd(coder, [&](const LZ77Step&) { ++presses; });
    }
    std::vector<double> back;
    {
        CLZ77KDlg dialog;
        PrepareLZ77(dialog, folder);
        Show(dialog);
        QAbstractButton* korak = Button(dialog, CLZ77KDlg::IDC_KORAK);
        for (std::size_t press = 0; press < presses / 2; ++press) korak->click();
        QAbstractButton* natrag = Button(dialog, CLZ77KDlg::IDC_KORAK_NATRAG);
        for (std::size_t press = 0; press < presses / 4 && natrag->isEnabled(); ++press) {
            if (press % stride == 0) {
                back.push_back(TimedClick(natrag));
            } else {
                natrag->click();
            }
        }
        dialog.DestroyWindow();
    }
    Print("LZ77KDlg", "Do kraja", text.size(), toEnd, kToEndGoalMs);
    Print("LZ77KDlg", "Korak natrag", text.size(), back, kBackGoalMs);
}

}  // namespace

int main(int argc, char** argv) {
    BenchInput input;
    if (!ReadBenchInput(argc, argv, "gui_step_back", input)) return 2;
    QApplication application(argc, argv);
    StartWindowBench(application);
    const std::string& english = input.english;
    const std::string& folder = input.folder;

    std::printf("\"Korak natrag\" and \"Do kraja\": click until the window is repainted (platform %s)\n",
                qPrintable(QGuiApplication::platformName()));
    const std::string only = argc > 3 ? argv[3] : "";
    const std::string text = TextOf(english, 100000);
    if (only.empty() || only == "LZ78") BenchDictionary<CLZ78KDlg>("LZ78KDlg", text, 25, 5);
    if (only.empty() || only == "LZW") BenchDictionary<CLZWDlg>("LZWDlg", text, 25, 5);
    for (const std::size_t size : {1000UL, 10000UL, 100000UL, 1000000UL}) {
        if (!only.empty() && only != "LZ77") break;
        BenchLZ77(TextOf(english, size), folder, size >= 1000000 ? 10 : 25, size >= 100000 ? 25 : 1);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
