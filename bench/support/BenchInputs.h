#pragma once
// What the benchmarks of the dialogs on a real window start from: the
// English text and a scratch folder named on the command line, texts of any
// size cut from it, and compressed files made by the window-free coders.

#include <QApplication>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

#include "CoderRuns.h"
#include "MessageBox.h"
#include "WindowTiming.h"
#include "ZixFormat.h"

namespace windowtiming {

struct BenchInput {
    std::string english;  // the text of argv[1]
    std::string folder;   // argv[2], or `scratchName` in the temporary folder; made
};

// Reads `<english text> [scratch folder]` from the command line; false
// (with the usage or the failure on standard error) when it cannot.
inline bool ReadBenchInput(int argc, char** argv, const char* scratchName, BenchInput& input) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <english text> [scratch folder]\n", argv[0]);
        return false;
    }
    input.english = ReadFile(argv[1]);
    if (input.english.empty()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return false;
    }
    input.folder = argc > 2 ? argv[2] : std::filesystem::temp_directory_path().string() + "/" + scratchName;
    std::filesystem::create_directories(input.folder);
    return true;
}

// Call once, after the application is made: presses are followed to their
// repaint, and no message box waits for an answer.
inline void StartWindowBench(QApplication& application) {
    WatchRepaints(application);
    dialogbase::SetMessageBoxHandler([](const dialogbase::MessageBoxCall&) {});
}

// The first `size` bytes of the English text, repeated as often as needed.
inline std::string TextOf(const std::string& english, std::size_t size) {
    std::string text;
    while (text.size() < size) text.append(english, 0, std::min(english.size(), size - text.size()));
    return text;
}

// The compressed file of `text` for a method, written by the window-free
// coder into `folder` and kept there under a name of its own.
inline std::string Compressed(int method, const std::string& text, const std::string& folder, const std::string& name) {
    CodingRequest request;
    request.outputDirectory = folder + "/";
    request.createCompressed = true;
    if (method == kMethodLZ77) {
        WriteFile(folder + "/" + name, text);
        request.inputFolder = folder + "/";
        request.inputName = name;
    } else {
        request.typedText = text;
    }
    CodeWithMethod(method, request);
    // LZW writes a typed text's file to the current directory, which the
    // benchmarks make the scratch folder.
    const std::string made = fileformat::CompressedPath(*fileformat::FormatOf(method), request.outputDirectory, request.inputName);
    const std::string kept = folder + "/" + name + ".m" + std::to_string(method);
    std::filesystem::rename(made, kept);
    return kept;
}

}  // namespace windowtiming
