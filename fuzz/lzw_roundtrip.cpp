// Codes arbitrary text as a string typed into the LZW step dialog, one code
// per press of "Korak", then decodes the compressed file as the
// decompression dialog does: the text must come back. A typed text ends at
// its first zero byte; an empty one is refused by the dialog.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "LZWCoder.h"
#include "LZWDecoder.h"
#include "SilentSeams.h"

namespace {

const char* const kCompressedName = "LZWOutput.zix";

void CodeWholeText(LZWCoder& coder) {
    coder.m_nLength = static_cast<int>(coder.m_strInput.size());
    int steps = 0;
    while (!coder.m_bEnd) {
        // Every step but the last reads a character; the last may read none.
        fuzzsupport::Require(++steps <= coder.m_nLength + 1, "LZW coding does not end");
        char next = 0;
        const int code = coder.NextCode(next);
        coder.AddPrefix();
        coder.WriteCode(code);
        coder.m_strPrefix = std::string(1, next);
    }
    coder.CloseFiles();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzsupport::ScratchFolder folder;
    fuzzsupport::SilenceDialogSeams();
    const std::string text = fuzzsupport::TypedText(data, size);
    if (text.empty()) return 0;

    // A typed text's files go to the working directory.
    fuzzsupport::ScopedCurrentDirectory inFolder(folder.prefix());
    {
        LZWCoder coder;
        coder.PrepareFiles("", true, false);
        fuzzsupport::Require(coder.m_bZix, "LZW compressed file not created");
        coder.m_strInput = text;
        CodeWholeText(coder);
    }

    LZWDecoder decoder;
    decoder.m_strFile = kCompressedName;
    fuzzsupport::Require(decoder.LoadFile(), "LZW compressed file refused");
    std::size_t steps = 0;
    LZWDecodeStep step;
    do {
        fuzzsupport::Require(++steps <= text.size() + 1, "LZW decoding does not end");
        step = decoder.DecodeNext();
    } while (!step.finished);
    fuzzsupport::Require(step.message && step.message->text == "Kraj kompresirane datoteke",
                         "LZW coder wrote a file its decoder calls damaged");
    fuzzsupport::Require(decoder.m_strGenerated == text, "LZW round trip changed the text");
    return 0;
}
