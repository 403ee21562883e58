#pragma once
// The check of a student's answer for the next step ("Provjeri"): right,
// wrong (which part, and one hint that fits the method without giving the
// answer away), or unreadable, which counts as no try. The texts are the
// dialogs' own, in Croatian.

#include <string>

#include "ExpectedSteps.h"

namespace exercise {

enum class Outcome { Right, Wrong, Unreadable };

// The part of a step's answer that was wrong, the first one in reading order.
enum class Part { None, Offset, Length, Next, Index, Character, Code, Added, Entry };

struct Verdict {
    Outcome outcome = Outcome::Unreadable;
    Part part = Part::None;
    std::string hint;  // with Wrong: one sentence that points the way
    std::string form;  // with Unreadable: what the answer should look like

    // The result line: "Tocno", "Netocno: pogresan je pomak. <hint>", or
    // "Ne razumijem odgovor: upisite trojku (pomak,duljina,znak)".
    std::string Text() const;
};

// The name of `part` in the result line ("pomak", "duljina", ...).
const char* PartName(Part part);

// What the answer to `expected` should look like, for the prompt and for an
// unreadable answer: "upisite trojku (pomak,duljina,znak)".
std::string AnswerForm(const ExpectedStep& expected);

Verdict Check(const ExpectedStep& expected, const std::string& typed);

}  // namespace exercise
