#pragma once
// Codes a whole input with the window-free driver, exactly as the step
// dialog's presses of "Korak" do, checks the window after every step and
// collects the triple each step showed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoderRuns.h"

namespace lz77test {

// Steps until the coder reports the end (an empty input ends at the first
// step) and its files are closed. Returns the text of every triple.
inline std::vector<std::string> CodeWholeInput(LZ77Coder& coder) {
    std::vector<std::string> triples;
    CodeToEnd(coder, [&](const LZ77Step&) {
        // The buffer always holds N characters, and until the input runs out
        // the coded part never grows beyond W.
        EXPECT_EQ(coder.m_strBuffer.size(), static_cast<std::size_t>(coder.m_nBufferSize));
        if (!coder.m_bInputEnd) {
            EXPECT_LE(coder.m_nPos, coder.m_nWindowSize);
        }
        triples.push_back(coder.m_strOutput);
    });
    return triples;
}

inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

}  // namespace lz77test
