#pragma once
// The step table of `zix -k`: what the step dialog of a method shows for an
// input, one row per press of "Korak", for an exercise sheet. The rows come
// from the step coders themselves (CoderRuns.h), set up as the main dialog
// hands them over (LZ77 with N = 256 and W = 128), so that they are the
// dialog's own steps:
//   step, the input still to code (its first kShownInput bytes), the record
//   as the dialog writes it, the dictionary entry added (LZ78, LZW: its
//   number and phrase), and the record's bits, fixed and packed.
// As CSV for spreadsheets, or as a printable LaTeX sheet (StepTex.cpp): A4,
// a legend of the columns, the record in a cell per field, and for LZ77 the
// coded part of the buffer that the offset counts back into.
//
// A step table is for an exercise: inputs are refused past kStepTableLimit
// bytes, which is also what the LZ78 and LZW step dialogs take, and those
// two refuse a byte 0 (their text ends there).

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ZixFormat.h"

namespace survey {

inline constexpr std::size_t kStepTableLimit = fileformat::kFileInputLimit;
inline constexpr std::size_t kShownInput = 24;

struct StepRow {
    std::uint64_t step = 0;
    std::string input;  // the input still to code, at most kShownInput bytes
    bool inputCut = false;  // more follows
    std::string record;
    // The record's fields apart: offset and length (LZ77), index (LZ78) or
    // code (LZW), and the character of LZ77 and LZ78.
    std::vector<std::int64_t> numbers;
    std::optional<unsigned char> character;
    std::string window;  // LZ77: the buffer's coded part before the step
    std::optional<int> entry;  // LZ78, LZW
    std::string phrase;
    std::uint64_t fixedBits = 0;
    std::uint64_t packedBits = 0;
};

// Why an input of `size` bytes that begins with `text` gets no step table,
// or empty when it does.
std::string StepTableRefusal(const fileformat::MethodFormat& format, std::uint64_t size, const std::string& text);

// `path` names the input file (LZ77's coder reads it itself); `text` is its
// content, which passed StepTableRefusal.
std::vector<StepRow> StepRows(const fileformat::MethodFormat& format, const std::string& path, const std::string& text);

void WriteStepCsv(const std::vector<StepRow>& rows, std::ostream& out);
void WriteStepTex(const std::vector<StepRow>& rows, const fileformat::MethodFormat& format, const std::string& name,
                  std::ostream& out);

}  // namespace survey
