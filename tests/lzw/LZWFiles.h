#pragma once
// Bytes of LZW files written out in tests.

#include <initializer_list>
#include <string>
#include <vector>

namespace lzwtest {

inline std::string Bytes(std::initializer_list<unsigned char> values) {
    return std::string(values.begin(), values.end());
}

// The compressed file of `codes`, as the coder writes it.
inline std::string CompressedFile(const std::vector<int>& codes) {
    std::string file = "LZW ";
    for (int code : codes) {
        const auto value = static_cast<unsigned int>(code);
        for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>((value >> shift) & 0xFF);
    }
    return file;
}

}  // namespace lzwtest
