#pragma once
// Runs a command as a child process and measures its wall time and peak
// resident memory, so that a benchmark can put our program beside its peer.

#include <string>
#include <vector>

namespace benchsupport {

struct Measurement {
    double seconds = 0;        // wall-clock time of the whole run
    long peakKiB = 0;          // maximum resident set size of the child
    int exitCode = -1;
};

// Standard error of the child is discarded, and so is its standard output
// unless `standardOutput` names a file for it (created or truncated, as a
// shell's `>` does, in the child and so within the time).
Measurement RunTimed(const std::vector<std::string>& command, const std::string& standardOutput = {});

// Median wall time (and the largest peak memory) over `repetitions` runs.
Measurement MedianOf(const std::vector<std::string>& command, int repetitions);

double Median(std::vector<double> values);

}  // namespace benchsupport
