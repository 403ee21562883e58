/*
 * Runs a command in a forked child, times it from fork to reaping, and condenses repeated runs
 * into a median. Calls share no state, so callers may interleave commands and pass the collected
 * times to Median themselves.
 */
#include "Timing.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace benchsupport {

Measurement RunTimed(const std::vector<std::string>& command, const std::string& standardOutput) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        const int devNull = ::open("/dev/null", O_RDWR);
        const int out =
            standardOutput.empty() ? devNull : ::open(standardOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    // wait4 fills this for the one child reaped, so earlier children cannot raise the peak.
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const auto stop = std::chrono::steady_clock::now();

    Measurement m;
    m.seconds = std::chrono::duration<double>(stop - start).count();
    m.peakKiB = usage.ru_maxrss;
    // A command that cannot be executed gives 127; a child killed by a signal gives -1.
    m.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return m;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Four sorted values 1, 2, 3, 9 give mid 2 and the mean of 2 and 3, 2.5.
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

Measurement MedianOf(const std::vector<std::string>& command, int repetitions) {
    std::vector<double> times;
    Measurement result;
    for (int i = 0; i < repetitions; ++i) {
        const Measurement m = RunTimed(command);
        times.push_back(m.seconds);
        result.peakKiB = std::max(result.peakKiB, m.peakKiB);
        // Only the last run's exit code survives; with no repetitions it stays -1.
        result.exitCode = m.exitCode;
    }
    result.seconds = Median(times);
    return result;
}

}  // namespace benchsupport
