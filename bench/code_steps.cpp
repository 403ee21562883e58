// The step models of Shannon-Fano and Huffman (CodeSteps.h) on the largest
// input of their dialog: a 64 KB file of all 254 byte values that ulvent
// codes, with counts falling geometrically (the most merges, many passes;
// 64 KB of evenly spread values would need more than the 65536 bytes of
// stream that ulvent's file holds). Goal: every step within one frame of a 60 Hz display,
// 16.7 ms; the load, which makes all steps at once, is measured against
// the same frame. A step is what the dialog reads for it: the codewords,
// the tree (both codes), the bits and the cost line.
// Usage: bench_code_steps [repetitions]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CodeSteps.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameMs = 1000.0 / 60.0;

std::vector<std::uint8_t> HardestInput() {
    std::vector<std::uint8_t> text;
    double count = 1950.0;
    for (int v = 1; v < 255; ++v, count *= 0.97) {
        text.insert(text.end(), static_cast<std::size_t>(count) + 1, static_cast<std::uint8_t>(v));
    }
    text.resize(65536, 1);
    return text;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// What one step shows, folded into a number so that nothing is left out.
std::size_t ShowStep(const shannonfano::CodeSteps& steps, std::size_t sfDone, std::size_t huffmanDone) {
    const auto& sfTree = steps.shannonFano.treeAfter(sfDone);
    const auto& huffmanTree = steps.huffman.treeAfter(huffmanDone);
    std::size_t shown = sfTree.nodes.size() + huffmanTree.nodes.size() + huffmanTree.roots.size();
    for (const auto& codeword : steps.shannonFano.codewordsAfter(sfDone)) shown += codeword.size();
    shown += shannonfano::CostLine(steps.shannonFano.bitsAfter(sfDone), steps.table).size();
    shown += shannonfano::CostLine(steps.huffman.bitsAfter(huffmanDone), steps.table).size();
    return shown;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const std::vector<std::uint8_t> file = HardestInput();
    std::vector<double> loads;
    double worstStep = 0.0;
    std::size_t shown = 0;
    std::size_t stepCount = 0;
    std::size_t symbols = 0;
    for (int r = 0; r < repetitions; ++r) {
        const Clock::time_point start = Clock::now();
        const shannonfano::CodeStepsText input = shannonfano::CodeStepsInput(file);
        if (!input.refusal.empty()) {
            std::fprintf(stderr, "refused: %s\n", input.refusal.c_str());
            return 1;
        }
        const shannonfano::CodeSteps steps = shannonfano::MakeCodeSteps(input.text, false);
        loads.push_back(Ms(Clock::now() - start));
        symbols = steps.table.rows.size();
        const std::size_t sfSteps = steps.shannonFano.stepCount();
        const std::size_t huffmanSteps = steps.huffman.stepCount();
        stepCount = std::max(sfSteps, huffmanSteps);
        // "Korak" to the end, then "Korak natrag" to the start.
        for (std::size_t k = 0; k <= 2 * stepCount; ++k) {
            const std::size_t done = k <= stepCount ? k : 2 * stepCount - k;
            const Clock::time_point before = Clock::now();
            shown += ShowStep(steps, std::min(done, sfSteps), std::min(done, huffmanSteps));
            worstStep = std::max(worstStep, Ms(Clock::now() - before));
        }
    }
    std::sort(loads.begin(), loads.end());
    std::printf("input: %zu bytes, %zu symbols, %zu steps (the longer code)\n", file.size(), symbols, stepCount);
    std::printf("%-34s %12s %12s\n", "figure", "ours (ms)", "goal (ms)");
    std::printf("%-34s %12.3f %12.1f\n", "load, median (all steps made)", loads[loads.size() / 2], kFrameMs);
    std::printf("%-34s %12.4f %12.1f\n", "one step, the slowest", worstStep, kFrameMs);
    std::printf("(%zu values shown)\n", shown);
    return 0;
}
