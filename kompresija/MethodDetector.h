#pragma once
// Recognises which dictionary coder wrote a compressed file from its tag,
// the first four bytes (ZixFormat.h).

#include <string>

#include "BinaryFile.h"
#include "ZixFormat.h"

// Opens `name` with `file`, reads its tag and closes it again. A file that
// cannot be opened is reported ("Ne mogu otvoriti datoteku " + name, caption
// "PROBLEM"); it and a file shorter than four bytes give kNoMethod.
int DetectMethodOfFile(dialogbase::BinaryFile& file, const std::string& name);
