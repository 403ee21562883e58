// zix codes arbitrary bytes as an LZ78 input, as one run of the dictionary; zix decodes the file
// again, and both are held against the step coder (zix_targets.h).

#include <cstddef>
#include <cstdint>

#include "zix_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::RequireZixRoundTrip<LZ78Coder>(fileformat::kLZ78, data, size);
    return 0;
}
