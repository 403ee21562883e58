#pragma once
// Compressed files whose restored text grows with the square of their
// records: every record names the newest entry, so entry k is k bytes long.
// For the tests, the benchmarks and the fuzz seeds (made here rather than
// kept as large files).

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

inline void AppendLE32(std::string& to, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) to += static_cast<char>((value >> shift) & 0xFFu);
}

// `records` LZ78 records (k - 1, 'a') for k = 1, 2, ...: the text is
// records * (records + 1) / 2 bytes 'a'.
inline std::string LZ78Bomb(std::size_t records) {
    std::string file = "LZ78";
    file.reserve(4 + records * 8);
    for (std::size_t k = 0; k < records; ++k) {
        AppendLE32(file, static_cast<std::uint32_t>(k));
        file += "a\xCC\xCC\xCC";
    }
    return file;
}

// `codes` LZW codes 'a', 256, 257, ...: each names the entry it creates
// itself, so code k restores k + 1 bytes 'a'.
inline std::string LZWBomb(std::size_t codes) {
    std::string file = "LZW ";
    file.reserve(4 + codes * 4);
    for (std::size_t k = 0; k < codes; ++k) AppendLE32(file, k == 0 ? 'a' : static_cast<std::uint32_t>(255 + k));
    return file;
}

// `records` LZ77 records: a literal 'a', then copies of the longest length
// (32767) from offset 1: 32768 bytes a record of 6, bounded by the format.
inline std::string LZ77Bomb(std::size_t records) {
    std::string file = "LZ77";
    file.reserve(4 + records * 6);
    for (std::size_t k = 0; k < records; ++k) {
        file += k == 0 ? std::string("\0\0\0\0a\xCC", 6) : std::string("\x01\0\xFF\x7F" "a\xCC", 6);
    }
    return file;
}

// The length of the text either dictionary bomb restores to.
inline std::uint64_t BombTextSize(std::size_t records) {
    return static_cast<std::uint64_t>(records) * (records + 1) / 2;
}

}  // namespace testsupport
