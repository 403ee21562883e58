/*
 * Picks a decoder from the first bytes of the input; that decoder writes the restored text and
 * fills in the report returned here.
 */
#include "Decompressors.h"

#include <string_view>

#include "DecoderParts.h"
#include "UnixCompress.h"

namespace wholefile {

wholefile::DecodeReport Decompress(wholefile::ByteSource& compressed, wholefile::ByteSink& restored, std::uint64_t sizeHint, wholefile::DecodeWindow window,
                        wholefile::UnixFigures* unixFigures) {
    wholefile::DecodeReport report;
    // Blocks small enough to stay in the cache while their records are read.
    wholefile::InputBuffer input(compressed, std::size_t{1} << 18);
    // An input shorter than the tag yields fewer bytes, and the view below covers just those.
    const std::size_t available = input.Ensure(fileformat::kTagSize);
    const std::string_view start(reinterpret_cast<const char*>(input.data()), available);
    if (wholefile::IsUnixCompressed(start)) {
        // Nothing has been skipped yet, so this decoder reads the file from its very first byte,
        // unlike the three below, which start at the first record.
        DecodeUnixCompress(input, restored, report, unixFigures);
        report.compressedBytes = input.consumed() + input.available();
        return report;
    }
    report.method = fileformat::MethodOfTag(start);
    if (report.method == kNoMethod) {
        report.problem = "not a compressed file of zix (it does not start with the tag LZ77, LZ78 or LZW)";
        return report;
    }
    input.Skip(fileformat::kTagSize);
    switch (report.method) {
    case kMethodLZ77: DecodeLZ77(input, restored, report); break;
    case kMethodLZ78: DecodeLZ78(input, restored, report, sizeHint, window); break;
    default: DecodeLZW(input, restored, report, sizeHint, window); break;
    }
    // When a decoder stops at a damaged record, unread bytes remain buffered; they are counted
    // too.
    report.compressedBytes = input.consumed() + input.available();
    return report;
}

}  // namespace wholefile
