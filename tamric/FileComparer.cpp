#include "FileComparer.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace tamric {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// 256 KiB blocks: large enough that fread hands them straight to read(),
// small enough that memory stays constant whatever the file size.
constexpr std::size_t kBlockSize = 256 * 1024;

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

    std::vector<unsigned char> firstBlock(kBlockSize);
    std::vector<unsigned char> secondBlock(kBlockSize);
    for (;;) {
        const std::size_t firstCount = ReadBlock(first.get(), firstBlock.data(), kBlockSize);
        const std::size_t secondCount = ReadBlock(second.get(), secondBlock.data(), kBlockSize);
        // fread only comes back short at the end of a stream, so different
        // counts mean one file ends where the other still has bytes.
        if (firstCount != secondCount) return false;
        if (std::memcmp(firstBlock.data(), secondBlock.data(), firstCount) != 0) return false;
        if (firstCount < kBlockSize) return true;
    }
}

}  // namespace tamric
