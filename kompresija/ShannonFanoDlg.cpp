#include "ShannonFanoDlg.h"

#include <span>
#include <utility>

#include "CodeTreeText.h"
#include "CodeTreeView.h"
#include "MessageBox.h"

#include <QWidget>

namespace {

constexpr const char* kCaption = "Shannon-Fano i Huffman";

// What a tree view draws of `tree`; `fresh` marks the nodes of the newest step.
toolkit::TreePicture PictureOf(const shannonfano::CodeTree& tree, const shannonfano::SymbolTable& table,
                               const std::vector<bool>& fresh) {
    toolkit::TreePicture picture;
    picture.nodes.reserve(tree.nodes.size());
    for (std::size_t k = 0; k < tree.nodes.size(); ++k) {
        const shannonfano::CodeTreeNode& node = tree.nodes[k];
        toolkit::TreePicture::Node drawn{node.weight, node.child[0], node.child[1], {}, k < fresh.size() && fresh[k]};
        if (node.isLeaf()) {
            for (const std::size_t position : node.positions) drawn.symbols.push_back(static_cast<char>(table.rows[position].symbol));
        }
        picture.nodes.push_back(std::move(drawn));
    }
    picture.roots = tree.roots;
    return picture;
}

toolkit::CodeTreeView* TreeView(const toolkit::Dialog& dialog, int id) {
    return dynamic_cast<toolkit::CodeTreeView*>(dialog.GetDlgItem(id).Widget());
}

// The node that `codeword` leads to from the root of `tree`, as far as the
// tree goes (a lone symbol's one bit has no edge of its own).
std::size_t NodeAt(const shannonfano::CodeTree& tree, const shannonfano::Codeword& codeword) {
    if (tree.roots.empty()) return 0;
    int node = tree.roots.front();
    for (const std::uint8_t bit : codeword) {
        const int next = tree.nodes[static_cast<std::size_t>(node)].child[bit != 0 ? 1 : 0];
        if (next == shannonfano::kNoNode) break;
        node = next;
    }
    return static_cast<std::size_t>(node);
}

// The table's lines, all at once: the list widens its columns once.
void ShowTable(toolkit::Control list, const shannonfano::SymbolTable& table,
               const std::vector<shannonfano::Codeword>* codes) {
    std::vector<std::string> lines;
    std::vector<std::size_t> starts;
    lines.reserve(table.rows.size());
    starts.reserve(table.rows.size());
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        codetree::TableLine line = codetree::LineOf(codes != nullptr ? (*codes)[k] : shannonfano::Codeword(), table.rows[k]);
        lines.push_back(std::move(line.text));
        starts.push_back(line.symbolStart);
    }
    list.ResetContent();
    list.AddStrings(lines, starts);
}

}  // namespace

CShannonFanoDlg::CShannonFanoDlg() : Dialog(resource::IDD_SHANNON_FANO) {
    const auto bind = [this](int id, Side side, Press press) {
        BindCommand(id, [this, side, press] { OnPress(side, press); });
    };
    bind(IDC_SF_KORAK, Side::ShannonFano, Press::Korak);
    bind(IDC_SF_KORAK_NATRAG, Side::ShannonFano, Press::KorakNatrag);
    bind(IDC_SF_DO_KRAJA, Side::ShannonFano, Press::DoKraja);
    bind(IDC_HUFFMAN_KORAK, Side::Huffman, Press::Korak);
    bind(IDC_HUFFMAN_KORAK_NATRAG, Side::Huffman, Press::KorakNatrag);
    bind(IDC_HUFFMAN_DO_KRAJA, Side::Huffman, Press::DoKraja);
}

void CShannonFanoDlg::SetSourceFromFile(std::vector<std::uint8_t> coded) {
    m_strNiz.assign(coded.begin(), coded.end());
    m_fromFile = true;
}

bool CShannonFanoDlg::OnInitDialog() {
    const bool focusFirst = Dialog::OnInitDialog();
    if (m_fromFile) {
        GetDlgItem(IDC_NIZ).SetReadOnly(true);
        Start();
    }
    ShowShannonFano();
    ShowHuffman();
    ShowButtonsAndDifference();
    return focusFirst;
}

void CShannonFanoDlg::DoDataExchange(toolkit::DataExchange& dx) { DDX_Text(dx, IDC_NIZ, m_strNiz); }

bool CShannonFanoDlg::Start() {
    if (!m_fromFile) {
        UpdateData(true);
        if (m_strNiz.empty()) {
            dialogbase::MessageBox("Upisi neki niz za kompresiju", kCaption);
            return false;
        }
    }
    const std::span<const std::uint8_t> text(reinterpret_cast<const std::uint8_t*>(m_strNiz.data()), m_strNiz.size());
    const shannonfano::CodeStepsText input = shannonfano::CodeStepsInput(text);
    if (!input.refusal.empty()) {
        dialogbase::MessageBox(input.refusal, kCaption);
        return false;
    }
    // The code of ulvent's compressed file: its table has no end symbol.
    m_steps = shannonfano::MakeCodeSteps(input.text, false);
    m_shannonFanoAt = shannonfano::StepCursor(m_steps->shannonFano.stepCount());
    m_huffmanAt = shannonfano::StepCursor(m_steps->huffman.stepCount());
    // While the codes are built the text stays as it is.
    GetDlgItem(IDC_NIZ).SetReadOnly(true);
    return true;
}

void CShannonFanoDlg::OnPress(Side side, Press press) {
    // The first press builds both codes, and both sides show their tables.
    const bool starting = !m_steps;
    if (starting && (press == Press::KorakNatrag || !Start())) return;
    shannonfano::StepCursor& at = side == Side::ShannonFano ? m_shannonFanoAt : m_huffmanAt;
    if (press == Press::Korak) at.forward();
    if (press == Press::KorakNatrag) at.back();
    if (press == Press::DoKraja) at.toEnd();
    // Back at the start of both sides a typed text can be changed again.
    if (!m_fromFile && m_shannonFanoAt.atStart() && m_huffmanAt.atStart()) {
        m_steps.reset();
        m_shannonFanoAt = shannonfano::StepCursor();
        m_huffmanAt = shannonfano::StepCursor();
        GetDlgItem(IDC_NIZ).SetReadOnly(false);
        ShowShannonFano();
        ShowHuffman();
    } else {
        if (starting || side == Side::ShannonFano) ShowShannonFano();
        if (starting || side == Side::Huffman) ShowHuffman();
    }
    ShowButtonsAndDifference();
}

void CShannonFanoDlg::ShowShannonFano() {
    toolkit::Control list = GetDlgItem(IDC_SF_TABLICA);
    toolkit::CodeTreeView* view = TreeView(*this, IDC_SF_STABLO);
    if (!m_steps) {
        list.ResetContent();
        if (view != nullptr) view->SetTree({});
        SetDlgItemText(IDC_SF_OPIS, "");
        SetDlgItemText(IDC_SF_TROSAK, "");
        return;
    }
    const shannonfano::ShannonFanoSteps& steps = m_steps->shannonFano;
    const std::size_t done = m_shannonFanoAt.done();
    const std::vector<shannonfano::Codeword>& codes = steps.codewordsAfter(done);
    ShowTable(list, steps.table(), done == 0 ? nullptr : &codes);
    if (view != nullptr) {
        const shannonfano::CodeTree& tree = steps.treeAfter(done);
        // A pass makes the nodes of the bits it appends; the reassignment
        // puts other symbols at the leaves it names.
        std::vector<bool> fresh(tree.nodes.size(), false);
        if (done > 0 && steps.isReassignment(done)) {
            for (const shannonfano::CodewordMove& move : steps.moves()) fresh.at(NodeAt(tree, move.after)) = true;
        } else if (done > 0) {
            const shannonfano::SplitPass& pass = steps.passes()[done - 1];
            for (std::size_t k = 0; k < pass.bits.size(); ++k) {
                if (pass.bits[k] != shannonfano::kNoBit) fresh.at(NodeAt(tree, codes[k])) = true;
            }
        }
        view->SetTree(PictureOf(tree, steps.table(), fresh));
    }
    SetDlgItemText(IDC_SF_OPIS, codetree::StepText(steps, done));
    SetDlgItemText(IDC_SF_TROSAK, codetree::CostText(steps.bitsAfter(done), steps.totalBits(), steps.table(), done > 0));
}

void CShannonFanoDlg::ShowHuffman() {
    toolkit::Control list = GetDlgItem(IDC_HUFFMAN_TABLICA);
    toolkit::CodeTreeView* view = TreeView(*this, IDC_HUFFMAN_STABLO);
    if (!m_steps) {
        list.ResetContent();
        if (view != nullptr) view->SetTree({});
        SetDlgItemText(IDC_HUFFMAN_OPIS, "");
        SetDlgItemText(IDC_HUFFMAN_TROSAK, "");
        return;
    }
    const shannonfano::HuffmanSteps& steps = m_steps->huffman;
    const std::size_t done = m_huffmanAt.done();
    // The codewords are read off the finished tree.
    ShowTable(list, steps.table(), m_huffmanAt.atEnd() ? &steps.codewords() : nullptr);
    if (view != nullptr) {
        const shannonfano::CodeTree& tree = steps.treeAfter(done);
        std::vector<bool> fresh(tree.nodes.size(), false);
        if (done > 0) fresh.at(static_cast<std::size_t>(steps.merge(done).merged)) = true;
        view->SetTree(PictureOf(tree, steps.table(), fresh));
    }
    SetDlgItemText(IDC_HUFFMAN_OPIS, codetree::StepText(steps, done));
    // A lone symbol needs no merge: its code is there from the start.
    const bool shown = done > 0 || steps.stepCount() == 0;
    SetDlgItemText(IDC_HUFFMAN_TROSAK, codetree::CostText(steps.bitsAfter(done), steps.totalBits(), steps.table(), shown));
}

void CShannonFanoDlg::ShowButtonsAndDifference() {
    const bool built = m_steps.has_value();
    const bool sfDone = built && m_shannonFanoAt.atEnd();
    const bool huffmanDone = built && m_huffmanAt.atEnd();
    // A finished side's "Korak" would do nothing; the focus leaves it for
    // "Korak natrag" of the same side, so that the keyboard stays there.
    const auto enable = [this](int id, bool on, int fallback) {
        toolkit::Control button = GetDlgItem(id);
        const bool hadFocus = button.Widget() != nullptr && button.Widget()->hasFocus();
        button.EnableWindow(on);
        if (!on && hadFocus) GetDlgItem(fallback).SetFocus();
    };
    // The buttons that can take the focus are enabled before the others lose it.
    enable(IDC_SF_KORAK_NATRAG, built && !m_shannonFanoAt.atStart(), IDC_SF_KORAK);
    enable(IDC_HUFFMAN_KORAK_NATRAG, built && !m_huffmanAt.atStart(), IDC_HUFFMAN_KORAK);
    enable(IDC_SF_KORAK, !sfDone, IDC_SF_KORAK_NATRAG);
    enable(IDC_SF_DO_KRAJA, !sfDone, IDC_SF_KORAK_NATRAG);
    enable(IDC_HUFFMAN_KORAK, !huffmanDone, IDC_HUFFMAN_KORAK_NATRAG);
    enable(IDC_HUFFMAN_DO_KRAJA, !huffmanDone, IDC_HUFFMAN_KORAK_NATRAG);
    SetDlgItemText(IDC_RAZLIKA, sfDone && huffmanDone ? shannonfano::DifferenceLine(*m_steps) : std::string());
}
