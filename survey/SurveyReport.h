#pragma once
// The survey on the console and in files:
//  - a table for people: one row per method, the file's bytes and bits per
//    input byte, for LZ77, LZ78 and LZW also the packed size, then the
//    entropies, with a word on what H0 does and does not bound;
//  - the same figures as CSV: "method,bytes,bits_per_byte" and one row per
//    method and entropy (n·H rounded up to bytes, and H);
//  - the curves as CSV: one row per point, input bytes and bits so far.
// Bits per byte have three decimals; a figure per byte of an empty input,
// and a figure that does not exist (ulvent refuses the text; a dictionary
// method that the survey stopped before the end, whose figures the table
// gives for the bytes it covers), is left empty in CSV.

#include <ostream>
#include <string>

#include "Survey.h"

namespace survey {

void WriteSurveyTable(const Survey& survey, const std::string& name, std::ostream& out);
void WriteSurveyCsv(const Survey& survey, std::ostream& out);
std::string CurvesCsv(const Survey& survey);

// The sentence below the figures of `zix -l` and the survey: why a file is
// larger than its packed size, and what H0 does not bound.
extern const char* const kPackedSentence;
// Why the .Z file differs from LZW's packed size.
extern const char* const kUnixCompressSentence;

}  // namespace survey
