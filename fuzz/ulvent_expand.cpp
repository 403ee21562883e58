// Expands arbitrary bytes as a ulvent compressed file, through the same
// steps as `ulvent -e` after it has read the file: the header checked, the
// code rebuilt from the counts, the stream decoded and checked. A file that
// is not a valid compressed file is refused with a CodingError, which the
// program reports; anything else escaping is a fault.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Console.h"
#include "FuzzSupport.h"
#include "ShannonFanoCoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ulvent::ShannonFanoCoder coder;
    coder.reset();
    try {
        const std::vector<std::uint8_t> text = coder.expandImage(std::span(data, size));
        fuzzsupport::Require(text.size() == static_cast<std::size_t>(coder.totalCount),
                             "expanded text differs in length from the stored counts");
    } catch (const shannonfano::CodingError&) {
        // Refused as damaged or foreign, as the program would report it.
    }
    return 0;
}
