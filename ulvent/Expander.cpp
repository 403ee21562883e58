// The expansion: the code rebuilt from the stored counts, then the stream
// decoded and checked against those counts.

#include <cerrno>
#include <utility>

#include "CompressedFile.h"
#include "Console.h"
#include "ShannonFanoCoder.h"

namespace ulvent {

// Clears first, since codewords left from an earlier table could break the prefix-free rule. Only
// the first codeLength[k] cells of codeBits[k] belong to the codeword.
void ShannonFanoCoder::buildDecodeTree() {
    decodeTree.clear();
    for (std::size_t k = 0; k < static_cast<std::size_t>(symbolCount); ++k) {
        decodeTree.addCodeword(std::span(codeBits[k]).first(static_cast<std::size_t>(codeLength[k])), symbols[k]);
    }
}

std::vector<std::uint8_t> ShannonFanoCoder::expandImage(std::span<const std::uint8_t> image) {
    const CompressedFile file = ParseCompressedFile(image);
    symbolCount = static_cast<std::int32_t>(file.symbols.size());
    for (std::size_t k = 0; k < file.symbols.size(); ++k) {
        symbols[k] = file.symbols[k];
        counts[k] = file.counts[k];
    }
    // These steps run in this order, each on the tables the earlier ones left. The lone-symbol
    // step is also made by compressText, and both sides need the same codewords.
    computeProbabilities();
    sortByProbability();
    buildCodes();
    giveLoneSymbolOneBit();
    buildDecodeTree();

    // Every codeword has at least one bit, so the counts can never ask for
    // more symbols than there are code bits.
    const std::uint64_t codeBitCount = file.codeBits();
    // Refuses inflated counts before totalCount becomes the decoder's symbol limit: a total of 20
    // fails against a 2-byte stream with 3 bits in its last byte, which has 11.
    if (static_cast<std::uint64_t>(totalCount) > codeBitCount) {
        throw CodingError("its counts add up to more symbols than its stream can hold");
    }
    DecodedText text;
    if (codeBitCount > 0)
        text = decodeTree.decode(file.stream.bytes, codeBitCount, static_cast<std::size_t>(totalCount));
    // A matching total is not enough: counts of 2 and 1 would also admit a text with 1 and 2.
    for (std::size_t k = 0; k < static_cast<std::size_t>(symbolCount); ++k) {
        if (text.occurrences[symbols[k]] != counts[k]) {
            throw CodingError("its stream does not decode to the stored counts");
        }
    }
    // A member of a local object is not moved implicitly; without std::move the text would be
    // copied.
    return std::move(text.bytes);
}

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
