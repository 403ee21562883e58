/*
 * Judges a student's typed answers about the steps of a Shannon-Fano split pass or a Huffman merge
 * against the finished steps object, which holds the right result. Typed text goes through a
 * reader first. If that fails, the verdict carries only the expected form; otherwise the parsed
 * numbers or node indexes go to the CheckSplits or CheckMerge overload that compares them. A wrong
 * answer gets a hint derived from the student's own choice, and Verdict::Text turns the result
 * into the Croatian message. Nothing here changes the steps, so answers can be checked in any
 * order.
 */
#include "CodeExercise.h"

#include <algorithm>
#include <cstdio>

namespace shannonfano {
namespace {

Verdict Right() { return Verdict{Outcome::Right, Part::None, 0, {}, {}}; }
Verdict Wrong(Part part, std::string hint, std::size_t group = 0) {
    return Verdict{Outcome::Wrong, part, group, std::move(hint), {}};
}

// The groups of the pass that the student answers for, by their index.
std::vector<std::size_t> AnsweredGroups(const SplitPass& pass) {
    // Groups of one symbol cannot be divided and are skipped, so sizes 3, 1, 2 give the indexes 0
    // and 2. Positions in an answer count along this list, not along groupsBefore.
    std::vector<std::size_t> groups;
    for (std::size_t g = 0; g < pass.groupsBefore.size(); ++g) {
        if (pass.groupsBefore[g].size() > 1) groups.push_back(g);
    }
    return groups;
}

std::string Decimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", static_cast<double>(value));
    return text;
}

bool IsRoot(const CodeTree& tree, int node) {
    return std::find(tree.roots.begin(), tree.roots.end(), node) != tree.roots.end();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// A single byte always stands for itself, even a backslash or '#'. Otherwise "\x41" gives 4 * 16 +
// 1 = 65, and a doubled backslash is also accepted for one.
std::optional<std::uint8_t> ReadSymbolName(const std::string& name) {
    if (name.size() == 1) return static_cast<std::uint8_t>(name[0]);
    if (name.size() == 4 && name[0] == '\\' && (name[1] == 'x' || name[1] == 'X') && HexDigit(name[2]) >= 0 &&
        HexDigit(name[3]) >= 0) {
        return static_cast<std::uint8_t>(HexDigit(name[2]) * 16 + HexDigit(name[3]));
    }
    if (name == "\\\\") return static_cast<std::uint8_t>('\\');
    return std::nullopt;
}

// Leaves are numbered like the table rows and merged nodes follow them: with 5 rows, "#2" is node
// 5 + 2 - 1 = 6. An empty result means the text has no readable form, while kNoNode means a
// well-formed name that no node bears; CheckMerge answers that with a hint.
std::optional<int> ReadNodeName(const HuffmanSteps& steps, const std::string& name) {
    const std::vector<TableSymbol>& rows = steps.table().rows;
    const auto leaves = static_cast<int>(rows.size());
    if (const std::optional<std::uint8_t> symbol = ReadSymbolName(name)) {
        for (std::size_t k = 0; k < rows.size(); ++k) {
            if (rows[k].symbol == *symbol) return static_cast<int>(k);
        }
        return kNoNode;
    }
    // A lone '#' was already taken as a symbol above. At most four digits are let through, so the
    // step number cannot overflow.
    if (name.size() >= 2 && name[0] == '#' && name.size() <= 5) {
        int step = 0;
        for (std::size_t k = 1; k < name.size(); ++k) {
            if (name[k] < '0' || name[k] > '9') return std::nullopt;
            step = step * 10 + (name[k] - '0');
        }
        if (step < 1 || static_cast<std::size_t>(step) > steps.stepCount()) return kNoNode;
        return leaves + step - 1;
    }
    return std::nullopt;
}

std::string Verdict::Text() const {
    switch (outcome) {
    case Outcome::Right: return "Tocno";
    case Outcome::Unreadable: return "Ne razumijem odgovor: " + form;
    case Outcome::Wrong: break;
    }
    std::string what;
    switch (part) {
    case Part::Split: what = "pogresna je tocka podjele " + std::to_string(group + 1) + ". skupine"; break;
    case Part::ZeroNode: what = "pogresan je prvi cvor (grana 0)"; break;
    case Part::OneNode: what = "pogresan je drugi cvor (grana 1)"; break;
    case Part::Order: what = "pogresan je redoslijed cvorova"; break;
    case Part::None: break;
    }
    // Only a wrong outcome gets here. The group number in the text is one more than the position
    // among the answered groups.
    return "Netocno: " + what + ". " + hint;
}

// Splits are stored as table rows, but answers count the symbols in the first part: a group
// beginning at row 3 and split at row 5 expects 2.
std::vector<std::size_t> ExpectedSplitAnswer(const SplitPass& pass) {
    std::vector<std::size_t> answer;
    for (const std::size_t g : AnsweredGroups(pass)) answer.push_back(pass.splits[g] - pass.groupsBefore[g].begin);
    return answer;
}

std::optional<std::vector<std::size_t>> ReadSplitAnswer(const std::string& typed) {
    std::vector<std::size_t> numbers;
    std::size_t k = 0;
    while (k < typed.size()) {
        const char c = typed[k];
        if (c == ' ' || c == ',' || c == '\t') {
            ++k;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        std::size_t number = 0;
        for (; k < typed.size() && typed[k] >= '0' && typed[k] <= '9'; ++k) {
            // Tested before the next digit is added, so 99999 still passes and 123456 is refused,
            // long before the number could overflow.
            if (number > 9999) return std::nullopt;
            number = number * 10 + static_cast<std::size_t>(typed[k] - '0');
        }
        numbers.push_back(number);
    }
    // Blank input or bare separators count as unreadable, not as an empty answer.
    if (numbers.empty()) return std::nullopt;
    return numbers;
}

// The pass index must be valid. Groups are compared in order and the first wrong one decides the
// verdict; a wrong count of numbers is answered with the form and the count needed.
Verdict CheckSplits(const ShannonFanoSteps& steps, std::size_t passIndex, const std::vector<std::size_t>& answer) {
    const SplitPass& pass = steps.passes()[passIndex];
    const std::vector<std::size_t> groups = AnsweredGroups(pass);
    if (answer.size() != groups.size()) {
        Verdict verdict;
        verdict.form = std::string(kSplitAnswerForm) + " (" + std::to_string(groups.size()) +
                       (groups.size() == 1 ? " broj)" : " brojeva)");
        return verdict;
    }
    const std::vector<TableSymbol>& rows = steps.table().rows;
    for (std::size_t a = 0; a < groups.size(); ++a) {
        const TableRange& range = pass.groupsBefore[groups[a]];
        const std::size_t wanted = pass.splits[groups[a]] - range.begin;
        const std::size_t given = answer[a];
        if (given == wanted) continue;
        // Refusing these values first keeps the sum below within the rows of the group.
        if (given == 0 || given > range.size()) {
            return Wrong(Part::Split,
                         "Prvi dio ima barem jedan simbol, a najvise koliko skupina ima simbola (" +
                             std::to_string(range.size()) + ").",
                         a);
        }
        // The running sum at the student's point, as the pass adds it.
        float sum = 0.0f;
        for (std::size_t k = range.begin; k < range.begin + given; ++k) sum += rows[k].probability;
        const std::string threshold = Decimal(pass.threshold);
        // With probabilities 0.4, 0.2, 0.2, 0.2, threshold 0.5 and a wanted split of 2, the answer
        // 1 is told that 0.4 is still too small, and 3 that the threshold was reached earlier.
        if (given < wanted) {
            return Wrong(Part::Split,
                         "Zbroj vjerojatnosti do te tocke (" + Decimal(sum) + ") jos je manji od praga " + threshold +
                             ": uzima se sljedeci simbol.",
                         a);
        }
        return Wrong(Part::Split,
                     "Zbroj vjerojatnosti dosegne prag " + threshold +
                         " ranije: skupina se dijeli cim zbroj vise nije manji od praga.",
                     a);
    }
    return Right();
}

Verdict CheckSplits(const ShannonFanoSteps& steps, std::size_t pass, const std::string& typed) {
    const std::optional<std::vector<std::size_t>> answer = ReadSplitAnswer(typed);
    if (!answer) {
        Verdict verdict;
        verdict.form = kSplitAnswerForm;
        return verdict;
    }
    return CheckSplits(steps, pass, *answer);
}

// Steps count from 1, because treeAfter(step - 1) supplies the forest from which this merge picks
// its nodes.
Verdict CheckMerge(const HuffmanSteps& steps, std::size_t step, int zero, int one) {
    const HuffmanMerge& merge = steps.merge(step);
    if (zero == merge.zero && one == merge.one) return Right();
    const CodeTree& forest = steps.treeAfter(step - 1);
    // Must come before the test of the first node, which would otherwise report a mere swap as a
    // wrong node.
    if (zero == merge.one && one == merge.zero) {
        return Wrong(Part::Order, "Cvor koji se uzima prvi (laksi, ili prednost medu jednako teskima) ide na granu 0.");
    }
    const auto hintFor = [&](int given, int wanted) -> std::string {
        // The root test also guards the indexing below, since kNoNode or a node merged in a later
        // step may have no entry in this forest.
        if (given == kNoNode || !IsRoot(forest, given)) {
            return "Spajaju se samo vrhovi stabala koja jos nisu spojena.";
        }
        const std::uint64_t givenWeight = forest.nodes[static_cast<std::size_t>(given)].weight;
        const std::uint64_t wantedWeight = forest.nodes[static_cast<std::size_t>(wanted)].weight;
        if (givenWeight > wantedWeight) return "Postoji laksi cvor.";
        // Only equal weights remain here: the merge takes the lightest roots, and naming the first
        // node twice is caught before the second hint is asked for.
        return "Medu jednako teskim cvorovima prednost ima list, medu listovima manja vrijednost bajta, "
               "medu spojenim cvorovima stariji.";
    };
    if (zero != merge.zero) {
        // The two merged nodes named in reverse count as a wrong order above;
        // a right second node with a wrong first is the first's fault.
        return Wrong(Part::ZeroNode, hintFor(zero, merge.zero));
    }
    if (one == zero) return Wrong(Part::OneNode, "Spajaju se dva razlicita cvora.");
    return Wrong(Part::OneNode, hintFor(one, merge.one));
}


Verdict CheckMerge(const HuffmanSteps& steps, std::size_t step, const std::string& typed) {
    // Two names: split at blanks, or at a comma between them (a comma alone
    // is the symbol ',').
    std::vector<std::string> names;
    std::string name;
    for (std::size_t k = 0; k < typed.size(); ++k) {
        const char c = typed[k];
        // "a,b" and "a, b" both give two names, while in "a ," the comma starts a new name and so
        // is the symbol. Blanks and tabs always separate, so those symbols have to be typed in the
        // \x20 form.
        const bool separator = c == ' ' || c == '\t' || (c == ',' && !name.empty());
        if (separator) {
            if (!name.empty()) names.push_back(name);
            name.clear();
        } else {
            name += c;
        }
    }
    if (!name.empty()) names.push_back(name);
    std::optional<int> zero;
    std::optional<int> one;
    if (names.size() == 2) {
        zero = ReadNodeName(steps, names[0]);
        one = ReadNodeName(steps, names[1]);
    }
    // Also covers any count of names other than two, as both values then stay empty. kNoNode is a
    // value and passes on to the check.
    if (!zero || !one) {
        Verdict verdict;
        verdict.form = kMergeAnswerForm;
        return verdict;
    }
    return CheckMerge(steps, step, *zero, *one);
}

}  // namespace shannonfano
