#pragma once
// The compressed files of the three dictionary coders, in one place.
//
// Every file starts with a four-byte tag that names its coder, followed by
// one fixed-size record per coding step, little-endian, with no count and
// no end marker:
//   "LZ77"  6 bytes: offset (int16), length (int16), next character, CC
//   "LZ78"  8 bytes: entry index (int32), character, CC CC CC
//   "LZW "  4 bytes: code (int32)
// Each coder also writes a readable trace, one line per record, under a
// fixed name in the output folder.
//
// The compressed file of an input takes the input's name with its last three
// characters replaced by "zix" (a name shorter than that gets ".zix"
// appended); a typed text has no name, so LZ78 and LZW give it a fixed one.
//
// Nothing here knows about windows: the coders, the decoders, the main
// dialog's recognition of a file and the console program all use it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Method codes shared by the main dialog's commands.
enum MethodCode { kNoMethod = 0, kMethodLZ77 = 1, kMethodLZ78 = 2, kMethodLZW = 3 };

namespace zix {

inline constexpr std::size_t kTagSize = 4;
inline constexpr unsigned char kFillerByte = 0xCC;

// What differs between the methods' files; everything else is shared.
struct MethodFormat {
    int method;
    const char* name;           // as the decompression dialogs' messages name it
    const char* tag;            // exactly kTagSize characters
    std::size_t recordSize;     // bytes per coding step
    const char* traceName;      // the readable trace, in the output folder
    const char* typedTextName;  // compressed file of a typed text; empty: no typed text
    // LZW's typed-text file goes to the current directory, not to the
    // output folder; LZ78's goes to the output folder like every other file.
    bool typedTextInOutputFolder;
};

inline constexpr MethodFormat kLZ77{kMethodLZ77, "LZ77", "LZ77", 6, "LZ77Output.txt", "", true};
inline constexpr MethodFormat kLZ78{kMethodLZ78, "LZ78", "LZ78", 8, "LZ78Output.txt", "LZ78Output.zix", true};
inline constexpr MethodFormat kLZW{kMethodLZW, "LZW", "LZW ", 4, "LZWOutput.txt", "LZWOutput.zix", false};

// The format of kMethodLZ77 / kMethodLZ78 / kMethodLZW; nullptr for any other.
const MethodFormat* FormatOf(int method);

// The method named by a tag: the bytes are taken up to their first zero
// byte and compared exactly, case included. Fewer than four bytes name none.
int MethodOfTag(std::string_view bytes);

// The compressed file's name for an input name.
std::string CompressedName(const std::string& inputName);

// Where a coder creates its compressed file: the output folder plus the
// input's compressed name, or the method's typed-text name when there is no
// input file (in the current directory when the method says so).
std::string CompressedPath(const MethodFormat& format, const std::string& outputDirectory,
                           const std::string& inputName);

// The trace's path in the output folder.
std::string TracePath(const MethodFormat& format, const std::string& outputDirectory);

// Little-endian integers in records, written out byte by byte so that the
// compiler makes each a single load or store on a little-endian machine.
inline void PutLE16(unsigned char* to, std::uint16_t value) {
    to[0] = static_cast<unsigned char>(value & 0xFF);
    to[1] = static_cast<unsigned char>(value >> 8);
}
inline void PutLE32(unsigned char* to, std::uint32_t value) {
    to[0] = static_cast<unsigned char>(value);
    to[1] = static_cast<unsigned char>(value >> 8);
    to[2] = static_cast<unsigned char>(value >> 16);
    to[3] = static_cast<unsigned char>(value >> 24);
}
inline std::int16_t GetLE16(const unsigned char* from) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(from[0] | (from[1] << 8)));
}
inline std::int32_t GetLE32(const unsigned char* from) {
    const std::uint32_t value = std::uint32_t{from[0]} | (std::uint32_t{from[1]} << 8) | (std::uint32_t{from[2]} << 16) |
                                (std::uint32_t{from[3]} << 24);
    return static_cast<std::int32_t>(value);
}

}  // namespace zix

// The records. A triple and a pair are what one coding step produces and
// what one decoding step reads back.
struct LZ77Triple {
    std::int16_t offset = 0;  // back from the first look-ahead character to the match; 0: no match
    std::int16_t length = 0;  // matched characters
    char next = 0;            // the character after the match
};

struct LZ78Pair {
    std::int32_t index = 0;  // matched entry, 0 for the empty prefix
    char character = 0;      // the character that follows the match
    std::string phrase;      // the new entry: the match followed by the character (not stored)
};

namespace zix {

void EncodeRecord(const LZ77Triple& triple, unsigned char* record);
LZ77Triple DecodeLZ77Record(const unsigned char* record);
void EncodeRecord(const LZ78Pair& pair, unsigned char* record);
LZ78Pair DecodeLZ78Record(const unsigned char* record);
inline void EncodeLZWRecord(std::int32_t code, unsigned char* record) { PutLE32(record, static_cast<std::uint32_t>(code)); }
inline std::int32_t DecodeLZWRecord(const unsigned char* record) { return GetLE32(record); }

}  // namespace zix
