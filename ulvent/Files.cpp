#include "Files.h"

#include "SafeOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace ulvent {
namespace {

constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // Closes now, so that a failing close can be reported.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Reads up to `count` bytes into `into`; returns how many came, fewer only
// at the end of the file or on a read error (then -1 if none came).
std::ptrdiff_t ReadInto(int fd, std::uint8_t* into, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, into + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return done > 0 ? static_cast<std::ptrdiff_t>(done) : -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::ptrdiff_t>(done);
}

// Reads up to `limit` bytes in blocks. With `stopAt` (a byte value) the
// read ends at the first block that holds it, and `stopOffset` tells where.
FileContent ReadBlocks(int fd, std::size_t limit, int stopAt, std::optional<std::size_t>* stopOffset) {
    FileContent content;
    Bytes& bytes = content.bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(info.st_size) + 1, limit));
    }
    while (bytes.size() < limit) {
        const std::size_t filled = bytes.size();
        const std::size_t wanted = std::min(kBlockSize, limit - filled);
        bytes.resize(filled + wanted);
        const std::ptrdiff_t result = ReadInto(fd, bytes.data() + filled, wanted);
        if (result < 0) {
            content.readProblem = std::string("cannot read file: ") + std::strerror(errno);
            bytes.resize(filled);
            break;
        }
        const auto got = static_cast<std::size_t>(result);
        bytes.resize(filled + got);
        if (stopAt >= 0 && got > 0) {
            const void* found = std::memchr(bytes.data() + filled, stopAt, got);
            if (found != nullptr) {
                *stopOffset = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - bytes.data());
                break;
            }
        }
        if (got < wanted) break;
    }
    return content;
}

// Opens a file for reading without waiting on it: the open of a FIFO that
// has no writer would otherwise block. -1 when it cannot be opened.
int OpenForReading(const std::string& name) { return ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

// Why an open input is not read, or an empty string. Only a regular file is
// read: a FIFO or a device can block or never end, a folder holds no bytes.
std::string RefuseIrregular(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::string("cannot read file: ") + std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return std::string("cannot read file: ") + std::strerror(EISDIR);
    if (!S_ISREG(info.st_mode)) return "cannot read file: not a regular file";
    // Back to ordinary reads, which a regular file serves in full.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return std::string("cannot read file: ") + std::strerror(errno);
    }
    return {};
}

std::string Problem(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

// The message of an output's failure, by the step that failed.
std::string ProblemOf(const safe_output::SafeOutput& output, int error) {
    const auto step = output.failedStep();
    const bool writing = step == safe_output::SafeOutput::Step::Write || step == safe_output::SafeOutput::Step::Close;
    return Problem(writing ? "cannot write file" : "cannot create file", error);
}

// Every output's name and size, for the report's rate.
std::vector<std::pair<std::string, std::size_t>>& TheWrittenSizes() {
    static std::vector<std::pair<std::string, std::size_t>> sizes;
    return sizes;
}

// Opens the output and writes the bytes; 0 or an errno value.
int WriteInto(safe_output::SafeOutput& output, const std::string& name, std::span<const std::uint8_t> bytes) {
    int error = output.Open(name);
    if (error == 0) error = output.Write(bytes.data(), bytes.size());
    if (error == 0) TheWrittenSizes().emplace_back(name, bytes.size());
    return error;
}

// An output written into its temporary, waiting for CommitStagedFiles.
struct StagedOutput {
    std::string name;
    std::unique_ptr<safe_output::SafeOutput> file;
};

// The run's staged outputs; static, so that the end of the program removes
// the temporaries of those never committed.
std::vector<StagedOutput>& TheStagedOutputs() {
    static std::vector<StagedOutput> staged;
    return staged;
}

}  // namespace

std::optional<SourceText> ReadSource(const std::string& name, std::size_t limit) {
    Descriptor file(OpenForReading(name));
    if (!file.isOpen()) return std::nullopt;
    SourceText source;
    source.readProblem = RefuseIrregular(file.get());
    if (!source.readProblem.empty()) return source;
    static_cast<FileContent&>(source) = ReadBlocks(file.get(), limit, 0xFF, &source.endByteOffset);
    if (source.endByteOffset) source.bytes.resize(*source.endByteOffset);
    return source;
}

std::optional<FileContent> ReadFileBytes(const std::string& name, std::size_t limit) {
    Descriptor file(OpenForReading(name));
    if (!file.isOpen()) return std::nullopt;
    FileContent refused{{}, RefuseIrregular(file.get())};
    if (!refused.readProblem.empty()) return refused;
    return ReadBlocks(file.get(), limit, -1, nullptr);
}

std::string WriteFileBytes(const std::string& name, std::span<const std::uint8_t> bytes) {
    safe_output::SafeOutput output;
    int error = WriteInto(output, name, bytes);
    if (error == 0) error = output.Commit();
    return error == 0 ? std::string() : ProblemOf(output, error);
}

std::string StageFileBytes(const std::string& name, std::span<const std::uint8_t> bytes) {
    auto output = std::make_unique<safe_output::SafeOutput>();
    if (const int error = WriteInto(*output, name, bytes); error != 0) return ProblemOf(*output, error);
    TheStagedOutputs().push_back({name, std::move(output)});
    return {};
}

std::optional<FileProblem> CommitStagedFiles() {
    std::vector<StagedOutput>& staged = TheStagedOutputs();
    std::vector<safe_output::SafeOutput*> outputs;
    outputs.reserve(staged.size());
    for (const StagedOutput& output : staged) outputs.push_back(output.file.get());
    const auto failure = safe_output::SafeOutput::CommitAll(outputs);
    std::optional<FileProblem> problem;
    if (failure.error != 0) {
        const StagedOutput& failed = staged[failure.output];
        problem = FileProblem{failed.name, ProblemOf(*failed.file, failure.error)};
    }
    // Committed, or given up: a failed run removes its temporaries now.
    staged.clear();
    return problem;
}

std::optional<std::size_t> BytesWrittenTo(const std::string& name) {
    for (const auto& [written, size] : TheWrittenSizes()) {
        if (written == name) return size;
    }
    return std::nullopt;
}

}  // namespace ulvent
