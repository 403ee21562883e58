#pragma once
// What the decoders of the three method families share inside zix: the
// entry points Decompress dispatches to and the wording of a record's place
// in the file for their messages.

#include <cstdint>
#include <string>

#include "ByteIO.h"
#include "Decompressors.h"

namespace wholefile {

// "record 3 (at byte 14)": where a record starts in the file.
inline std::string RecordPlace(const char* what, std::uint64_t index, std::size_t recordSize) {
    return std::string(what) + " " + std::to_string(index + 1) + " (at byte " +
           std::to_string(fileformat::kTagSize + index * recordSize) + ")";
}

// Each decodes the records after the tag, fills in the report and writes
// the restored text to `restored`.
void DecodeLZ77(InputBuffer& input, ByteSink& restored, DecodeReport& report);
void DecodeLZ78(InputBuffer& input, ByteSink& restored, DecodeReport& report, std::uint64_t sizeHint,
                DecodeWindow window);
void DecodeLZW(InputBuffer& input, ByteSink& restored, DecodeReport& report, std::uint64_t sizeHint,
               DecodeWindow window);

}  // namespace wholefile
