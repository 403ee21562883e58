#pragma once
// LZW as the Unix `compress` packs it, the `.Z` file:
//   1F 9D                 the magic bytes
//   one byte              the largest code width (9 to 16) | 0x80 in block mode
//   codes                 least significant bit first, from 9 bits wide
// A code is one bit wider each time the reader's next free code no longer
// fits the width (the reader makes its entry one code after the writer, so
// both follow the reader's count). In block mode code 256 clears the
// dictionary: the first free code is then 257 and the width goes back to 9.
// The codes go in groups of eight, a group being as many bytes as the width
// in bits: when the width changes or the dictionary is cleared, the group in
// progress is written out in full (zero bits) and the reader skips the rest
// of it. Like the reader of ncompress, a largest width of 9 goes on to 10-bit
// codes once the 9-bit dictionary is full.
//
// Both sides keep at most 2^16 entries whatever the input: the writer an
// array of the 2^16 two-byte strings and a hash table of 2^17 cells for the
// longer ones, the reader 6 bytes an entry.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ByteIO.h"
#include "Decompressors.h"

namespace wholefile {

inline constexpr unsigned char kUnixMagic[2] = {0x1F, 0x9D};
inline constexpr int kUnixLeastBits = 9;
inline constexpr int kUnixMostBits = 16;
inline constexpr unsigned kUnixBlockFlag = 0x80;
inline constexpr std::size_t kUnixHeaderSize = 3;
// DecodeReport::method of a .Z file (ZixFormat's methods are 1 to 3).
inline constexpr int kMethodUnixCompress = 100;

struct UnixCompressOptions {
    int maxBits = kUnixMostBits;
    bool blockMode = true;
};

struct UnixCompressReport {
    std::uint64_t inputBytes = 0;
    std::uint64_t codes = 0;  // the clear codes included
    std::uint64_t clears = 0;
    std::uint64_t compressedBytes = 0;  // the header included
};

// Codes all of `input` into the .Z file `compressed`. When to clear a full
// dictionary: the writer watches the ratio of input bytes to output bytes,
// every 10000 input bytes once the dictionary is full, and clears as soon
// as it falls below the best it has reached since the last clear.
UnixCompressReport CompressUnix(ByteSource& input, ByteSink& compressed, UnixCompressOptions options = {});
std::string CompressUnixBytes(std::string_view input, UnixCompressOptions options = {});

// True when `start` (a file's first bytes) begins with the magic bytes.
bool IsUnixCompressed(std::string_view start);

// Where the code width changes in a .Z file.
struct WidthChange {
    std::uint64_t code;  // the number of the first code of that width, from 1
    int bits;
};
// What `zix -l` tells of a .Z file besides the sizes.
struct UnixFigures {
    int maxBits = 0;
    bool blockMode = false;
    std::uint64_t clears = 0;
    std::vector<WidthChange> widths;  // the first kMostWidthChanges
    std::uint64_t widthChanges = 0;   // all of them, the first width included
    static constexpr std::size_t kMostWidthChanges = 64;
};

// Decodes the .Z file `input` (the magic bytes still in it) into `restored`;
// report.records counts the codes. A damaged or cut file sets
// report.problem. `figures`, when given, gets the widths and clears.
void DecodeUnixCompress(InputBuffer& input, ByteSink& restored, DecodeReport& report, UnixFigures* figures = nullptr);

}  // namespace wholefile
