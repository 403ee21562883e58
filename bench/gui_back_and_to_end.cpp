// "Korak natrag" and "Do kraja" of the three decompression dialogs on a
// real window: a click through the dialog layer, and the clock stops once
// the window has been repainted (the event loop has handled every update
// request the press caused). Run it under `xvfb-run -a`; it prints the
// median, 99th percentile and maximum of each case beside its goal: one
// frame (16 ms) for "Korak natrag", 100 ms for "Do kraja".
//
// The texts: 1 MB of English for LZ77, 100 KB for LZ78 and LZW, compressed
// by the window-free coders. "Korak natrag" is timed from deep in the text
// (LZ78 and LZW from the end, LZ77, whose dialog closes at its end, from the
// last record but one) back over 400 steps, and then the same steps forward
// again with "Korak"; "Do kraja" from the first step, in a fresh dialog each
// time. Then the same presses on files at the limit of the restored text
// (MaxDecodedText): a text of 4 MiB from LZ77 records of the longest
// length, an LZ78 and an LZW file whose every record extends the newest
// entry, and an LZ78 file of one-character entries only (the most list
// lines a file within the limit can give).
//
// Usage: bench_gui_back_and_to_end <english text> [scratch folder]

#include "BenchInputs.h"
#include "CoderRuns.h"
#include "Dialog.h"
#include "LZ77DdLG.h"
#include "LZ78DDlg.h"
#include "LZWDDlg.h"
#include "MessageBox.h"
#include "QtAccess.h"
#include "RecordBytes.h"
#include "WindowTiming.h"
#include "ZixBombs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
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
constexpr double kBackGoalMs = 16.0;
constexpr double kToEndGoalMs = 100.0;
constexpr std::size_t kBackPresses = 400;
constexpr int kToEndRuns = 15;

QAbstractButton* Button(toolkit::Dialog& dialog, int id) {
    return static_cast<QAbstractButton*>(toolkit::DialogAccess::ControlWidget(dialog, id));
}

void Show(toolkit::Dialog& dialog) {
    ShowExposed(toolkit::DialogAccess::Window(dialog));
}

void Print(const std::string& dialog, const std::string& input, const char* press, const std::vector<double>& ms,
           double goal) {
    const double p99 = Percentile(ms, 0.99);
    std::printf("%-9s %-30s %-13s %5zu presses  median %7.2f  p99 %7.2f  max %7.2f ms   goal %5.1f ms  %s\n",
                dialog.c_str(), input.c_str(), press, ms.size(), Percentile(ms, 0.5), p99,
                ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()), goal, p99 <= goal ? "within" : "OVER");
    std::fflush(stdout);
}

// Files at the limit of the restored text.
std::string LZ77AtTheLimit() {
    std::string file = "LZ77" + testsupport::LZ77Record(0, 0, 'a');
    std::uint64_t made = 1;
    while (made < kMaxLZ77Text) {
        const std::uint64_t copy = std::min<std::uint64_t>(32767, kMaxLZ77Text - made - 1);
        file += testsupport::LZ77Record(copy == 0 ? 0 : 1, static_cast<std::int64_t>(copy), 'a');
        made += copy + 1;
    }
    return file;
}

int LargestTriangle() {
    int k = 0;
    while (static_cast<std::uint64_t>(k + 1) * static_cast<std::uint64_t>(k + 2) / 2 <= kMaxDictionaryText) ++k;
    return k;
}

std::string LZ78ShortEntries() {
    std::string file = "LZ78";
    for (std::uint64_t k = 0; k < kMaxDictionaryText; ++k) {
        file += testsupport::LZ78Record(0, static_cast<char>('a' + k % 26));
    }
    return file;
}

struct DialogIds {
    int korak;
    int back;
    int toEnd;
};

template <class Dlg>
std::unique_ptr<Dlg> Opened(const std::string& file) {
    auto dialog = std::make_unique<Dlg>();
    dialog->m_strFile = file;
    if (!dialog->LoadFile()) {
        std::fprintf(stderr, "%s was refused\n", file.c_str());
        return nullptr;
    }
    dialog->Create();
    Show(*dialog);
    return dialog;
}

// "Korak natrag" over kBackPresses steps from deep in the text, then "Korak"
// over the same steps.
template <class Dlg>
void MeasureBack(const std::string& name, const std::string& input, const std::string& file, const DialogIds& ids,
                 bool closesAtEnd, std::size_t steps) {
    std::unique_ptr<Dlg> dialog = Opened<Dlg>(file);
    if (!dialog) return;
    if (closesAtEnd) {
        for (std::size_t press = 0; press + 1 < steps; ++press) Button(*dialog, ids.korak)->click();
    } else {
        Button(*dialog, ids.toEnd)->click();
    }
    WaitForRepaint();
    std::vector<double> back;
    std::vector<double> forward;
    const std::size_t presses = std::min(kBackPresses, dialog->StepsTaken());
    for (std::size_t press = 0; press < presses; ++press) back.push_back(TimedClick(Button(*dialog, ids.back)));
    for (std::size_t press = 0; press < presses; ++press) forward.push_back(TimedClick(Button(*dialog, ids.korak)));
    dialog->DestroyWindow();
    Print(name, input, "Korak natrag", back, kBackGoalMs);
    Print(name, input, "Korak after", forward, kBackGoalMs);
}

template <class Dlg>
void MeasureToEnd(const std::string& name, const std::string& input, const std::string& file, const DialogIds& ids,
                  int runs) {
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        std::unique_ptr<Dlg> dialog = Opened<Dlg>(file);
        if (!dialog) return;
        ms.push_back(TimedClick(Button(*dialog, ids.toEnd)));
        dialog->DestroyWindow();
    }
    Print(name, input, "Do kraja", ms, kToEndGoalMs);
}

// The number of presses of "Korak" a file takes to its end.
template <class Decoder>
std::size_t StepsOf(const std::string& file) {
    Decoder decoder;
    return DecodeToEnd(decoder, file).steps;
}

const DialogIds kLZ77{CLZ77DdLG::IDC_KORAK, CLZ77DdLG::IDC_KORAK_NATRAG, CLZ77DdLG::IDC_DO_KRAJA};
const DialogIds kLZ78{CLZ78DDlg::IDC_KORAK, CLZ78DDlg::IDC_KORAK_NATRAG, CLZ78DDlg::IDC_DO_KRAJA};
const DialogIds kLZW{CLZWDDlg::IDC_KORAK, CLZWDDlg::IDC_KORAK_NATRAG, CLZWDDlg::IDC_DO_KRAJA};

}  // namespace

int main(int argc, char** argv) {
    BenchInput input;
    if (!ReadBenchInput(argc, argv, "gui_back_bench", input)) return 2;
    QApplication application(argc, argv);
    StartWindowBench(application);
    const std::string& english = input.english;
    const std::string& folder = input.folder;
    const std::filesystem::path startFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder);

    std::printf("\"Korak natrag\" and \"Do kraja\": click until the window is repainted (platform %s)\n",
                qPrintable(QGuiApplication::platformName()));
    const std::string lz77 = Compressed(kMethodLZ77, TextOf(english, 1000000), folder, "d77.txt");
    const std::string lz78 = Compressed(kMethodLZ78, TextOf(english, 100000), folder, "d78.txt");
    const std::string lzw = Compressed(kMethodLZW, TextOf(english, 100000), folder, "dw.txt");
    MeasureBack<CLZ77DdLG>("LZ77DdLG", "text of 1 MB", lz77, kLZ77, true, StepsOf<LZ77Decoder>(lz77));
    MeasureToEnd<CLZ77DdLG>("LZ77DdLG", "text of 1 MB", lz77, kLZ77, kToEndRuns);
    MeasureBack<CLZ78DDlg>("LZ78DDlg", "text of 100 KB", lz78, kLZ78, false, 0);
    MeasureToEnd<CLZ78DDlg>("LZ78DDlg", "text of 100 KB", lz78, kLZ78, kToEndRuns);
    MeasureBack<CLZWDDlg>("LZWDDlg", "text of 100 KB", lzw, kLZW, false, 0);
    MeasureToEnd<CLZWDDlg>("LZWDDlg", "text of 100 KB", lzw, kLZW, kToEndRuns);

    std::printf("\nAt the limit of the restored text (LZ77 %llu characters, LZ78 and LZW %llu)\n",
                static_cast<unsigned long long>(kMaxLZ77Text), static_cast<unsigned long long>(kMaxDictionaryText));
    const std::string lz77Limit = folder + "/limit.lz77";
    const std::string lz78Bomb = folder + "/bomb.lz78";
    const std::string lz78Short = folder + "/short.lz78";
    const std::string lzwBomb = folder + "/bomb.lzw";
    WriteFile(lz77Limit, LZ77AtTheLimit());
    WriteFile(lz78Bomb, testsupport::LZ78Bomb(static_cast<std::size_t>(LargestTriangle())));
    WriteFile(lz78Short, LZ78ShortEntries());
    WriteFile(lzwBomb, testsupport::LZWBomb(static_cast<std::size_t>(LargestTriangle())));
    MeasureBack<CLZ77DdLG>("LZ77DdLG", "longest records", lz77Limit, kLZ77, true, StepsOf<LZ77Decoder>(lz77Limit));
    MeasureToEnd<CLZ77DdLG>("LZ77DdLG", "longest records", lz77Limit, kLZ77, kToEndRuns);
    MeasureBack<CLZ78DDlg>("LZ78DDlg", "every record extends the last", lz78Bomb, kLZ78, false, 0);
    MeasureToEnd<CLZ78DDlg>("LZ78DDlg", "every record extends the last", lz78Bomb, kLZ78, kToEndRuns);
    MeasureBack<CLZWDDlg>("LZWDDlg", "every code extends the last", lzwBomb, kLZW, false, 0);
    MeasureToEnd<CLZWDDlg>("LZWDDlg", "every code extends the last", lzwBomb, kLZW, kToEndRuns);
    MeasureBack<CLZ78DDlg>("LZ78DDlg", "one-character entries", lz78Short, kLZ78, false, 0);
    MeasureToEnd<CLZ78DDlg>("LZ78DDlg", "one-character entries", lz78Short, kLZ78, 1);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\nPeak memory of the whole run: %.1f MiB (goal: a few hundred MiB)\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);

    std::filesystem::current_path(startFolder);
    std::filesystem::remove_all(folder);
    return 0;
}
