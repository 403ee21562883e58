#pragma once
// A control of a running dialog, found by its id. A small handle: copy it
// freely, but do not keep it beyond the dialog's window. A handle for an id
// the dialog does not have does nothing and answers with empty values.
// Texts are bytes; positions and lengths count bytes (one per character).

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

    // Every kind: the caption, the label's text or the edit's contents.
    void SetWindowText(const std::string& bytes);
    std::string GetWindowText() const;

    // Edit fields.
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
    int GetCount() const;
    int SetCurSel(int index);  // -1 clears; answers -1 for an index out of range
    int GetCurSel() const;     // -1 when no line is selected
    std::string GetText(int index) const;
    void ResetContent();

    QWidget* Widget() const { return m_widget; }

private:
    QWidget* m_widget = nullptr;
};

}  // namespace toolkit
