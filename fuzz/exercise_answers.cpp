// Arbitrary bytes as what a student types and as a filled worksheet (of the
// dictionary methods and of the two codes of single bytes): every answer
// gets a verdict (an unreadable one names the form), the marking of any file
// either gives its reason or marks every step, and a text written as an
// answer reads back as its bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "AnswerText.h"
#include "Checker.h"
#include "CodeSheet.h"
#include "ExpectedSteps.h"
#include "FuzzSupport.h"
#include "Worksheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const exercise::StepKey pairs = exercise::LZ78CompressionKey("abababbbaaab");
    static const exercise::StepKey codes = exercise::LZWCompressionKey("aaaaaaa");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const exercise::StepKey* key : {&pairs, &codes}) {
        for (const exercise::ExpectedStep& step : key->steps) {
            const exercise::Verdict verdict = exercise::Check(step, bytes);
            fuzzsupport::Require(verdict.outcome != exercise::Outcome::Unreadable || !verdict.form.empty(),
                                 "an unreadable answer without its form");
            fuzzsupport::Require(verdict.outcome != exercise::Outcome::Wrong || !verdict.hint.empty(), "a wrong answer without a hint");
        }
        const exercise::Marking marking = exercise::MarkAnswers(*key, exercise::Direction::Compression, bytes);
        fuzzsupport::Require(marking.problem.empty() || (marking.lines.empty() && marking.right == 0),
                             "an unreadable sheet was marked");
        fuzzsupport::Require(marking.right <= marking.steps, "more steps right than there are");
    }
    static const std::string word = "abracadabra";
    static const shannonfano::CodeSteps codeSteps =
        shannonfano::MakeCodeSteps(std::span(reinterpret_cast<const std::uint8_t*>(word.data()), word.size()), false);
    for (const survey::CodeMethod method : {survey::CodeMethod::ShannonFano, survey::CodeMethod::Huffman}) {
        const exercise::Marking marking = exercise::MarkCodeAnswers(codeSteps, method, bytes);
        fuzzsupport::Require(marking.problem.empty() || (marking.lines.empty() && marking.right == 0),
                             "an unreadable code sheet was marked");
        fuzzsupport::Require(marking.right <= marking.steps, "more code steps right than there are");
    }
    const std::optional<std::string> back = exercise::ReadText(exercise::WrittenText(bytes));
    fuzzsupport::Require(back && *back == bytes, "a written text does not read back");
    return 0;
}
