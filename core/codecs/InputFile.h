#pragma once
// A regular file read as a block source: an input opens only when it is a
// regular file, so a FIFO, a device or a folder is refused at once, without
// waiting for a writer. "-" reads standard input, whatever it is.

#include <cstdint>
#include <string>

#include "ByteIO.h"
#include "SafeOutput.h"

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
    // The file that is read, for the same-file rule.
    const safe_output::FileIdentity& identity() const { return m_identity; }

private:
    std::string m_path;
    int m_fd = -1;
    bool m_ownsDescriptor = true;
    std::uint64_t m_size = 0;
    safe_output::FileIdentity m_identity;
};

}  // namespace wholefile
