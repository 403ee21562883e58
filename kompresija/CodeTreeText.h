#pragma once
// The texts of the dialog "Shannon-Fano i Huffman": the table's lines, what
// each step did, the cost of each code and the difference of the two. Bytes
// of the program's code page; symbols are quoted ('a', ' ') so that a
// blank can be seen.

#include <cstdint>
#include <string>

#include "CodeTreeSteps.h"

namespace codetree {

// A line of a side's table: the codeword ("-" while it has none), the
// count, the probability and, from `symbolStart` on, the symbol.
struct TableLine {
    std::string text;
    std::size_t symbolStart = 0;
};
TableLine LineOf(const Codeword& code, const SymbolRow& row);

// What the steps made so far did last; empty before the first.
std::string StepText(const ShannonFanoSteps& steps);
std::string StepText(const HuffmanSteps& steps);

// "Bitova do sada: 120, na kraju: 240. Prosjecna duljina koda: 2.2000 bita
// po znaku; entropija reda 0: 2.1500 bita po znaku"; empty before the first
// step.
std::string CostText(std::uint64_t bitsSoFar, std::uint64_t totalBits, std::uint64_t symbols, double entropy,
                     bool started);

// The two codes against each other once both are finished.
std::string DifferenceText(std::uint64_t shannonFanoBits, std::uint64_t huffmanBits);

// The order-0 entropy of the table's counts, in bits per symbol.
double EntropyOf(const std::vector<SymbolRow>& rows);

}  // namespace codetree
