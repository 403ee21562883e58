#pragma once
// The text that the dialog "Shannon-Fano i Huffman" builds its codes for:
// what ulvent would code of a file (its bytes up to the first byte 255, at
// most as many as ulvent reads), or the reason, in Croatian, why ulvent
// could not code it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace codetree {

struct CodedSource {
    std::vector<std::uint8_t> bytes;  // the coded part
    bool opened = false;              // false: the file could not be read
    std::string refusal;              // empty when ulvent can code the bytes
};

// Why ulvent could not code `coded` (a source cut at its first byte 255),
// `name` (a file's path) standing for it; empty when it can.
std::string RefusalOf(std::span<const std::uint8_t> coded, const std::string& name);

// Reads the file `path` as ulvent does.
CodedSource LoadCodedSource(const std::string& path);

}  // namespace codetree
