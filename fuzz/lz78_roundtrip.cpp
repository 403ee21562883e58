// Codes arbitrary text as a string typed into the LZ78 step dialog, one
// phrase per press of "Korak", then decodes the compressed file as the
// decompression dialog does: the text must come back. A typed text ends at
// its first zero byte; an empty one is refused by the dialog.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "LZ78Coder.h"
#include "LZ78Decoder.h"
#include "SilentSeams.h"

namespace {

const char* const kCompressedName = "LZ78Output.zix";

void CodeWholeText(LZ78Coder& coder) {
    coder.m_nLength = static_cast<int>(coder.m_strInput.size());
    int steps = 0;
    while (!coder.m_bEnd) {
        // Every phrase codes at least one character.
        fuzzsupport::Require(++steps <= coder.m_nLength, "LZ78 coding does not end");
        LZ78Pair pair;
        coder.NextPhrase(pair);
        coder.AddPhrase(pair);
        coder.WritePair(pair);
    }
    coder.m_zixFile.Close();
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
        LZ78Coder coder;
        coder.m_strInput = text;
        coder.PrepareFiles("", true, false);
        fuzzsupport::Require(coder.m_bZix, "LZ78 compressed file not created");
        CodeWholeText(coder);
    }

    LZ78Decoder decoder;
    decoder.m_strFile = kCompressedName;
    fuzzsupport::Require(decoder.LoadFile(), "LZ78 compressed file refused");
    std::size_t steps = 0;
    LZ78DecodeStep step;
    do {
        fuzzsupport::Require(++steps <= text.size() + 1, "LZ78 decoding does not end");
        step = decoder.DecodeStep();
    } while (!step.finished);
    fuzzsupport::Require(!step.damaged, "LZ78 coder wrote a file its decoder calls damaged");
    fuzzsupport::Require(decoder.m_strGenerated == text, "LZ78 round trip changed the text");
    return 0;
}
