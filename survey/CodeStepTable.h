#pragma once
// The step tables of `zix -k sf` and `zix -k huffman`: the steps of the two
// codes of single bytes as their step dialog shows them, from the same
// step models (CodeSteps.h), on ulvent's input of a file and with the code
// of its compressed file (no end symbol).
//
// CSV, one row per step:
//   sf:      step,threshold,groups,splits,moved,codewords,bits
//            (groups after the step, split points of the groups before it as
//            the exercise asks for them, the codewords the last step moves,
//            every codeword so far, the bits of the text with them);
//   huffman: step,zero,one,weight,forest,codewords,bits
//            (the node taken first, the 0 branch, and the other; the merged
//            node's weight; the roots after the step in the tie rule's order;
//            the codewords once the tree is finished; the bits so far).
// A symbol is written as its character when it is printable ASCII other
// than | and \, else as \xHH (\\ for the backslash); groups are separated by
// |, list items by blanks; a merged node is #k, made by step k.
// LaTeX (CodeStepTex.cpp): the table of symbols, the steps, the finished
// code and the cost lines, on A4.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "CodeSteps.h"

namespace survey {

enum class CodeMethod { ShannonFano, Huffman };

// "sf" and "huffman".
const char* CodeMethodName(CodeMethod method);

// How the tables write a symbol.
std::string CodeSymbolName(std::uint8_t symbol);
// How they name a node of the Huffman forest: a leaf by its symbol, a
// merged node as #k.
std::string HuffmanNodeName(const shannonfano::HuffmanSteps& steps, int node);

// A symbol table's groups as the sf table writes them: "ab|rcd".
std::string CodeGroupsText(const shannonfano::SymbolTable& table, const std::vector<shannonfano::TableRange>& groups);

// The CSV table's header and rows, each cell as it stands before quoting.
struct CodeStepTableRows {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;  // one per step, as many cells as columns
};
CodeStepTableRows CodeStepTable(const shannonfano::CodeSteps& steps, CodeMethod method);

void WriteCodeStepCsv(const shannonfano::CodeSteps& steps, CodeMethod method, std::ostream& out);
void WriteCodeStepTex(const shannonfano::CodeSteps& steps, CodeMethod method, const std::string& name,
                      std::ostream& out);
// The worksheet: the table of symbols, then the steps with the answers left
// empty and rows tall enough to write in.
void WriteCodeWorksheetTex(const shannonfano::CodeSteps& steps, CodeMethod method, const std::string& name,
                           std::ostream& out);

}  // namespace survey
