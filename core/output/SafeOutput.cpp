#include "SafeOutput.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>
#include <vector>

namespace safe_output {
namespace {

// The temporaries not yet committed, for the signal handler: fixed storage,
// since a handler may not allocate.
constexpr std::size_t kSlots = 8;
constexpr std::size_t kPathCapacity = 4096;
std::array<std::array<char, kPathCapacity>, kSlots> g_pendingPaths{};
volatile std::sig_atomic_t g_pendingUsed[kSlots] = {};

extern "C" void RemovePendingAndReraise(int signal) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (g_pendingUsed[slot] != 0) ::unlink(g_pendingPaths[slot].data());
    }
    // With the default action back, the signal ends the program as it
    // would have, once this handler returns and unblocks it.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
}

// Every signal whose default action ends the program (SIGKILL and SIGSTOP
// cannot be caught), besides SIGXFSZ, which is ignored instead.
std::vector<int> EndingSignals() {
    std::vector<int> signals = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS,  SIGFPE,
                                SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM,   SIGTERM, SIGXCPU, SIGVTALRM,
                                SIGPROF, SIGSYS,  SIGIO,   SIGPWR,  SIGSTKFLT};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
    return signals;
}

bool HasDefaultAction(int signal) {
    struct sigaction previous {};
    return ::sigaction(signal, nullptr, &previous) == 0 && (previous.sa_flags & SA_SIGINFO) == 0 &&
           previous.sa_handler == SIG_DFL;
}

// Blocks the signals for as long as it lives, so that a temporary and its
// slot are made (or dropped) together.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t all;
        sigfillset(&all);
        ::sigprocmask(SIG_BLOCK, &all, &m_previous);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &m_previous, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t m_previous{};
};

int RegisterPending(const std::string& path) {
    if (path.size() >= kPathCapacity) return -1;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (g_pendingUsed[slot] != 0) continue;
        std::memcpy(g_pendingPaths[slot].data(), path.c_str(), path.size() + 1);
        g_pendingUsed[slot] = 1;
        return static_cast<int>(slot);
    }
    return -1;
}

void ReleasePending(int slot) {
    if (slot >= 0) g_pendingUsed[static_cast<std::size_t>(slot)] = 0;
}

// The permissions that open() gives a file it creates with 0666.
mode_t NewFileMode() {
    // The mask can only be read by setting it; it is put straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary's path: `pattern` in the target's folder, or
// "<target>.XXXXXX" cut so that it stays within the 255 bytes of a name.
std::string TemporaryPath(const std::filesystem::path& target, std::string_view pattern) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    if (!pattern.empty()) return (folder / std::string(pattern)).string();
    constexpr std::size_t kLongestEntry = 255;
    constexpr std::string_view kSuffix = ".XXXXXX";
    const std::string entry = target.filename().string().substr(0, kLongestEntry - kSuffix.size());
    return (folder / (entry + std::string(kSuffix))).string();
}

}  // namespace

std::filesystem::path FinalPath(const std::string& name) {
    // The kernel gives up after 40 links; so does this.
    constexpr int kMostLinks = 40;
    std::filesystem::path path = name;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

void InstallSignalCleanup() {
    static const bool installed = [] {
        if (HasDefaultAction(SIGXFSZ)) std::signal(SIGXFSZ, SIG_IGN);
        for (const int signal : EndingSignals()) {
            if (!HasDefaultAction(signal)) continue;
            struct sigaction action {};
            action.sa_handler = RemovePendingAndReraise;
            sigemptyset(&action.sa_mask);
            ::sigaction(signal, &action, nullptr);
        }
        return true;
    }();
    (void)installed;
}

SafeOutput::~SafeOutput() {
    if (!m_committed) Discard();
}

int SafeOutput::Fail(Step step, int error) {
    m_failed = step;
    return error;
}

int SafeOutput::Open(const std::string& name, std::string_view temporaryEntry) {
    InstallSignalCleanup();
    // Through symbolic links to the file they lead to: renaming onto a link
    // would replace the link instead of the file.
    m_destination = FinalPath(name);
    if (m_destination.filename().empty()) return Fail(Step::Open, EISDIR);
    struct stat info {};
    mode_t mode = 0;
    bool replacing = false;
    if (::stat(m_destination.c_str(), &info) != 0) {
        if (errno != ENOENT) return Fail(Step::Open, errno);
        mode = NewFileMode();
    } else if (S_ISDIR(info.st_mode)) {
        return Fail(Step::Open, EISDIR);
    } else if (!S_ISREG(info.st_mode)) {
        m_fd = ::open(m_destination.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
        if (m_fd < 0) return Fail(Step::Open, errno);
        m_inPlace = true;
        return 0;
    } else {
        // A file that may not be written is not replaced either, and its
        // replacement keeps its permissions, as a write in place would.
        if (::faccessat(AT_FDCWD, m_destination.c_str(), W_OK, AT_EACCESS) != 0) return Fail(Step::Open, errno);
        mode = info.st_mode & 0777;
        replacing = true;
    }
    std::string temporary = TemporaryPath(m_destination, temporaryEntry);
    {
        const SignalsHeld held;
        m_fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (m_fd < 0) return Fail(Step::Temporary, errno);
        m_temporary = temporary;
        m_slot = RegisterPending(m_temporary);
    }
    // A replacement keeps the owner where the user may give it (root may);
    // elsewhere it is the user's own file, as a copy would be.
    if (replacing && (info.st_uid != ::geteuid() || info.st_gid != ::getegid())) {
        (void)::fchown(m_fd, info.st_uid, info.st_gid);
    }
    // mkstemp makes the file private; the output gets the mode it is due.
    if (::fchmod(m_fd, mode) != 0) {
        const int error = errno;
        Discard();
        return Fail(Step::Mode, error);
    }
    return 0;
}

void SafeOutput::OpenStandardOutput() {
    InstallSignalCleanup();
    m_destination = "-";
    m_fd = STDOUT_FILENO;
    m_inPlace = true;
    m_ownsDescriptor = false;
}

int SafeOutput::Write(const void* data, std::size_t count) {
    const auto* from = static_cast<const unsigned char*>(data);
    while (count > 0) {
        const ssize_t put = ::write(m_fd, from, count);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return Fail(Step::Write, put < 0 ? errno : ENOSPC);
        from += put;
        count -= static_cast<std::size_t>(put);
    }
    return 0;
}

int SafeOutput::Close() {
    if (m_fd < 0) return 0;
    const int fd = m_fd;
    m_fd = -1;
    if (!m_ownsDescriptor) return 0;
    if (::close(fd) != 0) return Fail(Step::Close, errno);
    return 0;
}

int SafeOutput::Commit() {
    if (const int error = Close(); error != 0) return error;
    if (!m_temporary.empty()) {
        const SignalsHeld held;
        if (::rename(m_temporary.c_str(), m_destination.c_str()) != 0) return Fail(Step::Rename, errno);
        ReleasePending(m_slot);
        m_slot = -1;
        m_temporary.clear();
    }
    m_committed = true;
    return 0;
}

void SafeOutput::Discard() {
    if (m_fd >= 0 && m_ownsDescriptor) ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty()) {
        const SignalsHeld held;
        ::unlink(m_temporary.c_str());
        ReleasePending(m_slot);
        m_slot = -1;
        m_temporary.clear();
    }
}

}  // namespace safe_output
