#pragma once
// Whole-file reads and writes on POSIX calls, in large blocks: the inputs of
// ulvent are small (the compressed file is at most some 130 KB), so each is
// read into memory with a few read() calls and each output is written with
// one write() after all its bytes are known.

#include <cstddef>
#include <cstdint>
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

// Creates (or replaces) the file and writes the bytes: into a temporary file
// in the target's folder, renamed onto the target once complete, so that a
// failed write leaves any older file of that name untouched and no
// temporary behind. Symbolic links are followed to their target; a FIFO or
// device is written in place, and so is a name of an open stream
// (/dev/stdout: through standard output itself). Returns an empty string on
// success, else what went wrong ("cannot create file: ...", "cannot write
// file: ...").
std::string WriteFileBytes(const std::string& name, std::span<const std::uint8_t> bytes);

// WriteFileBytes, except that the file is put in place only by
// CommitStagedFiles, together with the run's other staged outputs (the
// compressed file and the report of ulvent -c): when one of them cannot be
// put in place, none replaces its older file. Staged outputs that are never
// committed are removed when the program ends.
std::string StageFileBytes(const std::string& name, std::span<const std::uint8_t> bytes);

// An output that failed, and what went wrong.
struct FileProblem {
    std::string name;
    std::string problem;
};

// Puts every staged output in place; nullopt when all went in place.
std::optional<FileProblem> CommitStagedFiles();

// How many bytes this run wrote to the output `name` (staged or put in
// place, in place for a FIFO), or nullopt when it wrote none there.
std::optional<std::size_t> BytesWrittenTo(const std::string& name);

}  // namespace ulvent
