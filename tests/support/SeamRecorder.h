#pragma once
// Records what the code under test reports through the dialog layer's seams
// (message boxes and the diagnostic trace) for as long as the recorder
// lives, instead of showing or printing it, and puts the previous handlers
// back afterwards. Recorders nest: an inner one hides the outer one's view.
// The one recorder of the tests, the GUI tests' and the screenshots' too
// (guitest::MessageBoxRecorder).

#include <ostream>
#include <string>
#include <vector>

#include "MessageBox.h"
#include "Trace.h"

namespace testsupport {

class SeamRecorder {
public:
    SeamRecorder()
        : m_previousBoxes(dialogbase::SetMessageBoxHandler([this](const dialogbase::MessageBoxCall& call) { boxes.push_back(call); })),
          m_previousTrace(dialogbase::SetTraceHandler([this](const std::string& text) { trace += text; })) {}
    ~SeamRecorder() {
        dialogbase::SetMessageBoxHandler(std::move(m_previousBoxes));
        dialogbase::SetTraceHandler(std::move(m_previousTrace));
    }
    SeamRecorder(const SeamRecorder&) = delete;
    SeamRecorder& operator=(const SeamRecorder&) = delete;

    // "caption: text" of every box, in order, for compact expectations.
    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        for (const auto& box : boxes) lines.push_back(box.caption + ": " + box.text);
        return lines;
    }

    // The boxes' texts alone, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& box : boxes) texts.push_back(box.text);
        return texts;
    }
    const std::vector<dialogbase::MessageBoxCall>& Calls() const { return boxes; }
    void Clear() { boxes.clear(); }

    std::vector<dialogbase::MessageBoxCall> boxes;
    std::string trace;  // everything written to the trace, in order

private:
    dialogbase::MessageBoxHandler m_previousBoxes;
    dialogbase::TraceHandler m_previousTrace;
};

}  // namespace testsupport

namespace dialogbase {

inline bool operator==(const MessageBoxCall& a, const MessageBoxCall& b) {
    return a.text == b.text && a.caption == b.caption && a.icon == b.icon;
}

inline void PrintTo(const MessageBoxCall& call, std::ostream* os) {
    static const char* const kIcons[] = {"none", "information", "exclamation"};
    *os << "{\"" << call.text << "\", \"" << call.caption << "\", " << kIcons[static_cast<int>(call.icon)] << "}";
}

}  // namespace dialogbase
