/*
 * Makes the worksheet for a Shannon-Fano or Huffman code and marks the filled-in copy. Both start
 * from the same key, survey::CodeStepTable: CodeWorksheet leaves most of its cells empty, and
 * MarkCodeAnswers passes its columns to MarkFilledSheet with a function that judges one row. That
 * function compares the typed cells with the steps themselves; the key's text serves for the
 * "expected" part of a message. Symbols are matched by their row in the symbol table, which is
 * also the number of their leaf in the Huffman forest.
 */
#include "CodeSheet.h"

#include <optional>
#include <vector>

#include "AnswerText.h"
#include "CodeExercise.h"

namespace exercise {
namespace {

// The key's groups, forest and codewords of up to 254 symbols run to some
// kilobytes a cell.
constexpr std::size_t kLongestCodeField = 65536;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// A symbol named as zix -k names it, or typed as a character of the data.
std::optional<std::uint8_t> TypedSymbol(const std::string& name) {
    // The name as zix -k writes it is tried first, so it wins where both readings are possible.
    // ReadCharacter takes UTF-8, so a name that is not valid UTF-8 is taken as Windows-1250 bytes
    // and converted.
    if (const std::optional<std::uint8_t> symbol = shannonfano::ReadSymbolName(name)) return symbol;
    const std::optional<unsigned char> typed = ReadCharacter(IsUtf8(name) ? name : Utf8FromBytes(name));
    if (!typed) return std::nullopt;
    return static_cast<std::uint8_t>(*typed);
}

std::optional<std::size_t> PositionOf(const shannonfano::SymbolTable& table, std::uint8_t symbol) {
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        if (table.rows[k].symbol == symbol) return k;
    }
    return std::nullopt;
}

// The final code as typed: symbol=bits items separated by blanks (a comma
// may close an item), every symbol of the table once, in any order.
std::optional<std::vector<shannonfano::Codeword>> ReadCodewords(const shannonfano::SymbolTable& table,
                                                                const std::string& cell) {
    constexpr std::size_t kLongestCodeword = 256;
    // One slot for each table row: it puts the codewords in table order whatever order they were
    // typed in, shows a symbol given twice, and stays empty for one left out.
    std::vector<std::optional<shannonfano::Codeword>> given(table.rows.size());
    std::size_t at = 0;
    while (at < cell.size()) {
        if (IsBlank(cell[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < cell.size() && !IsBlank(cell[end])) ++end;
        std::string item = cell.substr(at, end - at);
        at = end;
        // A comma standing alone is kept, and the item then fails for want of a '='.
        if (item.size() > 1 && item.back() == ',') item.pop_back();
        // The symbol may itself be '=': the bits follow the last one.
        const std::size_t equals = item.rfind('=');
        // "==01" splits at index 1 into the symbol "=" and the bits "01". An item with no '=', no
        // symbol or no bits makes the whole cell unreadable.
        if (equals == std::string::npos || equals == 0 || equals + 1 == item.size()) return std::nullopt;
        const std::string bits = item.substr(equals + 1);
        if (bits.size() > kLongestCodeword || bits.find_first_not_of("01") != std::string::npos) return std::nullopt;
        const std::optional<std::uint8_t> symbol = TypedSymbol(item.substr(0, equals));
        const std::optional<std::size_t> position = symbol ? PositionOf(table, *symbol) : std::nullopt;
        if (!position || given[*position]) return std::nullopt;
        shannonfano::Codeword codeword;
        for (const char bit : bits) codeword.push_back(bit == '1' ? 1 : 0);
        given[*position] = std::move(codeword);
    }
    std::vector<shannonfano::Codeword> codewords;
    for (const std::optional<shannonfano::Codeword>& codeword : given) {
        if (!codeword) return std::nullopt;
        codewords.push_back(*codeword);
    }
    return codewords;
}

// A node of the Huffman forest in a cell: nothing when it cannot be read.
std::optional<int> TypedNode(const shannonfano::HuffmanSteps& steps, const std::string& cell) {
    const std::string name = Trimmed(cell);
    if (cell.empty()) return std::nullopt;
    // Node names such as #3 are tried first, without the blanks around them. The symbol below is
    // read from the untrimmed cell, because a cell of blanks only stands for the blank character.
    if (const std::optional<int> node = shannonfano::ReadNodeName(steps, name)) return node;
    const std::optional<std::uint8_t> symbol = TypedSymbol(cell);
    if (!symbol) return std::nullopt;
    const std::optional<std::size_t> position = PositionOf(steps.table(), *symbol);
    // A readable symbol that the table lacks gives kNoNode, not an empty result, so it still goes
    // to CheckMerge as an answer.
    return position ? static_cast<int>(*position) : shannonfano::kNoNode;
}

Marking MarkShannonFano(const shannonfano::CodeSteps& steps, const survey::CodeStepTableRows& key,
                        const std::string& answersCsv) {
    const shannonfano::ShannonFanoSteps& sf = steps.shannonFano;
    const std::size_t splits = ColumnIndex(key.columns, "splits");
    const std::size_t codewords = ColumnIndex(key.columns, "codewords");
    return MarkFilledSheet(answersCsv, key.columns, sf.stepCount(),
                           [&](std::size_t step, const std::vector<std::string>& cells, std::vector<std::string>& lines) {
                               // Steps count from 1 and the key's rows from 0. The function
                               // returns true for a right row; for a wrong one it adds a message
                               // line and returns false.
                               const std::vector<std::string>& expected = key.rows[step - 1];
                               // The reassignment step is answered in the codewords column, the
                               // other steps in the splits column. A codewords cell that cannot be
                               // read is reported like a wrong one.
                               if (sf.isReassignment(step)) {
                                   const auto typed = ReadCodewords(steps.table, cells[codewords]);
                                   if (typed && *typed == sf.finalCodewords()) return true;
                                   lines.push_back("step " + std::to_string(step) + " (codewords): expected " +
                                                   expected[codewords] + ", got " + ShownCell(cells[codewords]));
                                   return false;
                               }
                               const shannonfano::Verdict verdict = shannonfano::CheckSplits(sf, step - 1, cells[splits]);
                               if (verdict.outcome == shannonfano::Outcome::Right) return true;
                               lines.push_back("step " + std::to_string(step) + ": expected " + expected[splits] +
                                               ", got " + ShownCell(cells[splits]));
                               return false;
                           },
                           kLongestCodeField);
}

Marking MarkHuffman(const shannonfano::CodeSteps& steps, const survey::CodeStepTableRows& key,
                    const std::string& answersCsv) {
    const shannonfano::HuffmanSteps& huffman = steps.huffman;
    const std::size_t zero = ColumnIndex(key.columns, "zero");
    const std::size_t one = ColumnIndex(key.columns, "one");
    return MarkFilledSheet(
        answersCsv, key.columns, huffman.stepCount(),
        [&](std::size_t step, const std::vector<std::string>& cells, std::vector<std::string>& lines) {
            const std::optional<int> zeroNode = TypedNode(huffman, cells[zero]);
            const std::optional<int> oneNode = TypedNode(huffman, cells[one]);
            // Both cells must be readable before CheckMerge is asked, as the call dereferences
            // both optionals.
            if (zeroNode && oneNode &&
                shannonfano::CheckMerge(huffman, step, *zeroNode, *oneNode).outcome == shannonfano::Outcome::Right) {
                return true;
            }
            const std::vector<std::string>& expected = key.rows[step - 1];
            // Two empty cells are reported as one word; if one of them is filled, both go into the
            // message.
            const std::string got = cells[zero].empty() && cells[one].empty()
                                        ? std::string("nothing")
                                        : ShownCell(cells[zero]) + " " + ShownCell(cells[one]);
            lines.push_back("step " + std::to_string(step) + ": expected " + expected[zero] + " " + expected[one] +
                            ", got " + got);
            return false;
        },
        kLongestCodeField);
}

}  // namespace

Sheet CodeWorksheet(const shannonfano::CodeSteps& steps, survey::CodeMethod method) {
    const survey::CodeStepTableRows key = survey::CodeStepTable(steps, method);
    const bool shannonFano = method == survey::CodeMethod::ShannonFano;
    Sheet sheet{key.columns, {}};
    for (const std::vector<std::string>& keyRow : key.rows) {
        // The row is as wide as the key's, so its cells line up with the columns when the sheet is
        // marked. The step, and for Shannon-Fano the threshold, are copied back; the rest stays
        // empty for the student.
        std::vector<std::string> row(keyRow.size());
        row[0] = keyRow[0];
        if (shannonFano) row[ColumnIndex(key.columns, "threshold")] = keyRow[ColumnIndex(key.columns, "threshold")];
        sheet.rows.push_back(std::move(row));
    }
    // A key without steps has no first row to fill below.
    if (sheet.rows.empty()) return sheet;
    // The first row holds what the first step starts from.
    const shannonfano::SymbolTable& table = steps.table;
    if (shannonFano) {
        sheet.rows[0][ColumnIndex(key.columns, "groups")] = survey::CodeGroupsText(table, {{0, table.rows.size()}});
    } else {
        std::string leaves;
        for (const shannonfano::TableSymbol& symbol : table.rows) {
            // Symbols a and b with counts 5 and 2 give "a:5 b:2".
            leaves += (leaves.empty() ? "" : " ") + survey::CodeSymbolName(symbol.symbol) + ":" + std::to_string(symbol.count);
        }
        sheet.rows[0][ColumnIndex(key.columns, "forest")] = leaves;
    }
    return sheet;
}

Marking MarkCodeAnswers(const shannonfano::CodeSteps& steps, survey::CodeMethod method, const std::string& answersCsv) {
    // The key is built from the steps in the same way as for the worksheet, so its columns match
    // those handed out.
    const survey::CodeStepTableRows key = survey::CodeStepTable(steps, method);
    return method == survey::CodeMethod::ShannonFano ? MarkShannonFano(steps, key, answersCsv)
                                                     : MarkHuffman(steps, key, answersCsv);
}

}  // namespace exercise
