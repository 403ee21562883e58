#include "CodeStepTable.h"

#include <cstdio>
#include <vector>

namespace survey {
namespace {

std::string CsvField(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Threshold(float threshold) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(threshold));
    return text;
}

std::string GroupsText(const shannonfano::SymbolTable& table, const std::vector<shannonfano::TableRange>& groups) {
    std::string text;
    for (const shannonfano::TableRange& group : groups) {
        if (!text.empty()) text += '|';
        for (std::size_t k = group.begin; k < group.end; ++k) text += CodeSymbolName(table.rows[k].symbol);
    }
    return text;
}

std::string CodewordsText(const shannonfano::SymbolTable& table, const std::vector<shannonfano::Codeword>& codewords) {
    std::string text;
    for (std::size_t k = 0; k < codewords.size(); ++k) {
        if (k > 0) text += ' ';
        text += CodeSymbolName(table.rows[k].symbol) + "=" + shannonfano::CodewordText(codewords[k]);
    }
    return text;
}

void WriteShannonFanoCsv(const shannonfano::CodeSteps& steps, std::ostream& out) {
    const shannonfano::ShannonFanoSteps& sf = steps.shannonFano;
    out << "step,threshold,groups,splits,moved,codewords,bits\n";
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
            const shannonfano::SplitPass& pass = sf.passes()[step - 1];
            threshold = Threshold(pass.threshold);
            for (std::size_t g = 0; g < pass.groupsBefore.size(); ++g) {
                if (pass.groupsBefore[g].size() < 2) continue;
                if (!splits.empty()) splits += ' ';
                splits += std::to_string(pass.splits[g] - pass.groupsBefore[g].begin);
            }
        }
        out << step << ',' << threshold << ',' << CsvField(GroupsText(steps.table, sf.groupsAfter(step))) << ','
            << splits << ',' << CsvField(moved) << ',' << CsvField(CodewordsText(steps.table, sf.codewordsAfter(step)))
            << ',' << sf.bitsAfter(step) << '\n';
    }
}

void WriteHuffmanCsv(const shannonfano::CodeSteps& steps, std::ostream& out) {
    const shannonfano::HuffmanSteps& huffman = steps.huffman;
    out << "step,zero,one,weight,forest,codewords,bits\n";
    for (std::size_t step = 1; step <= huffman.stepCount(); ++step) {
        const shannonfano::HuffmanMerge& merge = huffman.merge(step);
        std::string forest;
        const shannonfano::CodeTree& tree = huffman.treeAfter(step);
        for (const int root : tree.roots) {
            if (!forest.empty()) forest += ' ';
            forest += HuffmanNodeName(huffman, root) + ":" +
                      std::to_string(tree.nodes[static_cast<std::size_t>(root)].weight);
        }
        const std::string codewords =
            step == huffman.stepCount() ? CodewordsText(steps.table, huffman.codewords()) : std::string();
        out << step << ',' << CsvField(HuffmanNodeName(huffman, merge.zero)) << ','
            << CsvField(HuffmanNodeName(huffman, merge.one)) << ',' << merge.weight << ',' << CsvField(forest) << ','
            << CsvField(codewords) << ',' << huffman.bitsAfter(step) << '\n';
    }
}

}  // namespace

const char* CodeMethodName(CodeMethod method) { return method == CodeMethod::ShannonFano ? "sf" : "huffman"; }

std::string CodeSymbolName(std::uint8_t symbol) {
    if (symbol == '\\') return "\\\\";
    if (symbol > 32 && symbol < 127 && symbol != '|') return std::string(1, static_cast<char>(symbol));
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", symbol);
    return text;
}

std::string HuffmanNodeName(const shannonfano::HuffmanSteps& steps, int node) {
    const auto leaves = static_cast<int>(steps.table().rows.size());
    if (node < leaves) return CodeSymbolName(steps.table().rows[static_cast<std::size_t>(node)].symbol);
    return "#" + std::to_string(node - leaves + 1);
}

void WriteCodeStepCsv(const shannonfano::CodeSteps& steps, CodeMethod method, std::ostream& out) {
    if (method == CodeMethod::ShannonFano) {
        WriteShannonFanoCsv(steps, out);
    } else {
        WriteHuffmanCsv(steps, out);
    }
}

}  // namespace survey
