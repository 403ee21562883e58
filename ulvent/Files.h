#pragma once
// Whole-file reads and writes on POSIX calls, in large blocks: the inputs of
// ulvent are small (the compressed file is at most some 130 KB), so each is
// read into memory with a few read() calls and each output is written with
// one write() after all its bytes are known.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ulvent {

using Bytes = std::vector<std::uint8_t>;


// What a read gave: the bytes, and what went wrong if the file could be
// opened but not read. Only regular files are read: a folder, FIFO or
// device opens (without waiting) and is refused.
struct FileContent {
    Bytes bytes;
    std::string readProblem;  // empty when every read succeeded
};

// The part of a source file that is coded: its bytes up to the first byte
// 255 (which ends the input) or up to the end of the file.
struct SourceText : FileContent {
    std::optional<std::size_t> endByteOffset;  // where the byte 255 stood, if there was one
};

// Reads a source file, at most `limit` bytes of it; nullopt when it cannot be
// opened (errno then says why).
std::optional<SourceText> ReadSource(const std::string& name, std::size_t limit);

// Reads at most `limit` bytes of a file; nullopt when it cannot be opened
// (errno then says why).
std::optional<FileContent> ReadFileBytes(const std::string& name, std::size_t limit);

// The name with its symbolic links followed to the entry they lead to,
// which need not exist; the name itself when it is no link.
std::filesystem::path FinalPath(const std::string& name);

// Whether both names lead to one existing file: the same device and inode,
// however the path is spelled and through any hard or symbolic link.
bool IsSameFile(const std::string& a, const std::string& b);

// IsSameFile, and for two names of which neither exists yet, whether a file
// created under either would be the same entry of the same folder.
bool NameSameFile(const std::string& a, const std::string& b);

// Creates (or replaces) the file and writes the bytes: into a temporary file
// in the target's folder, renamed onto the target once complete, so that a
// failed write leaves any older file of that name untouched and no
// temporary behind. Symbolic links are followed to their target; a FIFO or
// device is written in place. Returns an empty string on success, else what
// went wrong ("cannot create file: ...", "cannot write file: ...").
std::string WriteFileBytes(const std::string& name, std::span<const std::uint8_t> bytes);

}  // namespace ulvent
