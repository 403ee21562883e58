#pragma once
// zix's own decoders of the three compressed files: a whole file in one go,
// accepting exactly the files the step decoders (LZ77Decoder, LZ78Decoder,
// LZWDecoder) accept and refusing exactly those they call damaged:
//  - the method comes from the first four bytes as fileformat::MethodOfTag reads
//    them; a file with the tag alone restores to nothing;
//  - LZ77: a record cut short, a negative offset or length, an offset
//    beyond the text made so far, a length above 0 with offset 0;
//  - LZ78: a record cut short, a negative index or one beyond the
//    dictionary;
//  - LZW: a code cut short, a negative code, a first code of 256 or more,
//    a later code beyond the dictionary size (a code equal to the size
//    names the entry it creates itself).
//
// Memory is bounded by the compressed file, never by the restored text:
//  - LZ77 (LZ77Decompressor.cpp) keeps only the last 32767 bytes of the
//    text, as far as an offset reaches;
//  - LZ78 and LZW (DictionaryDecompressors.cpp) keep, per entry, where its
//    text started, the entry it extends and its last byte (9 bytes an
//    entry, one entry per record; 8 more for an entry in use once the text
//    outgrows the window), and of the text only a window of the latest
//    bytes (DecodeWindow). An entry whose text is still in the window is copied
//    from it; an older one is spelled out backwards along the entries it
//    extends. So a file whose records each extend the newest entry (its
//    text grows with the square of the records) restores in the window
//    plus 9 bytes a record, in time proportional to its text.

#include <cstdint>
#include <string>

#include "ByteIO.h"
#include "ZixFormat.h"

namespace wholefile {

struct DecodeReport {
    int method = kNoMethod;
    std::string problem;  // empty when the whole file decoded
    std::uint64_t records = 0;
    std::uint64_t restoredBytes = 0;
    std::uint64_t compressedBytes = 0;  // the tag included
    bool ok() const { return problem.empty(); }
};

// How much restored text LZ78 and LZW keep to copy entries from: `least`
// bytes, or `perCompressedByte` for every byte of the file read so far if
// that is more (the window slides by half of it). An ordinary file's text
// is some 1 to 3 times its file, so with 8 a byte it stays whole in the
// window and every entry is copied; a bomb's text outgrows any window, and
// its memory stays at the window and the entries.
struct DecodeWindow {
    std::size_t least = std::size_t{32} << 20;
    std::size_t perCompressedByte = 8;
};

// Decodes `compressed` and writes the restored text to `restored` as it is
// made (when the file proves damaged, some of it may have gone there
// already). `sizeHint`, the compressed file's size if known, sizes the
// memory at the start; `window` serves tests that want it small. A .Z file
// (it starts with 1F 9D) is decoded as `compress` writes it
// (UnixCompress.h); `unixFigures`, when given, gets its widths and clears.
struct UnixFigures;
DecodeReport Decompress(ByteSource& compressed, ByteSink& restored, std::uint64_t sizeHint = 0,
                        DecodeWindow window = {}, UnixFigures* unixFigures = nullptr);

}  // namespace wholefile
