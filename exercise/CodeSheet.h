#pragma once
// The worksheets of the two codes of single bytes (zix -w sf|huffman) and
// their marking (zix -m sf|huffman). The columns are those of zix -k's step
// table (survey/CodeStepTable.h), so that the key, filled in as it stands,
// marks right.
//
// Shannon-Fano: the student names the split points of each pass (splits,
// as CheckSplits reads them: one number per group of more than one symbol)
// and, in the row of the last step, the final code (codewords: symbol=bits
// items separated by blanks, in any order). The worksheet keeps the step and
// the threshold; the first row's groups hold the whole table in ulvent's
// order, the one group the first pass splits.
// Huffman: the student names the two nodes of each merge (zero, one) as
// CheckMerge reads them: a leaf by its symbol, the node made by step k as
// #k. The first row's forest holds the leaves with their weights, in the
// table's order.
// A symbol is named as zix -k writes it (the character, \xHH, \\), or typed
// as the dictionary sheets take a character (AnswerText.h).

#include <string>

#include "CodeStepTable.h"
#include "CodeSteps.h"
#include "Worksheet.h"

namespace exercise {

Sheet CodeWorksheet(const shannonfano::CodeSteps& steps, survey::CodeMethod method);

Marking MarkCodeAnswers(const shannonfano::CodeSteps& steps, survey::CodeMethod method, const std::string& answersCsv);

}  // namespace exercise
