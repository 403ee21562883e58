#include "CodeTreeText.h"

#include <array>

#include "Format.h"
#include "TextEntropy.h"

namespace codetree {

namespace {

// The longest step text: a step over many groups names the first ones.
constexpr std::size_t kStepTextLimit = 160;

std::string Quoted(std::uint8_t symbol) { return std::string("'") + static_cast<char>(symbol) + "'"; }

// The rows [begin, end) as "'a'" , "'a' 'b'" or "'a'..'z'".
std::string RangeOf(const std::vector<SymbolRow>& rows, std::size_t begin, std::size_t end) {
    if (end - begin == 1) return Quoted(rows[begin].symbol);
    if (end - begin == 2) return Quoted(rows[begin].symbol) + " " + Quoted(rows[begin + 1].symbol);
    return Quoted(rows[begin].symbol) + ".." + Quoted(rows[end - 1].symbol);
}

std::string Limited(std::string text) {
    if (text.size() > kStepTextLimit) text = text.substr(0, kStepTextLimit - 3) + "...";
    return text;
}

std::string NodeName(const HuffmanSteps& steps, int node) {
    const auto at = static_cast<std::size_t>(node);
    const std::string weight = std::to_string(steps.WeightOf(node));
    if (at < steps.Rows().size()) return weight + " (" + Quoted(steps.Rows()[at].symbol) + ")";
    return weight;
}

}  // namespace

TableLine LineOf(const Codeword& code, const SymbolRow& row) {
    TableLine line;
    line.text = (code.empty() ? std::string("-") : code) + "   " + std::to_string(row.count) + "   " +
                dialogbase::Format("%.4f", static_cast<double>(row.probability)) + "   ";
    line.symbolStart = line.text.size();
    line.text.push_back(static_cast<char>(row.symbol));
    return line;
}

std::string StepText(const ShannonFanoSteps& steps) {
    if (!steps.Started()) return {};
    const std::vector<SymbolRow>& rows = steps.Rows();
    if (steps.Finished()) {
        const std::vector<std::size_t> moved = steps.MovedRows();
        if (moved.empty()) return "Preraspodjela po duljini: nijedna kodna rijec se ne mijenja";
        std::string text = "Preraspodjela po duljini, kraci kodovi vjerojatnijim znakovima:";
        for (const std::size_t row : moved) {
            text += " " + Quoted(rows[row].symbol) + " " + steps.ConstructionCode(row) + "->" + steps.FinalCode(row) + ";";
        }
        text.pop_back();
        return Limited(text);
    }
    const std::size_t index = steps.Done() - 1;
    const ShannonFanoSteps::Pass& pass = steps.Passes()[index];
    std::size_t splits = 0;
    for (const auto& group : pass.groups) if (group.IsSplit()) ++splits;
    std::string text = dialogbase::Format("Prolaz %zu, prag %.6g: grupa prije %zu, poslije %zu;", index + 1,
                                          static_cast<double>(pass.threshold), pass.groups.size(),
                                          pass.groups.size() + splits);
    for (const auto& group : pass.groups) {
        if (!group.IsSplit()) continue;
        text += " [" + RangeOf(rows, group.begin, group.split) + " | " + RangeOf(rows, group.split, group.end) + "]";
    }
    return Limited(text);
}

std::string StepText(const HuffmanSteps& steps) {
    if (!steps.Started()) return {};
    if (steps.Merges().empty()) return "Jedan znak: kodna rijec 0, bez spajanja";
    const HuffmanSteps::Merge& merge = steps.Merges()[steps.Done() - 1];
    std::string text = dialogbase::Format("Spajanje %zu od %zu: ", steps.Done(), steps.Merges().size()) +
                       NodeName(steps, merge.zero) + " + " + NodeName(steps, merge.one) + " = " +
                       std::to_string(merge.weight);
    const std::size_t roots = steps.Rows().size() - steps.Done();
    if (steps.Finished()) return text + "; stablo je gotovo, kodne rijeci procitane su sa stabla";
    return text + dialogbase::Format("; ostaje %zu cvorova bez roditelja", roots);
}

std::string CostText(std::uint64_t bitsSoFar, std::uint64_t totalBits, std::uint64_t symbols, double entropy,
                     bool started) {
    if (!started) return {};
    return dialogbase::Format("Bitova do sada: %llu, na kraju: %llu. ", static_cast<unsigned long long>(bitsSoFar),
                              static_cast<unsigned long long>(totalBits)) +
           dialogbase::Format("Prosjecna duljina koda: %.4f bita po znaku; entropija reda 0: %.4f bita po znaku",
                              AverageLength(bitsSoFar, symbols), entropy);
}

std::string DifferenceText(std::uint64_t shannonFanoBits, std::uint64_t huffmanBits) {
    if (shannonFanoBits == huffmanBits) {
        return dialogbase::Format("Oba koda trebaju za ovaj tekst jednako: %llu bita",
                                  static_cast<unsigned long long>(huffmanBits));
    }
    const bool huffmanShorter = huffmanBits < shannonFanoBits;
    const std::uint64_t difference = huffmanShorter ? shannonFanoBits - huffmanBits : huffmanBits - shannonFanoBits;
    return dialogbase::Format("Razlika: Shannon-Fano %llu bita, Huffman %llu bita; %s je kraci za %llu bita",
                              static_cast<unsigned long long>(shannonFanoBits),
                              static_cast<unsigned long long>(huffmanBits), huffmanShorter ? "Huffman" : "Shannon-Fano",
                              static_cast<unsigned long long>(difference));
}

double EntropyOf(const std::vector<SymbolRow>& rows) {
    std::array<std::uint64_t, 256> counts{};
    std::uint64_t total = 0;
    for (const SymbolRow& row : rows) {
        counts[row.symbol] = row.count;
        total += row.count;
    }
    return fileformat::OrderZeroEntropy(counts, total);
}

}  // namespace codetree
