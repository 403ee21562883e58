#pragma once
// Unbuffered binary file on POSIX calls, in the manner the coders expect of
// their platform: open for reading, create (truncating) for writing with a
// numeric failure cause, read up to n bytes returning the count, write, seek,
// position, length, close, and close on destruction. No translation of line
// ends, no buffering: every Write reaches the file at once. A file opened
// for writing can also be cut back to a length, so that a coder that takes
// a step back leaves on disk what it had written before that step.

#include <cstddef>
#include <string>

namespace dialogbase {

class BinaryFile {
public:
    // WriteExisting opens a file that exists for writing, keeping its bytes,
    // at its start.
    enum class Mode { Read, CreateWrite, WriteExisting };
    enum class Origin { Begin, Current, End };

    BinaryFile() = default;
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // Opens `path`; on failure returns false and, if `cause` is given, stores
    // the system's error number there. An open file is closed first. Only
    // regular files open: a folder, a FIFO or a device is refused at once
    // (EISDIR or EINVAL) instead of blocking or reading as empty.
    bool Open(const std::string& path, Mode mode, int* cause = nullptr);
    bool IsOpen() const { return m_fd >= 0; }

    // Reads up to `count` bytes and returns how many arrived; fewer only at
    // the end of the file or on a read error.
    std::size_t Read(void* buffer, std::size_t count);
    // Writes all `count` bytes; false when the file is closed or a write fails.
    bool Write(const void* data, std::size_t count);
    bool Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }

    // Moves the file position; returns the new position, or -1.
    long long Seek(long long offset, Origin origin = Origin::Begin);
    long long GetPosition() const;
    long long GetLength() const;
    // Cuts the file to `length` bytes (or extends it with zero bytes) and
    // puts the file position there, where the next Write continues; false
    // when the file is closed, the length negative or the system refuses.
    bool SetLength(long long length);
    void Close();

private:
    int m_fd = -1;
};

}  // namespace dialogbase
