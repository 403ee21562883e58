#pragma once
// The texts of the dialog "Shannon-Fano i Huffman" around the step models
// (CodeSteps.h): the table's lines, what each step did, the cost line of
// each code, and reading a file's head as ulvent reads it. Bytes of the
// program's code page; symbols in the step texts are quoted ('a', ' ') so
// that a blank can be seen.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CodeSteps.h"

namespace codetree {

// A line of a side's table: the codeword ("-" while it has none), the
// count, the probability and, from `symbolStart` on, the symbol.
struct TableLine {
    std::string text;
    std::size_t symbolStart = 0;
};
TableLine LineOf(const shannonfano::Codeword& code, const shannonfano::TableSymbol& row);

// What step `done` did (1 to the step count); empty for 0.
std::string StepText(const shannonfano::ShannonFanoSteps& steps, std::size_t done);
std::string StepText(const shannonfano::HuffmanSteps& steps, std::size_t done);

// "Bitova do sada: 120, na kraju: 240. Prosjecna duljina koda: ... ;
// entropija reda 0: ..." for the bits so far; empty before the first step.
std::string CostText(std::uint64_t bitsSoFar, std::uint64_t totalBits, const shannonfano::SymbolTable& table,
                     bool started);

// The first bytes of the file `path`, as many as ulvent reads
// (kSourceReadLimit) and none past the first byte 255; nullopt when it
// cannot be read.
std::optional<std::vector<std::uint8_t>> ReadUlventHead(const std::string& path);

}  // namespace codetree
