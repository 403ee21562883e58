#pragma once
// zix's own decoders of the three compressed files: a whole file in one go,
// accepting exactly the files the step decoders (LZ77Decoder, LZ78Decoder,
// LZWDecoder) accept and refusing exactly those they call damaged:
//  - the method comes from the first four bytes as zix::MethodOfTag reads
//    them; a file with the tag alone restores to nothing;
//  - LZ77: a record cut short, a negative offset or length, an offset
//    beyond the text made so far, a length above 0 with offset 0;
//  - LZ78: a record cut short, a negative index or one beyond the
//    dictionary;
//  - LZW: a code cut short, a negative code, a first code of 256 or more,
//    a later code beyond the dictionary size (a code equal to the size
//    names the entry it creates itself).
//
// LZ77 keeps only the last 32767 bytes of the text (no offset reaches
// further) and writes the rest out as it goes. LZ78 and LZW keep the text
// in memory and an entry as the place where it occurs in the text: an LZ78
// entry is what its record appended, an LZW entry the text of its code plus
// the byte that follows it. No entry is copied into a string of its own.

#include <cstdint>
#include <string>

#include "ByteIO.h"
#include "ZixFormat.h"

namespace zix {

struct DecodeReport {
    int method = kNoMethod;
    std::string problem;  // empty when the whole file decoded
    std::uint64_t records = 0;
    std::uint64_t restoredBytes = 0;
    std::uint64_t compressedBytes = 0;  // the tag included
    bool ok() const { return problem.empty(); }
};

// Decodes `compressed` and writes the restored text to `restored` (when the
// file proves damaged, some of it may have gone there already).
// `sizeHint`, the compressed file's size if known, sizes the memory at the
// start.
DecodeReport Decompress(ByteSource& compressed, ByteSink& restored, std::uint64_t sizeHint = 0);

}  // namespace zix
