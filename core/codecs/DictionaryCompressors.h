#pragma once
// LZ78 and LZW on a whole input, as ONE run of the step coders' algorithms
// (LZ78Coder, LZWCoder): the dictionary grows without limit, every byte
// value is a character (the zero byte too), and the end of the input ends
// the run just as the step coder's last press does:
//  - LZ78: when the input runs out while the phrase is still in the
//    dictionary, the last pair names the phrase without its last byte,
//    with that byte (the coder enters the whole phrase a second time);
//  - LZW: the last code is that of the match pending at the end; when the
//    byte that broke the previous match was the last one, a final code
//    codes that pending byte alone.
// For an input the step coders take whole (at most 256 bytes, no zero
// byte) the records are those of the step coder.

#include <cstdint>

#include "ByteIO.h"
#include "RecordWriter.h"

namespace wholefile {

// Each codes the whole input into `out` and returns the number of input
// bytes. `sizeHint` (the input's size, if known) sizes the dictionary.
// Throws FileError naming `inputName` when the entries outgrow the format's
// 32-bit numbers.
// `entryLimit`, when not 0, bounds the dictionary's memory: the run stops
// after the batch of input (at most InputBuffer::kDefaultCapacity bytes) in
// which the dictionary reached that many entries, without the records of
// the phrase it was in; the records written then code only the input
// before that phrase.
std::uint64_t CompressLZ78(ByteSource& input, RecordWriter& out, std::uint64_t sizeHint, const std::string& inputName,
                           std::uint64_t entryLimit = 0);
std::uint64_t CompressLZW(ByteSource& input, RecordWriter& out, std::uint64_t sizeHint, const std::string& inputName,
                          std::uint64_t entryLimit = 0);

}  // namespace wholefile
