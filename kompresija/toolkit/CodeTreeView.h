#pragma once
// A code tree (or a forest of them) drawn by the program: each node a box
// with its weight, the edges to a node's children labelled 0 and 1, the
// symbols of a leaf below it (bytes without a visible character as the
// displays draw them, SymbolPainter.h). The nodes of the newest step are
// drawn in the highlight colour. Leaves keep a readable width whatever
// their number: a big tree scrolls instead of shrinking.
//
// Assistive tools hear the tree's state as its name ("Stablo: 9 cvorova,
// korijen 14"), and a change of it with each new tree.

#include <QScrollArea>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QAccessibleInterface;

namespace toolkit {

struct TreePicture {
    struct Node {
        std::uint64_t weight = 0;
        int zero = -1;  // the children, -1 for a leaf
        int one = -1;
        std::string symbols;  // a leaf's symbols, as bytes
        bool fresh = false;   // made by the newest step
    };
    std::vector<Node> nodes;
    std::vector<int> roots;  // left to right
};

// "Stablo: 9 cvorova, korijen 14", "Suma: 3 stabla, 7 cvorova, korijeni 5, 3, 2",
// "Stablo je prazno".
QString TreeSummary(const TreePicture& tree);

class CodeTreeCanvas;

class CodeTreeView : public QScrollArea {
public:
    explicit CodeTreeView(QWidget* parent);

    void SetTree(TreePicture tree);
    const TreePicture& Tree() const { return m_tree; }
    QString Summary() const { return m_summary; }
    // The canvas's size, for tests and the screenshots.
    QSize CanvasSize() const;

protected:
    // With the keyboard focus (the arrow keys scroll it) the frame is drawn
    // in the highlight colour.
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TreePicture m_tree;
    QString m_summary;
    CodeTreeCanvas* m_canvas;
};

// The accessible interface of a CodeTreeView, or null for any other object
// (for the layer's accessibility factory).
QAccessibleInterface* CodeTreeAccessibleFor(QObject* object);

}  // namespace toolkit
