/*
 * Turns a run of a step coder into table rows and writes them as CSV. StepRows picks the routine
 * for the method; that routine sets up a coder and lets CodeToEnd call back once per step, and the
 * callback builds a row from the coder's state and the step. A running position in the text,
 * advanced by what each step coded, supplies the input column. StepTableRefusal is meant to be
 * asked first, since StepRows does not check the input's size or its zero bytes.
 */
#include "StepTable.h"

#include <algorithm>

#include "CodingCost.h"
#include "CoderRuns.h"
#include "TraceLines.h"

namespace survey {
namespace {

constexpr int kBufferSize = fileformat::kLZ77DefaultBufferSize;
constexpr int kWindowSize = fileformat::kLZ77DefaultWindowSize;

void ShowInput(StepRow& row, const std::string& text, std::size_t from) {
    // The start is clamped to the text's length because substr throws when it begins past the end.
    // With 30 bytes and from = 5, 24 are shown and the row is marked as cut, as 29 < 30; from = 10
    // shows the last 20 uncut.
    const std::size_t shown = std::min(kShownInput, text.size() - std::min(from, text.size()));
    row.input = text.substr(std::min(from, text.size()), shown);
    row.inputCut = from + shown < text.size();
}

void SetBits(StepRow& row, const fileformat::MethodFormat& format) {
    row.fixedBits = fileformat::FixedRecordBits(format);
    // The packed size depends on the step number, so row.step must be set before this is called.
    row.packedBits = fileformat::PackedRecordBits(format, row.step, kBufferSize);
}

std::vector<StepRow> LZ77Rows(const std::string& path, const std::string& text) {
    std::vector<StepRow> rows;
    if (text.empty()) return rows;  // the dialog has no step for an empty input
    LZ77Coder coder;
    CodingRequest request;
    request.inputName = path;
    request.bufferSize = kBufferSize;
    request.windowSize = kWindowSize;
    if (!PrepareCoder(coder, request)) return rows;
    std::size_t position = 0;
    std::string window;  // the coded part of the buffer, where the next offset counts back
    // The callback runs when the step is already done, so the state before it has to be kept from
    // the previous call: window and position still hold the old values while the row is filled,
    // and are renewed afterwards. The first row's window is empty.
    CodeToEnd(coder, [&](const LZ77Step&) {
        StepRow row;
        row.step = rows.size() + 1;
        ShowInput(row, text, position);
        row.record = coder.m_strOutput;
        row.numbers = {coder.m_triple.offset, coder.m_triple.length};
        row.character = static_cast<unsigned char>(coder.m_triple.next);
        row.window = std::move(window);
        SetBits(row, fileformat::kLZ77);
        // A triple codes its match and one more character: a length of 3 moves on by 4.
        position += static_cast<std::size_t>(coder.m_triple.length) + 1;
        window = coder.m_strBuffer.substr(0, static_cast<std::size_t>(std::max(coder.m_nPos, 0)));
        rows.push_back(std::move(row));
    });
    return rows;
}

// LZ78 and LZW step through a typed text alike: `fill` puts a step's
// record, entry and phrase into its row and answers how much of the text
// has been coded after it.
template <typename Coder, typename Fill>
std::vector<StepRow> TypedTextRows(const fileformat::MethodFormat& format, const std::string& text, Fill fill) {
    std::vector<StepRow> rows;
    Coder coder;
    CodingRequest request;
    request.typedText = text;
    PrepareCoder(coder, request);
    std::size_t position = 0;
    CodeToEnd(coder, [&](const auto& step) {
        StepRow row;
        row.step = rows.size() + 1;
        ShowInput(row, text, position);
        // ShowInput needs the position before the step, so it comes first. LZ78's fill answers
        // with the coder's own position, LZW's adds the step's length to the old one.
        position = fill(row, coder, step, position);
        SetBits(row, format);
        rows.push_back(std::move(row));
    });
    return rows;
}

std::vector<StepRow> LZ78Rows(const std::string& text) {
    return TypedTextRows<LZ78Coder>(fileformat::kLZ78, text,
                                    [](StepRow& row, const LZ78Coder& coder, const LZ78Pair& pair, std::size_t) {
                                        row.record = fileformat::LZ78PairText(pair.index, static_cast<unsigned char>(pair.character));
                                        row.numbers = {pair.index};
                                        row.character = static_cast<unsigned char>(pair.character);
                                        row.entry = static_cast<int>(row.step);
                                        row.phrase = pair.phrase;
                                        return static_cast<std::size_t>(coder.m_nPos);
                                    });
}

std::vector<StepRow> LZWRows(const std::string& text) {
    return TypedTextRows<LZWCoder>(fileformat::kLZW, text,
                                   [](StepRow& row, const LZWCoder& coder, const LZWStep& step, std::size_t position) {
                                       row.record = std::to_string(step.code);
                                       row.numbers = {step.code};
                                       row.entry = coder.m_dictionary.Size() - 1;
                                       row.phrase = coder.m_dictionary[*row.entry];
                                       return position + static_cast<std::size_t>(step.codedLength);
                                   });
}

std::string CsvField(const std::string& field) {
    // Only a comma, a quote or a line break makes quoting necessary. Inside the quotes a quote is
    // doubled, so a"b becomes "a""b".
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::string StepTableRefusal(const fileformat::MethodFormat& format, std::uint64_t size, const std::string& text) {
    // The messages lack a subject, which the caller has to put in front. The size comes separately
    // because text may be only the beginning of the input.
    if (size > kStepTableLimit) {
        return "is " + std::to_string(size) + " bytes long; a step table is made for at most " +
               std::to_string(kStepTableLimit) + " bytes";
    }
    const std::size_t zero = text.find('\0');
    if (format.method != kMethodLZ77 && zero != std::string::npos) {
        return "byte 0 at offset " + std::to_string(zero) + "; the step dialogs of LZ78 and LZW end their text there";
    }
    return {};
}

std::vector<StepRow> StepRows(const fileformat::MethodFormat& format, const std::string& path, const std::string& text) {
    switch (format.method) {
    case kMethodLZ77: return LZ77Rows(path, text);
    case kMethodLZ78: return LZ78Rows(text);
    default: return LZWRows(text);
    }
}

void WriteStepCsv(const std::vector<StepRow>& rows, std::ostream& out) {
    out << "step,input,record,entry,phrase,fixed_bits,packed_bits\n";
    for (const StepRow& row : rows) {
        // The dots are added before quoting so that they stay inside the field.
        out << row.step << ',' << CsvField(row.input + (row.inputCut ? "..." : "")) << ',' << CsvField(row.record)
            << ',';
        // Without an entry, as for LZ77, the cell stays empty but its commas remain, which keeps
        // the seven columns aligned.
        if (row.entry) out << *row.entry;
        out << ',' << CsvField(row.phrase) << ',' << row.fixedBits << ',' << row.packedBits << '\n';
    }
}

}  // namespace survey
