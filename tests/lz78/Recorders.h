#pragma once
// Records the message boxes and diagnostic trace lines of one test instead of
// showing them, and puts the previous handlers back afterwards.

#include <string>
#include <vector>

#include "MessageBox.h"
#include "Trace.h"

namespace lz78test {

class MessageRecorder {
public:
    MessageRecorder()
        : m_previousBoxes(toolkit::SetMessageBoxHandler([this](const toolkit::MessageBoxCall& call) { boxes.push_back(call); })),
          m_previousTrace(toolkit::SetTraceHandler([this](const std::string& line) { trace += line; })) {}
    ~MessageRecorder() {
        toolkit::SetMessageBoxHandler(m_previousBoxes);
        toolkit::SetTraceHandler(m_previousTrace);
    }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // "caption: text" of every box, in order, for compact expectations.
    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        for (const auto& box : boxes) lines.push_back(box.caption + ": " + box.text);
        return lines;
    }

    std::vector<toolkit::MessageBoxCall> boxes;
    std::string trace;

private:
    toolkit::MessageBoxHandler m_previousBoxes;
    toolkit::TraceHandler m_previousTrace;
};

}  // namespace lz78test
