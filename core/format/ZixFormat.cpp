/*
 * Looks up the constant format descriptions by method code or by a file's leading bytes, builds
 * output paths from them, and converts coding steps to records and back. It keeps no state and
 * opens no file, so the calls need no order. The encoders fill a whole record through a bare
 * pointer, so the caller provides recordSize bytes.
 */
#include "ZixFormat.h"

namespace fileformat {

const MethodFormat* FormatOf(int method) {
    switch (method) {
    case kMethodLZ77: return &kLZ77;
    case kMethodLZ78: return &kLZ78;
    case kMethodLZW: return &kLZW;
    default: return nullptr;
    }
}

int MethodOfTag(std::string_view bytes) {
    if (bytes.size() < kTagSize) return kNoMethod;
    const std::string_view tag = bytes.substr(0, kTagSize);
    // Without a zero byte find gives npos and all four bytes stay. "LZW" plus a zero byte becomes
    // "LZW", which differs from the tag "LZW " with its space.
    const std::string_view text = tag.substr(0, tag.find('\0'));
    for (const MethodFormat* format : {&kLZ77, &kLZ78, &kLZW}) {
        if (text == format->tag) return format->method;
    }
    return kNoMethod;
}

std::string CompressedName(const std::string& inputName) {
    if (inputName.size() < 3) return inputName + ".zix";
    // The last three characters go whatever they are: "a.txt" gives "a.zix", but "a.json" gives
    // "a.jzix".
    return inputName.substr(0, inputName.size() - 3) + "zix";
}

std::string CompressedPath(const MethodFormat& format, const std::string& outputDirectory,
                           const std::string& inputName) {
    // The parts are joined without a separator, so outputDirectory must bring its own trailing
    // one.
    if (!inputName.empty()) return outputDirectory + CompressedName(inputName);
    return (format.typedTextInOutputFolder ? outputDirectory : std::string()) + format.typedTextName;
}

std::string TracePath(const MethodFormat& format, const std::string& outputDirectory) {
    return outputDirectory + format.traceName;
}

void EncodeRecord(const LZ77Triple& triple, unsigned char* record) {
    PutLZ77Record(record, static_cast<std::uint16_t>(triple.offset), static_cast<std::uint16_t>(triple.length),
                  static_cast<unsigned char>(triple.next));
}

LZ77Triple DecodeLZ77Record(const unsigned char* record) {
    return {GetLE16(record), GetLE16(record + 2), static_cast<char>(record[4])};
}

void EncodeRecord(const LZ78Pair& pair, unsigned char* record) {
    PutLZ78Record(record, static_cast<std::uint32_t>(pair.index), static_cast<unsigned char>(pair.character));
}

// The phrase stays empty, as the record holds only index and character.
LZ78Pair DecodeLZ78Record(const unsigned char* record) { return {GetLE32(record), static_cast<char>(record[4]), {}}; }

}  // namespace fileformat
