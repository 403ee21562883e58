/*
 * Turns a tree of weighted nodes into a scrollable drawing and a spoken summary of it. The view
 * owns the tree, while the canvas keeps only a pointer to it, so a new tree must be stored in the
 * view before it is handed to the canvas. That hand-over works out a place for each node once, and
 * paints and scrolling then read those places. The summary is rebuilt with each tree and becomes
 * part of the name that assistive tools hear.
 */
#include "CodeTreeView.h"

#include "Announcements.h"
#include "CodePage.h"
#include "SymbolPainter.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace toolkit {

namespace {

// How many symbols a leaf of a group shows before "...".
constexpr int kShownGroupSymbols = 4;

// A node with a lone child is not a leaf. Index 0 is a valid child, hence the test for negative
// numbers.
bool IsLeaf(const TreePicture::Node& node) { return node.zero < 0 && node.one < 0; }

// Blanks are swapped for their visible sign after the conversion to screen characters, so "ab cde"
// gives "ab", the blank's sign, "c" and the ellipsis.
QString LeafText(const std::string& symbols) {
    QString shown = ScreenTextFromBytes(symbols.substr(0, kShownGroupSymbols));
    shown.replace(QLatin1Char(' '), QChar(kVisibleBlank));
    if (symbols.size() > static_cast<std::size_t>(kShownGroupSymbols)) shown += QStringLiteral("\u2026");
    return shown;
}

// Picks the Croatian form from the last digit, except that 11 to 14 take `many`: 21 takes `one`,
// 22 takes `few`, but 11, 12 and 112 take `many`. The words pass through QLatin1String, so they
// must not be UTF-8 beyond ASCII.
QString Plural(qsizetype count, const char* one, const char* few, const char* many) {
    const qsizetype lastTwo = count % 100;
    const qsizetype last = count % 10;
    const char* word = many;
    if (last == 1 && lastTwo != 11) {
        word = one;
    } else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        word = few;
    }
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(word));
}

}  // namespace

QString TreeSummary(const TreePicture& tree) {
    if (tree.roots.empty()) return QStringLiteral("Stablo je prazno");
    const QString nodes = Plural(static_cast<qsizetype>(tree.nodes.size()), "cvor", "cvora", "cvorova");
    if (tree.roots.size() == 1) {
        return QStringLiteral("Stablo: %1, korijen %2").arg(nodes).arg(tree.nodes[static_cast<std::size_t>(tree.roots[0])].weight);
    }
    QStringList weights;
    for (const int root : tree.roots) weights << QString::number(tree.nodes[static_cast<std::size_t>(root)].weight);
    return QStringLiteral("Suma: %1, %2, korijeni %3")
        .arg(Plural(static_cast<qsizetype>(tree.roots.size()), "stablo", "stabla", "stabala"), nodes,
             weights.join(QStringLiteral(", ")));
}

// The drawing itself, inside the scroll area. Positions are worked out once
// per tree; a paint draws only the nodes in the part that is shown.
class CodeTreeCanvas : public QWidget {
public:
    explicit CodeTreeCanvas(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); setBackgroundRole(QPalette::Base); }

    // Keeps the address, not a copy, so `tree` must stay alive and in place. After a change to its
    // nodes this must be called again, since m_place is indexed in step with them.
    void SetTree(const TreePicture& tree) {
        m_tree = &tree;
        Layout();
        update();
    }

    // The centre of the first fresh node, or of the first root.
    QPoint FocusPoint() const {
        for (std::size_t k = 0; k < m_place.size(); ++k) {
            if (m_tree->nodes[k].fresh) return m_place[k].centre;
        }
        return m_place.empty() || m_tree->roots.empty() ? QPoint() : m_place[static_cast<std::size_t>(m_tree->roots[0])].centre;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (m_tree == nullptr) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Nodes are tested by their centre alone, so the area grows by a slot and a level: a box
        // or symbol row that reaches into it from a centre just outside is still drawn.
        const QRect shown = event->rect().adjusted(-m_slot, -m_level, m_slot, m_level);
        const QPalette& colours = palette();
        const QColor ink = colours.color(QPalette::Text);
        const QColor paper = colours.color(QPalette::Base);
        const QColor highlight = colours.color(QPalette::Highlight);
        const QFontMetrics metrics = fontMetrics();
        const SymbolPainter& symbols = SymbolPainter::For(font());

        // Edges first, so that the boxes lie over their ends.
        for (std::size_t k = 0; k < m_tree->nodes.size(); ++k) {
            const TreePicture::Node& node = m_tree->nodes[k];
            const QPoint from = m_place[k].centre;
            // Counts before a missing child is skipped, so a lone `one` child still gets the label
            // 1.
            int bit = -1;
            for (const int child : {node.zero, node.one}) {
                ++bit;
                if (child < 0) continue;
                const QPoint to = m_place[static_cast<std::size_t>(child)].centre;
                // A child to the left gives a rectangle of negative width, which must be
                // normalized before it is grown.
                if (!shown.intersects(QRect(from, to).normalized().adjusted(-1, -1, 1, 1))) continue;
                // An edge takes its colour from the child: a fresh parent over older children
                // keeps plain edges to them.
                painter.setPen(QPen(m_tree->nodes[static_cast<std::size_t>(child)].fresh ? highlight : ink, 1));
                painter.drawLine(from, to);
                const QPoint middle = (from + to) / 2;
                const QString label = bit == 0 ? QStringLiteral("0") : QStringLiteral("1");
                const int width = metrics.horizontalAdvance(label);
                // The 0 stands left of the edge's middle and the 1 right of it, four pixels off.
                const QRect box(middle.x() + (bit == 0 ? -width - 4 : 4), middle.y() - metrics.height() / 2, width,
                                metrics.height());
                painter.setPen(ink);
                painter.drawText(box, Qt::AlignCenter, label);
            }
        }
        for (std::size_t k = 0; k < m_tree->nodes.size(); ++k) {
            const Place& place = m_place[k];
            if (!shown.contains(place.centre)) continue;
            const TreePicture::Node& node = m_tree->nodes[k];
            const QColor frame = node.fresh ? highlight : ink;
            painter.setPen(QPen(frame, node.fresh ? 2 : 1));
            painter.setBrush(paper);
            painter.drawRoundedRect(place.box, 4, 4);
            painter.setPen(ink);
            painter.drawText(place.box, Qt::AlignCenter, QString::number(node.weight));
            if (IsLeaf(node) && !node.symbols.empty()) {
                const QString text = LeafText(node.symbols);
                const int width = symbols.Width(text);
                const int baseline = place.box.bottom() + 2 + metrics.ascent();
                symbols.Draw(painter, place.centre.x() - width / 2, baseline, text, ink, paper);
            }
        }
    }

private:
    struct Place {
        QPoint centre;
        QRect box;
    };

    // Walks the trees depth first with a stack of its own, giving each leaf the next free slot and
    // each parent a place once its children have theirs. The child links must form trees: a cycle
    // would keep the stack from ever emptying.
    void Layout() {
        const QFontMetrics metrics = fontMetrics();
        const SymbolPainter& symbols = SymbolPainter::For(font());
        const int line = metrics.height();
        m_level = 3 * line;
        m_slot = metrics.horizontalAdvance(QStringLiteral("000")) + line / 2;
        const std::size_t count = m_tree->nodes.size();
        m_place.assign(count, {});
        std::vector<int> width(count, 0);  // of a leaf's slot
        for (std::size_t k = 0; k < count; ++k) {
            const TreePicture::Node& node = m_tree->nodes[k];
            // The box takes the weight's width plus half a line; the further third of a line keeps
            // neighbouring leaf boxes apart. With a line of 18 and a weight 30 wide, the box is 39
            // and the slot at least 45.
            int wanted = metrics.horizontalAdvance(QString::number(node.weight)) + line / 2 + line / 3;
            if (IsLeaf(node)) wanted = std::max(wanted, symbols.Width(LeafText(node.symbols)) + line / 2);
            width[k] = std::max(m_slot, wanted);
        }
        // Leaves left to right, each parent above the middle of its children.
        int x = line / 2;
        int deepest = 0;
        struct Visit {
            int node;
            int depth;
            bool childrenDone;
        };
        std::vector<Visit> open;
        // Pushed from the right, so that the leftmost root is popped first and takes the first
        // slots.
        for (auto root = m_tree->roots.rbegin(); root != m_tree->roots.rend(); ++root) open.push_back({*root, 0, false});
        while (!open.empty()) {
            const Visit visit = open.back();
            open.pop_back();
            const auto at = static_cast<std::size_t>(visit.node);
            const TreePicture::Node& node = m_tree->nodes[at];
            // The centre of a box line + 4 high whose top is half a line below its level's start:
            // with a line of 18, depth 0 gives 20 and depth 1 gives 74.
            const int y = line / 2 + visit.depth * m_level + line / 2 + 2;
            deepest = std::max(deepest, visit.depth);
            if (IsLeaf(node)) {
                m_place[at].centre = QPoint(x + width[at] / 2, y);
                x += width[at];
            } else if (!visit.childrenDone) {
                // The parent goes back under its children, so it returns only after both subtrees
                // are placed. `one` is pushed before `zero`, which is therefore popped first and
                // lies to the left.
                open.push_back({visit.node, visit.depth, true});
                if (node.one >= 0) open.push_back({node.one, visit.depth + 1, false});
                if (node.zero >= 0) open.push_back({node.zero, visit.depth + 1, false});
                continue;
            } else {
                // Above the middle of its children; a lone child stands below it.
                const int left = m_place[static_cast<std::size_t>(node.zero >= 0 ? node.zero : node.one)].centre.x();
                const int right = m_place[static_cast<std::size_t>(node.one >= 0 ? node.one : node.zero)].centre.x();
                m_place[at].centre = QPoint((left + right) / 2, y);
            }
            const int boxWidth = metrics.horizontalAdvance(QString::number(node.weight)) + line / 2;
            m_place[at].box = QRect(m_place[at].centre.x() - boxWidth / 2, y - line / 2 - 2, boxWidth, line + 4);
        }
        // A full level under the deepest box leaves room for a leaf's symbols. An empty tree still
        // gets the height of one level.
        const int height = line / 2 + (deepest + 1) * m_level + line;
        setFixedSize(x + line / 2, height);
    }

    const TreePicture* m_tree = nullptr;
    std::vector<Place> m_place;
    int m_level = 0;
    int m_slot = 0;
};

// m_summary reads m_tree, which is declared before it and so already built. Handing over the empty
// tree gives the canvas its pointer and a size from the start.
CodeTreeView::CodeTreeView(QWidget* parent)
    : QScrollArea(parent), m_summary(TreeSummary(m_tree)), m_canvas(new CodeTreeCanvas(this)) {
    setWidget(m_canvas);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    m_canvas->SetTree(m_tree);
}

// The order matters: the canvas reads m_tree through its pointer, and FocusPoint needs the places
// that its SetTree has just worked out.
void CodeTreeView::SetTree(TreePicture tree) {
    m_tree = std::move(tree);
    m_summary = TreeSummary(m_tree);
    m_canvas->SetTree(m_tree);
    // The newest step in sight, without jumping when it is already seen.
    const QPoint point = m_canvas->FocusPoint();
    // Scrolls only if the point is nearer to an edge than a third of the viewport: at a width of
    // 600, a point 200 to 400 from the left stays put.
    ensureVisible(point.x(), point.y(), viewport()->width() / 3, viewport()->height() / 3);
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    Announce(changed);
}

QSize CodeTreeView::CanvasSize() const { return m_canvas->size(); }

// The base class paints first, so that the focus frame lies over its own. The inset of one pixel
// keeps the two-pixel pen inside the widget.
bool CodeTreeView::event(QEvent* event) {
    const bool handled = QScrollArea::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    return handled;
}

// The frame depends on hasFocus(), so both focus handlers ask for a repaint; otherwise the old
// frame would stay.
void CodeTreeView::focusInEvent(QFocusEvent* event) {
    QScrollArea::focusInEvent(event);
    update();
}

void CodeTreeView::focusOutEvent(QFocusEvent* event) {
    QScrollArea::focusOutEvent(event);
    update();
}

namespace {

class CodeTreeAccessible : public QAccessibleWidget {
public:
    explicit CodeTreeAccessible(CodeTreeView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    // Built at each query, so the name follows the current tree; a caption, if set, comes before
    // the summary. The cast holds because the constructor takes only a CodeTreeView.
    QString text(QAccessible::Text kind) const override {
        const auto* view = static_cast<const CodeTreeView*>(widget());
        if (kind == QAccessible::Name) {
            const QString caption = view->accessibleName();
            return caption.isEmpty() ? view->Summary() : caption + QStringLiteral(". ") + view->Summary();
        }
        return QAccessibleWidget::text(kind);
    }
};

}  // namespace

// CodeTreeView declares no Q_OBJECT, so qobject_cast could not tell it from a plain QScrollArea;
// hence dynamic_cast.
QAccessibleInterface* CodeTreeAccessibleFor(QObject* object) {
    auto* view = dynamic_cast<CodeTreeView*>(object);
    return view != nullptr ? new CodeTreeAccessible(view) : nullptr;
}

}  // namespace toolkit
