/*
 * Backs the fuzz targets with input held in memory, scratch files on disk and a temporary change
 * of working directory. Failed setup calls go through the same Require as the targets' own checks,
 * so a broken environment aborts the run too.
 */
#include "FuzzSupport.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fuzzsupport {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

MemoryFile::MemoryFile() {
    m_fd = ::memfd_create("fuzz-input", MFD_CLOEXEC);
    Require(m_fd >= 0, "memfd_create");
    // The path works only inside this process and while m_fd stays open.
    m_path = "/proc/self/fd/" + std::to_string(m_fd);
}

MemoryFile::~MemoryFile() { ::close(m_fd); }

void MemoryFile::Hold(const std::uint8_t* data, std::size_t size) {
    // Emptying first keeps a shorter input from leaving a tail: 4 bytes held after 10 give a file
    // of 4. pwrite may take fewer bytes than asked, so the loop resumes at the count written; size
    // 0 skips it.
    Require(::ftruncate(m_fd, 0) == 0, "ftruncate of the memory file");
    std::size_t written = 0;
    while (written < size) {
        const ssize_t put = ::pwrite(m_fd, data + written, size - written, static_cast<off_t>(written));
        Require(put > 0, "write to the memory file");
        written += static_cast<std::size_t>(put);
    }
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "razivuvudu-fuzz-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so pattern holds the real name only
    // afterwards.
    Require(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
    m_path = pattern;
    m_prefix = m_path + "/";
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void ScratchFolder::write(std::string_view name, const std::uint8_t* data, std::size_t size) const {
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Require(static_cast<bool>(out), "write to the scratch folder");
}

ScopedCurrentDirectory::ScopedCurrentDirectory(const std::string& folder) {
    std::error_code error;
    m_previous = std::filesystem::current_path(error).string();
    Require(!error, "current directory");
    Require(::chdir(folder.c_str()) == 0, "chdir into the scratch folder");
}

ScopedCurrentDirectory::~ScopedCurrentDirectory() { Require(::chdir(m_previous.c_str()) == 0, "chdir back"); }

std::string TypedText(const std::uint8_t* data, std::size_t size) {
    // Without a zero byte find returns the end and all bytes are kept; 'a', 0, 'b' gives "a".
    const std::uint8_t* const end = std::find(data, data + size, std::uint8_t{0});
    return std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(end - data));
}

}  // namespace fuzzsupport
