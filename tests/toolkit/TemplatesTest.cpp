// Every template of the program, built with the desktop's font: controls
// inside the dialog, ids unique, labels naming existing controls, nothing
// overlapping and no text clipped.

#include "DialogTemplate.h"
#include "GuiTest.h"
#include "LineField.h"
#include "QtAccess.h"
#include "Resource.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using toolkit::ControlKind;
using toolkit::ControlTemplate;
using toolkit::DialogTemplate;

// The parameter is the resource id of a dialog, so a template is covered here only once its id
// stands in the list at the end. The first two tests read the template's own numbers; the third
// builds the dialog and measures its widgets.
class EveryTemplate : public ::testing::TestWithParam<int> {
protected:
    const DialogTemplate& Template() const {
        const DialogTemplate* found = toolkit::FindDialogTemplate(GetParam());
        // The exception fails the running test with a message, where dereferencing the null
        // pointer would end the whole test program.
        if (found == nullptr) throw std::runtime_error("no template");
        return *found;
    }
};

std::string Describe(const ControlTemplate& control) {
    return "control " + std::to_string(control.id) + " \"" + control.text + "\"";
}

bool Overlap(const toolkit::DialogRect& a, const toolkit::DialogRect& b) {
    // The comparisons are strict, so controls that only share an edge do not overlap: with x 0 and
    // width 10 beside x 10, the test 10 < 10 is false.
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

TEST_P(EveryTemplate, ControlsLieInsideTheDialogWithUniqueIdsAndNamedLabels) {
    const DialogTemplate& dialog = Template();
    std::set<int> ids;
    for (const ControlTemplate& control : dialog.controls) {
        EXPECT_GE(control.rect.x, 0) << Describe(control);
        EXPECT_GE(control.rect.y, 0) << Describe(control);
        EXPECT_LE(control.rect.x + control.rect.cx, dialog.cx) << Describe(control);
        EXPECT_LE(control.rect.y + control.rect.cy, dialog.cy) << Describe(control);
        // IDC_STATIC is the id that several controls of one dialog may share, so it stays out of
        // the uniqueness check and out of `ids`.
        if (control.id != toolkit::IDC_STATIC) {
            EXPECT_TRUE(ids.insert(control.id).second) << Describe(control);
        }
    }
    // A second pass, because a label may name a control that comes later in the template; `ids`
    // has to be complete before it is searched.
    for (const ControlTemplate& control : dialog.controls) {
        if (control.labelFor != toolkit::IDC_STATIC) {
            EXPECT_TRUE(ids.count(control.labelFor)) << Describe(control);
        }
    }
}

TEST_P(EveryTemplate, NoTwoControlsOverlapExceptInsideGroupBoxes) {
    const DialogTemplate& dialog = Template();
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        for (std::size_t j = i + 1; j < dialog.controls.size(); ++j) {
            const ControlTemplate& a = dialog.controls[i];
            const ControlTemplate& b = dialog.controls[j];
            // A group box encloses the controls it frames, so its rectangle covers theirs by
            // design.
            if (a.kind == ControlKind::GroupBox || b.kind == ControlKind::GroupBox) continue;
            EXPECT_FALSE(Overlap(a.rect, b.rect)) << Describe(a) << " and " << Describe(b);
        }
    }
}

TEST_P(EveryTemplate, TextsFitTheirControlsInTheDesktopFont) {
    toolkit::Dialog dialog(GetParam());
    guitest::ModelessDialog shown(dialog);
    for (const ControlTemplate& control : Template().controls) {
        // A control with the shared static id cannot be told apart by a look-up by id. Static
        // labels are measured by the loop over the window's QLabels below.
        if (control.text.empty() || control.id == toolkit::IDC_STATIC) continue;
        QWidget* widget = toolkit::DialogAccess::ControlWidget(dialog, control.id);
        ASSERT_NE(widget, nullptr) << Describe(control);
        if (qobject_cast<QAbstractButton*>(widget) != nullptr || qobject_cast<QLabel*>(widget) != nullptr) {
            EXPECT_LE(widget->sizeHint().width(), widget->width()) << Describe(control);
            EXPECT_LE(widget->minimumSizeHint().height(), widget->height()) << Describe(control);
        }
    }
    for (QLabel* label : toolkit::DialogAccess::Window(dialog)->findChildren<QLabel*>()) {
        // A label that shows a picture has no text to clip, so its size hint says nothing here.
        if (label->pixmap().isNull()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        }
    }
    for (toolkit::LineField* edit : toolkit::DialogAccess::Window(dialog)->findChildren<toolkit::LineField*>()) {
        EXPECT_LE(edit->minimumSizeHint().height(), edit->height()) << edit->objectName().toStdString();
    }
}

// The lambda gives the test names their suffix, such as template_ and the id in decimal.
// GoogleTest wants these names unique and made of letters, digits and underscores, so an id may be
// listed only once.
INSTANTIATE_TEST_SUITE_P(Templates, EveryTemplate,
                         ::testing::Values(resource::IDD_ABOUTBOX, resource::IDD_KOMPRESIJA_DIALOG, resource::IDD_LZ78K,
                                           resource::IDD_DATOTEKE, resource::IDD_LZW, resource::IDD_INIT_TABLE,
                                           resource::IDD_LZ78D, resource::IDD_LZWD, resource::IDD_LZ77K,
                                           resource::IDD_LZ77D, resource::IDD_USPOREDBA_NIZ, resource::IDD_SHANNON_FANO),
                         [](const auto& testInfo) { return "template_" + std::to_string(testInfo.param); });

}  // namespace
