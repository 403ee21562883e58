// "Do kraja" of the six step dialogs on a real window, without and with an
// assistive tool listening. The tool is a test accessibility client: Qt's
// accessibility is active (the program runs again inside dbus-run-session
// with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, as the screen-reader tests run
// it), and an update handler takes every event and reads the name of the
// object it concerns, as a screen reader does on hearing it. Run it under
// `xvfb-run -a`; it runs itself once without and once with the tool.
//
// For each case it prints, beside the 100 ms goal, the median and maximum
// time from the click to the end message (the message-box seam is called)
// and to the repainted window, and how many events the tool had to take
// for the press.
//
// The inputs: a typed text of 100 KB for LZ78 and LZW, a file of 100 KB for
// LZ77; for the decompression dialogs the compressed files of those texts,
// and the files at the limit of the restored text that give the most list
// lines: 262144 one-character entries (LZ78) and 262144 codes of one
// character each (LZW).
//
// Usage: bench_gui_to_end_accessible <english text>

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
#include "RecordBytes.h"
#include "WindowTiming.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace windowtiming;
constexpr double kToEndGoalMs = 100.0;

// The test accessibility client: counts the events and reads the name of
// each one's object.
std::size_t g_events = 0;
std::size_t g_namesRead = 0;

void HearEvent(QAccessibleEvent* event) {
    ++g_events;
    if (QAccessibleInterface* accessible = event->accessibleInterface()) {
        if (!accessible->text(QAccessible::Name).isEmpty()) ++g_namesRead;
    }
}

void SetToolListening(bool listening) { QAccessible::installUpdateHandler(listening ? &HearEvent : nullptr); }

std::optional<Clock::time_point> g_messageAt;

QAbstractButton* Button(toolkit::Dialog& dialog, int id) {
    return static_cast<QAbstractButton*>(toolkit::DialogAccess::ControlWidget(dialog, id));
}

struct PressFigures {
    std::vector<double> toMessage;
    std::vector<double> toRepaint;
    std::size_t events = 0;
};

// One "Do kraja" on a dialog that `open` makes and shows.
void TimeToEnd(toolkit::Dialog& dialog, int toEndId, PressFigures& figures) {
    QAbstractButton* button = Button(dialog, toEndId);
    WaitForRepaint();
    g_events = 0;
    g_messageAt.reset();
    const Clock::time_point start = Clock::now();
    button->click();
    WaitForRepaint();
    const Clock::time_point end = Clock::now();
    const Clock::time_point message = g_messageAt.value_or(end);
    figures.toMessage.push_back(std::chrono::duration<double, std::milli>(message - start).count());
    figures.toRepaint.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    figures.events = std::max(figures.events, g_events);
}

void Print(const char* dialog, const std::string& input, bool listening, const PressFigures& figures) {
    const auto max = [](const std::vector<double>& ms) { return *std::max_element(ms.begin(), ms.end()); };
    std::printf("%-9s %-30s %-9s %2zu runs  to message median %8.2f max %8.2f  to repaint median %8.2f max %8.2f ms"
                "  %7zu events   goal %5.1f ms  %s\n",
                dialog, input.c_str(), listening ? "tool on" : "tool off", figures.toMessage.size(),
                Percentile(figures.toMessage, 0.5), max(figures.toMessage), Percentile(figures.toRepaint, 0.5),
                max(figures.toRepaint), figures.events, kToEndGoalMs,
                max(figures.toMessage) <= kToEndGoalMs ? "within" : "OVER");
    std::fflush(stdout);
}

// Runs `runs` fresh dialogs through "Do kraja".
void Measure(const char* name, const std::string& input, int runs, int toEndId,
             const std::function<std::unique_ptr<toolkit::Dialog>()>& open) {
    PressFigures figures;
    for (int run = 0; run < runs; ++run) {
        std::unique_ptr<toolkit::Dialog> dialog = open();
        if (!dialog) return;
        TimeToEnd(*dialog, toEndId, figures);
        dialog->DestroyWindow();
    }
    Print(name, input, QAccessible::isActive(), figures);
}

void Show(toolkit::Dialog& dialog) {
    dialog.Create();
    ShowExposed(toolkit::DialogAccess::Window(dialog));
}

template <class StepDialog>
std::unique_ptr<toolkit::Dialog> Typed(const std::string& text) {
    auto dialog = std::make_unique<StepDialog>();
    dialog->m_strInput = text;  // as typed into the text field
    Show(*dialog);
    return dialog;
}

std::unique_ptr<toolkit::Dialog> LZ77File(const std::string& folder) {
    auto dialog = std::make_unique<CLZ77KDlg>();
    CodingRequest request;
    request.inputFolder = folder + "/";
    request.inputName = "input.txt";
    PrepareCoder(*dialog, request);
    Show(*dialog);
    return dialog;
}

template <class Dlg>
std::unique_ptr<toolkit::Dialog> Loaded(const std::string& file) {
    auto dialog = std::make_unique<Dlg>();
    dialog->m_strFile = file;
    if (!dialog->LoadFile()) {
        std::fprintf(stderr, "%s was refused\n", file.c_str());
        return nullptr;
    }
    Show(*dialog);
    return dialog;
}

std::string LZ78ShortEntries() {
    std::string file = "LZ78";
    for (std::uint64_t k = 0; k < kMaxDictionaryText; ++k) file += testsupport::LZ78Record(0, static_cast<char>('a' + k % 26));
    return file;
}

// One character per code: the most codes a file within the limit holds.
std::string LZWShortCodes() {
    std::string file = "LZW ";
    for (std::uint64_t k = 0; k < kMaxDictionaryText; ++k) file += testsupport::LZWRecord('a' + static_cast<int>(k % 26));
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kChild = "BENCH_TO_END_ACCESSIBLE_RUN";
    if (std::getenv(kChild) == nullptr && argc > 1) {
        // The two runs, each a process of its own: Qt's accessibility is
        // chosen when the application starts.
        const std::string self = std::string("'") + argv[0] + "' '" + argv[1] + "'";
        int status = std::system((std::string(kChild) + "=off " + self).c_str());
        if (status == 0) {
            // The accessibility bus is started first, as a screen reader
            // starts it.
            status = std::system(("dbus-run-session -- sh -c \"/usr/bin/python3 -c 'import pyatspi; "
                                  "pyatspi.Registry.getDesktop(0).childCount' && exec env " +
                                  std::string(kChild) + "=on QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 " + self + "\"")
                                     .c_str());
        }
        return status == 0 ? 0 : 1;
    }
    BenchInput input;
    if (!ReadBenchInput(std::min(argc, 2), argv, "gui_to_end_accessible", input)) return 2;
    QApplication application(argc, argv);
    StartWindowBench(application);
    if (std::string(std::getenv(kChild)) == "on") {
        // The bridge connects to the accessibility bus from the event loop.
        const Clock::time_point until = Clock::now() + std::chrono::seconds(5);
        while (!QAccessible::isActive() && Clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!QAccessible::isActive()) {
            std::fprintf(stderr, "no accessibility bus: the run with the tool is skipped\n");
            return 0;
        }
        SetToolListening(true);
    }
    dialogbase::SetMessageBoxHandler([](const dialogbase::MessageBoxCall&) {
        if (!g_messageAt) g_messageAt = Clock::now();
    });
    const std::string& folder = input.folder;
    const std::filesystem::path startFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder);

    std::printf("\"Do kraja\" %s an assistive tool (platform %s)\n", QAccessible::isActive() ? "with" : "without",
                qPrintable(QGuiApplication::platformName()));
    const std::string text = TextOf(input.english, 100000);
    WriteFile(folder + "/input.txt", text);
    const std::string lz77 = Compressed(kMethodLZ77, text, folder, "d77.txt");
    const std::string lz78 = Compressed(kMethodLZ78, text, folder, "d78.txt");
    const std::string lzw = Compressed(kMethodLZW, text, folder, "dw.txt");
    const std::string lz78Short = folder + "/short.lz78";
    const std::string lzwShort = folder + "/short.lzw";
    WriteFile(lz78Short, LZ78ShortEntries());
    WriteFile(lzwShort, LZWShortCodes());

    // BENCH_TO_END_RUNS=1 for a quick look where every press takes seconds.
    const char* runsAsked = std::getenv("BENCH_TO_END_RUNS");
    const int kRuns = runsAsked != nullptr ? std::max(1, std::atoi(runsAsked)) : 10;
    Measure("LZ78KDlg", "typed text of 100 KB", kRuns, CLZ78KDlg::IDC_DO_KRAJA, [&] { return Typed<CLZ78KDlg>(text); });
    Measure("LZWDlg", "typed text of 100 KB", kRuns, CLZWDlg::IDC_DO_KRAJA, [&] { return Typed<CLZWDlg>(text); });
    Measure("LZ77KDlg", "file of 100 KB", kRuns, CLZ77KDlg::IDC_DO_KRAJA, [&] { return LZ77File(folder); });
    Measure("LZ77DdLG", "text of 100 KB", kRuns, CLZ77DdLG::IDC_DO_KRAJA, [&] { return Loaded<CLZ77DdLG>(lz77); });
    Measure("LZ78DDlg", "text of 100 KB", kRuns, CLZ78DDlg::IDC_DO_KRAJA, [&] { return Loaded<CLZ78DDlg>(lz78); });
    Measure("LZWDDlg", "text of 100 KB", kRuns, CLZWDDlg::IDC_DO_KRAJA, [&] { return Loaded<CLZWDDlg>(lzw); });
    Measure("LZ78DDlg", "262144 one-character entries", 1, CLZ78DDlg::IDC_DO_KRAJA,
            [&] { return Loaded<CLZ78DDlg>(lz78Short); });
    Measure("LZWDDlg", "262144 one-character codes", 1, CLZWDDlg::IDC_DO_KRAJA,
            [&] { return Loaded<CLZWDDlg>(lzwShort); });

    std::filesystem::current_path(startFolder);
    std::filesystem::remove_all(folder);
    return 0;
}
