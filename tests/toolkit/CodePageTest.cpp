// Bytes shown one character per byte, through Windows-1250, in real edits.

#include "CodePage.h"
#include "Dialog.h"
#include "GuiTest.h"
#include "Resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Exchanges one text with the name field of the input dialog's template.
class TextDialog : public toolkit::Dialog {
public:
    TextDialog() : Dialog(resource::IDD_DATOTEKE) {}
    std::string m_text;

protected:
    // One declaration serves both directions: UpdateData(false) puts the member into the field,
    // UpdateData(true) reads the field back into the member.
    void DoDataExchange(toolkit::DataExchange& dx) override { DDX_Text(dx, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA, m_text); }
};

std::string AllBytesButZero() {
    std::string bytes;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never reach 256.
    for (int byte = 1; byte < 256; ++byte) bytes.push_back(static_cast<char>(byte));
    return bytes;
}

TEST(CodePage, EveryByteButZeroRoundTripsThroughAnEditField) {
    TextDialog dialog;
    guitest::ModelessDialog shown(dialog);
    dialog.m_text = AllBytesButZero();
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.GetDlgItem(resource::IDC_DATOTEKE_ULAZNA_DATOTEKA).GetWindowText().size(), 255u);  // one character per byte
    // Emptied first, so the bytes compared below can only have come from the field.
    dialog.m_text.clear();
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_text, AllBytesButZero());
}

TEST(CodePage, AZeroByteEndsTheVisibleText) {
    TextDialog dialog;
    guitest::ModelessDialog shown(dialog);
    // The explicit length 5 keeps the zero and "cd" in the member; the field shows just "ab", and
    // reading it back shortens the member to match.
    dialog.m_text = std::string("ab\0cd", 5);
    dialog.UpdateData(false);
    EXPECT_EQ(guitest::Text(dialog, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA), "ab");
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_text, "ab");
}

TEST(CodePage, CroatianLettersTypedByTheUserAreOneByteEach) {
    TextDialog dialog;
    guitest::ModelessDialog shown(dialog);
    guitest::TypeText(dialog, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA, "\xE8\xE6\xF0\x9A\x9E");  // č ć đ š ž
    // Checks the same five bytes as Unicode text, so a wrong letter is caught even if the byte
    // values survive.
    EXPECT_EQ(toolkit::TextFromBytes(guitest::Text(dialog, resource::IDC_DATOTEKE_ULAZNA_DATOTEKA)), QString::fromUtf8("čćđšž"));
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_text, "\xE8\xE6\xF0\x9A\x9E");
}

TEST(CodePage, ACharacterOutsideTheCodePageBecomesAQuestionMark) {
    // The middle character takes three bytes in UTF-8 but gives one question mark, so the
    // replacement counts characters.
    EXPECT_EQ(toolkit::BytesFromText(QString::fromUtf8("a日b")), "a?b");
}

}  // namespace
