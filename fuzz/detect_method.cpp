// Recognises the method of arbitrary bytes as the main dialog does before a
// decompression. The answer is one of the four method codes, and the file
// is closed again whatever it held.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "MethodDetector.h"
#include "SilentSeams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzsupport::MemoryFile input;
    fuzzsupport::SilenceDialogSeams();
    input.Hold(data, size);

    dialogbase::BinaryFile file;
    const int method = DetectMethodOfFile(file, input.path());
    fuzzsupport::Require(method >= kNoMethod && method <= kMethodLZW, "not a method code");
    fuzzsupport::Require(size >= 4 || method == kNoMethod, "a file shorter than a tag was recognised");
    fuzzsupport::Require(!file.IsOpen(), "file left open");
    return 0;
}
