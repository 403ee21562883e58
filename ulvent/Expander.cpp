// The expansion: the code rebuilt from the stored counts, then the stream
// decoded and checked against those counts.

#include <cerrno>
#include <utility>

#include "CompressedFile.h"
#include "Console.h"
#include "ShannonFanoCoder.h"

namespace ulvent {

void ShannonFanoCoder::expand() {
    // The extra byte lets an oversized file fail the parser's length check instead of being cut to
    // a size that might pass.
    const auto image = ReadFileBytes(compressedName, kMaxCompressedFileBytes + 1);
    if (!image) abortMissingFile(compressedName, errno);
    WriteText("\nINFLATING\n");
    if (!image->readProblem.empty()) abortWithError(compressedName, image->readProblem);

    std::vector<std::uint8_t> text;
    try {
        text = expandImage(image->bytes);
    } catch (const CodingError& error) {
        abortWithError(compressedName, std::string("not a valid compressed file: ") + error.what());
    }
    // Reached only after the whole image has decoded and matched its counts, so an invalid file
    // leaves the output untouched.
    const std::string problem = WriteFileBytes(restoredName, text);
    if (!problem.empty()) abortWithError(restoredName, problem);
    WriteLine(" DONE ");
}

}  // namespace ulvent
