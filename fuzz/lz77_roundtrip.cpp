// Codes arbitrary bytes as an LZ77 input file, step by step as the step
// dialog does (buffer 256, window 128), then decodes the compressed file as
// the decompression dialog does: the bytes must come back whole. Every byte
// value, zero included, is a character of an LZ77 input.

#include <cstddef>
#include <cstdint>
#include <string>

#include "CoderTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzsupport::ScratchFolder folder;
    fuzzsupport::RequireFileRoundTrip(kMethodLZ77, folder, data, size,
                                      std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
