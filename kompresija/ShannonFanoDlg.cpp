#include "ShannonFanoDlg.h"

#include <span>
#include <utility>

#include "CodeTreeSource.h"
#include "CodeTreeText.h"
#include "CodeTreeView.h"
#include "MessageBox.h"

#include <QWidget>

namespace {

constexpr const char* kCaption = "Shannon-Fano i Huffman";

// What a tree view draws of `forest`; `fresh` marks the nodes of the newest step.
toolkit::TreePicture PictureOf(const codetree::CodeForest& forest, const std::vector<bool>& fresh) {
    toolkit::TreePicture picture;
    picture.nodes.reserve(forest.nodes.size());
    for (std::size_t k = 0; k < forest.nodes.size(); ++k) {
        const codetree::TreeNode& node = forest.nodes[k];
        picture.nodes.push_back({node.weight, node.zero, node.one, node.symbols, k < fresh.size() && fresh[k]});
    }
    picture.roots = forest.roots;
    return picture;
}

toolkit::CodeTreeView* TreeView(const toolkit::Dialog& dialog, int id) {
    return dynamic_cast<toolkit::CodeTreeView*>(dialog.GetDlgItem(id).Widget());
}

// The table's lines, all at once: the list widens its columns once.
void ShowTable(toolkit::Control list, const std::vector<codetree::SymbolRow>& rows,
               const std::vector<codetree::Codeword>& codes) {
    std::vector<std::string> lines;
    std::vector<std::size_t> starts;
    lines.reserve(rows.size());
    starts.reserve(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        codetree::TableLine line = codetree::LineOf(codes[k], rows[k]);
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
    const std::span<const std::uint8_t> coded = codetree::CodedPart(text);
    const std::string refusal = codetree::RefusalOf(coded, "Upisani niz");
    if (!refusal.empty()) {
        dialogbase::MessageBox(refusal, kCaption);
        return false;
    }
    std::vector<codetree::SymbolRow> rows = codetree::TableOf(coded);
    m_symbols = coded.size();
    m_entropy = codetree::EntropyOf(rows);
    m_shannonFano.emplace(rows);
    m_huffman.emplace(std::move(rows));
    // While a code is built the text stays as it is.
    GetDlgItem(IDC_NIZ).SetReadOnly(true);
    return true;
}

void CShannonFanoDlg::OnPress(Side side, Press press) {
    if (!m_shannonFano && (press == Press::KorakNatrag || !Start())) return;
    if (side == Side::ShannonFano) {
        codetree::ShannonFanoSteps& steps = *m_shannonFano;
        if (press == Press::Korak) steps.Step();
        if (press == Press::KorakNatrag) steps.Back();
        if (press == Press::DoKraja) steps.ToEnd();
        ShowShannonFano();
    } else {
        codetree::HuffmanSteps& steps = *m_huffman;
        if (press == Press::Korak) steps.Step();
        if (press == Press::KorakNatrag) steps.Back();
        if (press == Press::DoKraja) steps.ToEnd();
        ShowHuffman();
    }
    // Back at the start of both a typed text can be changed again.
    if (!m_fromFile && !m_shannonFano->Started() && !m_huffman->Started()) {
        m_shannonFano.reset();
        m_huffman.reset();
        GetDlgItem(IDC_NIZ).SetReadOnly(false);
        ShowShannonFano();
        ShowHuffman();
    }
    ShowButtonsAndDifference();
}

void CShannonFanoDlg::ShowShannonFano() {
    toolkit::Control list = GetDlgItem(IDC_SF_TABLICA);
    toolkit::CodeTreeView* tree = TreeView(*this, IDC_SF_STABLO);
    if (!m_shannonFano) {
        list.ResetContent();
        if (tree != nullptr) tree->SetTree({});
        SetDlgItemText(IDC_SF_OPIS, "");
        SetDlgItemText(IDC_SF_TROSAK, "");
        return;
    }
    const codetree::ShannonFanoSteps& steps = *m_shannonFano;
    std::vector<codetree::Codeword> codes;
    for (std::size_t k = 0; k < steps.Rows().size(); ++k) codes.push_back(steps.CodeSoFar(k));
    ShowTable(list, steps.Rows(), codes);
    if (tree != nullptr) {
        // The fresh nodes: the leaves whose codeword the step changed, and
        // the nodes above them.
        const codetree::CodeForest forest = steps.Tree();
        std::vector<bool> fresh(forest.nodes.size(), false);
        if (steps.Started()) {
            codetree::ShannonFanoSteps before = steps;
            before.Back();
            // A pass makes new nodes below the groups it splits; the
            // reassignment puts other symbols at the leaves.
            for (std::size_t k = 0; k < steps.Rows().size(); ++k) {
                const codetree::Codeword was = before.CodeSoFar(k);
                if (was == codes[k]) continue;
                std::size_t node = 0;
                for (std::size_t depth = 0; depth < codes[k].size(); ++depth) {
                    const codetree::TreeNode& at = forest.nodes[node];
                    node = static_cast<std::size_t>(codes[k][depth] == '0' ? at.zero : at.one);
                    const bool isNew = steps.Finished() ? depth + 1 == codes[k].size() : depth >= was.size();
                    if (isNew) fresh[node] = true;
                }
            }
        }
        tree->SetTree(PictureOf(forest, fresh));
    }
    SetDlgItemText(IDC_SF_OPIS, codetree::StepText(steps));
    SetDlgItemText(IDC_SF_TROSAK, codetree::CostText(steps.BitsSoFar(), steps.TotalBits(), m_symbols, m_entropy,
                                                     steps.Started()));
}

void CShannonFanoDlg::ShowHuffman() {
    toolkit::Control list = GetDlgItem(IDC_HUFFMAN_TABLICA);
    toolkit::CodeTreeView* tree = TreeView(*this, IDC_HUFFMAN_STABLO);
    if (!m_huffman) {
        list.ResetContent();
        if (tree != nullptr) tree->SetTree({});
        SetDlgItemText(IDC_HUFFMAN_OPIS, "");
        SetDlgItemText(IDC_HUFFMAN_TROSAK, "");
        return;
    }
    const codetree::HuffmanSteps& steps = *m_huffman;
    std::vector<codetree::Codeword> codes;
    for (std::size_t k = 0; k < steps.Rows().size(); ++k) codes.push_back(steps.CodeSoFar(k));
    ShowTable(list, steps.Rows(), codes);
    if (tree != nullptr) {
        const codetree::CodeForest forest = steps.Forest();
        std::vector<bool> fresh(forest.nodes.size(), false);
        // The node of the newest merge is the last one made.
        if (steps.Started() && !steps.Merges().empty()) fresh.back() = true;
        tree->SetTree(PictureOf(forest, fresh));
    }
    SetDlgItemText(IDC_HUFFMAN_OPIS, codetree::StepText(steps));
    SetDlgItemText(IDC_HUFFMAN_TROSAK, codetree::CostText(steps.BitsSoFar(), steps.TotalBits(), m_symbols, m_entropy,
                                                          steps.Started()));
}

void CShannonFanoDlg::ShowButtonsAndDifference() {
    const bool sfStarted = m_shannonFano && m_shannonFano->Started();
    const bool sfDone = m_shannonFano && m_shannonFano->Finished();
    const bool huffmanStarted = m_huffman && m_huffman->Started();
    const bool huffmanDone = m_huffman && m_huffman->Finished();
    // A finished side's "Korak" would do nothing; the focus leaves it for
    // "Korak natrag" of the same side, so that the keyboard stays there.
    const auto enable = [this](int id, bool on, int fallback) {
        toolkit::Control button = GetDlgItem(id);
        const bool hadFocus = button.Widget() != nullptr && button.Widget()->hasFocus();
        button.EnableWindow(on);
        if (!on && hadFocus) GetDlgItem(fallback).SetFocus();
    };
    enable(IDC_SF_KORAK, !sfDone, IDC_SF_KORAK_NATRAG);
    enable(IDC_SF_DO_KRAJA, !sfDone, IDC_SF_KORAK_NATRAG);
    enable(IDC_SF_KORAK_NATRAG, sfStarted, IDC_SF_KORAK);
    enable(IDC_HUFFMAN_KORAK, !huffmanDone, IDC_HUFFMAN_KORAK_NATRAG);
    enable(IDC_HUFFMAN_DO_KRAJA, !huffmanDone, IDC_HUFFMAN_KORAK_NATRAG);
    enable(IDC_HUFFMAN_KORAK_NATRAG, huffmanStarted, IDC_HUFFMAN_KORAK);
    SetDlgItemText(IDC_RAZLIKA, sfDone && huffmanDone ? codetree::DifferenceText(m_shannonFano->TotalBits(),
                                                                                 m_huffman->TotalBits())
                                                      : std::string());
}
