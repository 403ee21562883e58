// zix codes arbitrary bytes as an LZ77 input: the step coder slides over every file whole; zix decodes the file
// again, and both are held against the step coder (zix_targets.h).

#include <cstddef>
#include <cstdint>

#include "zix_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::RequireZixRoundTrip<LZ77Coder>(fileformat::kLZ77, data, size);
    return 0;
}
