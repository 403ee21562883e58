#pragma once
// Modal message boxes with a text, a caption and an OK button. Every box of
// the program goes through one handler: the windowed program installs one
// that shows a real box, tests install one that records the calls.

#include <functional>
#include <string>

namespace dialogbase {

enum class MessageIcon { None, Information, Exclamation };

struct MessageBoxCall {
    std::string text;
    std::string caption;  // never empty: the application's title stands in
    MessageIcon icon = MessageIcon::None;
};

// The program's file name without its extension, the caption of every box
// that has none of its own.
inline constexpr const char* kApplicationTitle = "Razivuvudu";

// Shows the box and returns when the user has closed it. An empty caption
// means the application's title.
void MessageBox(const std::string& text, const std::string& caption = {}, MessageIcon icon = MessageIcon::None);

using MessageBoxHandler = std::function<void(const MessageBoxCall&)>;

// Installs the handler that shows (or records) boxes and returns the one it
// replaces. Without a handler a box is written to standard error.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace dialogbase
