#pragma once
// Huffman's construction as steps, beside ulvent's Shannon-Fano code on the
// same table of symbols: each step merges the two lightest nodes.
//
// The tie rule, one that can be repeated by hand: the lighter node is taken
// first; among equal weights a leaf comes before a merged node, leaves in
// ascending byte value (the table's order read from its end among equal
// counts), merged nodes in the order they were made. The node taken first
// becomes the 0 branch, the other the 1 branch. The codewords are read off
// the finished tree, from the root; a lone symbol gets the codeword 0.
//
// Nodes are numbered as they come: the leaves 0 to n-1 are the table
// positions, the merged node of step k (from 1) is node n + k - 1.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CodeTree.h"

namespace shannonfano {

struct HuffmanMerge {
    int zero = kNoNode;  // taken first: the 0 branch
    int one = kNoNode;
    int merged = kNoNode;
    std::uint64_t weight = 0;
};

class HuffmanSteps {
public:
    HuffmanSteps() = default;
    explicit HuffmanSteps(SymbolTable table);

    const SymbolTable& table() const { return m_table; }
    std::size_t stepCount() const { return m_merges.size(); }
    const std::vector<HuffmanMerge>& merges() const { return m_merges; }
    // Step k (1 to stepCount) is merges()[k - 1].
    const HuffmanMerge& merge(std::size_t step) const { return m_merges[step - 1]; }

    // After `done` steps (0 to stepCount): the forest, its roots in the
    // order the tie rule takes them (the first two are merged next), and
    // the bits so far (each merge adds one bit to every symbol below it:
    // the merged node's weight).
    const CodeTree& treeAfter(std::size_t done) const { return m_trees[done]; }
    std::uint64_t bitsAfter(std::size_t done) const { return m_bits[done]; }

    // The codewords of the finished tree, one per table position.
    const std::vector<Codeword>& codewords() const { return m_codewords; }
    std::uint64_t totalBits() const { return m_bits.back(); }

    // Whether node `a` is taken before node `b` (the tie rule).
    bool takenBefore(int a, int b) const;

private:
    SymbolTable m_table;
    std::vector<HuffmanMerge> m_merges;
    std::vector<std::uint64_t> m_weights;  // by node
    std::vector<CodeTree> m_trees;
    std::vector<std::uint64_t> m_bits{0};
    std::vector<Codeword> m_codewords;
};

}  // namespace shannonfano
