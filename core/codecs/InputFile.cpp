/*
 * Opens a path or standard input and hands out its bytes as raw, unbuffered reads. The constructor
 * checks the descriptor it has opened and not the name, so the recorded type, size and identity
 * belong to the very file that Read goes on to use. Failures surface as FileError carrying the
 * path.
 */
#include "InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace wholefile {
namespace {

std::string ErrorText(int error) { return std::strerror(error); }

const char* KindOfNonRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a regular file";
    if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is not a regular file";
}

}  // namespace

InputFile::InputFile(std::string path) : m_path(std::move(path)) {
    if (IsStandardStream(m_path)) {
        // Whatever the user hands over: a pipe, a terminal or a file.
        m_fd = STDIN_FILENO;
        // Keeps the destructor from closing descriptor 0, which the whole process shares.
        m_ownsDescriptor = false;
        struct stat info {};
        if (::fstat(m_fd, &info) != 0) throw FileError(m_path, "cannot open: " + ErrorText(errno));
        if (S_ISREG(info.st_mode)) m_size = static_cast<std::uint64_t>(info.st_size);
        m_identity = safe_output::FileIdentity::OfDescriptor(m_fd);
        return;
    }
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused
    // right after.
    m_fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) throw FileError(m_path, "cannot open: " + ErrorText(errno));
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        // Saved first because close may itself change errno; the close is done by hand because a
        // throwing constructor never runs the destructor.
        const int error = errno;
        ::close(m_fd);
        throw FileError(m_path, "cannot open: " + ErrorText(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(m_fd);
        throw FileError(m_path, KindOfNonRegular(info.st_mode));
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    m_size = static_cast<std::uint64_t>(info.st_size);
    m_identity = safe_output::FileIdentity::OfDescriptor(m_fd);
}

InputFile::~InputFile() {
    if (m_fd >= 0 && m_ownsDescriptor) ::close(m_fd);
}

// May return fewer bytes than asked for; 0 for a nonzero count means the end of the input. A read
// that a signal interrupts is repeated.
std::size_t InputFile::Read(unsigned char* into, std::size_t count) {
    for (;;) {
        const ssize_t got = ::read(m_fd, into, count);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw FileError(m_path, "cannot read: " + ErrorText(errno));
    }
}

}  // namespace wholefile
