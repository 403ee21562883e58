#include "StepTable.h"

#include <algorithm>
#include <cstdio>

#include "CodingCost.h"
#include "CoderRuns.h"
#include "TraceLines.h"

namespace survey {
namespace {

constexpr int kBufferSize = fileformat::kLZ77DefaultBufferSize;
constexpr int kWindowSize = fileformat::kLZ77DefaultWindowSize;

void ShowInput(StepRow& row, const std::string& text, std::size_t from) {
    const std::size_t shown = std::min(kShownInput, text.size() - std::min(from, text.size()));
    row.input = text.substr(std::min(from, text.size()), shown);
    row.inputCut = from + shown < text.size();
}

void SetBits(StepRow& row, const fileformat::MethodFormat& format) {
    row.fixedBits = fileformat::FixedRecordBits(format);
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
    CodeToEnd(coder, [&](const LZ77Step&) {
        StepRow row;
        row.step = rows.size() + 1;
        ShowInput(row, text, position);
        row.record = coder.m_strOutput;
        SetBits(row, fileformat::kLZ77);
        position += static_cast<std::size_t>(coder.m_triple.length) + 1;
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
                                        row.entry = static_cast<int>(row.step);
                                        row.phrase = pair.phrase;
                                        return static_cast<std::size_t>(coder.m_nPos);
                                    });
}

std::vector<StepRow> LZWRows(const std::string& text) {
    return TypedTextRows<LZWCoder>(fileformat::kLZW, text,
                                   [](StepRow& row, const LZWCoder& coder, const LZWStep& step, std::size_t position) {
                                       row.record = std::to_string(step.code);
                                       row.entry = coder.m_dictionary.Size() - 1;
                                       row.phrase = coder.m_dictionary[*row.entry];
                                       return position + static_cast<std::size_t>(step.codedLength);
                                   });
}

std::string CsvField(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// A byte of the data in a \texttt cell of LaTeX. Typewriter type (cmtt)
// holds a visible blank and every ASCII sign at its own code, so the signs
// that LaTeX reserves are taken by their codes, and nothing needs a font
// beyond the basic ones. A control byte or a byte above 127 is shown as its
// two hex digits in angle brackets, in italics to tell it from the signs.
std::string TexByte(unsigned char byte) {
    switch (byte) {
    case ' ': case '\\': case '{': case '}': case '^': case '~': case '<': case '>': case '_': case '"':
    case '-': case '`': case '\'': case '$': case '&': case '#': case '%':
        return "\\char" + std::to_string(byte) + "{}";
    default: break;
    }
    if (byte < 0x20 || byte >= 0x7F) {
        char hex[48];
        std::snprintf(hex, sizeof hex, "{\\itshape\\char60{}%02X\\char62{}}", byte);
        return hex;
    }
    return std::string(1, static_cast<char>(byte));
}

std::string TexText(const std::string& text) {
    std::string tex;
    for (const char c : text) tex += TexByte(static_cast<unsigned char>(c));
    return tex;
}

}  // namespace

std::string StepTableRefusal(const fileformat::MethodFormat& format, std::uint64_t size, const std::string& text) {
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
        out << row.step << ',' << CsvField(row.input + (row.inputCut ? "..." : "")) << ',' << CsvField(row.record)
            << ',';
        if (row.entry) out << *row.entry;
        out << ',' << CsvField(row.phrase) << ',' << row.fixedBits << ',' << row.packedBits << '\n';
    }
}

void WriteStepTex(const std::vector<StepRow>& rows, const fileformat::MethodFormat& format, const std::string& name,
                  std::ostream& out) {
    const bool withEntries = format.method != kMethodLZ77;
    // A tall page rather than a table cut off at the page's end.
    const std::size_t heightMm = std::max<std::size_t>(297, 70 + 5 * rows.size());
    std::uint64_t fixedSum = fileformat::kTagBits;
    std::uint64_t packedSum = fileformat::kTagBits;
    for (const StepRow& row : rows) {
        fixedSum += row.fixedBits;
        packedSum += row.packedBits;
    }
    out << "\\documentclass{article}\n"
           "\\usepackage[paperwidth=210mm,paperheight="
        << heightMm
        << "mm,margin=20mm]{geometry}\n"
           "\\usepackage{booktabs}\n"
           "\\pagestyle{empty}\n"
           "\\begin{document}\n"
           "\\noindent\\textbf{"
        << format.name << "}: \\texttt{" << TexText(name) << "}\n\n\\medskip\n\\noindent\n"
        << (withEntries ? "\\begin{tabular}{rllrlrr}\n" : "\\begin{tabular}{rllrr}\n") << "\\toprule\n"
        << "step & input still to code & record & "
        << (withEntries ? "entry & phrase & " : "") << "bits & packed \\\\\n\\midrule\n";
    for (const StepRow& row : rows) {
        out << row.step << " & \\texttt{" << TexText(row.input) << (row.inputCut ? "\\ldots" : "") << "} & \\texttt{"
            << TexText(row.record) << "} & ";
        if (withEntries) out << (row.entry ? std::to_string(*row.entry) : "") << " & \\texttt{" << TexText(row.phrase) << "} & ";
        out << row.fixedBits << " & " << row.packedBits << " \\\\\n";
    }
    out << "\\midrule\n"
        << "\\multicolumn{" << (withEntries ? 5 : 3) << "}{l}{with the 32-bit tag} & " << fixedSum << " & "
        << packedSum << " \\\\\n"
        << "\\bottomrule\n\\end{tabular}\n\\end{document}\n";
}

}  // namespace survey
