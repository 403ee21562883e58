// Two arbitrary byte strings as two files for tamric: its verdict must be
// the plain comparison of the strings, whichever way round, and a file
// compared with itself is the same. A file that cannot be opened reads as
// an empty one.
//
// The input's first byte chooses how the two strings are made from the
// rest, so that both kinds of pair are common:
//   even  the rest split in two at a point its next two bytes give
//         (strings of any sizes, mostly different ones, which tamric tells
//         apart by their sizes);
//   odd   the rest twice, the second copy with one byte changed at a
//         position its next two bytes give, or unchanged when that byte is
//         zero (strings of one size, which tamric reads block by block up to
//         the first difference).

#include <cstddef>
#include <cstdint>
#include <string>

#include "FileComparer.h"
#include "FuzzSupport.h"

namespace {

using fuzzsupport::Require;

struct Pair {
    std::string first;
    std::string second;
};

Pair PairOf(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return {std::string(reinterpret_cast<const char*>(data), size), {}};
    const std::size_t point = std::size_t{data[1]} << 8 | data[2];
    const std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
    if ((data[0] & 1) == 0) {
        const std::size_t split = rest.empty() ? 0 : point % (rest.size() + 1);
        return {rest.substr(0, split), rest.substr(split)};
    }
    Pair pair{rest, rest};
    if (!rest.empty()) {
        // Steps of 65 bytes reach the later blocks and every place in them.
        const std::size_t at = point * 65 % rest.size();
        pair.second[at] = static_cast<char>(pair.second[at] ^ static_cast<char>(data[0] >> 1));
    }
    return pair;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzsupport::MemoryFile firstFile;
    static fuzzsupport::MemoryFile secondFile;
    static const fuzzsupport::ScratchFolder folder;
    const Pair pair = PairOf(data, size);
    firstFile.Hold(reinterpret_cast<const std::uint8_t*>(pair.first.data()), pair.first.size());
    secondFile.Hold(reinterpret_cast<const std::uint8_t*>(pair.second.data()), pair.second.size());
    const bool same = pair.first == pair.second;

    const tamric::Comparison comparison = tamric::CompareFiles(firstFile.path(), secondFile.path());
    Require(comparison.same == same, "tamric's verdict is not the bytes' comparison");
    Require(comparison.first.openError == 0 && comparison.second.openError == 0 && comparison.first.readError == 0 && comparison.second.readError == 0, "an open file reported unopened");
    Require(tamric::FilesAreSame(secondFile.path(), firstFile.path()) == same, "the verdict depends on the order");
    Require(tamric::FilesAreSame(firstFile.path(), firstFile.path()), "a file differs from itself");

    const std::string missing = folder.file("missing");
    const tamric::Comparison unopened = tamric::CompareFiles(missing, secondFile.path());
    Require(unopened.first.openError != 0 && unopened.second.openError == 0, "the unopened file is not reported");
    Require(unopened.same == pair.second.empty(), "an unopened file does not read as empty");
    return 0;
}
