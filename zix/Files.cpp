#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zix {
namespace {

std::string ErrorText(int error) { return std::strerror(error); }

}  // namespace

bool IsSameFile(const std::string& path, const wholefile::InputFile& input) {
    if (wholefile::IsStandardStream(path)) return false;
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

OutputFile::OutputFile(std::string target) : m_target(std::move(target)) {
    using Step = safe_output::SafeOutput::Step;
    if (wholefile::IsStandardStream(m_target)) {
        m_file.OpenStandardOutput();
        return;
    }
    const int error = m_file.Open(m_target, ".zix-XXXXXX");
    if (error == 0) return;
    if (error == EISDIR) throw wholefile::FileError(m_target, "is a folder");
    switch (m_file.failedStep()) {
    case Step::Temporary: throw wholefile::FileError(m_target, "cannot create a file in its folder: " + ErrorText(error));
    case Step::Mode: throw wholefile::FileError(m_target, "cannot set the mode of the new file: " + ErrorText(error));
    default: throw wholefile::FileError(m_target, "cannot open for writing: " + ErrorText(error));
    }
}

void OutputFile::Write(const unsigned char* data, std::size_t count) {
    if (const int error = m_file.Write(data, count); error != 0) {
        throw wholefile::FileError(m_target, "cannot write: " + ErrorText(error));
    }
}

void OutputFile::Close() {
    if (const int error = m_file.Close(); error != 0) throw wholefile::FileError(m_target, "cannot write: " + ErrorText(error));
}

void OutputFile::Commit() {
    Close();
    if (const int error = m_file.Commit(); error != 0) {
        throw wholefile::FileError(m_target, "cannot put the finished file in place: " + ErrorText(error));
    }
}

}  // namespace zix
