/*
 * Computes the Shannon-Fano and Huffman codes of one symbol table and replays their construction
 * step by step. Each constructor runs its algorithm to the end and records it; Step and Back then
 * only move m_done, and the codewords, trees and bit counts shown are derived from the record.
 * TableOf supplies the rows, whose order matters: Shannon-Fano cuts them into consecutive ranges.
 * Rows keep their index throughout, so codewords, lengths and Huffman's leaves are all addressed
 * by it.
 */
#include "CodeTreeSteps.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <tuple>
#include <utility>

#include "ShannonFanoTable.h"

namespace codetree {

// Walks with its own stack instead of recursion. Roots lie at depth 0, so a forest of lone leaves,
// or an empty one, has depth 0; with several roots the deepest tree counts.
int CodeForest::Depth() const {
    int deepest = 0;
    std::vector<std::pair<int, int>> open;  // node, depth
    for (const int root : roots) open.emplace_back(root, 0);
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        const TreeNode& at = nodes[static_cast<std::size_t>(node)];
        if (at.IsLeaf()) {
            deepest = std::max(deepest, depth);
        } else {
            open.emplace_back(at.zero, depth + 1);
            open.emplace_back(at.one, depth + 1);
        }
    }
    return deepest;
}

CodeForest TreeOfCodes(std::span<const Codeword> codes, std::span<const std::uint64_t> counts,
                       std::span<const std::uint8_t> symbols) {
    CodeForest tree;
    if (codes.empty()) return tree;
    tree.nodes.emplace_back();
    tree.roots.push_back(0);
    for (std::size_t row = 0; row < codes.size(); ++row) {
        std::size_t node = 0;
        // The root takes the count of every row, also of one whose codeword is still empty, so its
        // weight is the total.
        tree.nodes[node].weight += counts[row];
        for (const char bit : codes[row]) {
            int& child = bit == '0' ? tree.nodes[node].zero : tree.nodes[node].one;
            if (child < 0) {
                child = static_cast<int>(tree.nodes.size());
                tree.nodes.emplace_back();
            }
            node = static_cast<std::size_t>(child);
            tree.nodes[node].weight += counts[row];
        }
        // Rows with the same codeword share a node: while all codewords are empty, the root holds
        // all the symbols.
        tree.nodes[node].symbols.push_back(static_cast<char>(symbols[row]));
    }
    // A node with one child only can arise in no prefix tree of these codes;
    // should one, its missing side still gets a node so that drawing finds it.
    for (std::size_t node = 0; node < tree.nodes.size(); ++node) {
        // The single codeword 0 leaves the root with a zero side only; the node added for the
        // other side is a leaf without symbols.
        if ((tree.nodes[node].zero < 0) != (tree.nodes[node].one < 0)) {
            int& missing = tree.nodes[node].zero < 0 ? tree.nodes[node].zero : tree.nodes[node].one;
            missing = static_cast<int>(tree.nodes.size());
            tree.nodes.emplace_back();
        }
    }
    return tree;
}

// The result is a view into the source and must not outlive it. Without a byte 255 it is the whole
// source.
std::span<const std::uint8_t> CodedPart(std::span<const std::uint8_t> source) {
    return source.first(shannonfano::FindByte(source, shannonfano::kEndSymbol));
}

std::vector<SymbolRow> TableOf(std::span<const std::uint8_t> coded) {
    // The same calls as ulvent's compression, so that the order and the
    // single-precision probabilities are its own.
    shannonfano::ShannonFanoTable table;
    table.reset();
    table.countSymbolsIn(coded, false);
    table.sortByProbability();
    std::vector<SymbolRow> rows;
    for (std::size_t k = 0; k < static_cast<std::size_t>(table.symbolCount); ++k) {
        rows.push_back({table.symbols[k], static_cast<std::uint64_t>(table.counts[k]), table.probability[k]});
    }
    return rows;
}

namespace {

std::vector<std::uint64_t> CountsOf(const std::vector<SymbolRow>& rows) {
    std::vector<std::uint64_t> counts;
    for (const SymbolRow& row : rows) counts.push_back(row.count);
    return counts;
}

std::vector<std::uint8_t> SymbolsOf(const std::vector<SymbolRow>& rows) {
    std::vector<std::uint8_t> symbols;
    for (const SymbolRow& row : rows) symbols.push_back(row.symbol);
    return symbols;
}

// Counts 4, 2, 1 with lengths 1, 2, 2 give 4 + 4 + 2 = 10 bits.
std::uint64_t BitsOf(const std::vector<SymbolRow>& rows, const std::vector<std::size_t>& lengths) {
    std::uint64_t bits = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) bits += rows[k].count * lengths[k];
    return bits;
}

}  // namespace

ShannonFanoSteps::ShannonFanoSteps(std::vector<SymbolRow> rows) : m_rows(std::move(rows)) {
    const std::size_t n = m_rows.size();
    m_construction.assign(n, {});
    // The passes of ShannonFanoTable::buildCodes, recorded: the threshold is
    // absolute and shared by all groups, and the first symbol of a group is
    // always taken.
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    if (n > 0) groups.emplace_back(0, n);
    // Probabilities 0.4, 0.3, 0.2, 0.1 show the passes. At 0.5 the first two part from the last
    // two; at 0.25 the first pair splits, while 0.2 is too small and takes 0.1 with it, leaving
    // that pair whole; at 0.125 it splits too. The codewords are 00, 01, 10, 11.
    float threshold = 0.5f;
    while (groups.size() < n) {
        Pass pass{threshold, {}};
        std::vector<std::pair<std::size_t, std::size_t>> next;
        for (const auto& [begin, end] : groups) {
            // A split equal to the end marks a group left whole in this pass: a single row, or one
            // whose sum reached the threshold only with its last row or not at all. A later, lower
            // threshold cuts it.
            std::size_t split = end;
            if (end - begin > 1) {
                // Single precision like the probabilities; a wider sum could fall on the other
                // side of the threshold and move the split.
                float sum = 0.0f;
                split = begin;
                do {
                    sum += m_rows[split].probability;
                    ++split;
                } while (sum < threshold && split < end);
            }
            pass.groups.push_back({begin, end, split});
            if (split == end) {
                next.emplace_back(begin, end);
                continue;
            }
            for (std::size_t k = begin; k < end; ++k) m_construction[k].push_back(k < split ? '0' : '1');
            next.emplace_back(begin, split);
            next.emplace_back(split, end);
        }
        // Codewords only grow at their end, so the length after each pass is enough to recover
        // every earlier state as a prefix.
        std::vector<std::uint16_t> lengths;
        for (const Codeword& code : m_construction) lengths.push_back(static_cast<std::uint16_t>(code.size()));
        m_lengthAfter.push_back(std::move(lengths));
        m_passes.push_back(std::move(pass));
        groups = std::move(next);
        threshold *= 0.5f;
    }
    // The shortest codewords to the most probable symbols, equal lengths in
    // their order; a lone symbol gets the one bit 0, as ulvent codes it.
    m_final = m_construction;
    // Only the codewords are sorted, not the rows, so they change owners: lengths 1, 3, 3, 2
    // become 1, 2, 3, 3, and every row but the first gets another codeword.
    std::stable_sort(m_final.begin(), m_final.end(), [](const Codeword& a, const Codeword& b) { return a.size() < b.size(); });
    if (n == 1 && m_final[0].empty()) m_final[0] = "0";
}

bool ShannonFanoSteps::Step() {
    if (Finished()) return false;
    ++m_done;
    return true;
}

// Nothing recorded is dropped, so stepping forward again shows the same state.
bool ShannonFanoSteps::Back() {
    if (m_done == 0) return false;
    --m_done;
    return true;
}

// Until the steps are finished the codeword is a prefix of the constructed one; the finished state
// switches to the sorted codewords. The test for 0 keeps m_done - 1 in range.
Codeword ShannonFanoSteps::CodeSoFar(std::size_t row) const {
    if (Finished()) return m_final[row];
    if (m_done == 0) return {};
    return m_construction[row].substr(0, m_lengthAfter[m_done - 1][row]);
}

// A lone symbol counts as moved, since its empty constructed codeword became 0.
std::vector<std::size_t> ShannonFanoSteps::MovedRows() const {
    std::vector<std::size_t> moved;
    for (std::size_t k = 0; k < m_rows.size(); ++k) {
        if (m_final[k] != m_construction[k]) moved.push_back(k);
    }
    return moved;
}

CodeForest ShannonFanoSteps::Tree() const {
    std::vector<Codeword> codes;
    codes.reserve(m_rows.size());
    for (std::size_t k = 0; k < m_rows.size(); ++k) codes.push_back(CodeSoFar(k));
    return TreeOfCodes(codes, CountsOf(m_rows), SymbolsOf(m_rows));
}

std::uint64_t ShannonFanoSteps::BitsSoFar() const {
    std::vector<std::size_t> lengths;
    for (std::size_t k = 0; k < m_rows.size(); ++k) lengths.push_back(CodeSoFar(k).size());
    return BitsOf(m_rows, lengths);
}

// Uses the final codewords whatever m_done is, so the total is available without stepping.
std::uint64_t ShannonFanoSteps::TotalBits() const {
    std::vector<std::size_t> lengths;
    for (const Codeword& code : m_final) lengths.push_back(code.size());
    return BitsOf(m_rows, lengths);
}

// Nodes are numbered with the rows first, 0 to n - 1, and merge k as n + k. Counts 4, 2, 1 merge
// rows 2 and 1 into node 3 of weight 3, then nodes 3 and 0 into node 4 of weight 7; the codewords
// of rows 0, 1, 2 are 1, 01, 00.
HuffmanSteps::HuffmanSteps(std::vector<SymbolRow> rows) : m_rows(std::move(rows)) {
    const std::size_t n = m_rows.size();
    // Ties go to the smaller key: a leaf's byte value, 256 + k for merge k,
    // as the survey's Huffman code breaks them.
    using Entry = std::tuple<std::uint64_t, std::size_t, int>;  // weight, key, node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (std::size_t k = 0; k < n; ++k) queue.emplace(m_rows[k].count, m_rows[k].symbol, static_cast<int>(k));
    std::uint64_t bits = 0;
    while (queue.size() > 1) {
        const Entry zero = queue.top();
        queue.pop();
        const Entry one = queue.top();
        queue.pop();
        const std::uint64_t weight = std::get<0>(zero) + std::get<0>(one);
        const int node = static_cast<int>(n + m_merges.size());
        queue.emplace(weight, 256 + m_merges.size(), node);
        m_merges.push_back({std::get<2>(zero), std::get<2>(one), weight});
        // Each merge puts one more bit before every occurrence below it, so the merge weights add
        // up to the coded size: 3 + 7 = 10 bits for counts 4, 2, 1.
        bits += weight;
        m_bitsAfter.push_back(bits);
    }
    m_final.assign(n, {});
    // Without a merge there is no edge to give a bit, so the lone symbol gets its codeword here.
    if (n == 1) {
        m_final[0] = "0";
        return;
    }
    // Down from the root: a node's codeword is its parent's and its edge.
    std::vector<Codeword> codeOf(n + m_merges.size());
    // Backwards, because a merge joins only nodes made before it: its own codeword is then
    // complete when its children need it. The last merge is the root and keeps the empty codeword.
    for (std::size_t k = m_merges.size(); k-- > 0;) {
        const Merge& merge = m_merges[k];
        const Codeword& parent = codeOf[n + k];
        codeOf[static_cast<std::size_t>(merge.zero)] = parent + '0';
        codeOf[static_cast<std::size_t>(merge.one)] = parent + '1';
    }
    for (std::size_t k = 0; k < n; ++k) m_final[k] = codeOf[k];
}

bool HuffmanSteps::Step() {
    if (Finished()) return false;
    ++m_done;
    return true;
}

bool HuffmanSteps::Back() {
    if (m_done == 0) return false;
    --m_done;
    return true;
}

// Expects a node number below the rows and merges together.
std::uint64_t HuffmanSteps::WeightOf(int node) const {
    const auto at = static_cast<std::size_t>(node);
    return at < m_rows.size() ? m_rows[at].count : m_merges[at - m_rows.size()].weight;
}

CodeForest HuffmanSteps::Forest() const {
    const std::size_t n = m_rows.size();
    const std::size_t merged = std::min(m_done, m_merges.size());
    CodeForest forest;
    forest.nodes.reserve(n + merged);
    for (const SymbolRow& row : m_rows) {
        TreeNode leaf;
        leaf.weight = row.count;
        leaf.symbols.push_back(static_cast<char>(row.symbol));
        forest.nodes.push_back(std::move(leaf));
    }
    // Leaves in table order; a merged node stands where the first of its
    // two stood, so that each root's leaves stay side by side.
    std::vector<int>& roots = forest.roots;
    for (std::size_t k = 0; k < n; ++k) roots.push_back(static_cast<int>(k));
    for (std::size_t k = 0; k < merged; ++k) {
        const Merge& merge = m_merges[k];
        TreeNode node;
        node.weight = merge.weight;
        node.zero = merge.zero;
        node.one = merge.one;
        forest.nodes.push_back(std::move(node));
        // Both are found, since a node stays a root until the one merge that takes it.
        const auto zeroAt = std::find(roots.begin(), roots.end(), merge.zero);
        const auto oneAt = std::find(roots.begin(), roots.end(), merge.one);
        const auto first = std::min(zeroAt, oneAt);
        const auto second = std::max(zeroAt, oneAt);
        *first = static_cast<int>(n + k);
        // Erased after the write, and always the later of the two, so the new root keeps its
        // place: roots 0, 1, 2 with 2 and 1 merged into 3 become 0, 3.
        roots.erase(second);
    }
    return forest;
}

// A lone symbol has no merges and so no recorded sums; its bits appear only once the steps are
// finished.
std::uint64_t HuffmanSteps::BitsSoFar() const {
    if (m_merges.empty()) return Finished() ? TotalBits() : 0;
    return m_done == 0 ? 0 : m_bitsAfter[m_done - 1];
}

std::uint64_t HuffmanSteps::TotalBits() const {
    // One bit for each occurrence of a lone symbol, and nothing for an empty table.
    if (m_merges.empty()) return m_rows.empty() ? 0 : m_rows[0].count;
    return m_bitsAfter.back();
}

double AverageLength(std::uint64_t bits, std::uint64_t symbols) {
    // An empty text has average 0 instead of a division by zero.
    return symbols == 0 ? 0.0 : static_cast<double>(bits) / static_cast<double>(symbols);
}

}  // namespace codetree
