/*
 * Builds step keys for the tests from a plain text, in either direction. CodingKey is the base: it
 * saves the text and asks for the compression's steps. DecodingKey has CompressedFile pack those
 * steps into a file, and decodes that file. The file names are fixed, so a second call in the same
 * directory overwrites the first one's files.
 */
#pragma once
// The steps of an exercise text as the real coders and decoders take them:
// a decompression's file is written from the coder's own records.

#include <string>

#include "ExpectedSteps.h"
#include "TempDir.h"

namespace exercisetest {

// Dereferences the lookup's result unchecked, so the method must be one that has a format.
inline const fileformat::MethodFormat& FormatOf(int method) { return *fileformat::FormatOf(method); }

inline exercise::StepKey CodingKey(int method, const std::string& text, const testsupport::TempDir& dir) {
    dir.write("input.txt", text);
    return exercise::CompressionKey(method, dir.file("input.txt"), text);
}

// The compressed file of `text`, written from the coder's records.
inline std::string CompressedFile(int method, const std::string& text, const testsupport::TempDir& dir) {
    const fileformat::MethodFormat& format = FormatOf(method);
    std::string bytes(format.tag, fileformat::kTagSize);
    for (const exercise::ExpectedStep& step : CodingKey(method, text, dir).steps) {
        // Zeroed for each step, so bytes that an encoder leaves alone are 0. A record must fit
        // these 8 bytes.
        unsigned char record[8] = {};
        if (method == kMethodLZ77) {
            fileformat::EncodeRecord(LZ77Triple{static_cast<std::int16_t>(step.offset), static_cast<std::int16_t>(step.length),
                                                static_cast<char>(step.next)},
                                     record);
        } else if (method == kMethodLZ78) {
            fileformat::EncodeRecord(LZ78Pair{step.index, static_cast<char>(step.character), {}}, record);
        } else {
            fileformat::EncodeLZWRecord(step.code, record);
        }
        // Appends only the format's record size, not the whole buffer.
        bytes.append(reinterpret_cast<const char*>(record), format.recordSize);
    }
    dir.write("input.zix", bytes);
    return dir.file("input.zix");
}

inline exercise::StepKey DecodingKey(int method, const std::string& text, const testsupport::TempDir& dir) {
    return exercise::DecompressionKey(method, CompressedFile(method, text, dir));
}

inline exercise::StepKey KeyOf(int method, exercise::Direction direction, const std::string& text,
                               const testsupport::TempDir& dir) {
    return direction == exercise::Direction::Compression ? CodingKey(method, text, dir) : DecodingKey(method, text, dir);
}

}  // namespace exercisetest
