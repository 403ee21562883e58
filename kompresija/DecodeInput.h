#pragma once
// What a decompression dialog's decoder reads when it loads a file. The
// records are read once, in large pieces, so that the decoder can check the
// bound of the whole text before the first step, reserve room for it, and
// step forward, back and to the end without touching the file again (a step
// back after the end needs no file at all).

#include <cstddef>
#include <string>

#include "BinaryFile.h"
#include "ZixFormat.h"

namespace decodeinput {

// Every byte after the tag, but at most `maxBytes`; the file is then put
// back just after its tag, where a fresh load leaves it.
std::string ReadAfterTag(dialogbase::BinaryFile& file, std::size_t maxBytes);

// The bytes read so far that a decoder may need: never more than a text at
// the limit can use (each record adds at least one character), plus one
// record that shows the file goes on.
std::size_t MostRecordBytes(const fileformat::MethodFormat& format);

// Opens `path` again for reading after the decoding had ended and closed
// it, and puts it where the steps stand; a file that has gone stays closed
// (the records are already read).
void Reopen(dialogbase::BinaryFile& file, const std::string& path, std::size_t position);

}  // namespace decodeinput
