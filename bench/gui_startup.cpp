// Start-up of Razivuvudu to a mapped window, against the one-label Qt
// Widgets program (gui_startup_baseline.cpp) in the same run. The two are
// started in turn; the clock runs from just before the child is started to
// the X server's MapNotify of its first top-level window, which this
// program watches for on the root window (no polling). Run it under
// `xvfb-run -a`, on a display where nothing else maps windows.
//
// Usage: bench_gui_startup <Razivuvudu> <baseline> [runs]

#include <X11/Xlib.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// Milliseconds from the start of `program` to the mapping of its window,
// or a negative value when it did not map one within ten seconds.
double MillisecondsToMappedWindow(Display* display, const char* program) {
    XSync(display, True);  // forget the events of earlier runs
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    double elapsed = -1;
    const int connection = ConnectionNumber(display);
    while (std::chrono::duration<double>(Clock::now() - start).count() < 10) {
        if (XPending(display) == 0) {
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(connection, &readable);
            timeval wait{0, 100000};
            select(connection + 1, &readable, nullptr, nullptr, &wait);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <Razivuvudu> <baseline> [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display (run under xvfb-run -a)\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // One run of each first, so that both start from a warm file cache.
    MillisecondsToMappedWindow(display, argv[1]);
    MillisecondsToMappedWindow(display, argv[2]);

    std::vector<double> ours;
    std::vector<double> peer;
    for (int run = 0; run < runs; ++run) {
        ours.push_back(MillisecondsToMappedWindow(display, argv[1]));
        peer.push_back(MillisecondsToMappedWindow(display, argv[2]));
    }
    XCloseDisplay(display);
    if (std::count(ours.begin(), ours.end(), -1.0) + std::count(peer.begin(), peer.end(), -1.0) > 0) {
        std::fprintf(stderr, "a program mapped no window\n");
        return 1;
    }
    const double oursMedian = Median(ours);
    const double peerMedian = Median(peer);
    std::printf("Start-up to a mapped window, median of %d interleaved runs\n", runs);
    std::printf("  Razivuvudu            %7.1f ms\n", oursMedian);
    std::printf("  one-label Qt program  %7.1f ms\n", peerMedian);
    std::printf("  ratio                 %7.3f   (goal <= 1.1)\n", oursMedian / peerMedian);
    return 0;
}
