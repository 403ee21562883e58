#include "FileComparer.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

namespace tamric {
namespace {

// Blocks grow from 4 KiB to 64 KiB: a difference near the start is found
// after one small read, and long runs of equal bytes are compared in blocks
// that both stay in the CPU cache.
constexpr std::size_t kFirstBlockSize = std::size_t{4} * 1024;
constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

// Page-aligned, like the page cache the kernel copies from: on the AMD EPYC
// of the development machine that copy runs four times slower into a buffer
// that starts 1 to 31 bytes past a page boundary, and malloc puts a large
// block's bytes 16 bytes past one.
struct alignas(4096) Block {
    unsigned char bytes[kBlockSize];
};

// Files on these filesystems are made up as they are read; their sizes (0 or
// one page) say nothing about how many bytes a read gives.
bool IsOnPseudoFilesystem(int descriptor) {
    struct statfs filesystem {};
    if (::fstatfs(descriptor, &filesystem) != 0) return true;
    switch (filesystem.f_type) {
        case PROC_SUPER_MAGIC:
        case SYSFS_MAGIC:
        case DEBUGFS_MAGIC:
        case TRACEFS_MAGIC:
        case SECURITYFS_MAGIC:
        case CGROUP_SUPER_MAGIC:
        case CGROUP2_SUPER_MAGIC:
        case FUSE_SUPER_MAGIC:  // a FUSE server may report any size
            return true;
        default:
            return false;
    }
}

// One input opened for reading. A file that cannot be opened, and a
// folder, has no descriptor and reads as an empty stream.
class InputFile {
public:
    explicit InputFile(const std::string& path) : m_descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status {};
        if (m_descriptor < 0) {
            m_outcome.openError = errno;
        } else if (::fstat(m_descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
            // A folder opens, but holds no bytes to compare.
            ::close(m_descriptor);
            m_descriptor = -1;
            m_outcome.openError = EISDIR;
        }
    }
    ~InputFile() {
        if (m_descriptor >= 0) ::close(m_descriptor);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Why the open failed, whether a read failed, and after how many bytes.
    const FileOutcome& outcome() const { return m_outcome; }

    // Size of a regular file as fstat gives it on the open descriptor, so it
    // belongs to the very file that would be read; nullopt for a missing
    // file, a pipe, a device or anything else that is only read as a stream.
    std::optional<off_t> regularSize() const {
        struct stat status {};
        if (m_descriptor < 0 || ::fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        return status.st_size;
    }

    // Whether the size a regular file reports is the number of bytes a read
    // gives. Size 0 is what generated files report, so it is not believed; a
    // file that really is empty costs just one read.
    bool sizeIsLength(off_t size) const { return size > 0 && !IsOnPseudoFilesystem(m_descriptor); }

    // Fills `block` with up to `size` bytes; fewer only at the end of the
    // stream. Pipes hand over what they hold, so reads repeat until the block
    // is full. A read error ends the stream, and is kept in the outcome.
    std::size_t read(unsigned char* block, std::size_t size) {
        std::size_t filled = 0;
        while (m_descriptor >= 0 && m_outcome.readError == 0 && filled < size) {
            const ssize_t count = ::read(m_descriptor, block + filled, size - filled);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) m_outcome.readError = errno;
            if (count <= 0) break;
            filled += static_cast<std::size_t>(count);
        }
        m_outcome.bytesRead += filled;
        return filled;
    }

private:
    int m_descriptor;
    FileOutcome m_outcome;
};

// True when both are regular files whose trustworthy sizes differ: then they
// cannot hold the same bytes, and neither needs to be read.
bool SizesDiffer(const InputFile& first, const InputFile& second) {
    const std::optional<off_t> firstSize = first.regularSize();
    if (!firstSize) return false;
    const std::optional<off_t> secondSize = second.regularSize();
    if (!secondSize || *firstSize == *secondSize) return false;
    return first.sizeIsLength(*firstSize) && second.sizeIsLength(*secondSize);
}

bool ContentsAreSame(InputFile& first, InputFile& second) {
    // Not zero-filled: only the pages that reads reach are ever touched.
    const auto firstBlock = std::make_unique_for_overwrite<Block>();
    const auto secondBlock = std::make_unique_for_overwrite<Block>();
    for (std::size_t blockSize = kFirstBlockSize;; blockSize = std::min(2 * blockSize, kBlockSize)) {
        const std::size_t firstCount = first.read(firstBlock->bytes, blockSize);
        const std::size_t secondCount = second.read(secondBlock->bytes, blockSize);
        // A read only comes back short at the end of a stream, so different
        // counts mean one file ends where the other still has bytes.
        if (firstCount != secondCount) return false;
        if (std::memcmp(firstBlock->bytes, secondBlock->bytes, firstCount) != 0) return false;
        if (firstCount < blockSize) return true;
    }
}

}  // namespace

Comparison CompareFiles(const std::string& firstPath, const std::string& secondPath) {
    InputFile first(firstPath);
    InputFile second(secondPath);
    Comparison comparison;
    comparison.same = !SizesDiffer(first, second) && ContentsAreSame(first, second);
    comparison.first = first.outcome();
    comparison.second = second.outcome();
    return comparison;
}

bool FilesAreSame(const std::string& firstPath, const std::string& secondPath) {
    return CompareFiles(firstPath, secondPath).same;
}

}  // namespace tamric
