// The code table of a text: counting, ordering, the Shannon-Fano
// construction, and the coding of a text with it into the compressed file
// and back.

#include "ShannonFanoTable.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "CodingError.h"
#include "CompressedFile.h"
#include "ShannonFanoSteps.h"

namespace shannonfano {
namespace {

float ProbabilityOf(std::int32_t count, std::int32_t total) {
    return static_cast<float>(count) / static_cast<float>(total);
}

}  // namespace

std::size_t FindByte(std::span<const std::uint8_t> bytes, std::uint8_t value) {
    if (bytes.empty()) return 0;
    const void* found = std::memchr(bytes.data(), value, bytes.size());
    return found == nullptr ? bytes.size()
                            : static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - bytes.data());
}

void ShannonFanoTable::reset() {
    symbols.fill(0);
    counts.fill(0);
    for (auto& bits : codeBits) bits.clear();
    codeLength.fill(0);
    probability.fill(0.0f);
    decodeTree.clear();
    symbolCount = 0;
    totalCount = 0;
}


void ShannonFanoTable::countSymbolsIn(std::span<const std::uint8_t> text, bool addEndSymbol) {
    text = text.first(FindByte(text, kEndSymbol));

    // Four tables, so that runs of one value do not wait on one counter.
    std::array<std::array<std::uint32_t, 256>, 4> partial{};
    std::size_t i = 0;
    for (; i + 4 <= text.size(); i += 4) {
        ++partial[0][text[i]];
        ++partial[1][text[i + 1]];
        ++partial[2][text[i + 2]];
        ++partial[3][text[i + 3]];
    }
    for (; i < text.size(); ++i) ++partial[0][text[i]];

    // Slot v of symbols takes the value v, so a byte 0 is counted but leaves
    // its slot empty and never enters the table (compress refuses it).
    for (std::size_t v = 0; v < 256; ++v) {
        const std::uint32_t seen = partial[0][v] + partial[1][v] + partial[2][v] + partial[3][v];
        if (seen == 0) continue;
        symbols[v] = static_cast<std::uint8_t>(v);
        counts[v] += static_cast<std::int32_t>(seen);
    }
    totalCount += static_cast<std::int32_t>(text.size());
    if (addEndSymbol) {
        symbols[kEndSymbol] = kEndSymbol;
        counts[kEndSymbol] = 1;
        totalCount += 1;
    }

    // Compact in ascending byte value; the end symbol, if any, comes last.
    symbolCount = 0;
    for (std::size_t v = 0; v < 256; ++v) {
        if (symbols[v] == 0) continue;
        const auto k = static_cast<std::size_t>(symbolCount);
        symbols[k] = static_cast<std::uint8_t>(v);
        counts[k] = counts[v];
        probability[k] = ProbabilityOf(counts[v], totalCount);
        ++symbolCount;
    }
}


void ShannonFanoTable::computeProbabilities() {
    for (std::int32_t k = 0; k < symbolCount; ++k) totalCount += counts[static_cast<std::size_t>(k)];
    for (std::int32_t k = 0; k < symbolCount; ++k) {
        probability[static_cast<std::size_t>(k)] = ProbabilityOf(counts[static_cast<std::size_t>(k)], totalCount);
    }
}


void ShannonFanoTable::sortByProbability() {
    struct Entry {
        std::uint8_t symbol;
        std::int32_t count;
        float probability;
    };
    std::vector<Entry> table;
    for (std::size_t k = 0; k < static_cast<std::size_t>(symbolCount); ++k) {
        table.push_back({symbols[k], counts[k], probability[k]});
    }
    std::stable_sort(table.begin(), table.end(),
                     [](const Entry& a, const Entry& b) { return a.probability > b.probability; });
    for (std::size_t k = 0; k < table.size(); ++k) {
        symbols[k] = table[k].symbol;
        counts[k] = table[k].count;
        probability[k] = table[k].probability;
    }
}


void ShannonFanoTable::buildCodes() {
    // The passes of the construction (ShannonFanoSteps.h, which the step
    // dialog shows), then the shortest codewords to the most probable
    // symbols.
    const auto n = static_cast<std::size_t>(symbolCount);
    const std::vector<SplitPass> passes = ShannonFanoPasses(std::span(probability).first(n));
    std::vector<Codeword> words = ReassignedByLength(CodewordsOfPasses(passes, n));
    for (std::size_t k = 0; k < n; ++k) {
        codeLength[k] = static_cast<std::int32_t>(words[k].size());
        codeBits[k] = std::move(words[k]);
    }
}


void ShannonFanoTable::giveLoneSymbolOneBit() {
    if (symbolCount == 1 && codeLength[0] == 0) {
        codeBits[0] = {0};
        codeLength[0] = 1;
    }
}


void ShannonFanoTable::refuseUncodableSource(std::span<const std::uint8_t> text) const {
    // A byte 0 cannot be a symbol (0 marks an empty table slot), and counts
    // are stored in 16 bits: either way the expansion could not give the
    // source back.
    text = text.first(FindByte(text, kEndSymbol));
    const std::size_t zero = FindByte(text, 0);
    if (zero < text.size()) {
        throw CodingError("byte 0 at offset " + std::to_string(zero) + "; bytes of value 0 cannot be coded");
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(symbolCount); ++k) {
        if (counts[k] > kMaxSymbolCount) {
            throw CodingError("the byte value " + std::to_string(symbols[k]) + " occurs more than " +
                              std::to_string(kMaxSymbolCount) + " times; a compressed file stores counts of at most " +
                              std::to_string(kMaxSymbolCount));
        }
    }
}


std::vector<std::uint8_t> ShannonFanoTable::compressText(std::span<const std::uint8_t> text) {
    refuseUncodableSource(text);
    giveLoneSymbolOneBit();

    StreamEncoder encoder;
    CompressedFile file;
    for (std::size_t k = 0; k < static_cast<std::size_t>(symbolCount); ++k) {
        encoder.setCodeword(symbols[k], std::span(codeBits[k]).first(static_cast<std::size_t>(codeLength[k])));
        file.symbols.push_back(symbols[k]);
        file.counts.push_back(static_cast<std::uint16_t>(counts[k] & 0xFFFF));
    }
    if (!encoder.encode(text, kMaxStreamBytes)) {
        throw CodingError("the source is too long: its coded stream would exceed " + std::to_string(kMaxStreamBytes) +
                          " bytes, the most a compressed file holds");
    }
    file.stream = encoder.finish();
    return SerializeCompressedFile(file);
}


void ShannonFanoTable::buildDecodeTree() {
    decodeTree.clear();
    for (std::size_t k = 0; k < static_cast<std::size_t>(symbolCount); ++k) {
        decodeTree.addCodeword(std::span(codeBits[k]).first(static_cast<std::size_t>(codeLength[k])), symbols[k]);
    }
}


std::vector<std::uint8_t> ShannonFanoTable::expandImage(std::span<const std::uint8_t> image) {
    const CompressedFile file = ParseCompressedFile(image);
    symbolCount = static_cast<std::int32_t>(file.symbols.size());
    for (std::size_t k = 0; k < file.symbols.size(); ++k) {
        symbols[k] = file.symbols[k];
        counts[k] = file.counts[k];
    }
    computeProbabilities();
    sortByProbability();
    buildCodes();
    giveLoneSymbolOneBit();
    buildDecodeTree();

    // Every codeword has at least one bit, so the counts can never ask for
    // more symbols than there are code bits.
    const std::uint64_t codeBitCount = file.codeBits();
    if (static_cast<std::uint64_t>(totalCount) > codeBitCount) {
        throw CodingError("its counts add up to more symbols than its stream can hold");
    }
    DecodedText text;
    if (codeBitCount > 0)
        text = decodeTree.decode(file.stream.bytes, codeBitCount, static_cast<std::size_t>(totalCount));
    for (std::size_t k = 0; k < static_cast<std::size_t>(symbolCount); ++k) {
        if (text.occurrences[symbols[k]] != counts[k]) {
            throw CodingError("its stream does not decode to the stored counts");
        }
    }
    return std::move(text.bytes);
}

}  // namespace shannonfano
