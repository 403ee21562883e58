#include "SafeOutput.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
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

// The folder an entry of `path` is in.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Files in /proc stand for what the kernel shows there: its links (such as
// /proc/self/fd/1) name open files, not paths.
bool IsOnProcfs(const std::filesystem::path& folder) {
    struct statfs filesystem {};
    return ::statfs(folder.c_str(), &filesystem) == 0 && filesystem.f_type == PROC_SUPER_MAGIC;
}

// What a backup of an older file is called beside the temporary, while the
// outputs of a CommitAll go in place.
constexpr std::string_view kBackupSuffix = ".old";

// The temporary's path: `pattern` in the target's folder, or
// "<target>.XXXXXX" cut so that it stays within the 255 bytes of a name,
// also with the backup's suffix.
std::string TemporaryPath(const std::filesystem::path& target, std::string_view pattern) {
    const std::filesystem::path folder = FolderOf(target);
    if (!pattern.empty()) return (folder / std::string(pattern)).string();
    constexpr std::size_t kLongestEntry = 255;
    constexpr std::string_view kSuffix = ".XXXXXX";
    const std::string entry =
        target.filename().string().substr(0, kLongestEntry - kSuffix.size() - kBackupSuffix.size());
    return (folder / (entry + std::string(kSuffix))).string();
}

// The descriptor of this program that `path` names: /proc/self/fd/N,
// /proc/thread-self/fd/N, /proc/<own pid>/fd/N or /dev/fd/N, when that name
// leads to the file descriptor N has open. nullopt for anything else.
std::optional<int> OwnDescriptorNamed(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
    if (error) return std::nullopt;
    const std::string number = absolute.filename().string();
    constexpr std::size_t kMostDigits = 9;
    if (number.empty() || number.size() > kMostDigits ||
        number.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const std::filesystem::path folder = absolute.parent_path();
    const std::string owner = folder.parent_path().filename().string();
    const bool ownTable = folder.filename() == "fd" && (owner == "self" || owner == "thread-self" ||
                                                        owner == std::to_string(::getpid()) || folder == "/dev/fd");
    if (!ownTable || !IsOnProcfs(folder)) return std::nullopt;
    const int fd = std::stoi(number);
    struct stat named {};
    struct stat open {};
    if (::stat(absolute.c_str(), &named) != 0 || ::fstat(fd, &open) != 0) return std::nullopt;
    if (named.st_dev != open.st_dev || named.st_ino != open.st_ino) return std::nullopt;
    return fd;
}

// renameat2's exchange: both names stay, each now with the other's file.
bool Exchange(const std::string& first, const std::filesystem::path& second) {
    return ::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0;
}

// Whether a failed exchange only means that the file system has none.
bool ExchangeUnsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

}  // namespace

std::filesystem::path FinalPath(const std::string& name) {
    // The kernel gives up after 40 links; so does this.
    constexpr int kMostLinks = 40;
    std::filesystem::path path = name;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        if (IsOnProcfs(FolderOf(path))) break;
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

FileIdentity FileIdentity::OfName(const std::string& name) {
    FileIdentity identity;
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0) {
        identity.m_kind = Kind::Existing;
        identity.m_device = info.st_dev;
        identity.m_inode = info.st_ino;
        identity.m_characterDevice = S_ISCHR(info.st_mode);
        return identity;
    }
    // Where a file created under the name would appear: creating through a
    // symbolic link, even a dangling one, creates the file it leads to.
    const std::filesystem::path path = FinalPath(name);
    std::string entry = path.filename().string();
    if (entry.empty() || entry == "." || entry == "..") return identity;
    struct stat folder {};
    if (::stat(FolderOf(path).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return identity;
    identity.m_kind = Kind::Place;
    identity.m_device = folder.st_dev;
    identity.m_inode = folder.st_ino;
    identity.m_entry = std::move(entry);
    return identity;
}

FileIdentity FileIdentity::OfDescriptor(int fd) {
    FileIdentity identity;
    struct stat info {};
    if (::fstat(fd, &info) != 0) return identity;
    identity.m_kind = Kind::Existing;
    identity.m_device = info.st_dev;
    identity.m_inode = info.st_ino;
    identity.m_characterDevice = S_ISCHR(info.st_mode);
    return identity;
}

bool FileIdentity::IsSameFileAs(const FileIdentity& other) const {
    if (m_kind == Kind::Unknown || m_kind != other.m_kind) return false;
    if (m_device != other.m_device || m_inode != other.m_inode) return false;
    if (m_kind == Kind::Existing) return !m_characterDevice;
    return m_entry == other.m_entry;
}

bool NameTheSameFile(const std::string& a, const std::string& b) {
    return FileIdentity::OfName(a).IsSameFileAs(FileIdentity::OfName(b));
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


// How one output of a CommitAll went in place, so that it can be taken back.
struct SafeOutput::Placing {
    bool placed = false;   // the new file stands under the destination's name
    bool created = false;  // and no older file stood there
    Kept kept = Kept::Nothing;
    std::string backup;  // the older file, for Kept::HardLink and Kept::Moved
};

SafeOutput::~SafeOutput() {
    if (!m_committed) Discard();
}

int SafeOutput::Fail(Step step, int error) {
    m_failed = step;
    return error;
}

int SafeOutput::OpenInPlace(int flags) {
    m_fd = ::open(m_destination.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | flags);
    if (m_fd < 0) return Fail(Step::Open, errno);
    m_inPlace = true;
    return 0;
}

int SafeOutput::OpenDescriptor(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) return Fail(Step::Open, errno);
    if ((flags & O_ACCMODE) == O_RDONLY) return Fail(Step::Open, EBADF);
    m_fd = fd;
    m_ownsDescriptor = false;
    m_inPlace = true;
    return 0;
}

int SafeOutput::Open(const std::string& name, std::string_view temporaryEntry) {
    InstallSignalCleanup();
    // Through symbolic links to the file they lead to: renaming onto a link
    // would replace the link instead of the file.
    m_destination = FinalPath(name);
    if (m_destination.filename().empty()) return Fail(Step::Open, EISDIR);
    // An open stream: written through it, never renamed onto, so that the
    // shell's ">>" appends and a pipe gets the bytes.
    if (IsOnProcfs(FolderOf(m_destination))) {
        if (const std::optional<int> fd = OwnDescriptorNamed(m_destination)) return OpenDescriptor(*fd);
        return OpenInPlace(O_APPEND);
    }
    struct stat info {};
    mode_t mode = 0;
    bool replacing = false;
    if (::stat(m_destination.c_str(), &info) != 0) {
        if (errno != ENOENT) return Fail(Step::Open, errno);
        mode = NewFileMode();
    } else if (S_ISDIR(info.st_mode)) {
        return Fail(Step::Open, EISDIR);
    } else if (!S_ISREG(info.st_mode)) {
        return OpenInPlace(O_TRUNC);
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
    SafeOutput* const self = this;
    return CommitAll(std::span(&self, 1)).error;
}

// Renames the temporary onto the destination. With `keepOlder` an older
// file there is kept until Forget: swapped into the temporary's name, or
// where the file system cannot swap, as a hard link or a renamed backup.
int SafeOutput::PutInPlace(bool keepOlder, Placing& placing) {
    if (m_temporary.empty()) return 0;
    struct stat older {};
    const bool olderThere = keepOlder && ::lstat(m_destination.c_str(), &older) == 0;
    // An exchange would put a folder that took the file's place where the
    // temporary was; a rename onto it fails, as it should.
    if (olderThere && S_ISDIR(older.st_mode)) return Fail(Step::Rename, EISDIR);
    if (olderThere) {
        if (Exchange(m_temporary, m_destination)) {
            placing = {true, false, Kept::Swapped, {}};
            return 0;
        }
        if (!ExchangeUnsupported(errno)) return Fail(Step::Rename, errno);
        placing.backup = m_temporary + std::string(kBackupSuffix);
        if (::link(m_destination.c_str(), placing.backup.c_str()) == 0) {
            placing.kept = Kept::HardLink;
        } else if (::rename(m_destination.c_str(), placing.backup.c_str()) == 0) {
            placing.kept = Kept::Moved;
        } else {
            return Fail(Step::Rename, errno);
        }
    }
    if (::rename(m_temporary.c_str(), m_destination.c_str()) != 0) {
        const int error = errno;
        if (placing.kept == Kept::HardLink) ::unlink(placing.backup.c_str());
        if (placing.kept == Kept::Moved) ::rename(placing.backup.c_str(), m_destination.c_str());
        placing.kept = Kept::Nothing;
        return Fail(Step::Rename, error);
    }
    placing.placed = true;
    placing.created = !olderThere;
    return 0;
}

// Gives the destination its older file back (or takes a new one away
// again), so that the temporary holds the new file for Discard. False when
// that failed: the older file then stays where it waits, never removed.
bool SafeOutput::TakeBack(const Placing& placing) {
    bool restored = true;
    switch (placing.kept) {
    case Kept::Swapped: restored = Exchange(m_temporary, m_destination); break;
    case Kept::HardLink:
    case Kept::Moved: restored = ::rename(placing.backup.c_str(), m_destination.c_str()) == 0; break;
    case Kept::Nothing:
        if (placing.created) restored = ::rename(m_destination.c_str(), m_temporary.c_str()) == 0;
        break;
    }
    if (!restored && placing.kept == Kept::Swapped) {
        // The temporary's name holds the older file now: Discard must not
        // remove it.
        ReleasePending(m_slot);
        m_slot = -1;
        m_temporary.clear();
    }
    return restored;
}

// Drops what an output in place kept of the older file, and commits it.
void SafeOutput::Forget(const Placing& placing) {
    if (placing.kept == Kept::Swapped) ::unlink(m_temporary.c_str());
    if (placing.kept == Kept::HardLink || placing.kept == Kept::Moved) ::unlink(placing.backup.c_str());
    ReleasePending(m_slot);
    m_slot = -1;
    m_temporary.clear();
    m_committed = true;
}

SafeOutput::CommitFailure SafeOutput::CommitAll(std::span<SafeOutput* const> outputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (const int error = outputs[i]->Close(); error != 0) return {error, i};
    }
    // No signal between the renames: the outputs go in place, or back, as
    // one step.
    const SignalsHeld held;
    // Once the last temporary is renamed, nothing needs taking back: it
    // needs no backup.
    std::size_t last = outputs.size();
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (!outputs[i]->m_temporary.empty()) last = i;
    }
    std::vector<Placing> placings(outputs.size());
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (const int error = outputs[i]->PutInPlace(i != last, placings[i]); error != 0) {
            for (std::size_t back = i; back-- > 0;) {
                if (placings[back].placed) outputs[back]->TakeBack(placings[back]);
            }
            return {error, i};
        }
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) outputs[i]->Forget(placings[i]);
    return {};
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
