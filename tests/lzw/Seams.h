#pragma once
// Records what the coders report through the toolkit's seams (message boxes
// and the diagnostic trace) for the lifetime of the recorder, and moves the
// current directory for a test, where the coders put files of a typed string.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "MessageBox.h"
#include "Trace.h"

namespace lzwtest {

struct Box {
    std::string text;
    std::string caption;
    bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& box, std::ostream* os) { *os << '"' << box.text << "\" / \"" << box.caption << '"'; }

class SeamRecorder {
public:
    SeamRecorder() {
        m_previousBox = toolkit::SetMessageBoxHandler(
            [this](const toolkit::MessageBoxCall& call) { boxes.push_back({call.text, call.caption}); });
        m_previousTrace = toolkit::SetTraceHandler([this](const std::string& text) { trace += text; });
    }
    ~SeamRecorder() {
        toolkit::SetMessageBoxHandler(m_previousBox);
        toolkit::SetTraceHandler(m_previousTrace);
    }
    SeamRecorder(const SeamRecorder&) = delete;
    SeamRecorder& operator=(const SeamRecorder&) = delete;

    std::vector<Box> boxes;
    std::string trace;

private:
    toolkit::MessageBoxHandler m_previousBox;
    toolkit::TraceHandler m_previousTrace;
};

class ScopedCurrentDirectory {
public:
    explicit ScopedCurrentDirectory(const std::filesystem::path& path) : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~ScopedCurrentDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
    }
    ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
    ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

private:
    std::filesystem::path m_previous;
};

inline std::string Bytes(std::initializer_list<unsigned char> values) {
    return std::string(values.begin(), values.end());
}

// The compressed file of `codes`, as the coder writes it.
inline std::string CompressedFile(const std::vector<int>& codes) {
    std::string file = "LZW ";
    for (int code : codes) {
        const auto value = static_cast<unsigned int>(code);
        for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>((value >> shift) & 0xFF);
    }
    return file;
}

}  // namespace lzwtest
