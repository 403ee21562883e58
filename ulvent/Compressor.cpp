// The encoder: the source's codewords as one bit stream, then the file.

#include <cerrno>

#include "CompressedFile.h"
#include "Console.h"
#include "ShannonFanoCoder.h"

namespace ulvent {

void ShannonFanoCoder::refuseUncodableSource(std::span<const std::uint8_t> text) const {
    // A byte 0 cannot be a symbol (0 marks an empty table slot), and counts
    // are stored in 16 bits: either way the expansion could not give the
    // source back.
    text = text.first(FindByte(text, kEndSymbol));
    const std::size_t zero = FindByte(text, 0);
    if (zero < text.size()) {
        throw CodingError("byte 0 at offset " + std::to_string(zero) + "; bytes of value 0 cannot be coded");
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(symbolCount); ++k) {
        if (counts[k] > kMaxSymbolCount) {
            throw CodingError("the byte value " + std::to_string(symbols[k]) + " occurs more than " +
                              std::to_string(kMaxSymbolCount) + " times; a compressed file stores counts of at most " +
                              std::to_string(kMaxSymbolCount));
        }
    }
}

std::vector<std::uint8_t> ShannonFanoCoder::compressText(std::span<const std::uint8_t> text) {
    refuseUncodableSource(text);
    giveLoneSymbolOneBit();

    StreamEncoder encoder;
    CompressedFile file;
    for (std::size_t k = 0; k < static_cast<std::size_t>(symbolCount); ++k) {
        encoder.setCodeword(symbols[k], std::span(codeBits[k]).first(static_cast<std::size_t>(codeLength[k])));
        file.symbols.push_back(symbols[k]);
        file.counts.push_back(static_cast<std::uint16_t>(counts[k] & 0xFFFF));
    }
    if (!encoder.encode(text, kMaxStreamBytes)) {
        throw CodingError("the source is too long: its coded stream would exceed " + std::to_string(kMaxStreamBytes) +
                          " bytes, the most a compressed file holds");
    }
    file.stream = encoder.finish();
    return SerializeCompressedFile(file);
}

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
