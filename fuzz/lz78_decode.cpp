// Decompresses arbitrary bytes as an LZ78 file, the way the decompression
// dialog does: LoadFile, then one Step per press of "Korak" until a step
// ends the decoding.

#include <cstddef>
#include <cstdint>

#include "CoderTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LZ78Decoder decoder;
    fuzzsupport::DecodeArbitraryBytes(decoder, data, size, fileformat::kLZ78.recordSize);
    return 0;
}
