/*
 * Each recorder installs a handler that appends every reported call to a public vector, keeps the
 * handler it displaced and puts it back when destroyed. Recorders of one kind must therefore end
 * in the reverse order of their creation. The handler holds the recorder's address, which is why
 * copying is deleted. The comparison and the printer let GoogleTest check and show recorded
 * message boxes.
 */
#pragma once
// Records what the coders report through the seams (message boxes and the
// diagnostic trace) for as long as the recorder lives.

#include <ostream>
#include <string>
#include <vector>

#include "MessageBox.h"
#include "Trace.h"

namespace lz77test {

class MessageRecorder {
public:
    MessageRecorder() {
        m_previous = toolkit::SetMessageBoxHandler([this](const toolkit::MessageBoxCall& call) { calls.push_back(call); });
    }
    ~MessageRecorder() { toolkit::SetMessageBoxHandler(std::move(m_previous)); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<toolkit::MessageBoxCall> calls;

private:
    toolkit::MessageBoxHandler m_previous;
};

class TraceRecorder {
public:
    TraceRecorder() {
        m_previous = toolkit::SetTraceHandler([this](const std::string& text) { lines.push_back(text); });
    }
    ~TraceRecorder() { toolkit::SetTraceHandler(std::move(m_previous)); }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    std::vector<std::string> lines;

private:
    toolkit::TraceHandler m_previous;
};

}  // namespace lz77test

namespace toolkit {

inline bool operator==(const MessageBoxCall& a, const MessageBoxCall& b) {
    return a.text == b.text && a.caption == b.caption && a.icon == b.icon;
}

inline void PrintTo(const MessageBoxCall& call, std::ostream* os) {
    // Indexed by the icon's numeric value, so an icon outside 0 to 2 would read past the table.
    static const char* const kIcons[] = {"none", "information", "exclamation"};
    *os << "{\"" << call.text << "\", \"" << call.caption << "\", " << kIcons[static_cast<int>(call.icon)] << "}";
}

}  // namespace toolkit
