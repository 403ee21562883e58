// Decompresses arbitrary bytes as an LZ78 file, the way the decompression
// dialog does: LoadFile, then one DecodeStep per press of "Korak" until a
// step reports the end. Each step reads one 8-byte record or ends.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "LZ78Decoder.h"
#include "SilentSeams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzsupport::MemoryFile input;
    fuzzsupport::SilenceDialogSeams();
    input.Hold(data, size);

    LZ78Decoder decoder;
    decoder.m_strFile = input.path();
    if (!decoder.LoadFile()) return 0;
    const std::size_t stepLimit = size / 8 + 1;
    std::size_t steps = 0;
    for (;;) {
        fuzzsupport::Require(++steps <= stepLimit, "LZ78 decoding does not end");
        if (decoder.DecodeStep().finished) break;
    }
    fuzzsupport::Require(!decoder.m_file.IsOpen(), "LZ78 file left open after the end");
    fuzzsupport::Require(decoder.DecodeStep().finished, "a step after the end did not report the end");
    return 0;
}
