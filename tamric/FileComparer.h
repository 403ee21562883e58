#pragma once
// Byte-for-byte comparison of two files. A file that cannot be opened reads
// as an empty file; a read error ends that file's stream.

#include <string>

namespace tamric {

// True when both files hold exactly the same bytes. Two regular files of
// different sizes are told apart by their sizes without being read; anything
// else is read in blocks as a stream up to the first difference.
bool FilesAreSame(const std::string& firstPath, const std::string& secondPath);

// FilesAreSame, and why each file that could not be opened could not (an
// errno value, 0 for a file that opened).
struct Comparison {
    bool same = false;
    int firstOpenError = 0;
    int secondOpenError = 0;
};
Comparison CompareFiles(const std::string& firstPath, const std::string& secondPath);

}  // namespace tamric
