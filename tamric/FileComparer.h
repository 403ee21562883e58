#pragma once
// Byte-for-byte comparison of two files. A file that cannot be opened reads
// as an empty file; a read error ends that file's stream.

#include <string>

namespace tamric {

// True when both files hold exactly the same bytes. Reads both files in
// blocks through buffered streams and stops at the first difference.
bool FilesAreSame(const std::string& firstPath, const std::string& secondPath);

}  // namespace tamric
