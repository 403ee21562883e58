#pragma once
// `zix -l` of a .Z file: its codes, the code widths and where they change,
// its clears, its sizes, and the size that the 32-bit LZW file of zix -c lzw
// gets for the same restored text. The text is kept for that coder in a
// temporary file, not in memory.

#include <cstdint>
#include <ostream>
#include <string>

#include "ByteIO.h"

namespace wholefile {

// Reads a source again from its start after its first bytes were taken to
// tell its format.
class PeekedSource : public ByteSource {
public:
    PeekedSource(ByteSource& source, std::size_t peek);
    const std::string& start() const { return m_start; }
    std::size_t Read(unsigned char* into, std::size_t count) override;

private:
    ByteSource& m_source;
    std::string m_start;
    std::size_t m_given = 0;
};

// Throws FileError naming `path` when the file is damaged.
void ListUnixCompressed(ByteSource& file, const std::string& path, std::uint64_t sizeHint, std::ostream& out,
                        std::ostream* progress);

}  // namespace wholefile
