// The step models of Shannon-Fano and Huffman on arbitrary bytes, as the
// dialog loads a file: CodeStepsInput refuses exactly what ulvent refuses,
// and for a text it accepts, with and without the end symbol, the last
// step's codewords are the ones ulvent's buildCodes gives, Huffman's total
// is never above Shannon-Fano's, every finished tree has a leaf per symbol,
// and the exercise checks take the right answers of every step as right.

#include <cstddef>
#include <cstdint>
#include <span>

#include "CodeExercise.h"
#include "CodeSteps.h"
#include "CodingError.h"
#include "FuzzSupport.h"
#include "ShannonFanoTable.h"

namespace {

bool UlventCodes(std::span<const std::uint8_t> source) {
    shannonfano::ShannonFanoTable coder;
    coder.reset();
    coder.countSymbolsIn(source, false);
    coder.sortByProbability();
    coder.buildCodes();
    try {
        coder.compressText(source);
    } catch (const shannonfano::CodingError&) {
        return false;
    }
    return true;
}

void CheckModels(std::span<const std::uint8_t> text, bool withEnd) {
    const shannonfano::CodeSteps steps = shannonfano::MakeCodeSteps(text, withEnd);
    const std::size_t n = steps.table.rows.size();

    shannonfano::ShannonFanoTable built;
    built.reset();
    built.countSymbolsIn(text, withEnd);
    built.sortByProbability();
    built.buildCodes();
    fuzzsupport::Require(static_cast<std::size_t>(built.symbolCount) == n, "table sizes differ");
    const auto& sf = steps.shannonFano;
    for (std::size_t k = 0; k < n; ++k) {
        // The coding gives a lone symbol the codeword 0 (the file's code).
        const std::size_t length = sf.givesLoneSymbolBit() ? 1 : static_cast<std::size_t>(built.codeLength[k]);
        shannonfano::Codeword word(length, 0);
        for (std::size_t b = 0; b < length && !sf.givesLoneSymbolBit(); ++b) word[b] = built.codeBits[k][b];
        fuzzsupport::Require(word == sf.finalCodewords()[k], "the last step is not buildCodes's code");
    }
    fuzzsupport::Require(steps.huffman.totalBits() <= sf.totalBits(), "Huffman above Shannon-Fano");
    fuzzsupport::Require(steps.huffman.stepCount() + 1 == n, "Huffman merges not n - 1");
    fuzzsupport::Require(steps.huffman.treeAfter(steps.huffman.stepCount()).roots.size() == 1, "forest not one tree");

    for (std::size_t pass = 0; pass < sf.passes().size(); ++pass) {
        const auto verdict = shannonfano::CheckSplits(sf, pass, shannonfano::ExpectedSplitAnswer(sf.passes()[pass]));
        fuzzsupport::Require(verdict.outcome == shannonfano::Outcome::Right, "a right split answer is not right");
    }
    for (std::size_t step = 1; step <= steps.huffman.stepCount(); ++step) {
        const auto& merge = steps.huffman.merge(step);
        const auto verdict = shannonfano::CheckMerge(steps.huffman, step, merge.zero, merge.one);
        fuzzsupport::Require(verdict.outcome == shannonfano::Outcome::Right, "a right merge answer is not right");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> head(data, size);
    const shannonfano::CodeStepsText input = shannonfano::CodeStepsInput(head);
    const std::span<const std::uint8_t> coded = head.first(shannonfano::FindByte(head, shannonfano::kEndSymbol));
    const bool accepted = input.refusal.empty();
    fuzzsupport::Require(accepted == (!coded.empty() && UlventCodes(coded)), "refuses otherwise than ulvent");
    if (!accepted) return 0;
    fuzzsupport::Require(input.text.size() == coded.size(), "the text is not ulvent's input");
    CheckModels(input.text, false);
    CheckModels(input.text, true);
    return 0;
}
