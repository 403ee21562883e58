// Codes arbitrary bytes as an LZ77 input file, step by step as the step
// dialog does (buffer 256, window 128), then decodes the compressed file as
// the decompression dialog does: the text must come back whole. Every byte
// value, zero included, is a character of an LZ77 input.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "LZ77Coder.h"
#include "LZ77Decoder.h"
#include "SilentSeams.h"

namespace {

constexpr int kBufferSize = 256;
constexpr int kWindowSize = 128;

// The presses of "Korak" in the step dialog, up to the one that finishes.
void CodeWholeFile(LZ77Coder& coder, std::size_t inputSize) {
    std::size_t steps = 0;
    while (coder.HasInputToCode()) {
        // Every step codes at least its next character.
        fuzzsupport::Require(++steps <= inputSize, "LZ77 coding does not end");
        coder.CodeStep();
        const bool finished = coder.AdvanceWindow();
        coder.WriteTriple();
        if (finished) break;
    }
    coder.CloseFiles();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzsupport::ScratchFolder folder;
    fuzzsupport::SilenceDialogSeams();
    folder.write("input.txt", data, size);

    std::string compressedPath;
    {
        LZ77Coder coder;
        coder.m_strInFile = "input.txt";
        coder.m_strInFolder = folder.prefix();
        coder.m_nBufferSize = kBufferSize;
        coder.m_nWindowSize = kWindowSize;
        fuzzsupport::Require(coder.PrepareFiles(false, true, folder.prefix()), "LZ77 input not opened");
        fuzzsupport::Require(coder.m_bZix, "LZ77 compressed file not created");
        CodeWholeFile(coder, size);
        compressedPath = coder.m_strZixPath;
    }

    LZ77Decoder decoder;
    decoder.m_strFile = compressedPath;
    fuzzsupport::Require(decoder.LoadFile(), "LZ77 compressed file refused");
    std::size_t steps = 0;
    LZ77DecodeResult result;
    do {
        fuzzsupport::Require(++steps <= size + 1, "LZ77 decoding does not end");
        result = decoder.Step();
    } while (!result.Ends());
    decoder.CloseFile();

    // An empty input leaves the tag alone, which reads as an empty file.
    const auto expected = size == 0 ? LZ77DecodeResult::Outcome::Unreadable : LZ77DecodeResult::Outcome::Completed;
    fuzzsupport::Require(result.outcome == expected, "LZ77 decoding ended the wrong way");
    fuzzsupport::Require(decoder.m_strText == std::string(reinterpret_cast<const char*>(data), size),
                         "LZ77 round trip changed the text");
    return 0;
}
