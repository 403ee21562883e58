#pragma once
// What every fuzz target shares: the input bytes as a file the readers can
// open by name, a private folder for the files a coder writes, silenced
// and the one way a target reports a fault (abort, so that
// libFuzzer and the replay tests both see it).
//
// The same target sources build twice: against libFuzzer with the
// sanitizers, and into a replay test of the default build that runs every
// file of the target's corpus.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzsupport {

// Ends the process with `what` on standard error when `holds` is false.
void Require(bool holds, const char* what);

// Bytes kept in memory behind a path (a memfd seen through /proc), so that a
// reader that opens files by name reads them without touching the disk.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the contents with `size` bytes from `data`.
    void Hold(const std::uint8_t* data, std::size_t size);
    const std::string& path() const { return m_path; }

private:
    int m_fd = -1;
    std::string m_path;
};

// A folder of this process's own under the system's temporary folder,
// removed with its files when the process ends normally.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder with a trailing '/', ready to be joined to a file name.
    const std::string& prefix() const { return m_prefix; }
    std::string file(std::string_view name) const { return m_prefix + std::string(name); }
    void write(std::string_view name, const std::uint8_t* data, std::size_t size) const;

private:
    std::string m_path;
    std::string m_prefix;
};

// Makes `folder` the current directory until the object goes, for the
// coders that write a typed text's files into the working directory. A
// fault found meanwhile is saved relative to it unless libFuzzer's
// -artifact_prefix is absolute (scripts/fuzz.sh gives an absolute one).
class ScopedCurrentDirectory {
public:
    explicit ScopedCurrentDirectory(const std::string& folder);
    ~ScopedCurrentDirectory();
    ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
    ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

private:
    std::string m_previous;
};

// The bytes up to the first zero byte: what an edit field holds when these
// bytes are typed into it.
std::string TypedText(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzsupport
