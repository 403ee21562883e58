/*
 * Builds a Huffman code by merging the two foremost roots until one is left, and keeps the forest
 * and the running bit total for every step. The constructor does all of it up front: leaves,
 * merges, the forest of each step, then codewords read by climbing from leaf to root. Node numbers
 * index both the local tree and m_weights, so the two grow together, and takenBefore can compare a
 * node only once its weight is stored.
 */
#include "HuffmanSteps.h"

#include <algorithm>
#include <utility>

namespace shannonfano {

bool HuffmanSteps::takenBefore(int a, int b) const {
    const std::uint64_t weightA = m_weights[static_cast<std::size_t>(a)];
    const std::uint64_t weightB = m_weights[static_cast<std::size_t>(b)];
    if (weightA != weightB) return weightA < weightB;
    const auto leaves = static_cast<int>(m_table.rows.size());
    const bool leafA = a < leaves;
    const bool leafB = b < leaves;
    if (leafA != leafB) return leafA;
    if (leafA) return m_table.rows[static_cast<std::size_t>(a)].symbol < m_table.rows[static_cast<std::size_t>(b)].symbol;
    return a < b;
}

HuffmanSteps::HuffmanSteps(SymbolTable table) : m_table(std::move(table)) {
    const std::size_t n = m_table.rows.size();
    CodeTree tree;
    for (std::size_t k = 0; k < n; ++k) {
        CodeTreeNode leaf;
        leaf.weight = static_cast<std::uint64_t>(m_table.rows[k].count);
        leaf.positions = {k};
        m_weights.push_back(leaf.weight);
        tree.nodes.push_back(std::move(leaf));
    }
    std::vector<int> forest;
    for (std::size_t k = 0; k < n; ++k) forest.push_back(static_cast<int>(k));
    const auto byRule = [this](int a, int b) { return takenBefore(a, b); };
    while (forest.size() > 1) {
        // Sorting a list of at most 256 nodes keeps the rule visible; the
        // two lightest are its first two.
        std::sort(forest.begin(), forest.end(), byRule);
        HuffmanMerge merge;
        merge.zero = forest[0];
        merge.one = forest[1];
        merge.merged = static_cast<int>(tree.nodes.size());
        CodeTreeNode node;
        // These references point into tree.nodes and may dangle after the push_back below, so the
        // weight and positions are copied into node before it runs.
        const CodeTreeNode& zero = tree.nodes[static_cast<std::size_t>(merge.zero)];
        const CodeTreeNode& one = tree.nodes[static_cast<std::size_t>(merge.one)];
        node.weight = zero.weight + one.weight;
        node.positions = zero.positions;
        node.positions.insert(node.positions.end(), one.positions.begin(), one.positions.end());
        std::sort(node.positions.begin(), node.positions.end());
        node.child = {merge.zero, merge.one};
        merge.weight = node.weight;
        tree.nodes[static_cast<std::size_t>(merge.zero)].parent = merge.merged;
        tree.nodes[static_cast<std::size_t>(merge.one)].parent = merge.merged;
        m_weights.push_back(node.weight);
        tree.nodes.push_back(std::move(node));
        forest.erase(forest.begin(), forest.begin() + 2);
        forest.push_back(merge.merged);
        m_merges.push_back(merge);
        // m_bits starts with a single 0, so entry k is the total after k merges. Counts 1, 1, 2
        // merge into 2 and then 4, giving 0, 2, 6.
        m_bits.push_back(m_bits.back() + merge.weight);
    }
    // The forest after each step: the nodes made so far, parents not yet
    // made cut off, roots in the rule's order.
    const CodeTree& finished = tree;
    // The bound is inclusive: m_trees[0] holds the bare leaves and the last entry the finished
    // tree.
    for (std::size_t done = 0; done <= m_merges.size(); ++done) {
        CodeTree step;
        step.nodes.assign(finished.nodes.begin(), finished.nodes.begin() + static_cast<std::ptrdiff_t>(n + done));
        for (std::size_t k = 0; k < step.nodes.size(); ++k) {
            // A parent number past the kept nodes belongs to a later merge. With n = 3 and done =
            // 1, nodes 0 to 3 stay and a link to node 4 is cut.
            if (step.nodes[k].parent >= static_cast<int>(step.nodes.size())) step.nodes[k].parent = kNoNode;
            if (step.nodes[k].parent == kNoNode) step.roots.push_back(static_cast<int>(k));
        }
        std::sort(step.roots.begin(), step.roots.end(), byRule);
        m_trees.push_back(std::move(step));
    }

    m_codewords.assign(n, {});
    for (std::size_t k = 0; k < n; ++k) {
        for (int node = static_cast<int>(k); finished.nodes[static_cast<std::size_t>(node)].parent != kNoNode;) {
            const int parent = finished.nodes[static_cast<std::size_t>(node)].parent;
            m_codewords[k].push_back(finished.nodes[static_cast<std::size_t>(parent)].child[1] == node ? 1 : 0);
            node = parent;
        }
        // The climb collects bits from leaf to root, while a codeword starts at the root.
        std::reverse(m_codewords[k].begin(), m_codewords[k].end());
    }
    // A lone symbol gets one bit a byte, as the survey counts it.
    if (n == 1) {
        m_codewords[0] = {0};
        // No merge ran, so this replaces the initial 0, and bitsAfter(0) also returns the count.
        m_bits.back() = static_cast<std::uint64_t>(m_table.rows[0].count);
    }
}

}  // namespace shannonfano
