/*
 * Steps through two codes of one text and, as an exercise, asks for the next step instead of
 * making it. Start builds all steps of both codes at once into m_steps; after that a press only
 * moves one side's cursor, and the Show methods redraw from m_steps and the two cursors. AskedStep
 * works out from the same state what the exercise asks, so nothing has to be kept in step with it.
 * Handlers move the cursor first, then redraw the side, then the buttons, then the exercise lines.
 */
#include "ShannonFanoDlg.h"

#include <span>
#include <utility>

#include "CodeExercise.h"
#include "CodeTreeText.h"
#include "CodeTreeView.h"
#include "Format.h"
#include "MessageBox.h"

#include <QWidget>

namespace {

constexpr const char* kCaption = "Shannon-Fano i Huffman";

// What a tree view draws of `tree`; `fresh` marks the nodes of the newest step.
toolkit::TreePicture PictureOf(const shannonfano::CodeTree& tree, const shannonfano::SymbolTable& table,
                               const std::vector<bool>& fresh) {
    // Nodes are copied in order, so the child and root indices of the tree hold for the picture
    // unchanged. A `fresh` shorter than the tree leaves the nodes past its end unmarked.
    toolkit::TreePicture picture;
    picture.nodes.reserve(tree.nodes.size());
    for (std::size_t k = 0; k < tree.nodes.size(); ++k) {
        const shannonfano::CodeTreeNode& node = tree.nodes[k];
        toolkit::TreePicture::Node drawn{node.weight, node.child[0], node.child[1], {}, k < fresh.size() && fresh[k]};
        if (node.isLeaf()) {
            // A leaf's positions are rows of the table, not byte values, so each symbol is looked
            // up there.
            for (const std::size_t position : node.positions) drawn.symbols.push_back(static_cast<char>(table.rows[position].symbol));
        }
        picture.nodes.push_back(std::move(drawn));
    }
    picture.roots = tree.roots;
    return picture;
}

// Gives null when the control's widget is no tree view; both callers check for that before they
// draw.
toolkit::CodeTreeView* TreeView(const toolkit::Dialog& dialog, int id) {
    return dynamic_cast<toolkit::CodeTreeView*>(dialog.GetDlgItem(id).Widget());
}

// The node that `codeword` leads to from the root of `tree`, as far as the
// tree goes (a lone symbol's one bit has no edge of its own).
std::size_t NodeAt(const shannonfano::CodeTree& tree, const shannonfano::Codeword& codeword) {
    if (tree.roots.empty()) return 0;
    int node = tree.roots.front();
    for (const std::uint8_t bit : codeword) {
        // Bit 0 follows child[0] and any other bit child[1]. For the codeword 1, 0 the walk goes
        // from the root to its child[1], then to that node's child[0]; where an edge is missing it
        // stays at the last node reached.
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
        // Without codes a row gets an empty codeword, so the table can stand before any code is
        // known. When given, `codes` must have an entry for each row, in the table's order.
        codetree::TableLine line = codetree::LineOf(codes != nullptr ? (*codes)[k] : shannonfano::Codeword(), table.rows[k]);
        lines.push_back(std::move(line.text));
        starts.push_back(line.symbolStart);
    }
    list.ResetContent();
    list.AddStrings(lines, starts);
}

std::string Joined(const std::vector<std::size_t>& numbers) {
    std::string text;
    for (const std::size_t number : numbers) text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}

}  // namespace

CShannonFanoDlg::CShannonFanoDlg() : Dialog(resource::IDD_SHANNON_FANO) {
    // Both sides share OnPress; each button's command carries its side and kind of press by value.
    const auto bind = [this](int id, Side side, Press press) {
        BindCommand(id, [this, side, press] { OnPress(side, press); });
    };
    bind(IDC_SF_KORAK, Side::ShannonFano, Press::Korak);
    bind(IDC_SF_KORAK_NATRAG, Side::ShannonFano, Press::KorakNatrag);
    bind(IDC_SF_DO_KRAJA, Side::ShannonFano, Press::DoKraja);
    bind(IDC_HUFFMAN_KORAK, Side::Huffman, Press::Korak);
    bind(IDC_HUFFMAN_KORAK_NATRAG, Side::Huffman, Press::KorakNatrag);
    bind(IDC_HUFFMAN_DO_KRAJA, Side::Huffman, Press::DoKraja);
    OnClicked(IDC_VJEZBA, &CShannonFanoDlg::OnVjezba);
    OnClicked(IDC_PROVJERI, &CShannonFanoDlg::OnProvjeri);
    OnClicked(IDC_POKAZI, &CShannonFanoDlg::OnPokazi);
}

// Has to be called before the dialog opens: OnInitDialog looks at m_fromFile to decide whether to
// lock the field and build the codes.
void CShannonFanoDlg::SetSourceFromFile(std::vector<std::uint8_t> coded) {
    m_strNiz.assign(coded.begin(), coded.end());
    m_fromFile = true;
}

bool CShannonFanoDlg::OnInitDialog() {
    const bool focusFirst = Dialog::OnInitDialog();
    if (m_fromFile) {
        GetDlgItem(IDC_NIZ).SetReadOnly(true);
        // The result can be ignored: after a refusal m_steps stays empty, and the Show methods
        // below draw empty sides for that.
        Start();
    }
    // Enter in the answer field presses "Provjeri", not the dialog's default button.
    GetDlgItem(IDC_ODGOVOR).OnEnter([this] { SendCommand(IDC_PROVJERI); });
    ShowShannonFano();
    ShowHuffman();
    ShowButtonsAndDifference();
    ShowExercise({});
    return focusFirst;
}

void CShannonFanoDlg::DoDataExchange(toolkit::DataExchange& dx) { DDX_Text(dx, IDC_NIZ, m_strNiz); }

bool CShannonFanoDlg::Start() {
    // A file's bytes are coded as SetSourceFromFile stored them, so the field is not read back.
    // Only a typed text is fetched here and checked for being empty.
    if (!m_fromFile) {
        UpdateData(true);
        if (m_strNiz.empty()) {
            dialogbase::MessageBox("Upisi neki niz za kompresiju", kCaption);
            return false;
        }
    }
    // A view into m_strNiz, not a copy. The codes below are made from input.text, which
    // CodeStepsInput derives from it.
    const std::span<const std::uint8_t> text(reinterpret_cast<const std::uint8_t*>(m_strNiz.data()), m_strNiz.size());
    const shannonfano::CodeStepsText input = shannonfano::CodeStepsInput(text);
    if (!input.refusal.empty()) {
        dialogbase::MessageBox(input.refusal, kCaption);
        return false;
    }
    // The code of ulvent's compressed file: its table has no end symbol.
    m_steps = shannonfano::MakeCodeSteps(input.text, false);
    // The sides may have different numbers of steps, so each cursor gets the count of its own
    // side.
    m_shannonFanoAt = shannonfano::StepCursor(m_steps->shannonFano.stepCount());
    m_huffmanAt = shannonfano::StepCursor(m_steps->huffman.stepCount());
    // While the codes are built the text stays as it is.
    GetDlgItem(IDC_NIZ).SetReadOnly(true);
    return true;
}

void CShannonFanoDlg::OnPress(Side side, Press press) {
    // The first press builds both codes, and both sides show their tables.
    const bool starting = !m_steps;
    // The order of the test matters: "Korak natrag" before anything is built returns without
    // calling Start, so it brings up no message. When Start refuses the text, nothing has changed
    // and nothing needs redrawing.
    if (starting && (press == Press::KorakNatrag || !Start())) return;
    shannonfano::StepCursor& at = side == Side::ShannonFano ? m_shannonFanoAt : m_huffmanAt;
    if (press == Press::Korak) at.forward();
    if (press == Press::KorakNatrag) {
        // The tries at the step asked for belong to it: when the step taken
        // back makes another step the one asked, they go.
        const auto asked = [this] {
            const Asked step = AskedStep();
            return std::make_pair(step, step == Asked::Pass ? m_shannonFanoAt.done() : m_huffmanAt.done());
        };
        // Taken before the cursor moves, to compare with afterwards. With all passes done and
        // merge 1 asked, taking back the last pass makes that pass the one asked, so the tries at
        // the merge go. Taking a merge back while a pass is asked changes nothing here, and the
        // tries at the pass stay.
        const auto askedBefore = asked();
        if (at.back()) {
            TakeBackScore(side == Side::ShannonFano ? Asked::Pass : Asked::Merge, at.done());
            if (asked() != askedBefore) m_score.ForgetPendingTries();
        }
    }
    if (press == Press::DoKraja) {
        // Ended before the cursor jumps, so the steps skipped are neither asked nor scored, and
        // the prompt at the end of this method is left out.
        StopExercise();
        at.toEnd();
    }
    // Back at the start of both sides a typed text can be changed again.
    if (!m_fromFile && m_shannonFanoAt.atStart() && m_huffmanAt.atStart()) {
        StopExercise();
        // The score and m_scored are emptied together, since their entries correspond by place.
        // This is also the only place that clears them: switching the exercise off and on again
        // goes on with the same score.
        m_score.Clear();
        m_scored.clear();
        m_steps.reset();
        m_shannonFanoAt = shannonfano::StepCursor();
        m_huffmanAt = shannonfano::StepCursor();
        GetDlgItem(IDC_NIZ).SetReadOnly(false);
        ShowShannonFano();
        ShowHuffman();
    } else {
        // The press that built the codes draws both sides, as the other one was empty until now;
        // later presses redraw only the side that moved.
        if (starting || side == Side::ShannonFano) ShowShannonFano();
        if (starting || side == Side::Huffman) ShowHuffman();
    }
    ShowButtonsAndDifference();
    if (m_exercise) ShowExercise(Prompt());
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
    // Before the first pass no symbol has a bit, so the codeword column is left empty.
    ShowTable(list, steps.table(), done == 0 ? nullptr : &codes);
    if (view != nullptr) {
        const shannonfano::CodeTree& tree = steps.treeAfter(done);
        // A pass makes the nodes of the bits it appends; the reassignment
        // puts other symbols at the leaves it names.
        std::vector<bool> fresh(tree.nodes.size(), false);
        // Tested before the passes are indexed, because the reassignment is a step without a pass
        // of its own. Its new nodes are found through the codewords the symbols have after the
        // move.
        if (done > 0 && steps.isReassignment(done)) {
            for (const shannonfano::CodewordMove& move : steps.moves()) fresh.at(NodeAt(tree, move.after)) = true;
        } else if (done > 0) {
            // Steps count from 1 and passes from 0: after step 3 the newest pass is passes()[2].
            const shannonfano::SplitPass& pass = steps.passes()[done - 1];
            for (std::size_t k = 0; k < pass.bits.size(); ++k) {
                // A symbol that got no bit in this pass keeps its old node, which is not new.
                // Symbols still sharing a codeword lead to the same node and mark it again, which
                // does no harm.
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
        // Merges are numbered from 1, so merge(done) is the newest one, and the node it made is
        // the only fresh one. With no merge done there is none to ask for.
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
    // Before the codes are built neither side counts as done, which keeps "Korak" and "Do kraja"
    // enabled for the first press.
    const bool sfDone = built && m_shannonFanoAt.atEnd();
    const bool huffmanDone = built && m_huffmanAt.atEnd();
    // The side whose step the exercise asks for waits for the answer.
    const Asked asked = AskedStep();
    // A finished side's "Korak" would do nothing; the focus leaves it for
    // "Korak natrag" of the same side, so that the keyboard stays there.
    const auto enable = [this](int id, bool on, int fallback) {
        toolkit::Control button = GetDlgItem(id);
        // Has to be read before the button is disabled, since a disabled widget loses the focus.
        const bool hadFocus = button.Widget() != nullptr && button.Widget()->hasFocus();
        button.EnableWindow(on);
        if (!on && hadFocus) GetDlgItem(fallback).SetFocus();
    };
    // The buttons that can take the focus are enabled before the others lose it.
    enable(IDC_SF_KORAK_NATRAG, built && !m_shannonFanoAt.atStart(), IDC_SF_KORAK);
    enable(IDC_HUFFMAN_KORAK_NATRAG, built && !m_huffmanAt.atStart(), IDC_HUFFMAN_KORAK);
    enable(IDC_SF_KORAK, !sfDone && asked != Asked::Pass, IDC_SF_KORAK_NATRAG);
    enable(IDC_SF_DO_KRAJA, !sfDone, IDC_SF_KORAK_NATRAG);
    enable(IDC_HUFFMAN_KORAK, !huffmanDone && asked != Asked::Merge, IDC_HUFFMAN_KORAK_NATRAG);
    enable(IDC_HUFFMAN_DO_KRAJA, !huffmanDone, IDC_HUFFMAN_KORAK_NATRAG);
    // The comparison needs both finished codes; taking a step back on either side empties the line
    // again.
    SetDlgItemText(IDC_RAZLIKA, sfDone && huffmanDone ? shannonfano::DifferenceLine(*m_steps) : std::string());
}

CShannonFanoDlg::Asked CShannonFanoDlg::AskedStep() const {
    if (!m_exercise || !m_steps) return Asked::Nothing;
    // Compares with the number of passes, not of steps, so the reassignment is never asked. With 3
    // passes and a reassignment, 3 steps done already lead on to the merges, and the Shannon-Fano
    // "Korak" stays free to make the fourth step.
    if (m_shannonFanoAt.done() < m_steps->shannonFano.passes().size()) return Asked::Pass;
    if (!m_huffmanAt.atEnd()) return Asked::Merge;
    return Asked::Nothing;
}

std::string CShannonFanoDlg::Prompt() const {
    switch (AskedStep()) {
    case Asked::Pass: {
        const std::size_t pass = m_shannonFanoAt.done();
        // Only the count of the expected numbers goes into the prompt, so the student knows how
        // many to type without seeing them.
        const std::size_t numbers = shannonfano::ExpectedSplitAnswer(m_steps->shannonFano.passes()[pass]).size();
        return dialogbase::Format("Shannon-Fano, prolaz %zu (prag %.6g): ", pass + 1,
                                  static_cast<double>(m_steps->shannonFano.passes()[pass].threshold)) +
               shannonfano::kSplitAnswerForm + dialogbase::Format(" (%zu)", numbers);
    }
    case Asked::Merge:
        return dialogbase::Format("Huffman, spajanje %zu: upisite tezine dvaju cvorova koji se spajaju, prvo onoga "
                                  "na grani 0",
                                  m_huffmanAt.done() + 1);
    case Asked::Nothing: break;
    }
    return "Vjezba je gotova.";
}

void CShannonFanoDlg::ShowExercise(const std::string& result) {
    const bool asking = AskedStep() != Asked::Nothing;
    for (const int id : {IDC_ODGOVOR, IDC_PROVJERI, IDC_POKAZI}) GetDlgItem(id).EnableWindow(asking);
    // The check box follows m_exercise, so it also clears when "Do kraja" or a return to the start
    // ends the exercise.
    CheckDlgButton(IDC_VJEZBA, m_exercise ? 1 : 0);
    // The same text again is heard again.
    if (GetDlgItemText(IDC_REZULTAT) == result) SetDlgItemText(IDC_REZULTAT, "");
    SetDlgItemText(IDC_REZULTAT, result);
    // Nothing tried yet, nothing to read.
    const bool scored = m_score.Taken() > 0 || m_score.Tries() > 0;
    SetDlgItemText(IDC_BODOVI, scored ? m_score.Text() : std::string());
}

void CShannonFanoDlg::OnVjezba() {
    // Reads the box as the click has left it: unchecked means the exercise is to end.
    if (IsDlgButtonChecked(IDC_VJEZBA) == 0) {
        StopExercise();
        ShowButtonsAndDifference();
        ShowExercise({});
        return;
    }
    if (!m_steps && !Start()) {
        // The text was refused, so the box goes back to unchecked and m_exercise stays false.
        CheckDlgButton(IDC_VJEZBA, 0);
        return;
    }
    m_exercise = true;
    // Both sides are redrawn because Start may have built the codes just now.
    ShowShannonFano();
    ShowHuffman();
    ShowButtonsAndDifference();
    ShowExercise(Prompt());
    if (AskedStep() != Asked::Nothing) GetDlgItem(IDC_ODGOVOR).SetFocus();
}

void CShannonFanoDlg::StopExercise() {
    // Without an exercise the result line is left alone, and callers need not check first.
    if (!m_exercise) return;
    m_exercise = false;
    ShowExercise({});
}

void CShannonFanoDlg::TakeAskedStep() {
    // Kept from before the move, since moving the cursor can change what is asked. Callers make
    // sure that something is asked; Asked::Nothing would be taken for a merge here.
    const Asked asked = AskedStep();
    shannonfano::StepCursor& at = asked == Asked::Pass ? m_shannonFanoAt : m_huffmanAt;
    at.forward();
    // Callers have entered the step in m_score just before, so entry k here and step k there are
    // the same step.
    m_scored.push_back({asked, at.done()});
    if (asked == Asked::Pass) {
        ShowShannonFano();
    } else {
        ShowHuffman();
    }
    ShowButtonsAndDifference();
}

void CShannonFanoDlg::TakeBackScore(Asked side, std::size_t done) {
    // Newest first, so that the places of the older ones stay what they are.
    for (std::size_t k = m_scored.size(); k-- > 0;) {
        // Only this side's steps beyond `done` go. Back from 2 steps to 1, the entry with
        // doneAfter 2 is removed and the one with 1 stays; entries of the other side stay wherever
        // they lie between.
        if (m_scored[k].side != side || m_scored[k].doneAfter <= done) continue;
        m_scored.erase(m_scored.begin() + static_cast<std::ptrdiff_t>(k));
        m_score.Undo(k);
    }
}

void CShannonFanoDlg::OnProvjeri() {
    const Asked asked = AskedStep();
    if (asked == Asked::Nothing) return;
    const std::string typed = GetDlgItemText(IDC_ODGOVOR);
    shannonfano::Verdict verdict;
    if (asked == Asked::Pass) {
        verdict = shannonfano::CheckSplits(m_steps->shannonFano, m_shannonFanoAt.done(), typed);
    } else {
        // The student names the nodes by their weights: the first root of
        // that weight in the order the rule takes them, then the first other.
        const std::size_t step = m_huffmanAt.done() + 1;
        // ReadSplitAnswer serves here just to read a list of numbers; a merge needs exactly two.
        const auto weights = shannonfano::ReadSplitAnswer(typed);
        if (!weights || weights->size() != 2) {
            // Not two weights: the two nodes by their names, as zix -k huffman writes them.
            verdict = shannonfano::CheckMerge(m_steps->huffman, step, typed);
            if (verdict.outcome == shannonfano::Outcome::Unreadable) {
                verdict.form = "dvije tezine odvojene razmakom, prvo cvora na grani 0; ili " + verdict.form;
            }
        } else {
            // The forest before the asked merge, where both nodes to be joined are still roots.
            const shannonfano::CodeTree& forest = m_steps->huffman.treeAfter(step - 1);
            int zero = shannonfano::kNoNode;
            int one = shannonfano::kNoNode;
            for (const int root : forest.roots) {
                const std::uint64_t weight = forest.nodes[static_cast<std::size_t>(root)].weight;
                // One root fills one place at most. With roots weighing 2, 2 and 5, "2 2" gives
                // the first and second root, and "5 2" gives the third for branch 0 and the first
                // for branch 1. A weight that no root has leaves kNoNode for CheckMerge to judge.
                if (zero == shannonfano::kNoNode && weight == (*weights)[0]) {
                    zero = root;
                } else if (one == shannonfano::kNoNode && weight == (*weights)[1]) {
                    one = root;
                }
            }
            verdict = shannonfano::CheckMerge(m_steps->huffman, step, zero, one);
        }
    }
    // An answer that cannot be read costs no try. Whatever was not right stays in the field, so it
    // can be corrected.
    if (verdict.outcome == shannonfano::Outcome::Wrong) m_score.Wrong();
    if (verdict.outcome != shannonfano::Outcome::Right) {
        ShowExercise(verdict.Text());
        return;
    }
    // Scored before TakeAskedStep, which adds the matching entry to m_scored.
    m_score.Right();
    SetDlgItemText(IDC_ODGOVOR, "");
    TakeAskedStep();
    // Asked again after the step, so the message ends with the next prompt or with the end of the
    // exercise.
    const bool last = AskedStep() == Asked::Nothing;
    ShowExercise(verdict.Text() + (last ? ". Vjezba je gotova." : ". " + Prompt()));
}

void CShannonFanoDlg::OnPokazi() {
    const Asked asked = AskedStep();
    if (asked == Asked::Nothing) return;
    std::string answer;
    if (asked == Asked::Pass) {
        answer = Joined(shannonfano::ExpectedSplitAnswer(m_steps->shannonFano.passes()[m_shannonFanoAt.done()]));
    } else {
        // The answer has to be put together before TakeAskedStep moves the cursor. The coming
        // merge is number done + 1, and its two nodes are weighed in the forest as it stands now,
        // branch 0 first, the order OnProvjeri expects.
        const shannonfano::HuffmanMerge& merge = m_steps->huffman.merge(m_huffmanAt.done() + 1);
        const shannonfano::CodeTree& forest = m_steps->huffman.treeAfter(m_huffmanAt.done());
        answer = std::to_string(forest.nodes[static_cast<std::size_t>(merge.zero)].weight) + " " +
                 std::to_string(forest.nodes[static_cast<std::size_t>(merge.one)].weight);
    }
    // A shown step also gets an entry in the score, so taking it back later undoes the right one.
    m_score.Shown();
    SetDlgItemText(IDC_ODGOVOR, "");
    TakeAskedStep();
    const bool last = AskedStep() == Asked::Nothing;
    ShowExercise("Pokazano: " + answer + (last ? ". Vjezba je gotova." : ". " + Prompt()));
}
