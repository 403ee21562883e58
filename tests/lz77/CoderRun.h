#pragma once
// Drives an LZ77Coder the way the step dialog does on each press of "Korak",
// without a window, and collects what each step showed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LZ77Coder.h"

namespace lz77test {

// Steps until the coder reports the end (or has nothing to code, as for an
// empty input), then closes the files. Returns the text of every triple.
inline std::vector<std::string> CodeWholeInput(LZ77Coder& coder) {
    std::vector<std::string> triples;
    // Every step codes at least one character, so the input bounds the steps.
    const long long stepLimit = coder.m_nBufferSize + 1000000LL;
    while (coder.HasInputToCode() && static_cast<long long>(triples.size()) < stepLimit) {
        coder.CodeStep();
        const bool finished = coder.AdvanceWindow();
        EXPECT_EQ(coder.m_strBuffer.size(), static_cast<std::size_t>(coder.m_nBufferSize));
        if (!coder.m_bInputEnd) {
            EXPECT_LE(coder.m_nPos, coder.m_nWindowSize);
        }
        coder.WriteTriple();
        triples.push_back(coder.m_strOutput);
        if (finished) break;
    }
    coder.CloseFiles();
    return triples;
}

inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

}  // namespace lz77test
