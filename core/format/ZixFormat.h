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

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Method codes shared by the main dialog's commands.
enum MethodCode { kNoMethod = 0, kMethodLZ77 = 1, kMethodLZ78 = 2, kMethodLZW = 3 };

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

namespace fileformat {

inline constexpr std::size_t kTagSize = 4;
inline constexpr unsigned char kFillerByte = 0xCC;

// LZ77's buffer N and window W unless the input dialog is given others;
// zix always codes with these.
inline constexpr int kLZ77DefaultBufferSize = 256;
inline constexpr int kLZ77DefaultWindowSize = 128;

// LZW's initial table holds the 256 one-byte strings, code = byte value, so
// the first code that coding makes is 256.
inline constexpr int kLZWFirstFreeCode = 256;

// LZ78 and LZW code at most this many bytes of an input file (a typed text
// has no such limit).
inline constexpr std::size_t kFileInputLimit = 256;

// The message of every decoder that finds a record no coder writes.
inline constexpr const char* kDamagedFileMessage = "Kompresirana datoteka je ostecena!";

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
    const char* commandName;  // as zix's command line and its tables name it
};

inline constexpr MethodFormat kLZ77{kMethodLZ77, "LZ77", "LZ77", 6, "LZ77Output.txt", "", true, "lz77"};
inline constexpr MethodFormat kLZ78{kMethodLZ78, "LZ78", "LZ78", 8, "LZ78Output.txt", "LZ78Output.zix", true, "lz78"};
inline constexpr MethodFormat kLZW{kMethodLZW, "LZW", "LZW ", 4, "LZWOutput.txt", "LZWOutput.zix", false, "lzw"};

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

// Little-endian integers in records. Each is copied as a whole field, so
// that it is a single load or store on a little-endian machine and a byte
// swap on a big-endian one, in the step coders and in zix's loops alike.
inline void PutLE16(unsigned char* to, std::uint16_t value) {
    if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap16(value);
    std::memcpy(to, &value, sizeof value);
}
inline void PutLE32(unsigned char* to, std::uint32_t value) {
    if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap32(value);
    std::memcpy(to, &value, sizeof value);
}
inline std::uint16_t LoadLE16(const unsigned char* from) {
    std::uint16_t value = 0;
    std::memcpy(&value, from, sizeof value);
    if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap16(value);
    return value;
}
inline std::uint32_t LoadLE32(const unsigned char* from) {
    std::uint32_t value = 0;
    std::memcpy(&value, from, sizeof value);
    if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap32(value);
    return value;
}
// The records' numbers are signed: a set top bit reads as a negative one.
inline std::int16_t GetLE16(const unsigned char* from) { return static_cast<std::int16_t>(LoadLE16(from)); }
inline std::int32_t GetLE32(const unsigned char* from) { return static_cast<std::int32_t>(LoadLE32(from)); }

// The three record layouts, each written into `record` of the method's
// recordSize bytes. Inline: zix's batch loops write them for every step.
inline void PutLZ77Record(unsigned char* record, std::uint16_t offset, std::uint16_t length, unsigned char next) {
    PutLE16(record, offset);
    PutLE16(record + 2, length);
    record[4] = next;
    record[5] = kFillerByte;
}
inline void PutLZ78Record(unsigned char* record, std::uint32_t index, unsigned char character) {
    PutLE32(record, index);
    record[4] = character;
    record[5] = record[6] = record[7] = kFillerByte;
}
inline void PutLZWRecord(unsigned char* record, std::uint32_t code) { PutLE32(record, code); }

// Which records a decoder may apply; a file holding any other is damaged.
// LZ77: offset and length not negative, the offset within the text made so
// far, and a copy (length above 0) only from an offset above 0.
enum class LZ77Fault { None, Negative, BeforeText, CopyFromOffsetZero };
inline LZ77Fault LZ77RecordFault(std::int32_t offset, std::int32_t length, std::uint64_t textSize) {
    if (offset < 0 || length < 0) return LZ77Fault::Negative;
    if (static_cast<std::uint64_t>(offset) > textSize) return LZ77Fault::BeforeText;
    if (length > 0 && offset == 0) return LZ77Fault::CopyFromOffsetZero;
    return LZ77Fault::None;
}
// The same test on the record's raw 16-bit fields, without a branch per
// rule, for zix's loop: a set top bit is a negative number.
inline bool LZ77RawRecordFits(unsigned offset, unsigned length, std::uint64_t textSize) {
    return !((((offset | length) & 0x8000u) != 0) | (offset > textSize) | ((length != 0) & (offset == 0)));
}

// A 32-bit record number as an index that a negative one can never pass for.
inline std::uint64_t IndexOf(std::int32_t number) { return static_cast<std::uint64_t>(std::int64_t{number}); }

// LZ78: an index names the empty prefix (0) or one of the `entries`
// entries made so far.
inline bool LZ78IndexValid(std::int32_t index, std::uint64_t entries) { return IndexOf(index) <= entries; }

// LZW: the first code can only name a byte of the initial table; every code
// read makes the highest possible code one larger (a code one above the
// dictionary's last entry names the entry that code itself creates).
inline std::uint64_t LZWHighestCode(std::uint64_t codesRead) { return kLZWFirstFreeCode - 1 + codesRead; }
inline bool LZWCodeValid(std::int32_t code, std::uint64_t codesRead) { return IndexOf(code) <= LZWHighestCode(codesRead); }

// A record from its parts and back.
void EncodeRecord(const LZ77Triple& triple, unsigned char* record);
LZ77Triple DecodeLZ77Record(const unsigned char* record);
void EncodeRecord(const LZ78Pair& pair, unsigned char* record);
LZ78Pair DecodeLZ78Record(const unsigned char* record);
inline void EncodeLZWRecord(std::int32_t code, unsigned char* record) { PutLZWRecord(record, static_cast<std::uint32_t>(code)); }
inline std::int32_t DecodeLZWRecord(const unsigned char* record) { return GetLE32(record); }

}  // namespace fileformat
