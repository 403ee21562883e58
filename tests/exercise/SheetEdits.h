#pragma once
// A student's filled sheet made from zix's own key: the key as zix -k
// prints it, then a cell or a row changed.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Process.h"
#include "TempDir.h"

namespace exercisetest {

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// What zix prints with `arguments` in `dir`, which must succeed: the key of
// zix -k, filled in as a student's sheet with every answer right.
inline std::string Key(const testsupport::TempDir& dir, const std::vector<std::string>& arguments) {
    const testsupport::ProcessResult run = testsupport::RunProcess(ZIX_BINARY, arguments, dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

// `text` with the first `from` replaced by `to`; `from` must be there.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

inline std::function<std::string(const std::string&)> EditLines(std::function<void(std::vector<std::string>&)> edit) {
    return [edit](const std::string& key) {
        std::vector<std::string> lines = Lines(key);
        edit(lines);
        return Joined(lines);
    };
}

}  // namespace exercisetest
