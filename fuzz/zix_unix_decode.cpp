// Arbitrary bytes as a .Z file, restored by zix's reader of compress's
// format: a refusal gives its reason; a file restored is restored alike
// from a source that gives it a byte at a time, and its text, coded again by
// zix's writer with the file's code width and mode, restores to itself.
// The seeds are files that compress wrote, without their magic bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Codec.h"
#include "FuzzSupport.h"
#include "UnixCompress.h"

namespace {

// A byte at a time, so that every code crosses the input's blocks.
class TrickleSource : public wholefile::ByteSource {
public:
    explicit TrickleSource(const std::string& bytes) : m_bytes(bytes) {}
    std::size_t Read(unsigned char* into, std::size_t count) override {
        if (count == 0 || m_position == m_bytes.size()) return 0;
        into[0] = static_cast<unsigned char>(m_bytes[m_position++]);
        return 1;
    }

private:
    const std::string& m_bytes;
    std::size_t m_position = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The magic bytes first, so that every input is read as a .Z file.
    const std::string file = std::string("\x1f\x9d", 2) + std::string(reinterpret_cast<const char*>(data), size);
    const wholefile::RestoredBytes ours = wholefile::DecompressBytes(file);
    fuzzsupport::Require(ours.report.method == wholefile::kMethodUnixCompress, "a .Z file taken for another format");
    fuzzsupport::Require(ours.report.ok() || !ours.report.problem.empty(), "a refusal without a reason");
    TrickleSource trickle(file);
    wholefile::StringSink text;
    const wholefile::DecodeReport trickled = wholefile::Decompress(trickle, text);
    fuzzsupport::Require(trickled.problem == ours.report.problem, "the reader depends on how the file is read");
    if (!ours.report.ok()) return 0;
    fuzzsupport::Require(text.bytes() == ours.text, "the reader depends on how the file is read");
    fuzzsupport::Require(ours.report.restoredBytes == ours.text.size(), "the restored size is not the text's");
    const auto flags = static_cast<unsigned char>(file[2]);
    const wholefile::UnixCompressOptions options{flags & 0x1F, (flags & 0x80) != 0};
    const wholefile::RestoredBytes again = wholefile::DecompressBytes(wholefile::CompressUnixBytes(ours.text, options));
    fuzzsupport::Require(again.report.ok() && again.text == ours.text, "zix's .Z file of the text restores another");
    return 0;
}
