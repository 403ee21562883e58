// Codes arbitrary bytes with LZ78 as the step dialog does, both as a typed
// text (up to its first zero byte) and as an input file (its first 256
// bytes, up to a zero byte), then decodes each compressed file as the
// decompression dialog does: the text must come back.

#include <cstddef>
#include <cstdint>

#include "CoderTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::RequireDictionaryRoundTrips(kMethodLZ78, data, size);
    return 0;
}
