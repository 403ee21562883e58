#pragma once
// The readable trace of each coder, one line per record:
//   LZ77  "(offset,length,next)\n", next as the four characters '\0' when
//         it is the byte 0 (the step dialog shows the line without "\n")
//   LZ78  "index  c \n", the character as the byte itself (the step dialog
//         and zix -k show the pair without " \n")
//   LZW   "code \n"
// The lines are put into a caller's buffer without printf, so that zix's
// batch loops and the step coders write them with the same code; the
// string forms are for the step coders.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fileformat {

// No line is longer: "(-2147483648,-2147483648,'\0')\n" has 31 bytes.
inline constexpr std::size_t kLongestTraceLine = 32;

// `value` in decimal, '-' first when negative; returns the end.
inline char* PutDecimal(char* to, std::int64_t value) {
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        *to++ = '-';
        magnitude = 0 - magnitude;
    }
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0) *to++ = digits[--count];
    return to;
}

// "(offset,length,next)" without the line feed.
inline char* PutLZ77Triple(char* to, std::int64_t offset, std::int64_t length, unsigned char next) {
    *to++ = '(';
    to = PutDecimal(to, offset);
    *to++ = ',';
    to = PutDecimal(to, length);
    *to++ = ',';
    if (next == 0) {
        for (const char c : {'\'', '\\', '0', '\''}) *to++ = c;
    } else {
        *to++ = static_cast<char>(next);
    }
    *to++ = ')';
    return to;
}

inline char* PutLZ77TraceLine(char* to, std::int64_t offset, std::int64_t length, unsigned char next) {
    to = PutLZ77Triple(to, offset, length, next);
    *to++ = '\n';
    return to;
}

// "index  c" without the trace's " \n".
inline char* PutLZ78Pair(char* to, std::int64_t index, unsigned char character) {
    to = PutDecimal(to, index);
    *to++ = ' ';
    *to++ = ' ';
    *to++ = static_cast<char>(character);
    return to;
}

inline char* PutLZ78TraceLine(char* to, std::int64_t index, unsigned char character) {
    to = PutLZ78Pair(to, index, character);
    *to++ = ' ';
    *to++ = '\n';
    return to;
}

inline char* PutLZWTraceLine(char* to, std::int64_t code) {
    to = PutDecimal(to, code);
    *to++ = ' ';
    *to++ = '\n';
    return to;
}

// The same as strings, for the step coders.
inline std::string LineText(const char* line, const char* end) { return std::string(line, static_cast<std::size_t>(end - line)); }
inline std::string LZ77TripleText(std::int64_t offset, std::int64_t length, unsigned char next) {
    char line[kLongestTraceLine];
    return LineText(line, PutLZ77Triple(line, offset, length, next));
}
inline std::string LZ78PairText(std::int64_t index, unsigned char character) {
    char line[kLongestTraceLine];
    return LineText(line, PutLZ78Pair(line, index, character));
}
inline std::string LZ78TraceText(std::int64_t index, unsigned char character) {
    char line[kLongestTraceLine];
    return LineText(line, PutLZ78TraceLine(line, index, character));
}
inline std::string LZWTraceText(std::int64_t code) {
    char line[kLongestTraceLine];
    return LineText(line, PutLZWTraceLine(line, code));
}

}  // namespace fileformat
