#pragma once
// A regular file read as a block source: an input opens only when it is a
// regular file, so a FIFO, a device or a folder is refused at once, without
// waiting for a writer. "-" reads standard input, whatever it is.

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "ByteIO.h"

namespace wholefile {

// The name that stands for standard input or output.
inline bool IsStandardStream(const std::string& name) { return name == "-"; }

// A regular file open for reading.
class InputFile : public ByteSource {
public:
    // Throws FileError when the file cannot be opened or is no regular
    // file; "-" is standard input.
    explicit InputFile(std::string path);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::size_t Read(unsigned char* into, std::size_t count) override;

    const std::string& path() const { return m_path; }
    std::uint64_t size() const { return m_size; }  // 0 when not known
    dev_t device() const { return m_device; }
    ino_t inode() const { return m_inode; }

private:
    std::string m_path;
    int m_fd = -1;
    bool m_ownsDescriptor = true;
    std::uint64_t m_size = 0;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

}  // namespace wholefile
