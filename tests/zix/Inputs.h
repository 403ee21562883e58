#pragma once
// Inputs for the zix tests, the step coders run to their end on them, and
// the zix program run in a test's folder.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "CoderRuns.h"
#include "Process.h"
#include "SeamRecorder.h"
#include "TempDir.h"
#include "ZixFormat.h"

namespace zixtest {

// The zix program with `arguments`, in the folder `dir`.
inline testsupport::ProcessResult Zix(const testsupport::TempDir& dir, const std::vector<std::string>& arguments) {
    return testsupport::RunProcess(ZIX_BINARY, arguments, dir.path().string());
}

inline std::string AllByteValues() {
    std::string bytes;
    for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    return bytes;
}

inline std::string RandomBytes(std::size_t size, unsigned seed, int lowest = 0, int highest = 255) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(lowest, highest);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    return bytes;
}

// English-like prose: words of a small vocabulary with skewed weights, in
// lines of about 70 columns.
inline std::string EnglishLikeText(std::size_t size, unsigned seed = 7) {
    static const char* const kWords[] = {"the",  "of",    "and",   "to",    "a",      "in",     "is",
                                         "it",   "that",  "was",   "for",   "on",     "are",    "with",
                                         "they", "be",    "at",    "one",   "have",   "this",   "from",
                                         "code", "table", "bytes", "entry", "phrase", "window", "dictionary"};
    constexpr int kCount = sizeof kWords / sizeof kWords[0];
    std::mt19937 random(seed);
    std::geometric_distribution<int> rank(0.15);
    std::string text;
    std::size_t column = 0;
    while (text.size() < size) {
        const std::string word = kWords[rank(random) % kCount];
        if (column + word.size() > 70) {
            text += '\n';
            column = 0;
        } else if (column > 0) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
    }
    text.resize(size);
    return text;
}

inline std::string Repeated(const std::string& unit, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
}

// The compressed file and the trace that a step coder writes when pressed
// to its end.
struct StepFiles {
    std::string compressed;
    std::string trace;
};

// From an input file, as the main dialog hands one over.
inline StepFiles StepCodeFile(const fileformat::MethodFormat& format, const std::string& input) {
    const testsupport::SeamRecorder quiet;  // the tests only want the files
    testsupport::TempDir dir;
    dir.write("input.txt", input);
    CodingRequest request;
    request.inputFolder = dir.path().string() + "/";
    request.inputName = "input.txt";
    request.outputDirectory = request.inputFolder;
    request.createCompressed = true;
    request.writeTrace = true;
    CodeWithMethod(format.method, request);
    return {dir.read(fileformat::CompressedName("input.txt")), dir.read(format.traceName)};
}

// The whole text put into the coder at once, for LZ78 and LZW, as a text
// typed into the step dialog is: no 256-byte limit, and (since the coders
// work on byte strings) zero bytes too. The coder is handed an input file,
// so that its outputs get the file's names in the folder, and is then given
// the whole text in place of the file's first bytes.
template <typename Coder>
StepFiles StepCodeText(const fileformat::MethodFormat& format, const std::string& text) {
    const testsupport::SeamRecorder quiet;  // the tests only want the files
    testsupport::TempDir dir;
    dir.write("input.txt", "");
    {
        Coder coder;
        coder.m_strInFolder = dir.path().string() + "/";
        coder.m_strInFile = "input.txt";
        coder.PrepareFiles(coder.m_strInFolder, true, true);
        coder.m_strInput = text;
        CodeToEnd(coder);
    }
    return {dir.read(fileformat::CompressedName("input.txt")), dir.read(format.traceName)};
}

}  // namespace zixtest
