// Compresses arbitrary bytes as a ulvent source, through the same steps as
// `ulvent -c` (the working coder's file and the statistics coder's report),
// then expands the file as `ulvent -e` does: the source up to its first
// byte 255, which ends the input, must come back. A source the compressor
// refuses (a byte 0, a count or stream beyond the format) is skipped.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Console.h"
#include "FuzzSupport.h"
#include "ShannonFanoCoder.h"

namespace {

std::span<const std::uint8_t> CodedPart(std::span<const std::uint8_t> source) {
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == ulvent::kEndSymbol) return source.first(i);
    }
    return source;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> source(data, size);
    std::vector<std::uint8_t> image;
    try {
        ulvent::ShannonFanoCoder working;
        working.reset();
        working.countSymbolsIn(source, false);
        working.sortByProbability();
        working.buildCodes();
        image = working.compressText(source);
    } catch (const ulvent::CodingError&) {
        return 0;
    }

    ulvent::ShannonFanoCoder statistics;
    statistics.reset();
    statistics.countSymbolsIn(source, true);
    statistics.sortByProbability();
    statistics.buildCodes();
    const std::string report =
        statistics.reportText("in.txt", "out.sf", static_cast<int>(size), static_cast<int>(image.size()));
    fuzzsupport::Require(!report.empty(), "empty report");

    ulvent::ShannonFanoCoder expanding;
    expanding.reset();
    std::vector<std::uint8_t> restored;
    try {
        restored = expanding.expandImage(image);
    } catch (const ulvent::CodingError&) {
        fuzzsupport::Require(false, "ulvent refused its own compressed file");
    }
    const std::span<const std::uint8_t> coded = CodedPart(source);
    fuzzsupport::Require(std::equal(restored.begin(), restored.end(), coded.begin(), coded.end()),
                         "ulvent round trip changed the text");
    return 0;
}
