/*
 * Turns the recorded steps of a Shannon-Fano or Huffman construction into a table of text cells,
 * one row per step, and writes it as CSV. CodeStepTable picks the row builder for the method, and
 * both builders share the helpers that name symbols, groups and nodes. Cells that hold lists use
 * spaces or '|' between items, so symbol names escape those two characters. CSV quoting is applied
 * only on writing, so the table itself holds the plain text.
 */
#include "CodeStepTable.h"

#include <cstdio>
#include <vector>

namespace survey {
namespace {

// Quotes a field only if it holds a comma, quote or line break, and doubles inner quotes: a"b
// becomes "a""b".
std::string CsvField(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Nine significant digits are enough to read the same float back; 0.1f gives 0.100000001.
std::string Threshold(float threshold) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(threshold));
    return text;
}

// Codeword k belongs to table row k, so the vector must not be longer than the table.
std::string CodewordsText(const shannonfano::SymbolTable& table, const std::vector<shannonfano::Codeword>& codewords) {
    std::string text;
    for (std::size_t k = 0; k < codewords.size(); ++k) {
        if (k > 0) text += ' ';
        text += CodeSymbolName(table.rows[k].symbol) + "=" + shannonfano::CodewordText(codewords[k]);
    }
    return text;
}

// Steps count from 1. A splitting step fills threshold and splits and leaves moved empty; a
// reassignment step does the reverse.
CodeStepTableRows ShannonFanoRows(const shannonfano::CodeSteps& steps) {
    const shannonfano::ShannonFanoSteps& sf = steps.shannonFano;
    CodeStepTableRows table{{"step", "threshold", "groups", "splits", "moved", "codewords", "bits"}, {}};
    for (std::size_t step = 1; step <= sf.stepCount(); ++step) {
        std::string threshold;
        std::string splits;
        std::string moved;
        if (sf.isReassignment(step)) {
            for (const shannonfano::CodewordMove& move : sf.moves()) {
                if (!moved.empty()) moved += ' ';
                moved += CodeSymbolName(steps.table.rows[move.position].symbol) + "=" +
                         shannonfano::CodewordText(move.before) + ">" + shannonfano::CodewordText(move.after);
            }
        } else {
            // Step 1 is passes()[0], so each step that is not a reassignment needs a pass at step
            // - 1.
            const shannonfano::SplitPass& pass = sf.passes()[step - 1];
            threshold = Threshold(pass.threshold);
            for (std::size_t g = 0; g < pass.groupsBefore.size(); ++g) {
                // A group of fewer than two symbols cannot be divided, so it gets no entry; the
                // n-th number in the cell therefore need not belong to the n-th group.
                if (pass.groupsBefore[g].size() < 2) continue;
                if (!splits.empty()) splits += ' ';
                // The split is stored as a table position and written relative to its group: a
                // group beginning at 3 and split at 5 gives 2. It refers to the groups before this
                // step, while the groups column shows those after it.
                splits += std::to_string(pass.splits[g] - pass.groupsBefore[g].begin);
            }
        }
        table.rows.push_back({std::to_string(step), threshold, CodeGroupsText(steps.table, sf.groupsAfter(step)), splits,
                              moved, CodewordsText(steps.table, sf.codewordsAfter(step)),
                              std::to_string(sf.bitsAfter(step))});
    }
    return table;
}

// Each row names the two nodes merged, their joint weight and the roots left afterwards as
// name:weight, for example "a:3 #1:5".
CodeStepTableRows HuffmanRows(const shannonfano::CodeSteps& steps) {
    const shannonfano::HuffmanSteps& huffman = steps.huffman;
    CodeStepTableRows table{{"step", "zero", "one", "weight", "forest", "codewords", "bits"}, {}};
    for (std::size_t step = 1; step <= huffman.stepCount(); ++step) {
        const shannonfano::HuffmanMerge& merge = huffman.merge(step);
        std::string forest;
        const shannonfano::CodeTree& tree = huffman.treeAfter(step);
        for (const int root : tree.roots) {
            if (!forest.empty()) forest += ' ';
            forest += HuffmanNodeName(huffman, root) + ":" +
                      std::to_string(tree.nodes[static_cast<std::size_t>(root)].weight);
        }
        // Codewords are given only in the last row, once the final merge is done; earlier rows
        // leave the cell empty.
        const std::string codewords =
            step == huffman.stepCount() ? CodewordsText(steps.table, huffman.codewords()) : std::string();
        table.rows.push_back({std::to_string(step), HuffmanNodeName(huffman, merge.zero),
                              HuffmanNodeName(huffman, merge.one), std::to_string(merge.weight), forest, codewords,
                              std::to_string(huffman.bitsAfter(step))});
    }
    return table;
}

}  // namespace

const char* CodeMethodName(CodeMethod method) { return method == CodeMethod::ShannonFano ? "sf" : "huffman"; }

// Printable ASCII stands for itself, except that a backslash is doubled and space and '|' become
// \x20 and \x7C, as do other bytes in hex. Commas and quotes stay as they are, since CsvField
// deals with them.
std::string CodeSymbolName(std::uint8_t symbol) {
    if (symbol == '\\') return "\\\\";
    if (symbol > 32 && symbol < 127 && symbol != '|') return std::string(1, static_cast<char>(symbol));
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", symbol);
    return text;
}

// Node numbers below the leaf count are table rows; the merged nodes follow. With 5 leaves, node 4
// is the last symbol and node 5 is "#1".
std::string HuffmanNodeName(const shannonfano::HuffmanSteps& steps, int node) {
    const auto leaves = static_cast<int>(steps.table().rows.size());
    if (node < leaves) return CodeSymbolName(steps.table().rows[static_cast<std::size_t>(node)].symbol);
    return "#" + std::to_string(node - leaves + 1);
}

// Ranges are half-open: {0,2} and {2,3} over a, b, c give "ab|c".
std::string CodeGroupsText(const shannonfano::SymbolTable& table, const std::vector<shannonfano::TableRange>& groups) {
    std::string text;
    for (const shannonfano::TableRange& group : groups) {
        if (!text.empty()) text += '|';
        for (std::size_t k = group.begin; k < group.end; ++k) text += CodeSymbolName(table.rows[k].symbol);
    }
    return text;
}

CodeStepTableRows CodeStepTable(const shannonfano::CodeSteps& steps, CodeMethod method) {
    return method == CodeMethod::ShannonFano ? ShannonFanoRows(steps) : HuffmanRows(steps);
}

void WriteCodeStepCsv(const shannonfano::CodeSteps& steps, CodeMethod method, std::ostream& out) {
    const CodeStepTableRows table = CodeStepTable(steps, method);
    // The column names are fixed words with nothing to quote, so they skip CsvField.
    for (std::size_t i = 0; i < table.columns.size(); ++i) out << (i == 0 ? "" : ",") << table.columns[i];
    out << '\n';
    for (const std::vector<std::string>& row : table.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) out << (i == 0 ? "" : ",") << CsvField(row[i]);
        out << '\n';
    }
}

}  // namespace survey
