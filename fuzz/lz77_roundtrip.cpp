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
    folder.write("input.txt", data, size);
    CodingRequest request;
    request.inputFolder = folder.prefix();
    request.inputName = "input.txt";
    request.outputDirectory = folder.prefix();
    request.createCompressed = true;
    fuzzsupport::RequireRoundTrip(kMethodLZ77, request, folder.file(zix::CompressedName("input.txt")),
                                  std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
