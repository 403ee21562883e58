#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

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

}  // namespace

InputFile::InputFile(std::string path) : m_path(std::move(path)) {
    if (IsStandardStream(m_path)) {
        // Whatever the user hands over: a pipe, a terminal or a file.
        m_fd = STDIN_FILENO;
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

std::size_t InputFile::Read(unsigned char* into, std::size_t count) {
    for (;;) {
        const ssize_t got = ::read(m_fd, into, count);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw FileError(m_path, "cannot read: " + ErrorText(errno));
    }
}

safe_output::FileIdentity IdentityOfOutput(const std::string& name) {
    if (IsStandardStream(name)) return safe_output::FileIdentity::OfDescriptor(STDOUT_FILENO);
    return safe_output::FileIdentity::OfName(name);
}

OutputFile::OutputFile(std::string target) : m_target(std::move(target)) {
    using Step = safe_output::SafeOutput::Step;
    if (IsStandardStream(m_target)) {
        m_file.OpenStandardOutput();
        return;
    }
    const int error = m_file.Open(m_target, ".zix-XXXXXX");
    if (error == 0) return;
    if (error == EISDIR) throw FileError(m_target, "is a folder");
    switch (m_file.failedStep()) {
    case Step::Temporary: throw FileError(m_target, "cannot create a file in its folder: " + ErrorText(error));
    case Step::Mode: throw FileError(m_target, "cannot set the mode of the new file: " + ErrorText(error));
    default: throw FileError(m_target, "cannot open for writing: " + ErrorText(error));
    }
}

void OutputFile::Write(const unsigned char* data, std::size_t count) {
    if (const int error = m_file.Write(data, count); error != 0) {
        throw FileError(m_target, "cannot write: " + ErrorText(error));
    }
}

void OutputFile::Close() {
    if (const int error = m_file.Close(); error != 0) throw FileError(m_target, "cannot write: " + ErrorText(error));
}

void OutputFile::Commit() { CommitTogether({this}); }

void CommitTogether(std::initializer_list<OutputFile*> outputs) {
    std::vector<OutputFile*> files;
    std::vector<safe_output::SafeOutput*> safeOutputs;
    files.reserve(outputs.size());
    safeOutputs.reserve(outputs.size());
    for (OutputFile* output : outputs) {
        if (output == nullptr) continue;
        files.push_back(output);
        safeOutputs.push_back(&output->m_file);
    }
    const auto failure = safe_output::SafeOutput::CommitAll(safeOutputs);
    if (failure.error == 0) return;
    const OutputFile& failed = *files[failure.output];
    if (failed.m_file.failedStep() == safe_output::SafeOutput::Step::Close) {
        throw FileError(failed.m_target, "cannot write: " + ErrorText(failure.error));
    }
    throw FileError(failed.m_target, "cannot put the finished file in place: " + ErrorText(failure.error));
}

}  // namespace zix
