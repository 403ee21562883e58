/*
 * Puts the two step models into words: a table line for a symbol, a text for a step and a cost
 * line, and reads the start of a file for coding. The step texts take a step's number and ask the
 * model about that step, so they can describe one without moving the model. Steps count from 1,
 * and 0 gives an empty text.
 */
#include "CodeTreeText.h"

#include <algorithm>
#include <array>
#include <span>

#include "CompressedFile.h"
#include "Format.h"
#include "InputFile.h"
#include "ShannonFanoTable.h"

namespace codetree {

namespace {

// The longest step text: a step over many groups names the first ones.
constexpr std::size_t kStepTextLimit = 170;

std::string Quoted(std::uint8_t symbol) { return std::string("'") + static_cast<char>(symbol) + "'"; }

// The positions [begin, end) as "'a'", "'a' 'b'" or "'a'..'z'".
std::string RangeOf(const shannonfano::SymbolTable& table, std::size_t begin, std::size_t end) {
    // Needs at least one position: an empty range would reach the last return and read rows[end -
    // 1], which lies outside it.
    const auto& rows = table.rows;
    if (end - begin == 1) return Quoted(rows[begin].symbol);
    if (end - begin == 2) return Quoted(rows[begin].symbol) + " " + Quoted(rows[begin + 1].symbol);
    return Quoted(rows[begin].symbol) + ".." + Quoted(rows[end - 1].symbol);
}

std::string Limited(std::string text) {
    // Three characters are kept back for the dots, so a text of 200 bytes becomes 167 + 3 = 170,
    // the limit itself, and one of exactly 170 stays whole.
    if (text.size() > kStepTextLimit) text = text.substr(0, kStepTextLimit - 3) + "...";
    return text;
}

std::string NodeName(const shannonfano::HuffmanSteps& steps, int node) {
    // The finished tree is asked whichever step is being described, since it holds the nodes of
    // every merge and the merges' node ids index it directly.
    const shannonfano::CodeTree& tree = steps.treeAfter(steps.stepCount());
    const shannonfano::CodeTreeNode& at = tree.nodes[static_cast<std::size_t>(node)];
    std::string weight = std::to_string(at.weight);
    if (at.isLeaf()) return weight + " (" + Quoted(steps.table().rows[at.positions.front()].symbol) + ")";
    return weight;
}

}  // namespace

TableLine LineOf(const shannonfano::Codeword& code, const shannonfano::TableSymbol& row) {
    TableLine line;
    line.text = (code.empty() ? std::string("-") : shannonfano::CodewordText(code)) + "   " +
                std::to_string(row.count) + "   " + dialogbase::Format("%.4f", static_cast<double>(row.probability)) +
                "   ";
    // Taken before the symbol is appended, so it is the symbol's own index: with codeword 01,
    // count 3 and probability 0.25 the text is 2 + 3 + 1 + 3 + 6 + 3 = 18 bytes long here.
    line.symbolStart = line.text.size();
    line.text.push_back(static_cast<char>(row.symbol));
    return line;
}

std::string StepText(const shannonfano::ShannonFanoSteps& steps, std::size_t done) {
    if (done == 0) return {};
    const shannonfano::SymbolTable& table = steps.table();
    if (steps.isReassignment(done)) {
        std::string text = "Preraspodjela po duljini, kraci kodovi vjerojatnijim znakovima:";
        if (steps.moves().empty()) return text + " nijedna kodna rijec se ne mijenja";
        for (const shannonfano::CodewordMove& move : steps.moves()) {
            const std::string before = move.before.empty() ? "-" : shannonfano::CodewordText(move.before);
            text += " " + Quoted(table.rows[move.position].symbol) + " " + before + "->" +
                    shannonfano::CodewordText(move.after) + ";";
        }
        // Drops the semicolon after the last move; the early return above makes sure there was
        // one.
        text.pop_back();
        return Limited(text);
    }
    const shannonfano::SplitPass& pass = steps.passes()[done - 1];
    std::string text = dialogbase::Format("Prolaz %zu, prag %.6g: grupa prije %zu, poslije %zu;", done,
                                          static_cast<double>(pass.threshold), pass.groupsBefore.size(),
                                          pass.groupsAfter.size());
    for (std::size_t group = 0; group < pass.groupsBefore.size(); ++group) {
        if (!pass.splitsGroup(group)) continue;
        const shannonfano::TableRange& range = pass.groupsBefore[group];
        // The split position ends the left half and starts the right one: a group [0, 5) of a to e
        // split at 2 gives ['a' 'b' | 'c'..'e'].
        text += " [" + RangeOf(table, range.begin, pass.splits[group]) + " | " +
                RangeOf(table, pass.splits[group], range.end) + "]";
    }
    return Limited(text);
}

std::string StepText(const shannonfano::HuffmanSteps& steps, std::size_t done) {
    if (done == 0) return {};
    const shannonfano::HuffmanMerge& merge = steps.merge(done);
    std::string text = dialogbase::Format("Spajanje %zu od %zu: ", done, steps.stepCount()) +
                       NodeName(steps, merge.zero) + " + " + NodeName(steps, merge.one) + " = " +
                       std::to_string(merge.weight);
    if (done == steps.stepCount()) return text + "; stablo je gotovo, kodne rijeci citaju se sa stabla";
    return text + dialogbase::Format("; ostaje %zu stabala", steps.treeAfter(done).roots.size());
}

std::string CostText(std::uint64_t bitsSoFar, std::uint64_t totalBits, const shannonfano::SymbolTable& table,
                     bool started) {
    // Asks `started` and not whether the bits are 0, so a code without bits still gets its line
    // once a step is made.
    if (!started) return {};
    return dialogbase::Format("Bitova do sada: %llu, na kraju: %llu. ", static_cast<unsigned long long>(bitsSoFar),
                              static_cast<unsigned long long>(totalBits)) +
           shannonfano::CostLine(bitsSoFar, table);
}

std::optional<std::vector<std::uint8_t>> ReadUlventHead(const std::string& path) {
    try {
        wholefile::InputFile file(path);
        std::vector<std::uint8_t> head;
        std::array<unsigned char, 1 << 16> block{};
        while (head.size() < shannonfano::kSourceReadLimit) {
            const std::size_t wanted = std::min(block.size(), shannonfano::kSourceReadLimit - head.size());
            const std::size_t got = file.Read(block.data(), wanted);
            if (got == 0) break;
            head.insert(head.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
            // Nothing past the byte that ends ulvent's input is needed.
            const std::span<const std::uint8_t> piece(block.data(), got);
            // This only stops further reads: the block is already appended whole, so the head may
            // run on after that byte.
            if (shannonfano::FindByte(piece, shannonfano::kEndSymbol) < got) break;
        }
        return head;
    } catch (const std::exception&) {
        // Only an exception leads here; an empty file gives an empty head instead.
        return std::nullopt;
    }
}

}  // namespace codetree
