#include "FileComparer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace tamric {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Blocks grow from 4 KiB to 64 KiB: a difference near the start is found
// after one small read, and long runs of equal bytes are compared in blocks
// that fread hands straight to read() and that both stay in the CPU cache.
constexpr std::size_t kFirstBlockSize = 4 * 1024;
constexpr std::size_t kBlockSize = 64 * 1024;

// Reads up to `size` bytes; a missing file, the end of the file and a read
// error all just give fewer bytes.
std::size_t ReadBlock(std::FILE* file, unsigned char* block, std::size_t size) {
    if (file == nullptr) return 0;
    return std::fread(block, 1, size, file);
}

}  // namespace

bool FilesAreSame(const std::string& firstPath, const std::string& secondPath) {
    FilePtr first(std::fopen(firstPath.c_str(), "rb"));
    FilePtr second(std::fopen(secondPath.c_str(), "rb"));

    // Not zero-filled: only the pages that reads reach are ever touched.
    const auto firstBlock = std::make_unique_for_overwrite<unsigned char[]>(kBlockSize);
    const auto secondBlock = std::make_unique_for_overwrite<unsigned char[]>(kBlockSize);
    for (std::size_t blockSize = kFirstBlockSize;; blockSize = std::min(2 * blockSize, kBlockSize)) {
        const std::size_t firstCount = ReadBlock(first.get(), firstBlock.get(), blockSize);
        const std::size_t secondCount = ReadBlock(second.get(), secondBlock.get(), blockSize);
        // fread only comes back short at the end of a stream, so different
        // counts mean one file ends where the other still has bytes.
        if (firstCount != secondCount) return false;
        if (std::memcmp(firstBlock.get(), secondBlock.get(), firstCount) != 0) return false;
        if (firstCount < blockSize) return true;
    }
}

}  // namespace tamric
