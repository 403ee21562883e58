/*
 * Works out codeword lengths and payload sizes for two codes of single bytes. HuffmanLengths
 * merges weighted nodes and reads each length off as a depth in the tree, while ShannonFanoOf runs
 * the shannonfano coder and copies its results. The coder keeps state between calls: it is reset,
 * then counts, sorts and builds, and only then are its arrays read and the text compressed.
 */
#include "PrefixCodes.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "CodingError.h"
#include "CompressedFile.h"
#include "ShannonFanoTable.h"

namespace survey {

std::array<unsigned, 256> HuffmanLengths(const ByteTable& counts) {
    // Nodes 0..255 are the byte values, the rest the merged pairs; each node
    // knows its parent, and a leaf's depth is its codeword's length.
    std::vector<std::size_t> parent;
    using Entry = std::pair<std::uint64_t, std::size_t>;  // weight, node
    // std::greater puts the smallest pair on top: the lower weight, then the lower node number.
    // Among equal weights a leaf therefore precedes a merged node, and an older merged node a
    // younger one.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    parent.assign(256, 0);
    for (std::size_t value = 0; value < 256; ++value) {
        if (counts[value] > 0) queue.emplace(counts[value], value);
    }
    std::array<unsigned, 256> lengths{};
    if (queue.size() == 1) {
        lengths[queue.top().second] = 1;
        return lengths;
    }
    while (queue.size() > 1) {
        const Entry first = queue.top();
        queue.pop();
        const Entry second = queue.top();
        queue.pop();
        const std::size_t merged = parent.size();
        parent.push_back(merged);  // the root stays its own parent
        parent[first.second] = merged;
        parent[second.second] = merged;
        queue.emplace(first.first + second.first, merged);
    }
    for (std::size_t value = 0; value < 256; ++value) {
        // A value that does not occur was never merged and still has the initial parent 0, so
        // climbing from it would give a false length.
        if (counts[value] == 0) continue;
        unsigned depth = 0;
        for (std::size_t node = value; parent[node] != node; node = parent[node]) ++depth;
        lengths[value] = depth;
    }
    return lengths;
}

std::uint64_t PayloadBits(const ByteTable& counts, const std::array<unsigned, 256>& lengths) {
    std::uint64_t bits = 0;
    for (std::size_t value = 0; value < 256; ++value) bits += counts[value] * lengths[value];
    return bits;
}

std::size_t ShannonFanoReadLimit() { return shannonfano::kSourceReadLimit; }

ShannonFanoFigures ShannonFanoOf(std::span<const std::uint8_t> head) {
    ShannonFanoFigures figures;
    head = head.first(std::min(head.size(), shannonfano::kSourceReadLimit));
    const std::span<const std::uint8_t> coded = head.first(shannonfano::FindByte(head, shannonfano::kEndSymbol));
    figures.codedBytes = coded.size();

    // The steps of `ulvent -c`.
    shannonfano::ShannonFanoTable coder;
    coder.reset();
    coder.countSymbolsIn(head, false);
    coder.sortByProbability();
    coder.buildCodes();

    if (shannonfano::FindByte(coded, 0) == coded.size()) {
        std::array<unsigned, 256> lengths{};
        ByteTable counts{};
        // The coder's arrays are ordered by rank, not by byte value, so they are spread out by
        // symbol before the sum.
        for (std::size_t k = 0; k < static_cast<std::size_t>(coder.symbolCount); ++k) {
            lengths[coder.symbols[k]] = static_cast<unsigned>(coder.codeLength[k]);
            counts[coder.symbols[k]] = static_cast<std::uint64_t>(coder.counts[k]);
        }
        // ulvent's coding gives a lone symbol the one-bit codeword 0.
        if (coder.symbolCount == 1 && lengths[coder.symbols[0]] == 0) lengths[coder.symbols[0]] = 1;
        figures.lengths = lengths;
        figures.payloadBits = PayloadBits(counts, lengths);
    }
    // A refusal arrives as an exception, so either fileBytes or refusal is filled. This runs even
    // when a byte 0 left the lengths absent.
    try {
        figures.fileBytes = coder.compressText(head).size();
    } catch (const shannonfano::CodingError& error) {
        figures.refusal = error.what();
    }
    return figures;
}

}  // namespace survey
