#include "ShannonFanoSteps.h"

#include <algorithm>
#include <utility>

namespace shannonfano {

std::vector<SplitPass> ShannonFanoPasses(std::span<const float> probabilities) {
    const std::size_t n = probabilities.size();
    std::vector<SplitPass> passes;
    // The threshold is absolute and shared by all groups, so a group is
    // split only once the threshold has fallen below what its leading part
    // adds up to.
    std::vector<TableRange> groups;
    if (n > 0) groups.push_back({0, n});
    float threshold = 0.5f;
    while (groups.size() < n) {
        SplitPass pass;
        pass.threshold = threshold;
        pass.groupsBefore = groups;
        pass.bits.assign(n, kNoBit);
        for (const TableRange& group : groups) {
            // The first symbol is always taken (the sum starts below any
            // threshold above 0), so both parts of a split hold a symbol.
            float sum = 0.0f;
            std::size_t split = group.begin;
            do {
                sum += probabilities[split];
                ++split;
            } while (sum < threshold && split < group.end);
            pass.splits.push_back(split);
            if (split == group.end) {
                pass.groupsAfter.push_back(group);
                continue;
            }
            for (std::size_t k = group.begin; k < group.end; ++k) pass.bits[k] = k < split ? 0 : 1;
            pass.groupsAfter.push_back({group.begin, split});
            pass.groupsAfter.push_back({split, group.end});
        }
        groups = pass.groupsAfter;
        passes.push_back(std::move(pass));
        threshold *= 0.5f;
    }
    return passes;
}

std::vector<Codeword> CodewordsOfPasses(std::span<const SplitPass> passes, std::size_t symbolCount) {
    std::vector<Codeword> codewords(symbolCount);
    for (const SplitPass& pass : passes) {
        for (std::size_t k = 0; k < symbolCount && k < pass.bits.size(); ++k) {
            if (pass.bits[k] != kNoBit) codewords[k].push_back(static_cast<std::uint8_t>(pass.bits[k]));
        }
    }
    return codewords;
}

std::vector<Codeword> ReassignedByLength(std::vector<Codeword> codewords) {
    std::stable_sort(codewords.begin(), codewords.end(),
                     [](const Codeword& a, const Codeword& b) { return a.size() < b.size(); });
    return codewords;
}

ShannonFanoSteps::ShannonFanoSteps(SymbolTable table) : m_table(std::move(table)) {
    const std::size_t n = m_table.rows.size();
    if (n > 0) m_wholeTable.push_back({0, n});
    m_codewords.front().assign(n, {});
    m_trees.front() = TreeOfCodewords(m_table, m_codewords.front());
    if (n == 0) return;

    std::vector<float> probabilities;
    for (const TableSymbol& row : m_table.rows) probabilities.push_back(row.probability);
    m_passes = ShannonFanoPasses(probabilities);
    for (std::size_t done = 1; done <= m_passes.size(); ++done) {
        m_codewords.push_back(CodewordsOfPasses(std::span(m_passes).first(done), n));
    }
    std::vector<Codeword> final = ReassignedByLength(m_codewords.back());
    // The coding gives a lone symbol the codeword 0, so that its bytes reach
    // the stream; the report lists the construction's empty codeword.
    m_loneSymbolBit = n == 1 && !m_table.withEndSymbol && final[0].empty();
    if (m_loneSymbolBit) final[0] = {0};
    const std::vector<Codeword>& built = m_codewords.back();
    for (std::size_t k = 0; k < n; ++k) {
        if (final[k] != built[k]) m_moves.push_back({k, built[k], final[k]});
    }
    m_codewords.push_back(std::move(final));
    for (std::size_t done = 1; done < m_codewords.size(); ++done) {
        m_trees.push_back(TreeOfCodewords(m_table, m_codewords[done]));
    }
    for (std::size_t done = 1; done < m_codewords.size(); ++done) {
        m_bits.push_back(CodedBits(m_table, m_codewords[done]));
    }
}

const std::vector<TableRange>& ShannonFanoSteps::groupsAfter(std::size_t done) const {
    if (done == 0 || m_passes.empty()) return m_wholeTable;
    return m_passes[std::min(done, m_passes.size()) - 1].groupsAfter;
}

}  // namespace shannonfano
