#pragma once
// The two codes of single bytes step by step on one text: ulvent's
// Shannon-Fano construction (ShannonFanoSteps.h) and Huffman's
// (HuffmanSteps.h) on the same table of symbols, for the dialog that shows
// them side by side and for `zix -k sf|huffman`.
//
// The input is what ulvent codes: a file's bytes up to its first byte 255,
// within the limits of its compressed file. CodeStepsInput says why a file
// cannot be coded, in the dialog's language, or gives the text.
//
// With the end symbol the table is that of ulvent's report outputSF.log;
// without it, that of the compressed file (the code the survey counts).
// The two codes can differ (README: the two Shannon-Fano totals).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CodeTree.h"
#include "HuffmanSteps.h"
#include "ShannonFanoSteps.h"

namespace shannonfano {

struct CodeStepsText {
    std::vector<std::uint8_t> text;           // the bytes ulvent codes
    std::optional<std::size_t> endByteOffset;  // where a byte 255 ended them
    std::string refusal;                      // Croatian; empty when the text can be coded
    std::string ulventReason;                 // the same in ulvent's own words, for the console
};

// `head`: the file's first bytes, as many as ulvent reads
// (kSourceReadLimit) or the whole file if it is shorter. Refuses, as ulvent
// does, a byte 0, a byte value more than 65535 times and a coded stream
// beyond the compressed file's limits; and a text with no byte to code.
CodeStepsText CodeStepsInput(std::span<const std::uint8_t> head);

// Both constructions, all steps made at once.
struct CodeSteps {
    SymbolTable table;
    ShannonFanoSteps shannonFano;
    HuffmanSteps huffman;
    double entropy = 0.0;  // order 0, bits a symbol

    // Shannon-Fano's bits less Huffman's, once both are done (never below 0).
    std::int64_t bitDifference() const;
};

CodeSteps MakeCodeSteps(std::span<const std::uint8_t> text, bool addEndSymbol);

// "Razlika: Shannon-Fano treba D bita vise od Huffmana." (bit, bita, bitova
// as D asks), or "Razlika: oba koda trebaju jednako bita." when D is 0.
std::string DifferenceLine(const CodeSteps& steps);

// A step position in [0, count]: "Korak", "Korak natrag", "Do kraja".
class StepCursor {
public:
    explicit StepCursor(std::size_t count = 0) : m_count(count) {}

    std::size_t done() const { return m_done; }
    std::size_t count() const { return m_count; }
    bool atStart() const { return m_done == 0; }
    bool atEnd() const { return m_done == m_count; }
    // Each answers whether it moved.
    bool forward();
    bool back();
    bool toEnd();
    void toStart() { m_done = 0; }

private:
    std::size_t m_count = 0;
    std::size_t m_done = 0;
};

}  // namespace shannonfano
