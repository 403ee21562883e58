#pragma once
// The two codes of single bytes that the dialog "Shannon-Fano i Huffman"
// builds step by step from a text's own byte counts, without any window:
//  - ulvent's Shannon-Fano construction, one pass of the shared, halving
//    threshold a step, and a last step that gives the shortest codewords to
//    the most probable symbols;
//  - Huffman's code, one merge of the two lightest nodes a step, with the
//    codewords read off the finished tree.
// Both are worked out whole when made; a step only moves a counter, so
// forward, back and to the end take no time whatever the text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace codetree {

// A codeword as the characters '0' and '1'.
using Codeword = std::string;

// A node of a code tree or forest. A leaf holds one symbol, or, in a
// Shannon-Fano tree not yet finished, the group of symbols that share its
// codeword so far.
struct TreeNode {
    std::uint64_t weight = 0;
    int zero = -1;  // the children, -1 for a leaf
    int one = -1;
    std::string symbols;  // a leaf's symbols, in table order
    bool IsLeaf() const { return zero < 0; }
};

struct CodeForest {
    std::vector<TreeNode> nodes;
    std::vector<int> roots;  // left to right
    int Depth() const;       // of the deepest leaf; 0 for roots alone
};

// The prefix tree of `codes` (row k's codeword, weight counts[k], symbol
// symbols[k]); rows of the same codeword share one leaf. Empty codewords
// make the root a leaf.
CodeForest TreeOfCodes(std::span<const Codeword> codes, std::span<const std::uint64_t> counts,
                       std::span<const std::uint8_t> symbols);

// One row of the table: a symbol with its count and probability, in ulvent's
// order (falling probability, ties by byte value).
struct SymbolRow {
    std::uint8_t symbol = 0;
    std::uint64_t count = 0;
    float probability = 0.0f;
};

// The part of a source that ulvent codes: everything before its first byte 255.
std::span<const std::uint8_t> CodedPart(std::span<const std::uint8_t> source);

// ulvent's table of `coded` (CodedPart of the source; no byte 0).
std::vector<SymbolRow> TableOf(std::span<const std::uint8_t> coded);

class ShannonFanoSteps {
public:
    // A group of table rows [begin, end) before a pass, split at `split`
    // (rows before it get 0, the rest 1); split == end when the pass leaves
    // it whole.
    struct Group {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t split = 0;
        bool IsSplit() const { return split < end; }
    };
    struct Pass {
        float threshold = 0.0f;
        std::vector<Group> groups;
    };

    explicit ShannonFanoSteps(std::vector<SymbolRow> rows);

    const std::vector<SymbolRow>& Rows() const { return m_rows; }
    const std::vector<Pass>& Passes() const { return m_passes; }
    // Every pass, then the reassignment by length.
    std::size_t StepCount() const { return m_passes.size() + 1; }
    std::size_t Done() const { return m_done; }
    bool Started() const { return m_done > 0; }
    bool Finished() const { return m_done == StepCount(); }
    bool Step();
    bool Back();
    void ToEnd() { m_done = StepCount(); }
    // Whether the step last made is the reassignment.
    bool Reassigned() const { return Finished(); }

    // Row k's codeword after the steps made so far.
    Codeword CodeSoFar(std::size_t row) const;
    // Row k's codeword from the passes, before the reassignment.
    const Codeword& ConstructionCode(std::size_t row) const { return m_construction[row]; }
    // Row k's codeword in ulvent's code.
    const Codeword& FinalCode(std::size_t row) const { return m_final[row]; }
    // The rows whose codeword the reassignment changes.
    std::vector<std::size_t> MovedRows() const;

    CodeForest Tree() const;
    std::uint64_t BitsSoFar() const;
    std::uint64_t TotalBits() const;

private:
    std::vector<SymbolRow> m_rows;
    std::vector<Pass> m_passes;
    std::vector<Codeword> m_construction;
    std::vector<Codeword> m_final;
    // m_lengthAfter[p][k]: row k's codeword length after pass p.
    std::vector<std::vector<std::uint16_t>> m_lengthAfter;
    std::size_t m_done = 0;
};

class HuffmanSteps {
public:
    // Node ids: 0..n-1 the rows' leaves, n + k the node of merge k.
    struct Merge {
        int zero = 0;  // the lighter of the two, on the 0 edge
        int one = 0;
        std::uint64_t weight = 0;
    };

    explicit HuffmanSteps(std::vector<SymbolRow> rows);

    const std::vector<SymbolRow>& Rows() const { return m_rows; }
    const std::vector<Merge>& Merges() const { return m_merges; }
    // A lone symbol needs no merge, but still takes one step to get its
    // codeword.
    std::size_t StepCount() const { return m_merges.empty() ? 1 : m_merges.size(); }
    std::size_t Done() const { return m_done; }
    bool Started() const { return m_done > 0; }
    bool Finished() const { return m_done == StepCount(); }
    bool Step();
    bool Back();
    void ToEnd() { m_done = StepCount(); }

    std::uint64_t WeightOf(int node) const;
    // Row k's codeword; empty until the tree is finished.
    Codeword CodeSoFar(std::size_t row) const { return Finished() ? m_final[row] : Codeword(); }
    const Codeword& FinalCode(std::size_t row) const { return m_final[row]; }

    CodeForest Forest() const;
    // The bits that the merges made so far give every symbol: a merge adds
    // one bit to each symbol below it.
    std::uint64_t BitsSoFar() const;
    std::uint64_t TotalBits() const;

private:
    std::vector<SymbolRow> m_rows;
    std::vector<Merge> m_merges;
    std::vector<Codeword> m_final;
    std::vector<std::uint64_t> m_bitsAfter;  // after merge k
    std::size_t m_done = 0;
};

// Average codeword length of a code, in bits per symbol.
double AverageLength(std::uint64_t bits, std::uint64_t symbols);

}  // namespace codetree
