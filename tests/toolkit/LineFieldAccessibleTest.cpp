// What assistive tools hear from the layer's line field: an event for every
// change of the text (by the program or by typing), of the caret and of the
// selection, as from Qt's own line edit, and the text with its symbols in
// words, in offsets that count the spoken text.

#include "Announcements.h"
#include "Control.h"
#include "Dialog.h"
#include "GuiTest.h"
#include "LineField.h"
#include "QtAccess.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kInputTemplate = 104;  // edit 1010 takes typing
constexpr int kLZ77Template = 110;   // 1042 read-only

// One event as a line: "insert 2 c", "remove 0 abc", "update 0 abc|x",
// "caret 3", "selection 1-3".
std::vector<std::string>* g_heard = nullptr;

void Hear(QAccessibleEvent* event) {
    if (g_heard == nullptr || qobject_cast<toolkit::LineField*>(event->object()) == nullptr) return;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        g_heard->push_back("insert " + std::to_string(inserted->changePosition()) + " " + inserted->textInserted().toStdString());
        break;
    }
    case QAccessible::TextRemoved: {
        auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        g_heard->push_back("remove " + std::to_string(removed->changePosition()) + " " + removed->textRemoved().toStdString());
        break;
    }
    case QAccessible::TextUpdated: {
        auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        g_heard->push_back("update " + std::to_string(updated->changePosition()) + " " +
                           updated->textRemoved().toStdString() + "|" + updated->textInserted().toStdString());
        break;
    }
    case QAccessible::TextCaretMoved:
        g_heard->push_back("caret " + std::to_string(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition()));
        break;
    case QAccessible::TextSelectionChanged: {
        auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        g_heard->push_back("selection " + std::to_string(selection->selectionStart()) + "-" +
                           std::to_string(selection->selectionEnd()));
        break;
    }
    case QAccessible::ValueChanged:
        g_heard->push_back("value");  // the bridge wants a value interface for it
        break;
    default:
        break;
    }
}

// Listens as an assistive tool would, for the life of the object.
class Listener {
public:
    Listener() : m_previous(toolkit::SetAnnouncementRecorder([](QAccessibleEvent& event) { Hear(&event); })) {
        g_heard = &m_heard;
    }
    ~Listener() {
        g_heard = nullptr;
        toolkit::SetAnnouncementRecorder(m_previous);
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    std::vector<std::string> Take() { return std::exchange(m_heard, {}); }

private:
    toolkit::AnnouncementRecorder m_previous;
    std::vector<std::string> m_heard;
};

struct Change {
    const char* name;
    int templateId;
    int id;
    std::string before;  // the bytes the field holds first
    std::function<void(toolkit::Dialog&, int)> change;
    std::vector<std::string> heard;
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

void Set(toolkit::Dialog& dialog, int id, const std::string& bytes) { dialog.GetDlgItem(id).SetWindowText(bytes); }

const std::vector<Change> kChanges = {
    {"extended", kLZ77Template, 1042, "ab", [](auto& d, int id) { Set(d, id, "abc"); }, {"insert 2 c"}},
    {"replaced", kLZ77Template, 1042, "abc", [](auto& d, int id) { Set(d, id, "x"); }, {"update 0 abc|x"}},
    {"emptied", kLZ77Template, 1042, "abc", [](auto& d, int id) { Set(d, id, ""); }, {"remove 0 abc"}},
    {"appended_line_feed", kLZ77Template, 1042, "ab", [](auto& d, int id) { d.GetDlgItem(id).AppendText("\n"); },
     {"insert 2  novi red"}},
    {"a_letter_after_words", kLZ77Template, 1042, "a\t", [](auto& d, int id) { d.GetDlgItem(id).AppendText("b"); },
     {"insert 11  b"}},
    {"typed", kInputTemplate, 1010, "ab",
     [](auto& d, int id) {
         d.GetDlgItem(id).SetSel(2, 2);
         QTest::keyClicks(toolkit::DialogAccess::ControlWidget(d, id), "c");
     },
     {"caret 2", "insert 2 c", "caret 3"}},
    {"backspace", kInputTemplate, 1010, "abc",
     [](auto& d, int id) {
         d.GetDlgItem(id).SetSel(3, 3);
         QTest::keyClick(toolkit::DialogAccess::ControlWidget(d, id), Qt::Key_Backspace);
     },
     {"caret 3", "remove 2 c", "caret 2"}},
    // The match of an LZ77 step: the selection and the caret at its start.
    {"selected", kLZ77Template, 1042, "abcd", [](auto& d, int id) { d.GetDlgItem(id).SetSel(1, 3); },
     {"caret 4", "selection 1-3", "caret 1"}},
    {"selected_after_a_symbol", kLZ77Template, 1042, "\nab", [](auto& d, int id) { d.GetDlgItem(id).SetSel(1, 3); },
     {"caret 11", "selection 8-11", "caret 8"}},
    {"same_text_again", kLZ77Template, 1042, "abc", [](auto& d, int id) { Set(d, id, "abc"); }, {}},
};

class FieldEvents : public ::testing::TestWithParam<Change> {};

TEST_P(FieldEvents, AreThoseOfALineEdit) {
    const Change& change = GetParam();
    toolkit::Dialog dialog(change.templateId);
    guitest::ModelessDialog shown(dialog);
    Set(dialog, change.id, change.before);
    Listener listener;
    change.change(dialog, change.id);
    EXPECT_EQ(listener.Take(), change.heard);
}

INSTANTIATE_TEST_SUITE_P(LineField, FieldEvents, ::testing::ValuesIn(kChanges),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FieldText, SpeaksSymbolsInWordsAndCountsTheSpokenText) {
    toolkit::Dialog dialog(kInputTemplate);
    guitest::ModelessDialog shown(dialog);
    dialog.SetDlgItemText(1010, "8\nx");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toolkit::DialogAccess::ControlWidget(dialog, 1010));
    ASSERT_NE(accessible, nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "8 novi red x");
    EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), "8 novi red x");

    // The symbol is one character, whichever of its letters is asked for.
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textAtOffset(5, QAccessible::CharBoundary, &start, &end).toStdString(), " novi red");
    EXPECT_EQ(std::pair(start, end), std::pair(1, 10));

    // The caret and the selection map to the field's characters and back.
    text->setSelection(0, 1, 10);
    EXPECT_EQ(guitest::Selection(dialog, 1010), std::pair(1, 2));
    text->setCursorPosition(11);
    EXPECT_EQ(text->cursorPosition(), 10);  // the blank before x belongs to x
    EXPECT_EQ(guitest::Selection(dialog, 1010), std::pair(2, 2));

    // Edits by the tool land on the characters the offsets name.
    accessible->editableTextInterface()->deleteText(1, 10);
    EXPECT_EQ(guitest::Text(dialog, 1010), "8x");
}

}  // namespace
