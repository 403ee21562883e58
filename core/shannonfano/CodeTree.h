#pragma once
// What the step models of the two codes of single bytes (Shannon-Fano and
// Huffman, CodeSteps.h) share: the table of symbols in ulvent's order, the
// codewords, the tree as it grows (for drawing) and the cost of a code.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace shannonfano {

// One bit a cell, first bit first.
using Codeword = std::vector<std::uint8_t>;

// "0101"; empty for an empty codeword.
std::string CodewordText(const Codeword& codeword);

// One row of the table: a symbol with its count and its single-precision
// probability, as ulvent computes it.
struct TableSymbol {
    std::uint8_t symbol = 0;
    std::int32_t count = 0;
    float probability = 0.0f;
};

// The symbols of a text in ulvent's order: falling probability, equal
// probabilities in ascending byte value; with the end symbol (255, count 1)
// when the table is the report's.
struct SymbolTable {
    std::vector<TableSymbol> rows;
    std::int32_t totalCount = 0;  // bytes counted, plus one for the end symbol
    bool withEndSymbol = false;
};

// ulvent's table of `text` (its bytes up to the first byte 255): counted
// and sorted by the core's own ShannonFanoTable. A byte 0 is counted in the
// total but is no symbol, as in ulvent; CodeStepsInput refuses such texts.
SymbolTable UlventTable(std::span<const std::uint8_t> text, bool addEndSymbol);

inline constexpr int kNoNode = -1;

// A node of a code tree. A leaf of the finished tree holds one symbol; while
// a Shannon-Fano tree grows, a leaf may still be a group of several.
struct CodeTreeNode {
    std::uint64_t weight = 0;           // the counts of the symbols below, added up
    std::vector<std::size_t> positions;  // the table positions below, in table order
    std::array<int, 2> child{kNoNode, kNoNode};  // by the bit of the edge to it
    int parent = kNoNode;

    bool isLeaf() const { return child[0] == kNoNode && child[1] == kNoNode; }
};

// The nodes, and the roots of the trees: one for Shannon-Fano, the forest
// still to merge for Huffman.
struct CodeTree {
    std::vector<CodeTreeNode> nodes;
    std::vector<int> roots;
};

// The tree of a prefix-free set of codewords, one per table position (an
// empty codeword is the root itself).
CodeTree TreeOfCodewords(const SymbolTable& table, std::span<const Codeword> codewords);

// Bits of a text coded with these codewords: count times length, added up.
std::uint64_t CodedBits(const SymbolTable& table, std::span<const Codeword> codewords);

// The order-0 entropy of the table's counts, bits a symbol (fileformat's
// rule, the one of the survey).
double EntropyOf(const SymbolTable& table);

// "Prosjecna duljina koda: L bita po znaku; entropija reda 0: H bita po
// znaku", with three decimals.
std::string CostLine(std::uint64_t bits, const SymbolTable& table);

}  // namespace shannonfano
