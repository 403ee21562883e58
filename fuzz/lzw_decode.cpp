// Decompresses arbitrary bytes as an LZW file, the way the decompression
// dialog does: LoadFile, then one DecodeNext per press of "Korak" until a
// step reports the end. Each step reads one 4-byte code or ends.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "LZWDecoder.h"
#include "SilentSeams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzsupport::MemoryFile input;
    fuzzsupport::SilenceDialogSeams();
    input.Hold(data, size);

    LZWDecoder decoder;
    decoder.m_strFile = input.path();
    if (!decoder.LoadFile()) return 0;
    const std::size_t stepLimit = size / 4 + 1;
    std::size_t steps = 0;
    for (;;) {
        fuzzsupport::Require(++steps <= stepLimit, "LZW decoding does not end");
        if (decoder.DecodeNext().finished) break;
    }
    fuzzsupport::Require(!decoder.m_file.IsOpen(), "LZW file left open after the end");
    const LZWDecodeStep after = decoder.DecodeNext();
    fuzzsupport::Require(!after.listLine && !after.message, "a step after the end did something");
    return 0;
}
