#pragma once
// A dialog template as plain data: the caption, the size in dialog units and
// the controls in tab order, each with its id, kind, text, rectangle and
// style. The windowed layer builds real widgets from it; the look of every
// dialog of the program can therefore be read in one resources unit.
//
// Dialog units scale with the dialog's font: x units are x * cx / 4 pixels
// and y units are y * cy / 8 pixels, where cx is the font's average character
// width and cy its height.

#include <string>
#include <vector>

namespace toolkit {

// The id of controls that nobody addresses (labels, some group boxes).
inline constexpr int IDC_STATIC = -1;

enum class ControlKind {
    PushButton,
    CheckBox,     // automatic: a click toggles it
    RadioButton,  // automatic: a click checks it and clears the others of its group
    GroupBox,
    Label,        // static text
    Edit,         // one-line edit field
    ListBox,      // unsorted, single selection
    Icon,         // static picture of an icon resource
    CodeTree,     // a code tree drawn by the program, scrolling (CodeTreeView.h)
};

// Style bits of a control, combined with |.
namespace style {
inline constexpr unsigned Default = 1u << 0;      // push button that Enter presses
inline constexpr unsigned GroupStart = 1u << 1;   // begins a new radio-button group
inline constexpr unsigned ReadOnly = 1u << 2;     // edit: read-only
inline constexpr unsigned Notify = 1u << 3;       // label: reports clicks; list: notifies
inline constexpr unsigned MultiColumn = 1u << 4;  // list: lines flow into columns
inline constexpr unsigned HScroll = 1u << 5;      // edit: scrolls horizontally; list: scroll bar
inline constexpr unsigned VScroll = 1u << 6;      // list: vertical scroll bar
inline constexpr unsigned Right = 1u << 7;        // text aligned to the right
inline constexpr unsigned Centre = 1u << 8;       // text centred
inline constexpr unsigned NoHideSel = 1u << 9;    // edit: selection stays when focus leaves
inline constexpr unsigned WordWrap = 1u << 10;    // label: a long text breaks into lines from the top
inline constexpr unsigned Disabled = 1u << 11;    // starts disabled, until the dialog enables it
}  // namespace style

struct DialogRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

struct ControlTemplate {
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Label;
    std::string text;  // bytes in the program's code page
    DialogRect rect;
    unsigned styles = 0;
    // For a label: the control it names (its accessible name comes from here).
    int labelFor = IDC_STATIC;
    // For an icon: the icon resource shown.
    int iconId = 0;
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    int cx = 0;  // client size in dialog units
    int cy = 0;
    std::string fontName;
    int fontPoints = 8;
    std::vector<ControlTemplate> controls;  // template order = tab order
};

// Provided by the resources unit.
const DialogTemplate* FindDialogTemplate(int templateId);
// The string resource `id`, or an empty string.
std::string LoadString(int id);

}  // namespace toolkit
