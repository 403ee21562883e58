/*
 * Turns the steps of a coding or decoding into a table of text cells, writes that table as CSV or
 * as a LaTeX page, and marks a filled CSV against the key. The sheet builders blank the answer
 * cells when a worksheet is asked for; the writers then print what they are given. Marking runs
 * the other way: MarkAnswers hands a per-step check to MarkFilledSheet, which has ReadFilledSheet
 * parse the CSV and sort its rows by step before it calls the check. The column lists below tie
 * both halves together, since the header written is the header demanded back.
 */
#include "Worksheet.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "AnswerText.h"
#include "StepTable.h"

namespace exercise {
namespace {

// The names are matched as strings in WriteSheetTex and AnswerCells, so a renamed column must be
// changed there too, and sheets already handed out would fail the header check. "step" must stay
// first: ReadFilledSheet takes the step number from field 0.
const std::vector<std::string> kCompressionColumns = {"step", "input", "record", "entry", "phrase", "fixed_bits", "packed_bits"};
const std::vector<std::string> kDecompressionColumns = {"step", "record", "added", "entry", "phrase"};

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: a"b becomes "a""b". ReadCsv refuses a bare quote in an unquoted field, so the quoting is
// what lets such a cell be read back.
std::string CsvField(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// A byte in a \texttt cell: LaTeX's reserved signs by their codes in the
// typewriter font, a control byte or a byte above 127 as its hex digits in
// angle brackets, in italics.
std::string TexText(const std::string& text) {
    std::string tex;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::string_view(" \\{}^~<>_\"-`'$&#%").find(c) != std::string_view::npos) {
            // The empty braces end the number, so a digit that follows in the text is not taken
            // into it: "_1" becomes \char95{}1. A space goes this way too, because TeX would merge
            // a run of plain ones.
            tex += "\\char" + std::to_string(byte) + "{}";
        } else if (byte < 0x20 || byte >= 0x7F) {
            // The longest result is 30 characters and the terminating zero, for instance a line
            // feed as 0A between the two brackets.
            char hex[48];
            std::snprintf(hex, sizeof hex, "{\\itshape\\char60{}%02X\\char62{}}", byte);
            tex += hex;
        } else {
            tex += c;
        }
    }
    return tex;
}

}  // namespace

// One row for each step of the survey. The worksheet blanks the record and the phrase, which are
// the cells marked later, and keeps the entry number and both bit counts as given. The entry cell
// is empty where the row has no entry.
Sheet CompressionSheet(const fileformat::MethodFormat& format, const std::string& path, const std::string& text, bool worksheet) {
    Sheet sheet{kCompressionColumns, {}};
    for (const survey::StepRow& row : survey::StepRows(format, path, text)) {
        const bool hidden = worksheet;
        // The worksheet's first row holds the whole text to code, the
        // others nothing that would show where a step ends.
        std::string input = row.input + (row.inputCut ? "..." : "");
        if (hidden) input = row.step == 1 ? text : std::string();
        sheet.rows.push_back({std::to_string(row.step), input,
                              hidden ? std::string() : row.record, row.entry ? std::to_string(*row.entry) : std::string(),
                              hidden ? std::string() : row.phrase, std::to_string(row.fixedBits),
                              std::to_string(row.packedBits)});
    }
    return sheet;
}

// The record stays visible on the worksheet, because here it is the question; what it adds and the
// phrase of the new entry are the answers.
Sheet DecompressionSheet(const StepKey& key, bool worksheet) {
    Sheet sheet{kDecompressionColumns, {}};
    for (const ExpectedStep& step : key.steps) {
        std::string entry;
        if (!step.entry.empty()) {
            // The dictionary is the one before the step. LZ78 numbers its entries from 1, so with
            // 3 entries the new one is 4; LZW codes are positions, so with 256 strings the new
            // code is 256.
            entry = std::to_string(step.method == kMethodLZ78 ? step.dictionary.size() + 1 : step.dictionary.size());
        }
        sheet.rows.push_back({std::to_string(step.step), step.record, worksheet ? std::string() : step.added, entry,
                              worksheet ? std::string() : step.entry});
    }
    return sheet;
}

// The column names are written without CsvField, which holds as long as none of them contains a
// comma, a quote or a line break.
void WriteSheetCsv(const Sheet& sheet, std::ostream& out) {
    for (std::size_t i = 0; i < sheet.columns.size(); ++i) out << (i == 0 ? "" : ",") << sheet.columns[i];
    out << '\n';
    for (const std::vector<std::string>& row : sheet.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) out << (i == 0 ? "" : ",") << CsvField(row[i]);
        out << '\n';
    }
}

void WriteSheetTex(const Sheet& sheet, const fileformat::MethodFormat& format, const std::string& title, bool worksheet,
                   std::ostream& out) {
    // LZ77 makes no entries: its page leaves those columns out, as -k's
    // does. A worksheet's page gives the text to code above the table, in
    // lines that fit the page, instead of its input column.
    std::vector<std::size_t> shown;
    std::string text;
    for (std::size_t i = 0; i < sheet.columns.size(); ++i) {
        const bool entryColumn = sheet.columns[i] == "entry" || sheet.columns[i] == "phrase";
        const bool inputColumn = worksheet && sheet.columns[i] == "input";
        // CompressionSheet put the whole text into the first row of a worksheet. In a key, text
        // stays empty and the loop that prints it writes nothing.
        if (inputColumn && !sheet.rows.empty()) text = sheet.rows[0][i];
        if (!(entryColumn && format.method == kMethodLZ77) && !inputColumn) shown.push_back(i);
    }
    // A worksheet row is tall enough to write a triple or a phrase by hand.
    const std::size_t rowMm = worksheet ? 9 : 5;
    // A tabular does not break across pages, so the paper grows with the rows instead. A worksheet
    // of 25 rows needs 70 + 225 = 295 mm and stays at 297; 26 rows make it 304 mm.
    const std::size_t heightMm = std::max<std::size_t>(297, 70 + rowMm * sheet.rows.size());
    out << "\\documentclass{article}\n"
           "\\usepackage[paperwidth=210mm,paperheight="
        << heightMm
        << "mm,margin=20mm]{geometry}\n"
           "\\usepackage{booktabs}\n"
           "\\pagestyle{empty}\n"
           "\\begin{document}\n"
           "\\noindent\\textbf{"
        << format.name << (worksheet ? " worksheet" : " key") << "}: \\texttt{" << TexText(title)
        << "}\n\n";
    constexpr std::size_t kLineBytes = 60;
    // The text is cut before it is escaped, so a cut cannot fall inside a \char sequence. The 60
    // counts bytes of the text, not of the LaTeX written.
    for (std::size_t from = 0; from < text.size(); from += kLineBytes) {
        out << "\\noindent\\texttt{" << TexText(text.substr(from, kLineBytes)) << "}\n\n";
    }
    out << "\\medskip\n\\noindent\n\\begin{tabular}{";
    for (const std::size_t i : shown) {
        const std::string& column = sheet.columns[i];
        // An answer column gets a fixed width, since its cells are empty and an "l" column would
        // shrink to its heading and leave no room to write.
        const bool answer = worksheet && (column == "record" || column == "phrase" || column == "added");
        out << (answer ? "p{28mm}" : (i == 0 ? "r" : "l"));
    }
    out << "}\n\\toprule\n";
    // i is the index in sheet.columns, not the place in shown. Testing it against 0 puts the
    // separators right only because the first column is never left out.
    for (const std::size_t i : shown) out << (i == 0 ? "" : " & ") << TexText(sheet.columns[i]);
    out << " \\\\\n\\midrule\n";
    for (const std::vector<std::string>& row : sheet.rows) {
        for (const std::size_t i : shown) out << (i == 0 ? "" : " & ") << "\\texttt{" << TexText(row[i]) << "}";
        out << (worksheet ? " \\\\[4mm]\n" : " \\\\\n");
    }
    out << "\\bottomrule\n\\end{tabular}\n\\end{document}\n";
}

namespace {

// The starting line is kept because a quoted field may run over several lines, and a message about
// the row should point to its beginning.
struct CsvRecord {
    std::size_t line = 0;  // where it starts, from 1
    std::vector<std::string> fields;
};

// RFC 4180 CSV: commas, fields in double quotes may hold commas, quotes
// doubled and line breaks; lines end in LF or CR LF. Every size is checked.
std::vector<CsvRecord> ReadCsv(const std::string& text, std::size_t longestField, std::string& problem) {
    constexpr std::size_t kMostFields = 64;
    std::vector<CsvRecord> records;
    // Left in place, the mark would become part of the first field and the header would no longer
    // match.
    std::size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a spreadsheet's byte order mark
    std::size_t line = 1;
    while (at < text.size()) {
        CsvRecord record{line, {}};
        for (;;) {
            std::string field;
            if (at < text.size() && text[at] == '"') {
                const std::size_t opened = line;
                ++at;
                for (;;) {
                    if (at == text.size()) {
                        problem = "line " + std::to_string(opened) + ": a quoted field is not closed";
                        return {};
                    }
                    if (text[at] == '"') {
                        if (at + 1 < text.size() && text[at + 1] == '"') {
                            field += '"';
                            at += 2;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    // Line feeds inside quotes are counted as well, or the line numbers in later
                    // messages would be too low.
                    if (text[at] == '\n') ++line;
                    field += text[at++];
                }
                if (at < text.size() && text[at] != ',' && text[at] != '\n' && text[at] != '\r') {
                    problem = "line " + std::to_string(line) + ": text after a closing quote";
                    return {};
                }
            } else {
                while (at < text.size() && text[at] != ',' && text[at] != '\n' && text[at] != '\r') {
                    if (text[at] == '"') {
                        problem = "line " + std::to_string(line) + ": a quote inside a field that is not quoted";
                        return {};
                    }
                    field += text[at++];
                }
            }
            if (field.size() > longestField) {
                problem = "line " + std::to_string(line) + ": a field of more than " + std::to_string(longestField) + " bytes";
                return {};
            }
            record.fields.push_back(std::move(field));
            if (record.fields.size() > kMostFields) {
                problem = "line " + std::to_string(line) + ": more than " + std::to_string(kMostFields) + " fields";
                return {};
            }
            if (at < text.size() && text[at] == ',') {
                ++at;
                // After a comma another field is always read, even at the end of the text: "1,"
                // gives two fields, the second one empty.
                continue;
            }
            break;
        }
        if (at < text.size() && text[at] == '\r') {
            if (at + 1 == text.size() || text[at + 1] != '\n') {
                problem = "line " + std::to_string(line) + ": a carriage return without a line feed";
                return {};
            }
            ++at;
        }
        // The last line may end without a line feed.
        if (at < text.size()) {
            ++at;  // the line feed
            ++line;
        }
        // A blank line, as editors leave at the end, holds no step.
        if (!(record.fields.size() == 1 && record.fields[0].empty())) records.push_back(std::move(record));
        // The header is among the records, so it counts towards this limit.
        if (records.size() > kMostAnswerRows) {
            problem = "more than " + std::to_string(kMostAnswerRows) + " rows";
            return {};
        }
    }
    return records;
}

// The answer cells of a step: the column and the key's text of it.
struct AnswerCell {
    std::string column;
    std::string expected;   // as the key shows it
    bool isRecord = false;  // read as the method's record, else as a text
};

// Compression asks for the record, and for the phrase too unless the method is LZ77. Decompression
// asks for the added text, and for the phrase only at a step that makes an entry, so LZ77 and
// LZW's first code have one answer cell.
std::vector<AnswerCell> AnswerCells(const ExpectedStep& step, Direction direction) {
    std::vector<AnswerCell> cells;
    if (direction == Direction::Compression) {
        cells.push_back({"record", step.record, true});
        if (step.method != kMethodLZ77) cells.push_back({"phrase", WrittenText(step.entry), false});
    } else {
        cells.push_back({"added", WrittenText(step.added), false});
        if (!step.entry.empty()) cells.push_back({"phrase", WrittenText(step.entry), false});
    }
    return cells;
}

// A filled cell holds what a student typed, in UTF-8 as a spreadsheet
// saves it; a cell that is not UTF-8 holds the data's own Windows-1250
// bytes, as the key writes them.
std::string CellAsTyped(const std::string& cell) { return IsUtf8(cell) ? cell : Utf8FromBytes(cell); }

bool CellRight(const ExpectedStep& step, const AnswerCell& answer, const std::string& filled) {
    const std::string cell = CellAsTyped(filled);
    if (!answer.isRecord) {
        const std::optional<std::string> text = ReadText(cell);
        // The key's text goes through ReadText as well, so what is compared is the bytes meant and
        // not the way they are written. The second call is dereferenced unchecked: ReadText must
        // accept whatever WrittenText produces. An empty cell is never right.
        return !cell.empty() && text && *text == *ReadText(answer.expected);
    }
    // Records are compared field by field, so any spelling the reading functions accept counts as
    // right when its values equal the step's.
    switch (step.method) {
    case kMethodLZ77: {
        const std::optional<TripleAnswer> triple = ReadTriple(cell);
        return triple && triple->offset == step.offset && triple->length == step.length && triple->next == step.next;
    }
    case kMethodLZ78: {
        const std::optional<PairAnswer> pair = ReadPair(cell);
        return pair && pair->index == step.index && pair->character == step.character;
    }
    default: {
        const std::optional<long> code = ReadCode(cell);
        return code && *code == step.code;
    }
    }
}

}  // namespace

// Sorts the filled rows into one slot per expected step. Faults come in two kinds: one that makes
// the sheet unreadable sets problem and ends the reading, while a repeated, extra or misplaced row
// only adds a line and the reading goes on. A slot left empty means that no row was given for that
// step.
FilledSheet ReadFilledSheet(const std::string& csv, const std::vector<std::string>& columns, std::size_t stepCount,
                            std::size_t longestField) {
    FilledSheet sheet;
    if (csv.size() > kLargestAnswers) {
        sheet.problem = "is more than " + std::to_string(kLargestAnswers) + " bytes long; a worksheet is far shorter";
        return sheet;
    }
    const std::vector<CsvRecord> records = ReadCsv(csv, longestField, sheet.problem);
    if (!sheet.problem.empty()) return sheet;
    std::string header;
    for (const std::string& column : columns) header += (header.empty() ? "" : ",") + column;
    // Names and order must both match exactly, because the cells are later found by their position
    // in columns.
    if (records.empty() || records[0].fields != columns) {
        sheet.problem = "line 1: the header is not the worksheet's (" + header + ")";
        return sheet;
    }
    sheet.steps.resize(stepCount);
    std::size_t lastStep = 0;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        // A sheet that cannot be read is not marked at all, whatever its rows
        // before the fault held.
        if (record.fields.size() != columns.size()) {
            return FilledSheet{"line " + std::to_string(record.line) + ": " + std::to_string(record.fields.size()) +
                                   " fields, the worksheet has " + std::to_string(columns.size()),
                               {}, {}};
        }
        const std::optional<long> step = ReadNumber(record.fields[0]);
        // Zero has to be refused here: the slot index below is number - 1, which would wrap
        // around.
        if (!step || *step == 0) {
            return FilledSheet{"line " + std::to_string(record.line) + ": the step is not a number from 1 on: " + record.fields[0],
                               {}, {}};
        }
        const auto number = static_cast<std::size_t>(*step);
        // The range test comes first and guards the index. Of two rows for one step the first is
        // kept; a repeated number beyond the table is reported as an extra row each time.
        if (number <= stepCount && sheet.steps[number - 1]) {
            sheet.lines.push_back("step " + std::to_string(number) + ": given twice (line " + std::to_string(record.line) + ")");
            continue;
        }
        if (number > stepCount) {
            sheet.lines.push_back("step " + std::to_string(number) + ": extra row (line " + std::to_string(record.line) +
                                  "); the table has " + std::to_string(stepCount) + " steps");
            continue;
        }
        // A misplaced row is reported but still kept and marked. With rows 1, 3, 2, 4 only step 2
        // gets a line, since lastStep stays at 3 after it.
        if (number < lastStep) {
            sheet.lines.push_back("step " + std::to_string(number) + ": out of order (line " + std::to_string(record.line) +
                                  ", after step " + std::to_string(lastStep) + ")");
        }
        lastStep = std::max(lastStep, number);
        sheet.steps[number - 1] = record.fields;
    }
    return sheet;
}

// Calls markStep in step order, once for each step that has a row. The marker may add its own
// lines and returns whether the step is right; a missing step gets a line and does not count as
// right.
Marking MarkFilledSheet(const std::string& csv, const std::vector<std::string>& columns, std::size_t stepCount,
                        const StepMarker& markStep, std::size_t longestField) {
    Marking marking;
    marking.steps = stepCount;
    FilledSheet sheet = ReadFilledSheet(csv, columns, stepCount, longestField);
    if (!sheet.problem.empty()) {
        marking.problem = std::move(sheet.problem);
        return marking;
    }
    // The notes on the rows thus come before those on the answers. Only this member is moved out;
    // sheet.steps is still read below.
    marking.lines = std::move(sheet.lines);
    for (std::size_t step = 1; step <= stepCount; ++step) {
        const std::optional<std::vector<std::string>>& cells = sheet.steps[step - 1];
        if (!cells) {
            marking.lines.push_back("step " + std::to_string(step) + ": missing");
            continue;
        }
        if (markStep(step, *cells, marking.lines)) ++marking.right;
    }
    return marking;
}

std::string ShownCell(const std::string& cell) { return cell.empty() ? "nothing" : cell; }

// A name that is not in the list gives columns.size(), which is no valid index, so callers must
// pass a name the list holds.
std::size_t ColumnIndex(const std::vector<std::string>& columns, const std::string& name) {
    return static_cast<std::size_t>(std::find(columns.begin(), columns.end(), name) - columns.begin());
}

Marking MarkAnswers(const StepKey& key, Direction direction, const std::string& answersCsv) {
    const std::vector<std::string>& columns = direction == Direction::Compression ? kCompressionColumns : kDecompressionColumns;
    // The marker indexes the cells without a check, because ReadFilledSheet has already refused a
    // sheet with a row whose field count differs from the header's.
    return MarkFilledSheet(answersCsv, columns, key.steps.size(),
                           [&](std::size_t number, const std::vector<std::string>& cells, std::vector<std::string>& lines) {
                               const ExpectedStep& step = key.steps[number - 1];
                               bool right = true;
                               // A step is right only when all its answer cells are, and each
                               // wrong cell gets a line of its own, such as "step 4 (phrase):
                               // expected ab, got nothing". Changes in the other columns, such as
                               // the bit counts, are not looked at.
                               for (const AnswerCell& answer : AnswerCells(step, direction)) {
                                   const std::string& cell = cells[ColumnIndex(columns, answer.column)];
                                   if (CellRight(step, answer, cell)) continue;
                                   right = false;
                                   const std::string where =
                                       "step " + std::to_string(number) + (answer.column == "record" ? "" : " (" + answer.column + ")");
                                   lines.push_back(where + ": expected " + answer.expected + ", got " + ShownCell(cell));
                               }
                               return right;
                           });
}

}  // namespace exercise
