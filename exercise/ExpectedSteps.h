#pragma once
// The steps a student is asked for, one after another, with what the hints
// need to know of the moment before each. They come from the step coders
// and decoders themselves (CoderRuns.h), run to their end on a copy of the
// exercise's input, with no output written: the k-th step here is the one
// that "Korak" takes after k-1 presses in the dialog, so the dialog asks for
// step Records() of its coder (StepsTaken() of its decoder) + 1.
//
// Compression:   LZ77 the triple, LZ78 the pair, LZW the code.
// Decompression: LZ77 the characters the record adds; LZ78 and LZW the new
//                dictionary entry (LZW's first code makes none: there it is
//                the characters it adds).

#include <cstddef>
#include <string>
#include <vector>

#include "ZixFormat.h"

namespace exercise {

enum class Direction { Compression, Decompression };

struct ExpectedStep {
    int method = kMethodLZ77;
    Direction direction = Direction::Compression;
    std::size_t step = 0;  // from 1
    std::string record;    // as the dialog shows it: "(2,1,b)", "3  a", "258"

    // The record's fields.
    int offset = 0;  // LZ77
    int length = 0;
    unsigned char next = 0;
    int index = 0;  // LZ78, 0 for the empty prefix
    unsigned char character = 0;
    int code = -1;  // LZW

    // Compression: the coded part that LZ77 searches (its buffer's front),
    // and the input still to code (LZ77: the look-ahead).
    std::string coded;
    std::string ahead;
    // Decompression: the text made before the step; what the step adds.
    std::string textBefore;
    std::string added;
    // LZ78 and LZW: the dictionary before the step (LZ78 entry k at
    // position k - 1, LZW code c at position c) and the entry the step makes
    // (empty when it makes none).
    std::vector<std::string> dictionary;
    std::string entry;
    std::string previous;  // LZW decompression: the string of the code before

    // Decompression: what the student types. Compression: empty (the record).
    const std::string& answer() const { return entry.empty() ? added : entry; }
};

struct StepKey {
    std::vector<ExpectedStep> steps;
    std::string problem;  // why there are none: the input cannot be read or is damaged ("is damaged at record 3")
};

// LZ77 codes a file, as its dialog does, with buffer N and window W.
StepKey LZ77CompressionKey(const std::string& path, int bufferSize = fileformat::kLZ77DefaultBufferSize,
                           int windowSize = fileformat::kLZ77DefaultWindowSize);
// LZ78 and LZW code a text, as typed into their dialog.
StepKey LZ78CompressionKey(const std::string& text);
StepKey LZWCompressionKey(const std::string& text);
// `text` for LZ78 and LZW, `path` (its content) for LZ77.
StepKey CompressionKey(int method, const std::string& path, const std::string& text);

// The decoding of a compressed file of `method`; a file of another method or
// a damaged one gives the problem instead (the decoders' own message).
StepKey DecompressionKey(int method, const std::string& path);

}  // namespace exercise
