#pragma once
// Byte-for-byte comparison of two files. A file that cannot be opened, and
// a folder, reads as an empty file; a read error ends that file's stream.
// Both are told to the caller, so that the verdict never rests on them
// unsaid.

#include <string>

namespace tamric {

// True when both files hold exactly the same bytes. Two regular files of
// different sizes are told apart by their sizes without being read; anything
// else is read in blocks as a stream up to the first difference.
bool FilesAreSame(const std::string& firstPath, const std::string& secondPath);

// What became of one file in a comparison.
struct FileOutcome {
    int openError = 0;  // why it could not be opened (EISDIR for a folder), 0 when it opened
    int readError = 0;  // why a read failed, 0 when none did
    unsigned long long bytesRead = 0;  // how many bytes came before a failed read
};

// FilesAreSame, and what became of each file.
struct Comparison {
    bool same = false;
    FileOutcome first;
    FileOutcome second;
};
Comparison CompareFiles(const std::string& firstPath, const std::string& secondPath);

}  // namespace tamric
