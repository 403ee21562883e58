#pragma once
// The checks of the exercise ("Vjezba") of the two codes: for a pass of
// Shannon-Fano the student names the split point of every group of the
// pass; for a step of Huffman the two nodes merged next. A verdict in the
// shape of the dictionary methods' exercises: right, wrong (the first wrong
// part and one hint that points the way without giving the answer), or
// unreadable. Texts in Croatian, without diacritics.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "HuffmanSteps.h"
#include "ShannonFanoSteps.h"

namespace shannonfano {

enum class Outcome { Right, Wrong, Unreadable };

// The part of an answer that was wrong, the first one in reading order.
enum class Part { None, Split, ZeroNode, OneNode, Order };

struct Verdict {
    Outcome outcome = Outcome::Unreadable;
    Part part = Part::None;
    std::size_t group = 0;  // with Part::Split: the group (from 0) of the pass
    std::string hint;       // with Wrong: one sentence that points the way
    std::string form;       // with Unreadable: what the answer should look like

    // "Tocno", "Netocno: pogresna je tocka podjele 2. skupine. <hint>",
    // "Ne razumijem odgovor: <form>".
    std::string Text() const;
};

// A split point as the student names it: how many symbols of the group go
// into its first part (the bit 0); the whole group's size when the group
// stays whole in this pass. One number per group of more than one symbol,
// in table order.
std::vector<std::size_t> ExpectedSplitAnswer(const SplitPass& pass);
// Numbers separated by blanks or commas; nothing when unreadable.
std::optional<std::vector<std::size_t>> ReadSplitAnswer(const std::string& typed);
inline constexpr const char* kSplitAnswerForm =
    "upisite za svaku skupinu od vise simbola koliko njenih simbola dobiva bit 0, brojeve odvojene razmakom";

// `pass` of `steps`, the answers one per group of more than one symbol.
Verdict CheckSplits(const ShannonFanoSteps& steps, std::size_t pass, const std::vector<std::size_t>& answer);
Verdict CheckSplits(const ShannonFanoSteps& steps, std::size_t pass, const std::string& typed);

// Huffman step `step` (1 to stepCount): `zero` and `one` name nodes (as
// HuffmanSteps numbers them) of the forest before the step, the one taken
// first and the other.
Verdict CheckMerge(const HuffmanSteps& steps, std::size_t step, int zero, int one);

// A symbol as the answers and zix -k name it: the character itself, \xHH,
// or \\ for the backslash; nothing when it is none of these.
std::optional<std::uint8_t> ReadSymbolName(const std::string& name);
// The node that `name` names in the table of `steps`, a leaf by its symbol
// or a merged node as #k: kNoNode when it is read but names none; nothing
// when it cannot be read.
std::optional<int> ReadNodeName(const HuffmanSteps& steps, const std::string& name);

// The same typed: two node names separated by blanks or a comma, the 0
// branch first. A leaf is named by its symbol (the character itself, or
// \xHH), a merged node as #k (made by step k), as zix -k huffman writes them.
Verdict CheckMerge(const HuffmanSteps& steps, std::size_t step, const std::string& typed);
inline constexpr const char* kMergeAnswerForm =
    "upisite dva cvora, prvo onaj na grani 0: list njegovim znakom (ili \\xHH), spojeni cvor kao #k";

}  // namespace shannonfano
