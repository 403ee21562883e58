#pragma once
// "Novi zadatak" and `zix -g`: a text of 12 to 40 characters over 2 to 4
// letters (a, b, c, d) that holds the method's instructive case at least
// once:
//   LZ77  a match longer than its offset (the copy overlaps what it copies);
//   LZ78  the text ends inside a phrase already in the dictionary;
//   LZW   a code that names the entry its own step creates, as the decoder
//         sees it (the code of the entry the step before made).
// The same number gives the same text on every machine: the numbers come
// from a fixed xorshift generator of our own, never from a std distribution.

#include <cstdint>
#include <string>

namespace exercise {

inline constexpr std::size_t kShortestTask = 12;
inline constexpr std::size_t kLongestTask = 40;

std::string GenerateTask(int method, std::uint64_t number);

// The text a number gets should none of its first kMostAttempts candidates
// hold the case (none found so far: nearly every candidate does), so that
// GenerateTask always ends.
inline constexpr int kMostAttempts = 1000;
const char* FallbackTask(int method);

// Whether `text` holds `method`'s instructive case, by the step coders' own
// steps (LZ77 with its dialog's buffer: N = 256, W = 128).
bool HoldsInstructiveCase(int method, const std::string& text);

}  // namespace exercise
