#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zix {
namespace {

std::string ErrorText(int error) { return std::strerror(error); }

const char* KindOfNonRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a regular file";
    if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is not a regular file";
}

// The temporary files not yet committed, for the interrupt handler: fixed
// storage, since a handler may not allocate.
constexpr std::size_t kSlots = 4;
constexpr std::size_t kPathCapacity = 4096;
std::array<std::array<char, kPathCapacity>, kSlots> g_pendingPaths{};
volatile std::sig_atomic_t g_pendingUsed[kSlots] = {};

extern "C" void RemovePendingAndReraise(int signal) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (g_pendingUsed[slot]) ::unlink(g_pendingPaths[slot].data());
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void InstallInterruptCleanup() {
    static const bool installed = [] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
            struct sigaction action {};
            action.sa_handler = RemovePendingAndReraise;
            sigemptyset(&action.sa_mask);
            struct sigaction previous {};
            // A signal the caller ignores stays ignored.
            if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
            ::sigaction(signal, &action, nullptr);
        }
        return true;
    }();
    (void)installed;
}

int RegisterPending(const std::string& path) {
    if (path.size() >= kPathCapacity) return -1;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (g_pendingUsed[slot]) continue;
        std::memcpy(g_pendingPaths[slot].data(), path.c_str(), path.size() + 1);
        g_pendingUsed[slot] = 1;
        return static_cast<int>(slot);
    }
    return -1;
}

void ReleasePending(int slot) {
    if (slot >= 0) g_pendingUsed[slot] = 0;
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

InputFile::InputFile(std::string path) : m_path(std::move(path)) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused
    // right after.
    m_fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) throw FileError(m_path, "cannot open: " + ErrorText(errno));
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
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
    m_device = info.st_dev;
    m_inode = info.st_ino;
}

InputFile::~InputFile() {
    if (m_fd >= 0) ::close(m_fd);
}

std::size_t InputFile::Read(unsigned char* into, std::size_t count) {
    for (;;) {
        const ssize_t got = ::read(m_fd, into, count);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw FileError(m_path, "cannot read: " + ErrorText(errno));
    }
}

bool IsSameFile(const std::string& path, const InputFile& input) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && info.st_dev == input.device() && info.st_ino == input.inode();
}

bool NameTheSameFile(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    const bool firstExists = ::stat(first.c_str(), &a) == 0;
    const bool secondExists = ::stat(second.c_str(), &b) == 0;
    if (firstExists && secondExists) return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    if (firstExists || secondExists) return false;
    std::error_code error;
    const auto one = std::filesystem::weakly_canonical(std::filesystem::absolute(first, error), error);
    const auto other = std::filesystem::weakly_canonical(std::filesystem::absolute(second, error), error);
    return !error && one == other;
}

OutputFile::OutputFile(std::string target) : m_target(std::move(target)), m_destination(m_target) {
    InstallInterruptCleanup();
    struct stat info {};
    if (::stat(m_target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) throw FileError(m_target, "is a folder");
        // Renaming over a device or a FIFO would replace it, not write to it.
        if (!S_ISREG(info.st_mode)) throw FileError(m_target, "is not a regular file; zix writes only regular files");
        // A symbolic link stays: the file it leads to is replaced.
        struct stat link {};
        if (::lstat(m_target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            std::error_code error;
            const std::filesystem::path real = std::filesystem::canonical(m_target, error);
            if (!error) m_destination = real.string();
        }
    }
    std::string pattern = FolderOf(m_destination) + "/.zix-XXXXXX";
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) throw FileError(m_target, "cannot create a file in its folder: " + ErrorText(errno));
    m_temporary = pattern;
    m_slot = RegisterPending(m_temporary);
    // mkstemp makes the file private; an output gets the mode of any new file.
    if (::fchmod(m_fd, 0666 & ~CurrentUmask()) != 0) {
        const int error = errno;
        Discard();
        throw FileError(m_target, "cannot set the mode of the new file: " + ErrorText(error));
    }
}

OutputFile::~OutputFile() {
    if (!m_committed) Discard();
}

void OutputFile::Discard() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
    ReleasePending(m_slot);
    m_slot = -1;
}

void OutputFile::Write(const unsigned char* data, std::size_t count) {
    while (count > 0) {
        const ssize_t put = ::write(m_fd, data, count);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) throw FileError(m_target, "cannot write: " + ErrorText(put < 0 ? errno : ENOSPC));
        data += put;
        count -= static_cast<std::size_t>(put);
    }
}

void OutputFile::Close() {
    if (m_fd < 0) return;
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) throw FileError(m_target, "cannot write: " + ErrorText(errno));
}

void OutputFile::Commit() {
    Close();
    if (::rename(m_temporary.c_str(), m_destination.c_str()) != 0) {
        throw FileError(m_target, "cannot put the finished file in place: " + ErrorText(errno));
    }
    m_committed = true;
    ReleasePending(m_slot);
    m_slot = -1;
}

}  // namespace zix
