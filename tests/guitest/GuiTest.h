#pragma once
// Driving real dialogs from tests (and from the screenshots). Dialogs run
// modally as in the program; a script registered for a template id runs
// inside the modal loop of the next dialog of that template, so nested
// dialogs (main dialog -> input dialog -> step dialog) can be driven end to
// end. Message boxes and file-open dialogs never show: they are recorded and
// answered here.
//
// GUI tests link kompresija_toolkit_testing_main, which makes the
// QApplication and fails a test on any message box, file-open dialog or
// modal dialog that nobody expected.

#include "Dialog.h"
#include "FileOpen.h"
#include "MessageBox.h"
#include "SeamRecorder.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace guitest {

// Records every message box (and the trace) while it lives.
using MessageBoxRecorder = testsupport::SeamRecorder;

// Answers file-open dialogs from a queue while it lives: Pick(path) confirms
// that full path (the current directory moves to its folder, as with the
// real dialog), Cancel() cancels. An unexpected dialog fails the test and
// is cancelled.
class ScriptedFileOpen {
public:
    ScriptedFileOpen();
    ~ScriptedFileOpen();
    ScriptedFileOpen(const ScriptedFileOpen&) = delete;
    ScriptedFileOpen& operator=(const ScriptedFileOpen&) = delete;

    ScriptedFileOpen& Pick(std::string fullPath);
    ScriptedFileOpen& Cancel();
    int Asked() const { return m_asked; }
    std::size_t Pending() const { return m_answers.size(); }

private:
    std::deque<std::optional<std::string>> m_answers;
    int m_asked = 0;
    dialogbase::FileOpenHandler m_previous;
};

using ModalScript = std::function<void(toolkit::Dialog&)>;

// Scripts for modal runs, while it lives. When(id, script): the next dialog
// of template `id` that starts its modal loop runs `script` inside the loop.
// A script that leaves its dialog running fails the test, and the dialog is
// cancelled; so does a modal dialog without a script, and a script never used.
class ModalScripts {
public:
    ModalScripts();
    ~ModalScripts();
    ModalScripts(const ModalScripts&) = delete;
    ModalScripts& operator=(const ModalScripts&) = delete;

    ModalScripts& When(int templateId, ModalScript script);
    // Template ids of the modal runs seen so far, in order.
    const std::vector<int>& Seen() const { return m_seen; }

private:
    void Run(toolkit::Dialog& dialog);

    std::vector<std::pair<int, ModalScript>> m_scripts;
    std::vector<int> m_seen;
    toolkit::ModalRunHook m_previous;
};

// Shows a dialog without a modal loop while it lives (OnInitDialog runs).
class ModelessDialog {
public:
    explicit ModelessDialog(toolkit::Dialog& dialog);
    ~ModelessDialog();
    ModelessDialog(const ModelessDialog&) = delete;
    ModelessDialog& operator=(const ModelessDialog&) = delete;

private:
    toolkit::Dialog& m_dialog;
};

// User actions. Clicks go through the mouse, so a disabled control ignores
// them as it would for a user. A missing control fails the test.
void Click(toolkit::Dialog& dialog, int id);
// Selects the field's text and types `bytes` over it (an empty string
// deletes it); a read-only field keeps its text.
void TypeText(toolkit::Dialog& dialog, int id, const std::string& bytes);
void PressEscape(toolkit::Dialog& dialog);
void PressEnter(toolkit::Dialog& dialog);  // to the control that has the focus
void PressCloseBox(toolkit::Dialog& dialog);
void FocusControl(toolkit::Dialog& dialog, int id);

// The system-menu stand-in.
enum class MenuOpening { AltSpace, RightClick };
// Opens the menu and answers its entries ("-" for a separator), then closes it.
std::vector<std::string> SystemMenuEntries(toolkit::Dialog& dialog, MenuOpening how = MenuOpening::AltSpace);
// Opens the menu and chooses the entry with that text; false if it has none.
bool ChooseSystemMenuEntry(toolkit::Dialog& dialog, const std::string& text, MenuOpening how = MenuOpening::AltSpace);

// Reading controls back.
std::string Text(const toolkit::Dialog& dialog, int id);
bool IsEnabled(const toolkit::Dialog& dialog, int id);
bool IsReadOnly(const toolkit::Dialog& dialog, int id);
bool IsChecked(const toolkit::Dialog& dialog, int id);
std::pair<int, int> Selection(const toolkit::Dialog& dialog, int id);  // [start, end)
std::vector<std::string> ListLines(const toolkit::Dialog& dialog, int id);
int ListSelection(const toolkit::Dialog& dialog, int id);  // -1: none
int FocusedControl(const toolkit::Dialog& dialog);         // id, or 0 for none
std::string Caption(const toolkit::Dialog& dialog);
bool HasWindowIcon(const toolkit::Dialog& dialog);
std::string AccessibleName(const toolkit::Dialog& dialog, int id);
std::string AccessibleDescription(const toolkit::Dialog& dialog, int id);
// What the control draws (UTF-8: symbols and layout as they appear), and the
// name a screen reader hears for it (UTF-8, from its accessible interface).
std::string ShownText(const toolkit::Dialog& dialog, int id);
std::string HeardName(const toolkit::Dialog& dialog, int id);

// Lets queued events run (repaints, deferred deletions).
void ProcessEvents();

}  // namespace guitest

namespace guitest {

// The defaults that GuiTestMain installs: any message box, file-open dialog
// or modal run that no recorder or script takes fails the running test
// (the dialog is cancelled, so the test ends instead of hanging).
void InstallStrictSeams();

}  // namespace guitest
