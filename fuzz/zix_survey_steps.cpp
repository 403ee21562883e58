// Arbitrary bytes as the input of the survey (zix -s, the comparison
// window's "Usporedi") and of each method's step table (zix -k) in CSV and
// LaTeX. Nothing may crash, and what the figures promise must hold:
//  - the survey counts every byte; no code of single bytes beats the
//    order-0 entropy and none beats Huffman's on the same counts; the files
//    are the tag and whole records; the curves rise from 0 to the input's
//    end;
//  - a step table is refused exactly past its limit or, for LZ78 and LZW,
//    for a byte 0; its steps count from 1, each shows the input still to
//    code, LZ77's steps cover the input and each match is found in the
//    coded part shown beside it;
//  - the LaTeX table keeps its shape whatever the bytes: one line a row,
//    each with its columns' separators and nothing else that LaTeX reads.
// The survey takes at most the first kSurveyInput bytes, so that a run stays
// fast.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "CodingCost.h"
#include "FuzzSupport.h"
#include "SilentSeams.h"
#include "StepTable.h"
#include "Survey.h"
#include "SurveyReport.h"

namespace {

using fuzzsupport::Require;

constexpr std::size_t kSurveyInput = 4096;

// Room for the rounding of the entropy's sum.
bool NotBelowEntropy(std::uint64_t bits, double entropyBits) {
    return static_cast<double>(bits) + 1e-6 * (1 + entropyBits) >= entropyBits;
}

void CheckSurvey(const std::string& bytes) {
    const survey::SourceOpener open = [&bytes]() -> std::unique_ptr<wholefile::ByteSource> {
        return std::make_unique<wholefile::MemorySource>(bytes);
    };
    const survey::Survey survey = survey::SurveyInput(open, "input");
    const auto size = static_cast<std::uint64_t>(bytes.size());
    Require(survey.inputBytes == size, "the survey counts another size");
    for (const double entropy : {survey.entropy0, survey.entropy1, survey.entropy2}) {
        Require(entropy >= 0 && entropy <= 8 + 1e-9, "an entropy outside 0 to 8 bits a byte");
    }
    const double entropyBits = survey.entropy0 * static_cast<double>(size);
    Require(NotBelowEntropy(survey.huffmanBits, entropyBits), "Huffman's code beats the entropy");
    const survey::ShannonFanoFigures& sf = survey.shannonFano;
    Require(sf.codedBytes <= size, "Shannon-Fano codes more bytes than there are");
    if (sf.lengths && sf.codedBytes == size) {
        Require(sf.payloadBits >= survey.huffmanBits, "Shannon-Fano beats Huffman's optimal code");
    }
    Require(sf.fileBytes.has_value() != !sf.refusal.empty(), "Shannon-Fano has both a file and a refusal, or neither");
    for (const survey::DictionaryFigures& figures : survey.dictionary) {
        Require(figures.format != nullptr, "a dictionary row without its method");
        Require(figures.fileBytes == fileformat::kTagSize + figures.records * figures.format->recordSize,
                "a dictionary file that is not the tag and whole records");
        Require(figures.records <= size, "more records than bytes");
        Require((figures.records == 0) == (size == 0), "records without input, or input without records");
    }
    Require(!survey.curve.empty() && survey.curve.front().bytes == 0 && survey.curve.back().bytes == size,
            "the curves do not run from 0 to the input's end");
    Require(survey.curve.size() <= survey::kCurvePoints + 1, "more curve points than the grid has");
    for (std::size_t k = 1; k < survey.curve.size(); ++k) {
        const survey::CurvePoint& before = survey.curve[k - 1];
        const survey::CurvePoint& point = survey.curve[k];
        Require(point.bytes > before.bytes, "the curves' positions do not rise");
        Require(point.huffmanBits >= before.huffmanBits, "Huffman's curve falls");
        for (std::size_t m = 0; m < point.records.size(); ++m) {
            Require(point.records[m] >= before.records[m], "a dictionary curve falls");
        }
    }
    Require(survey.curve.back().huffmanBits == survey.huffmanBits, "Huffman's curve ends elsewhere than its total");
    std::ostringstream table;
    survey::WriteSurveyTable(survey, "input", table);
    std::ostringstream csv;
    survey::WriteSurveyCsv(survey, csv);
    Require(!table.str().empty() && !csv.str().empty(), "an empty survey report");
    Require(!survey::CurvesCsv(survey).empty(), "empty curves");
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

// The LaTeX table's rows: every line of the body that ends a row has one
// separator fewer than the columns, whatever bytes its cells hold.
void CheckTex(const std::vector<survey::StepRow>& rows, const fileformat::MethodFormat& format) {
    std::ostringstream out;
    survey::WriteStepTex(rows, format, "input", out);
    const std::string tex = out.str();
    Require(tex.size() > 15 && tex.compare(tex.size() - 15, 15, "\\end{document}\n") == 0,
            "the LaTeX document does not end");
    for (const char c : tex) {
        Require(static_cast<unsigned char>(c) >= 0x20 || c == '\n', "a control byte in the LaTeX document");
    }
    const std::size_t body = tex.find("\\endlastfoot\n");
    Require(body != std::string::npos, "the LaTeX table has no body");
    const std::size_t separators = format.method == kMethodLZW ? 6 : 7;
    std::istringstream lines(tex.substr(body));
    std::string line;
    std::size_t rowLines = 0;
    std::getline(lines, line);
    while (std::getline(lines, line) && line != "\\midrule") {
        Require(line.ends_with(" \\\\"), "a LaTeX row that does not end as one");
        Require(Count(line, "&") == separators, "a LaTeX row with another number of cells");
        ++rowLines;
    }
    Require(rowLines == rows.size(), "the LaTeX table has another number of rows");
}

void CheckCsv(const std::vector<survey::StepRow>& rows) {
    std::ostringstream out;
    survey::WriteStepCsv(rows, out);
    const std::string csv = out.str();
    Require(csv.starts_with("step,input,record,entry,phrase,fixed_bits,packed_bits\n"), "the CSV has another header");
    Require(rows.empty() || csv.ends_with(std::to_string(rows.back().packedBits) + "\n"), "the CSV's last row is cut");
}

void CheckStepRows(const fileformat::MethodFormat& format, const std::string& text, const std::vector<survey::StepRow>& rows) {
    Require(rows.size() <= text.size() && (format.method != kMethodLZ77 || rows.empty() == text.empty()),
            "a step table with more steps than bytes, or none for a text");
    std::size_t coded = 0;  // LZ77: of the text, what the steps before coded
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const survey::StepRow& row = rows[k];
        Require(row.step == k + 1, "the steps do not count from 1");
        Require(row.input.size() <= survey::kShownInput, "more input shown than the column holds");
        Require(row.fixedBits == format.recordSize * 8, "a record of another width");
        Require(row.packedBits == fileformat::PackedRecordBits(format, row.step, fileformat::kLZ77DefaultBufferSize),
                "another packed width");
        Require(!row.record.empty(), "a step without its record");
        if (format.method != kMethodLZ77) {
            Require(row.entry.has_value() && row.numbers.size() == 1, "a dictionary step without its entry or field");
            continue;
        }
        Require(coded < text.size(), "an LZ77 step past the input's end");
        Require(row.input == text.substr(coded, survey::kShownInput) &&
                    row.inputCut == (coded + row.input.size() < text.size()),
                "an LZ77 step shows another input still to code");
        Require(row.numbers.size() == 2 && row.character.has_value(), "an LZ77 step without its triple's fields");
        const std::int64_t offset = row.numbers[0];
        const std::int64_t length = row.numbers[1];
        Require(offset >= 0 && length >= 0 && (offset == 0) == (length == 0), "an LZ77 triple out of shape");
        Require(static_cast<std::uint64_t>(offset) <= row.window.size(), "an offset past the coded part shown");
        Require(row.window.size() <= coded, "a coded part longer than what is coded");
        Require(text.compare(coded - row.window.size(), row.window.size(), row.window) == 0,
                "the coded part shown is not the end of what is coded");
        const auto ulength = static_cast<std::size_t>(length);
        Require(coded + ulength < text.size() && static_cast<unsigned char>(text[coded + ulength]) == *row.character,
                "the next byte is not the one after the match");
        const std::size_t from = coded - static_cast<std::size_t>(offset);
        for (std::size_t m = 0; m < ulength; ++m) {
            Require(text[from + m] == text[coded + m], "the match is not what it copies");
        }
        coded += ulength + 1;
    }
    Require(format.method != kMethodLZ77 || coded == text.size(), "the LZ77 steps do not cover the input");
}

void CheckStepTables(const std::string& bytes) {
    static const fuzzsupport::ScratchFolder folder;
    // The step tables are for short texts: the first bytes, one past the
    // limit to be refused.
    const std::string text = bytes.substr(0, survey::kStepTableLimit + 1);
    folder.write("input.txt", reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    for (const fileformat::MethodFormat* format : {&fileformat::kLZ77, &fileformat::kLZ78, &fileformat::kLZW}) {
        const std::string refusal = survey::StepTableRefusal(*format, text.size(), text);
        const bool refused = text.size() > survey::kStepTableLimit ||
                             (format->method != kMethodLZ77 && text.find('\0') != std::string::npos);
        Require(refusal.empty() != refused, "a step table refused or made against its rule");
        if (refused) continue;
        const std::vector<survey::StepRow> rows = survey::StepRows(*format, folder.file("input.txt"), text);
        CheckStepRows(*format, text, rows);
        CheckCsv(rows);
        CheckTex(rows, *format);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::SilenceDialogSeams();
    const std::string bytes(reinterpret_cast<const char*>(data), std::min(size, kSurveyInput));
    CheckSurvey(bytes);
    CheckStepTables(bytes);
    return 0;
}
