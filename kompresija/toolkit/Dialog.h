#pragma once
// The dialog base class: a window built from a numbered template, run
// modally, with two-way data exchange between members and controls and
// handlers bound to control ids. Derived classes read like this:
//
//   class CMyDlg : public toolkit::Dialog {
//   public:
//       CMyDlg() : Dialog(104) { OnClicked(3, &CMyDlg::OnNadji); }
//       std::string m_name;
//   protected:
//       void DoDataExchange(toolkit::DataExchange& dx) override { DDX_Text(dx, 1010, m_name); }
//   private:
//       void OnNadji();
//   };
//
// Commands: a click on a control (a push button, or a label that reports
// clicks) runs the handler bound to its id; without one, id 1 runs OnOK()
// and id 2 runs OnCancel(). Escape and the window's close box send id 2, so
// they too end in OnCancel() unless a handler is bound to id 2. Enter
// presses the focused push button, else the template's default button.

#include "Control.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Command numbers of the system menu.
inline constexpr unsigned SC_CLOSE = 0xF060;

class Dialog;

// One transfer between members and controls: from the members into the
// controls, or (m_bSaveAndValidate) from the controls into the members. A
// failed field stops the transfer; UpdateData then answers false.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_dialog(dialog) {}

    const bool m_bSaveAndValidate;

    Dialog& GetDialog() const { return m_dialog; }
    bool Failed() const { return m_failed; }
    // Reports `message`, puts the focus on the control and stops the transfer.
    void Fail(int controlId, const std::string& message);

private:
    Dialog& m_dialog;
    bool m_failed = false;
};

// Edit fields and labels: text as bytes; a zero byte ends what is shown.
void DDX_Text(DataExchange& dx, int id, std::string& value);
// Labels that show the program's own format around numbers (no data bytes):
// like DDX_Text, but the format's tabs and blanks are drawn as layout.
void DDX_LayoutText(DataExchange& dx, int id, std::string& value);
// Labels that show a record: like DDX_Text, but a blank from
// `characterStart` on is the record's character, drawn as the visible blank
// (Control::SetRecordText); reading back gives the blank.
void DDX_RecordText(DataExchange& dx, int id, std::string& value, std::size_t characterStart);
// Edit fields: a signed integer; text that is not one is refused with a
// message and the dialog stays open.
void DDX_Text(DataExchange& dx, int id, int& value);
// Check boxes and radio buttons: 0 or 1.
void DDX_Check(DataExchange& dx, int id, int& value);

// The small menu that stands in for the window's system menu: Alt+Space or
// a right click on the dialog's background opens it, and its entries send
// their command numbers to OnSysCommand(). It starts with "&Close".
class SystemMenu {
public:
    struct Entry {
        unsigned command = 0;  // 0 for a separator
        std::string text;
    };
    void AppendSeparator() { m_entries.push_back({}); }
    void AppendItem(unsigned command, const std::string& text) { m_entries.push_back({command, text}); }
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries{{SC_CLOSE, "&Close"}};
};

class Dialog {
public:
    explicit Dialog(int templateId);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Builds the window, runs OnInitDialog() and then the modal loop until
    // EndDialog(); answers the result, or -1 when the template is unknown.
    int DoModal();
    void EndDialog(int result);

    // A window without a modal loop (for tests and previews): Create() builds
    // it and runs OnInitDialog(); DestroyWindow() removes it.
    bool Create();
    void DestroyWindow();
    bool HasWindow() const;

    // Copies the controls into the members (true) or the members into the
    // controls (false); false when a field refused its text.
    bool UpdateData(bool saveAndValidate = true);

    Control GetDlgItem(int id) const;
    int IsDlgButtonChecked(int id) const { return GetDlgItem(id).GetCheck(); }
    void CheckDlgButton(int id, int check) { GetDlgItem(id).SetCheck(check); }
    void SetDlgItemText(int id, const std::string& bytes) { GetDlgItem(id).SetWindowText(bytes); }
    std::string GetDlgItemText(int id) const { return GetDlgItem(id).GetWindowText(); }

    int GetTemplateId() const { return m_templateId; }
    // The result passed to the last EndDialog(), 0 before that.
    int GetResult() const;

    SystemMenu& GetSystemMenu();
    // Shows the icon resource `iconId` as the window's icon.
    void SetIcon(int iconId);

    // Runs the command of a control id as a click on it would.
    void SendCommand(int id);

    virtual void OnSysCommand(unsigned command, long parameter);

protected:
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(DataExchange& dx);

    // Binds a click on control `id` to a member function of the derived class.
    template <class Derived>
    void OnClicked(int id, void (Derived::*handler)()) {
        BindCommand(id, [this, handler] { (static_cast<Derived*>(this)->*handler)(); });
    }
    void BindCommand(int id, std::function<void()> handler);

private:
    friend class DialogWindow;
    friend struct DialogAccess;
    struct State;

    bool BuildWindow();
    void FocusFirstControl();

    const int m_templateId;
    std::unique_ptr<State> m_dialogState;
};

// Test seam: called with each dialog right after its modal loop has started.
using ModalRunHook = std::function<void(Dialog&)>;
ModalRunHook SetModalRunHook(ModalRunHook hook);

}  // namespace toolkit
