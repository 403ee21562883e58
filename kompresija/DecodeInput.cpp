/*
 * Reads a decoder's records in one bounded pass, gives the bound for that pass, and reopens a
 * closed file at a given position.
 */
#include "DecodeInput.h"

#include <algorithm>

#include "DecodeStep.h"
#include "ZixFormat.h"

std::string TooLongTextMessage(int method) {
    return "Generirani niz bio bi dulji od " + std::to_string(MaxDecodedText(method)) + " znakova!";
}

namespace decodeinput {

// At LZ77's limit of 4194304 characters this allows 4194305 records, times the record size.
std::size_t MostRecordBytes(const fileformat::MethodFormat& format) {
    return (static_cast<std::size_t>(MaxDecodedText(format.method)) + 1) * format.recordSize;
}

std::string ReadAfterTag(dialogbase::BinaryFile& file, std::size_t maxBytes) {
    const auto tag = static_cast<long long>(fileformat::kTagSize);
    const long long length = file.GetLength();
    // For a file shorter than its tag the difference is negative, and the cast would turn it into
    // a huge size.
    const std::size_t after = length > tag ? static_cast<std::size_t>(length - tag) : 0;
    std::string bytes;
    bytes.reserve(std::min(after, maxBytes));
    constexpr std::size_t kPiece = std::size_t{1} << 16;
    char piece[kPiece];
    file.Seek(tag);
    while (bytes.size() < maxBytes) {
        // The last piece is cut so that maxBytes is not passed; a read of 0 ends the loop whatever
        // length was reported.
        const std::size_t got = file.Read(piece, std::min(kPiece, maxBytes - bytes.size()));
        if (got == 0) break;
        bytes.append(piece, got);
    }
    file.Seek(tag);
    return bytes;
}

void Reopen(dialogbase::BinaryFile& file, const std::string& path, std::size_t position) {
    if (file.IsOpen()) return;
    if (file.Open(path, dialogbase::BinaryFile::Mode::Read)) file.Seek(static_cast<long long>(position));
}

}  // namespace decodeinput
