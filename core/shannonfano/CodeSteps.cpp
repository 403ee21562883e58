/*
 * Turns a file's first bytes into a text that can be coded, or into reasons why it cannot, and
 * builds both codes from that text. CodeStepsInput comes first: it cuts the input at the first
 * byte 255, tries the real coder on what is left and words a refusal if the coder throws.
 * MakeCodeSteps then makes one symbol table and hands it to both constructions, so their bit
 * totals can be compared. DifferenceLine puts that comparison into a sentence, and StepCursor
 * keeps a position between 0 and its step count.
 */
#include "CodeSteps.h"

#include <array>

#include "CodingError.h"
#include "CompressedFile.h"
#include "ShannonFanoTable.h"

namespace shannonfano {
namespace {

// How the refusal names a byte value: its character too when it prints.
std::string ByteName(std::uint8_t value) {
    // The space (32) counts as not printing here, since quoted it would look like nothing: 65
    // gives "65 ('A')", 32 gives just "32".
    std::string name = std::to_string(value);
    if (value > 32 && value < 127) name += std::string(" ('") + static_cast<char>(value) + "')";
    return name;
}

// "1 bit", "2 bita", "5 bitova", "21 bit": the Croatian plural forms.
std::string BitsWord(std::int64_t count) {
    // The last digit picks the form, except that 11 to 14 take "bitova": 21 gives "bit" but 11
    // "bitova", 22 gives "bita" but 12 "bitova".
    const std::int64_t last = count % 10;
    const std::int64_t lastTwo = count % 100;
    if (last == 1 && lastTwo != 11) return "bit";
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return "bita";
    return "bitova";
}

}  // namespace

CodeStepsText CodeStepsInput(std::span<const std::uint8_t> head) {
    CodeStepsText input;
    // The clipping comes before the search, so a byte 255 beyond the read limit is neither looked
    // for nor reported.
    head = head.first(std::min(head.size(), kSourceReadLimit));
    const std::size_t end = FindByte(head, kEndSymbol);
    if (end < head.size()) input.endByteOffset = end;
    const std::span<const std::uint8_t> coded = head.first(end);

    // Answered before the trial coding; endByteOffset tells an input that begins with 255 from one
    // with no bytes at all.
    if (coded.empty()) {
        input.refusal = input.endByteOffset ? "Datoteka pocinje bajtom 255, koji zavrsava ulaz: nema znakova za kodiranje."
                                            : "Datoteka je prazna: nema znakova za kodiranje.";
        input.ulventReason = input.endByteOffset ? "starts with the byte 255, which ends the input: no byte to code"
                                                 : "is empty: no byte to code";
        return input;
    }
    // ulvent's own coding decides; its checks come in the order of the
    // Croatian texts below: a byte 0, a count, the stream's limits.
    ShannonFanoTable coder;
    // The coder works in stages that build on each other: counts, then the sorted table, then the
    // codes, then the coded stream. The result is dropped; only whether compressText throws
    // matters.
    coder.reset();
    coder.countSymbolsIn(coded, false);
    coder.sortByProbability();
    coder.buildCodes();
    try {
        coder.compressText(coded);
    } catch (const CodingError& error) {
        input.ulventReason = error.what();
    }
    // An empty ulventReason is the sign of success, so text is filled only when the coder accepted
    // all the bytes.
    if (input.ulventReason.empty()) {
        input.text.assign(coded.begin(), coded.end());
        return input;
    }
    // From here on the text is known to be refused, and the code only looks for the cause to name
    // in Croatian.
    if (const std::size_t zero = FindByte(coded, 0); zero < coded.size()) {
        input.refusal = "Bajt 0 na mjestu " + std::to_string(zero) + ": ulvent ne kodira bajt 0.";
        return input;
    }
    // Counted afresh from the bytes; if several values are over the limit, the lowest one is
    // named.
    std::array<std::size_t, 256> counts{};
    for (const std::uint8_t byte : coded) ++counts[byte];
    for (std::size_t value = 0; value < counts.size(); ++value) {
        if (counts[value] > static_cast<std::size_t>(kMaxSymbolCount)) {
            input.refusal = "Bajt " + ByteName(static_cast<std::uint8_t>(value)) + " pojavljuje se vise od " +
                            std::to_string(kMaxSymbolCount) + " puta; kompresirana datoteka pamti brojeve do " +
                            std::to_string(kMaxSymbolCount) + ".";
            return input;
        }
    }
    // Reached when neither a byte 0 nor a count explains the error, which leaves the limits on the
    // stream itself.
    input.refusal = "Kodirani niz ne stane u kompresiranu datoteku: ulvent zapisuje najvise " +
                    std::to_string(kMaxStreamBytes) + " bajtova niza i " + std::to_string(kMaxZeroBytes) +
                    " nultih bajtova u njemu.";
    return input;
}

std::int64_t CodeSteps::bitDifference() const {
    return static_cast<std::int64_t>(shannonFano.totalBits()) - static_cast<std::int64_t>(huffman.totalBits());
}

// The table has to be filled first, because both constructions and the entropy are computed from
// it.
CodeSteps MakeCodeSteps(std::span<const std::uint8_t> text, bool addEndSymbol) {
    CodeSteps steps;
    steps.table = UlventTable(text, addEndSymbol);
    steps.shannonFano = ShannonFanoSteps(steps.table);
    steps.huffman = HuffmanSteps(steps.table);
    steps.entropy = EntropyOf(steps.table);
    return steps;
}

std::string DifferenceLine(const CodeSteps& steps) {
    const std::int64_t difference = steps.bitDifference();
    if (difference == 0) return "Razlika: oba koda trebaju jednako bita.";
    return "Razlika: Shannon-Fano treba " + std::to_string(difference) + " " + BitsWord(difference) +
           " vise od Huffmana.";
}

bool StepCursor::forward() {
    if (atEnd()) return false;
    ++m_done;
    return true;
}

// m_done is unsigned, so stepping back from 0 without this test would wrap to a huge position.
bool StepCursor::back() {
    if (atStart()) return false;
    --m_done;
    return true;
}

bool StepCursor::toEnd() {
    if (atEnd()) return false;
    m_done = m_count;
    return true;
}

}  // namespace shannonfano
