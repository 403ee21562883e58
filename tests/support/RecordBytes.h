#pragma once
// The bytes of records and compressed files, written out byte by byte as
// the format lays them down (tag, then little-endian records, LZ77's and
// LZ78's filled up with 0xCC), independently of the coders, so that a test
// can also make the damaged and foreign files no coder writes: every number
// is cut to its field's width.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

inline std::string Bytes(std::initializer_list<unsigned> values) {
    std::string bytes;
    for (const unsigned value : values) bytes += static_cast<char>(value & 0xFFU);
    return bytes;
}

inline std::string LittleEndian(std::int64_t value, int width) {
    const auto bits = static_cast<std::uint64_t>(value);
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes += static_cast<char>((bits >> (8 * i)) & 0xFFU);
    return bytes;
}

inline std::string LZ77Record(std::int64_t offset, std::int64_t length, char next) {
    return LittleEndian(offset, 2) + LittleEndian(length, 2) + next + '\xCC';
}
inline std::string LZ78Record(std::int64_t index, char character) {
    return LittleEndian(index, 4) + character + "\xCC\xCC\xCC";
}
inline std::string LZWRecord(std::int64_t code) { return LittleEndian(code, 4); }

// A tag followed by records made with the functions above.
inline std::string TaggedFile(const char* tag, const std::vector<std::string>& records) {
    std::string file = tag;
    for (const std::string& record : records) file += record;
    return file;
}
inline std::string LZ77File(const std::vector<std::string>& records) { return TaggedFile("LZ77", records); }
inline std::string LZ78File(const std::vector<std::string>& records) { return TaggedFile("LZ78", records); }

// The worked example of LZ77: "abracadabra" coded with the default buffer
// and window, as the step coder and zix write it.
inline std::string LZ77Abracadabra() {
    return LZ77File({LZ77Record(0, 0, 'a'), LZ77Record(0, 0, 'b'), LZ77Record(0, 0, 'r'), LZ77Record(3, 1, 'c'),
                     LZ77Record(2, 1, 'd'), LZ77Record(7, 3, 'a')});
}

// An LZW file of `codes`.
template <typename Code>
std::string LZWFile(const std::vector<Code>& codes) {
    std::string file = "LZW ";
    for (const Code code : codes) file += LZWRecord(code);
    return file;
}
inline std::string LZWFile(std::initializer_list<std::int64_t> codes) {
    return LZWFile(std::vector<std::int64_t>(codes));
}

}  // namespace testsupport
