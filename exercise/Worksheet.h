#pragma once
// The sheets of an exercise on paper: the answer key and the worksheet of a
// step table, and the marking of a filled worksheet.
//
// Compression (zix -k / zix -w METHOD FILE): the columns of zix -k's step
// table (survey/StepTable.h): step,input,record,entry,phrase,fixed_bits,
// packed_bits. The worksheet leaves empty what the student works out: the
// record, the phrase, and the input still to code after the first step
// (which would show where each step ends); the first step shows the whole
// text.
// Decompression (-d, of a compressed FILE): step,record,added,entry,phrase:
// the record read, the characters it adds, the entry it makes (LZ78, LZW);
// the worksheet leaves added and phrase empty.
//
// Marking (zix -m) reads a filled worksheet in CSV, checks every field and
// size of it, and holds the answer cells (compression: record, and phrase
// for LZ78 and LZW; decompression: added, and phrase where an entry is
// made) against the key, read with the rules of the dialogs' answers
// (AnswerText.h).

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ExpectedSteps.h"
#include "ZixFormat.h"

namespace exercise {

struct Sheet {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;  // each as many cells as columns
};

// The compression sheets of `text` (read from `path`), which passed
// survey::StepTableRefusal.
Sheet CompressionSheet(const fileformat::MethodFormat& format, const std::string& path, const std::string& text, bool worksheet);
// The decompression sheets from the steps of a DecompressionKey.
Sheet DecompressionSheet(const StepKey& key, bool worksheet);

void WriteSheetCsv(const Sheet& sheet, std::ostream& out);
// A complete LaTeX document; a worksheet gets rows tall enough to write in.
void WriteSheetTex(const Sheet& sheet, const fileformat::MethodFormat& format, const std::string& title, bool worksheet,
                   std::ostream& out);

// The largest answers file read, and its most rows.
inline constexpr std::size_t kLargestAnswers = 1 << 20;
inline constexpr std::size_t kMostAnswerRows = 4096;
// The longest field of a dictionary method's sheet: a record, a phrase, at
// most 256 bytes of text.
inline constexpr std::size_t kLongestAnswerField = 1024;

struct Marking {
    std::string problem;             // the answers cannot be read: "line 3: ..."; nothing else is set
    std::vector<std::string> lines;  // one for each wrong step, missing, extra or misplaced row
    std::size_t right = 0;           // steps with every answer cell right
    std::size_t steps = 0;           // steps of the key
    bool allRight() const { return problem.empty() && lines.empty() && right == steps; }
};

Marking MarkAnswers(const StepKey& key, Direction direction, const std::string& answersCsv);

// The one reader of filled worksheets, for every kind of sheet: the CSV
// checked field by field, its header against `columns`, and its rows
// against the `stepCount` steps of the key; a field longer than
// `longestField` is refused.
struct FilledSheet {
    std::string problem;             // as Marking::problem; nothing else is set
    std::vector<std::string> lines;  // the rows given twice, extra or out of order, in reading order
    std::vector<std::optional<std::vector<std::string>>> steps;  // step k's cells at k - 1; nothing where it is missing
};
FilledSheet ReadFilledSheet(const std::string& csv, const std::vector<std::string>& columns, std::size_t stepCount,
                            std::size_t longestField = kLongestAnswerField);

// Marks the cells of one step: adds a line for each wrong answer and
// answers whether the step is right.
using StepMarker =
    std::function<bool(std::size_t step, const std::vector<std::string>& cells, std::vector<std::string>& lines)>;
// A filled sheet read, then marked step by step; a missing step is a line
// of its own.
Marking MarkFilledSheet(const std::string& csv, const std::vector<std::string>& columns, std::size_t stepCount,
                        const StepMarker& markStep, std::size_t longestField = kLongestAnswerField);

// How a line of the marking shows a cell: "nothing" when it is empty.
std::string ShownCell(const std::string& cell);
// The position of the column `name` in `columns`.
std::size_t ColumnIndex(const std::vector<std::string>& columns, const std::string& name);

}  // namespace exercise
