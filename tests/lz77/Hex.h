#pragma once
// Bytes written as hexadecimal pairs, blanks between them ignored.

#include <string>

namespace lz77test {

inline std::string Hex(const std::string& pairs) {
    std::string bytes;
    std::string digits;
    for (char c : pairs) {
        if (c == ' ') continue;
        digits += c;
        if (digits.size() == 2) {
            bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
            digits.clear();
        }
    }
    return bytes;
}

// The compressed file of the input abracadabra: the tag and six records.
inline const char* const kAbracadabraFile =
    "4C 5A 37 37  00 00 00 00 61 CC  00 00 00 00 62 CC  00 00 00 00 72 CC"
    "  03 00 01 00 63 CC  02 00 01 00 64 CC  07 00 03 00 61 CC";

}  // namespace lz77test
