#include "BinaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dialogbase {

BinaryFile::~BinaryFile() { Close(); }

bool BinaryFile::Open(const std::string& path, Mode mode, int* cause) {
    // Closing first keeps the old descriptor from leaking, and means a failed Open leaves the
    // object closed.
    Close();
    // O_NONBLOCK keeps a FIFO without a writer (or reader) from blocking the
    // open; anything but a regular file is then refused, so that a device,
    // a pipe or a folder is reported as a file that cannot be opened.
    const int access = mode == Mode::Read            ? O_RDONLY
                       : mode == Mode::WriteExisting ? O_WRONLY
                                                     : (O_WRONLY | O_CREAT | O_TRUNC);
    int fd;
    do {
        fd = ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (cause != nullptr) *cause = errno;
        return false;
    }
    // Zeroed so that a failed fstat leaves no folder type in st_mode, and the cause below becomes
    // EINVAL.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (cause != nullptr) *cause = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From here the object owns the descriptor; the failure paths above have closed theirs or
    // never had one.
    m_fd = fd;
    return true;
}

std::size_t BinaryFile::Read(void* buffer, std::size_t count) {
    if (m_fd < 0) return 0;
    auto* out = static_cast<char*>(buffer);
    std::size_t total = 0;
    while (total < count) {
        // A read may return less than asked, so the loop asks for the rest: with 10 wanted and 4
        // received, the next call asks for 6 at out + 4.
        const ssize_t got = ::read(m_fd, out + total, count - total);
        if (got < 0 && errno == EINTR) continue;
        // Zero is the end of the file. An error also ends the loop, and the bytes already read are
        // still counted.
        if (got <= 0) break;
        total += static_cast<std::size_t>(got);
    }
    return total;
}

bool BinaryFile::Write(const void* data, std::size_t count) {
    if (m_fd < 0) return false;
    const auto* in = static_cast<const char*>(data);
    std::size_t total = 0;
    while (total < count) {
        const ssize_t put = ::write(m_fd, in + total, count - total);
        if (put < 0 && errno == EINTR) continue;
        // Earlier passes may already have written part of the data, so false does not mean the
        // file is unchanged.
        if (put <= 0) return false;
        total += static_cast<std::size_t>(put);
    }
    return true;
}

long long BinaryFile::Seek(long long offset, Origin origin) {
    if (m_fd < 0) return -1;
    const int whence = origin == Origin::Begin ? SEEK_SET : origin == Origin::Current ? SEEK_CUR : SEEK_END;
    return ::lseek(m_fd, static_cast<off_t>(offset), whence);
}

long long BinaryFile::GetPosition() const {
    if (m_fd < 0) return -1;
    // Moving by 0 from the current place reports the position without changing it.
    return ::lseek(m_fd, 0, SEEK_CUR);
}

long long BinaryFile::GetLength() const {
    if (m_fd < 0) return -1;
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) return -1;
    return info.st_size;
}

bool BinaryFile::SetLength(long long length) {
    if (m_fd < 0 || length < 0) return false;
    int result;
    do {
        result = ::ftruncate(m_fd, static_cast<off_t>(length));
    } while (result != 0 && errno == EINTR);
    // Without the seek a later write would land past the new end and leave
    // a hole of zero bytes.
    return result == 0 && ::lseek(m_fd, static_cast<off_t>(length), SEEK_SET) == static_cast<off_t>(length);
}

void BinaryFile::Close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        // Resetting makes a second Close, such as the destructor's, do nothing; otherwise it could
        // close a number the system has since reused.
        m_fd = -1;
    }
}

}  // namespace dialogbase
