#pragma once
// ulvent's Shannon-Fano construction as steps, for the step dialog and
// `zix -k sf`. The passes below are the construction itself:
// ShannonFanoTable::buildCodes runs them, so the steps shown and the code
// written are made by one rule.
//
// Steps: one pass of the construction each (the threshold of the pass, the
// groups before and after it, the split point of each group and the bit each
// symbol gets), then one last step that gives the shortest codewords to the
// most probable symbols (the codewords that move). The file's code also
// gives a lone symbol the one-bit codeword 0 in that step, as the coding
// does; the report's table (with the end symbol) has no such rule.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "CodeTree.h"

namespace shannonfano {

// Table positions [begin, end).
struct TableRange {
    std::size_t begin = 0;
    std::size_t end = 0;

    std::size_t size() const { return end - begin; }
    bool operator==(const TableRange&) const = default;
};

inline constexpr std::int8_t kNoBit = -1;

// One pass: every group is scanned with a running sum (single precision)
// until the sum is no longer below the threshold; the scan's stop is the
// split point. A group whose scan reaches its end stays whole.
struct SplitPass {
    float threshold = 0.0f;
    std::vector<TableRange> groupsBefore;
    std::vector<std::size_t> splits;  // per group before: the split point; its end when it stays whole
    std::vector<TableRange> groupsAfter;
    std::vector<std::int8_t> bits;  // per table position: the bit appended, or kNoBit

    bool splitsGroup(std::size_t group) const { return splits[group] != groupsBefore[group].end; }
};

// The passes of the construction on probabilities in table order, until
// every group holds one symbol; none for fewer than two symbols.
std::vector<SplitPass> ShannonFanoPasses(std::span<const float> probabilities);

// The codewords after the passes, one per table position.
std::vector<Codeword> CodewordsOfPasses(std::span<const SplitPass> passes, std::size_t symbolCount);

// The codewords sorted by length with a stable sort: the shortest to the
// first (most probable) positions, equal lengths in their order.
std::vector<Codeword> ReassignedByLength(std::vector<Codeword> codewords);

// A codeword that the last step moves to another symbol.
struct CodewordMove {
    std::size_t position = 0;  // the table position that gets it
    Codeword before;
    Codeword after;
};

class ShannonFanoSteps {
public:
    ShannonFanoSteps() = default;
    explicit ShannonFanoSteps(SymbolTable table);

    const SymbolTable& table() const { return m_table; }
    // The passes, then the reassignment by length; none for an empty table.
    std::size_t stepCount() const { return m_codewords.size() - 1; }
    bool isReassignment(std::size_t step) const { return step == m_passes.size() + 1; }
    // Step k (1 to stepCount) is pass k - 1 when it is not the last.
    const std::vector<SplitPass>& passes() const { return m_passes; }
    const std::vector<CodewordMove>& moves() const { return m_moves; }
    // Whether the last step gives a lone symbol the codeword 0 (the file's code).
    bool givesLoneSymbolBit() const { return m_loneSymbolBit; }

    // After `done` steps (0 to stepCount): the codeword of every table
    // position so far, the tree, and the bits of the text with them.
    const std::vector<Codeword>& codewordsAfter(std::size_t done) const { return m_codewords[done]; }
    const CodeTree& treeAfter(std::size_t done) const { return m_trees[done]; }
    std::uint64_t bitsAfter(std::size_t done) const { return m_bits[done]; }
    // The groups as they stand after `done` steps.
    const std::vector<TableRange>& groupsAfter(std::size_t done) const;

    const std::vector<Codeword>& finalCodewords() const { return m_codewords.back(); }
    std::uint64_t totalBits() const { return m_bits.back(); }

private:
    SymbolTable m_table;
    std::vector<SplitPass> m_passes;
    std::vector<CodewordMove> m_moves;
    bool m_loneSymbolBit = false;
    std::vector<TableRange> m_wholeTable;
    std::vector<std::vector<Codeword>> m_codewords{{}};
    std::vector<CodeTree> m_trees{{}};
    std::vector<std::uint64_t> m_bits{0};
};

}  // namespace shannonfano
