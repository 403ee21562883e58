#include "DictionaryCompressors.h"

#include <algorithm>
#include <limits>

#include "PhraseTrie.h"

namespace zix {
namespace {

// The records hold signed 32-bit numbers.
constexpr std::uint32_t kLargestNumber = std::numeric_limits<std::int32_t>::max();

// A guess of the entries an input of `size` bytes makes, so that the table
// rarely has to grow; capped so that a large file does not claim its
// memory at once.
std::size_t ExpectedEntries(std::uint64_t size) {
    return static_cast<std::size_t>(std::min<std::uint64_t>(size / 4, std::uint64_t{1} << 24));
}

[[noreturn]] void TooManyEntries(const std::string& inputName) {
    throw FileError(inputName, "too long: the dictionary outgrows the 32-bit entry numbers of the format");
}

}  // namespace

std::uint64_t CompressLZ78(ByteSource& source, RecordWriter& out, std::uint64_t sizeHint, const std::string& inputName) {
    InputBuffer input(source);
    PhraseTrie trie(ExpectedEntries(sizeHint));
    std::uint32_t entries = 0;  // entry 0 is the empty prefix
    while (!input.AtEnd()) {
        // The phrase grows while the dictionary holds it and a byte follows;
        // the step coder never looks up a phrase that ends the input.
        std::uint32_t node = 0;
        unsigned char byte = input.Take();
        bool last = true;
        while (!input.AtEnd()) {
            if (entries == kLargestNumber) TooManyEntries(inputName);
            const std::uint32_t child = trie.FindOrAdd(node, byte, entries + 1);
            if (child == 0) {
                ++entries;
                last = false;
                break;
            }
            node = child;
            byte = input.Take();
        }
        out.Pair(node, byte);
        if (last) break;
    }
    return input.consumed();
}

std::uint64_t CompressLZW(ByteSource& source, RecordWriter& out, std::uint64_t sizeHint, const std::string& inputName) {
    InputBuffer input(source);
    if (input.AtEnd()) return 0;
    PhraseTrie trie(ExpectedEntries(sizeHint));
    std::uint32_t nextCode = 256;  // codes 0 to 255 are the bytes
    std::uint32_t match = input.Take();
    while (!input.AtEnd()) {
        const unsigned char byte = input.Take();
        if (nextCode > kLargestNumber) TooManyEntries(inputName);
        const std::uint32_t child = trie.FindOrAdd(match, byte, nextCode);
        if (child != 0) {
            match = child;
            continue;
        }
        out.Code(match);
        ++nextCode;
        match = byte;
    }
    out.Code(match);
    return input.consumed();
}

}  // namespace zix
