// Decompresses arbitrary bytes as an LZ77 file, the way the decompression
// dialog does: LoadFile, then one Step per press of "Korak" until a step
// ends the decoding.

#include <cstddef>
#include <cstdint>

#include "CoderTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LZ77Decoder decoder;
    fuzzsupport::DecodeArbitraryBytes(decoder, data, size, fileformat::kLZ77.recordSize);
    fuzzsupport::Require(static_cast<long long>(decoder.m_strText.size()) == decoder.m_nTextLength,
                         "LZ77 text length out of step with the text");
    return 0;
}
