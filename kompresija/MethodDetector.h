#pragma once
// Recognises which dictionary coder wrote a compressed file from its first
// four bytes: "LZ77", "LZ78" or "LZW " (with the blank).

#include <string>

#include "BinaryFile.h"

// Method codes shared by the main dialog's commands.
enum MethodCode { kNoMethod = 0, kMethodLZ77 = 1, kMethodLZ78 = 2, kMethodLZW = 3 };

// The method named by a tag of four bytes; the tag ends at its first zero
// byte, and the comparison is exact and case-sensitive.
int MethodOfTag(const std::string& fourBytes);

// Opens `name` with `file`, reads its tag and closes it again. A file that
// cannot be opened is reported ("Ne mogu otvoriti datoteku " + name, caption
// "PROBLEM"); it and a file shorter than four bytes give kNoMethod.
int DetectMethodOfFile(toolkit::BinaryFile& file, const std::string& name);
