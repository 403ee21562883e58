// The encoder: the source's codewords as one bit stream, then the file.

#include <cerrno>

#include "CompressedFile.h"
#include "Console.h"
#include "ShannonFanoCoder.h"

namespace ulvent {

void ShannonFanoCoder::compress() {
    const auto source = ReadSource(sourceName, kSourceReadLimit);
    if (!source) abortMissingFile(sourceName, errno);
    if (!source->readProblem.empty()) abortWithError(sourceName, source->readProblem);

    std::vector<std::uint8_t> file;
    try {
        file = compressText(source->bytes);
    } catch (const CodingError& error) {
        abortWithError(sourceName, error.what());
    }
    // The byte 255 ends the input (the program is meant for text); say
    // that the rest of the source was left out.
    if (source->endByteOffset) {
        warn(sourceName,
             "byte 255 at offset " + std::to_string(*source->endByteOffset) + " ends the input; coding stopped there");
    }
    // Put in place with the report, by writeReport: a report that cannot be
    // written leaves an older compressed file as it was.
    const std::string problem = StageFileBytes(compressedName, file);
    if (!problem.empty()) abortWithError(compressedName, problem);
}

}  // namespace ulvent
