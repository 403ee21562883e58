/*
 * Builds the symbol table that both codes start from and derives from a table and its codewords
 * what is shown: the tree, the total of coded bits and the cost line. Counting and sorting are
 * left to ShannonFanoTable, whose rows are copied out. Codewords are matched to rows by position
 * alone, so the two lists must be in the same order.
 */
#include "CodeTree.h"

#include <cstdio>

#include "ShannonFanoTable.h"
#include "TextEntropy.h"

namespace shannonfano {

std::string CodewordText(const Codeword& codeword) {
    std::string text;
    for (const std::uint8_t bit : codeword) text += bit != 0 ? '1' : '0';
    return text;
}

// The rows are read only after sorting, and only the first symbolCount entries of the coder's
// arrays are taken.
SymbolTable UlventTable(std::span<const std::uint8_t> text, bool addEndSymbol) {
    ShannonFanoTable counted;
    counted.reset();
    counted.countSymbolsIn(text, addEndSymbol);
    counted.sortByProbability();
    SymbolTable table;
    table.totalCount = counted.totalCount;
    table.withEndSymbol = addEndSymbol;
    for (std::size_t k = 0; k < static_cast<std::size_t>(counted.symbolCount); ++k) {
        table.rows.push_back({counted.symbols[k], counted.counts[k], counted.probability[k]});
    }
    return table;
}

// Walks each codeword from the root, making missing nodes and adding the symbol's count to every
// node passed. Counts 5, 2, 1 with codes 0, 10, 11 give a root of weight 8, whose children weigh 5
// and 3; the 3 splits into 2 and 1. There must be a row for each codeword, and each bit must be 0
// or 1, as it indexes child.
CodeTree TreeOfCodewords(const SymbolTable& table, std::span<const Codeword> codewords) {
    CodeTree tree;
    if (codewords.empty()) return tree;
    tree.nodes.emplace_back();
    tree.roots.push_back(0);
    for (std::size_t position = 0; position < codewords.size(); ++position) {
        int node = 0;
        const auto weight = static_cast<std::uint64_t>(table.rows[position].count);
        tree.nodes[0].weight += weight;
        tree.nodes[0].positions.push_back(position);
        for (const std::uint8_t bit : codewords[position]) {
            int next = tree.nodes[static_cast<std::size_t>(node)].child[bit];
            if (next == kNoNode) {
                // Nodes are linked by index, not by pointer or reference, because emplace_back may
                // move the whole vector.
                next = static_cast<int>(tree.nodes.size());
                tree.nodes.emplace_back();
                tree.nodes.back().parent = node;
                tree.nodes[static_cast<std::size_t>(node)].child[bit] = next;
            }
            node = next;
            tree.nodes[static_cast<std::size_t>(node)].weight += weight;
            tree.nodes[static_cast<std::size_t>(node)].positions.push_back(position);
        }
    }
    return tree;
}

// Counts 5, 2, 1 with code lengths 1, 2, 2 give 5 + 4 + 2 = 11 bits. If one list is longer, its
// surplus entries are ignored.
std::uint64_t CodedBits(const SymbolTable& table, std::span<const Codeword> codewords) {
    std::uint64_t bits = 0;
    for (std::size_t k = 0; k < codewords.size() && k < table.rows.size(); ++k) {
        bits += static_cast<std::uint64_t>(table.rows[k].count) * codewords[k].size();
    }
    return bits;
}

double EntropyOf(const SymbolTable& table) {
    std::array<std::uint64_t, 256> counts{};
    std::uint64_t total = 0;
    for (const TableSymbol& row : table.rows) {
        counts[row.symbol] = static_cast<std::uint64_t>(row.count);
        // The total is summed from the rows rather than taken from totalCount, which may include
        // bytes that have no row.
        total += counts[row.symbol];
    }
    return fileformat::OrderZeroEntropy(counts, total);
}

std::string CostLine(std::uint64_t bits, const SymbolTable& table) {
    std::uint64_t symbols = 0;
    for (const TableSymbol& row : table.rows) symbols += static_cast<std::uint64_t>(row.count);
    // A table without rows gives an average of 0 instead of a division by zero; 11 bits over 8
    // symbols give 1.375.
    const double average = symbols == 0 ? 0.0 : static_cast<double>(bits) / static_cast<double>(symbols);
    char text[160];
    std::snprintf(text, sizeof text,
                  "Prosjecna duljina koda: %.3f bita po znaku; entropija reda 0: %.3f bita po znaku", average,
                  EntropyOf(table));
    return text;
}

}  // namespace shannonfano
