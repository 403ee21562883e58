// Decompresses arbitrary bytes as an LZ77 file, the way the decompression
// dialog does: LoadFile, then one Step per press of "Korak" until a step ends
// the decoding. Every step reads one whole record or ends, so the records in
// the file bound the steps.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "LZ77Decoder.h"
#include "SilentSeams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzsupport::MemoryFile input;
    fuzzsupport::SilenceDialogSeams();
    input.Hold(data, size);

    LZ77Decoder decoder;
    decoder.m_strFile = input.path();
    if (!decoder.LoadFile()) return 0;
    const std::size_t stepLimit = size / 6 + 1;
    std::size_t steps = 0;
    for (;;) {
        fuzzsupport::Require(++steps <= stepLimit, "LZ77 decoding does not end");
        const LZ77DecodeResult result = decoder.Step();
        if (result.fieldsChanged) {
            fuzzsupport::Require(decoder.m_strGenerated == decoder.m_strText, "window text differs from the text");
        }
        if (result.Ends()) break;
    }
    decoder.CloseFile();
    fuzzsupport::Require(static_cast<long long>(decoder.m_strText.size()) == decoder.m_nTextLength,
                         "LZ77 text length out of step with the text");
    return 0;
}
