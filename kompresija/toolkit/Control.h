#pragma once
// A control of a running dialog, found by its id. A small handle: copy it
// freely, but do not keep it beyond the dialog's window. A handle for an id
// the dialog does not have does nothing and answers with empty values.
// Texts are bytes; positions and lengths count bytes (one per character).

#include <cstddef>
#include <functional>
#include <span>
#include <string>

class QWidget;

namespace toolkit {

class Control {
public:
    Control() = default;
    explicit Control(QWidget* widget) : m_widget(widget) {}

    bool IsValid() const { return m_widget != nullptr; }

    void EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    void SetFocus();

    // Every kind: the caption, the label's text or the edit's contents. A
    // field or label that shows these bytes already is left as it is. Edits
    // and labels show control bytes as visible symbols (CodePage.h) and give
    // the bytes themselves back.
    void SetWindowText(const std::string& bytes);
    std::string GetWindowText() const;
    // A label that shows a text of the program's own format around numbers,
    // holding no data bytes: its tabs and blanks are drawn as layout (blank
    // space), not as symbols. Other kinds take it as SetWindowText.
    void SetLayoutText(const std::string& bytes);
    // A label that shows a record ("(2,1, )", "3   "): as SetWindowText,
    // but a blank from `characterStart` on is the record's character and is
    // drawn as the visible blank ("(2,1,\u2423)"), while the blanks before
    // it lay the record out. Other kinds take it as SetWindowText.
    void SetRecordText(const std::string& bytes, std::size_t characterStart);

    // Edit fields.
    // Extends the edit's text by `bytes`, converting only them.
    void AppendText(const std::string& bytes);
    // Keeps the first `length` bytes of the text the edit was given, without
    // converting any again.
    void TruncateText(std::size_t length);
    // Puts the cursor after the last character and scrolls there, so that
    // the newest characters are seen.
    void ShowEnd();
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    // Selects [start, end); end -1 means to the end, start -1 removes the
    // selection.
    void SetSel(int start, int end);
    // The selection as [start, end); start == end when nothing is selected.
    void GetSel(int& start, int& end) const;

    // Check boxes and radio buttons: 1 checked, 0 not.
    int GetCheck() const;
    void SetCheck(int check);

    // List boxes. Lines keep the order in which they were added.
    int AddString(const std::string& bytes);  // index of the new line
    // A line that ends with a dictionary entry starting at `entryStart`: the
    // entry's blanks are drawn as U+2423 OPEN BOX, so that an entry of blanks
    // can be seen and counted. GetText() still gives the blanks.
    int AddString(const std::string& bytes, std::size_t entryStart);
    // Many lines at once, as many calls of AddString would add them (line i
    // with entryStarts[i]), with the columns widened once. Assistive tools
    // hear them as one change of the list's rows and then the newest line,
    // not line by line.
    void AddStrings(std::span<const std::string> lines, std::span<const std::size_t> entryStarts);
    int GetCount() const;
    // Removes the newest line; the columns go back to the width they had
    // before it was added.
    void DeleteLastString();
    int SetCurSel(int index);  // -1 clears; answers -1 for an index out of range
    int GetCurSel() const;     // -1 when no line is selected
    std::string GetText(int index) const;
    void ResetContent();

    // Every kind: what assistive tools call the control, in place of the
    // name its label gave it; they are told of the change.
    void SetAccessibleName(const std::string& bytes);
    // Edit fields: Enter (or the keypad's Enter) in the field runs `pressed`
    // instead of pressing the dialog's default button.
    void OnEnter(std::function<void()> pressed);

    QWidget* Widget() const { return m_widget; }

private:
    QWidget* m_widget = nullptr;
};

}  // namespace toolkit
