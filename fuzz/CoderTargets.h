#pragma once
// The shape of every fuzz target of the dictionary coders: arbitrary bytes
// decoded as a compressed file, or coded and decoded again, always through
// the window-free runs that step exactly as the dialogs do.

#include <cstddef>
#include <cstdint>
#include <string>

#include "CoderRuns.h"
#include "FuzzSupport.h"
#include "SilentSeams.h"

namespace fuzzsupport {

// Decodes `data` as a compressed file to its end. Each step reads one whole
// record or ends, so the records bound the steps; the text is exactly what
// the steps appended; after the end the file is closed and a step does
// nothing.
template <typename Decoder>
Decoder& DecodeArbitraryBytes(Decoder& decoder, const std::uint8_t* data, std::size_t size, std::size_t recordSize) {
    static MemoryFile input;
    SilenceDialogSeams();
    input.Hold(data, size);
    const std::size_t stepLimit = size / recordSize + 1;
    std::size_t steps = 0;
    std::size_t generated = 0;  // of the text, what the steps before appended
    const DecodeRun run = DecodeToEnd(decoder, input.path(), [&](const DecodeResult& result) {
        Require(++steps <= stepLimit, "decoding does not end");
        // Compared in place: the texts reach megabytes, a copy of each would
        // cost more than the decoding.
        const std::string& text = decoder.m_strGenerated;
        Require(text.size() == generated + result.appended.size() &&
                    text.compare(generated, std::string::npos, result.appended) == 0,
                "the generated text differs from what the steps appended");
        generated = text.size();
    });
    if (!run.loaded) return decoder;
    Require(run.text.size() == generated, "the generated text differs from what the steps appended");
    Require(!decoder.m_file.IsOpen(), "file left open after the end");
    const DecodeResult after = decoder.Step();
    Require(after.ended && !after.decoded && !after.listLine && !after.message, "a step after the end did something");
    return decoder;
}

// Codes `request` with `method`, then decodes the compressed file at
// `compressedPath`: the decoder must accept it whole and give `expected`.
inline void RequireRoundTrip(int method, const CodingRequest& request, const std::string& compressedPath,
                             const std::string& expected) {
    SilenceDialogSeams();
    CodeWithMethod(method, request);
    const DecodeRun run = DecodeWithMethod(method, compressedPath);
    Require(run.loaded, "compressed file refused");
    Require(!run.damaged, "a coder wrote a file its decoder calls damaged");
    Require(run.text == expected, "the round trip changed the text");
}

// The text that a dictionary coder's step dialog codes from an input file:
// its first fileformat::kFileInputLimit bytes, up to the first zero byte.
inline std::string FileRouteText(const std::uint8_t* data, std::size_t size) {
    return TypedText(data, size < fileformat::kFileInputLimit ? size : fileformat::kFileInputLimit);
}

// LZ78 and LZW take their text typed into the dialog or from a file; both
// roads must give the text back.
// The bytes as the input file input.txt in `folder`, coded into the folder
// with `method`; the decoded text must be `expected`.
inline void RequireFileRoundTrip(int method, const ScratchFolder& folder, const std::uint8_t* data, std::size_t size,
                                 const std::string& expected) {
    folder.write("input.txt", data, size);
    CodingRequest request;
    request.inputFolder = folder.prefix();
    request.inputName = "input.txt";
    request.outputDirectory = folder.prefix();
    request.createCompressed = true;
    RequireRoundTrip(method, request, folder.file(fileformat::CompressedName("input.txt")), expected);
}

inline void RequireDictionaryRoundTrips(int method, const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder;
    const fileformat::MethodFormat& format = *fileformat::FormatOf(method);

    const std::string typed = TypedText(data, size);
    if (!typed.empty()) {
        // A typed text's files go to the working directory.
        ScopedCurrentDirectory inFolder(folder.prefix());
        CodingRequest request;
        request.typedText = typed;
        request.createCompressed = true;
        RequireRoundTrip(method, request, folder.file(format.typedTextName), typed);
    }

    RequireFileRoundTrip(method, folder, data, size, FileRouteText(data, size));
}

}  // namespace fuzzsupport
