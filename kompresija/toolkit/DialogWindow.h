#pragma once
// The Qt window behind a toolkit::Dialog: builds the widgets of a template,
// turns clicks, keys, the close box and the system menu into the dialog's
// commands. Internal to the layer.

#include "DialogTemplate.h"

#include <QDialog>
#include <QPointer>

#include <map>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QMenu;

namespace toolkit {

class Dialog;

class DialogWindow : public QDialog {
public:
    DialogWindow(Dialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent);

    QWidget* ControlWidget(int id) const;
    // Controls in template order, with their templates.
    const std::vector<std::pair<const ControlTemplate*, QWidget*>>& Controls() const { return m_controls; }
    // Opens the system-menu stand-in at `globalPos` and returns it.
    QMenu* OpenSystemMenu(const QPoint& globalPos);
    void SetEnding(bool ending) { m_ending = ending; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;

public:
    // Qt's own ways of cancelling end here, so that they follow id 2.
    void reject() override;

private:
    QWidget* MakeWidget(const ControlTemplate& control, std::size_t index);
    QButtonGroup* RadioGroup(std::size_t index);
    // The innermost group frame made so far that holds `rect`, or null.
    QGroupBox* FrameAround(const DialogRect& rect) const;
    bool IsTabStop(std::size_t index) const;
    QString CaptionOf(int id) const;
    void ClickDefaultButton();

    Dialog& m_owner;
    const DialogTemplate& m_template;
    std::vector<std::pair<const ControlTemplate*, QWidget*>> m_controls;
    std::vector<int> m_groupOf;  // radio group number of each control
    std::map<int, QButtonGroup*> m_radioGroups;  // by group number; owned by the window
    std::map<int, QWidget*> m_byId;
    QWidget* m_defaultButton = nullptr;
    bool m_ending = false;
};

// Base units of `font`: the average character width and the height, the
// sizes that dialog units are counted in.
struct BaseUnits {
    int cx = 0;
    int cy = 0;
};
BaseUnits BaseUnitsOf(const QFont& font);
QRect PixelsFromDialogUnits(const DialogRect& rect, const BaseUnits& units);

}  // namespace toolkit
