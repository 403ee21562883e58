#pragma once
// Recognises which dictionary coder wrote a compressed file from its tag,
// the first four bytes (ZixFormat.h).

#include <string>

#include "BinaryFile.h"
#include "ZixFormat.h"

// What DetectMethodOfFile answers for a file that cannot be opened (or is
// no regular file): that fault has been reported already, so the caller
// says nothing more about it.
inline constexpr int kFileNotOpened = -1;

// Opens `name` with `file`, reads its tag and closes it again. A file that
// cannot be opened is reported ("Ne mogu otvoriti datoteku " + name, caption
// "PROBLEM") and gives kFileNotOpened; a file shorter than four bytes or
// with no known tag gives kNoMethod.
int DetectMethodOfFile(dialogbase::BinaryFile& file, const std::string& name);
