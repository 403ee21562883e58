#pragma once
// The file-open dialog, through one seam. Like the platform the program was
// written for, confirming a file makes that file's folder the process's
// current directory; the coders open their input by its bare name and rely
// on it.

#include <functional>
#include <optional>
#include <string>

namespace dialogbase {

struct FileOpenResult {
    std::string fileName;  // last component of the path, extension included
    std::string pathName;  // the full path
};

// Asks for a file (open mode, all files listed, the name need not exist).
// On confirm, moves the current directory to the file's folder. Both names
// are empty after "Cancel".
FileOpenResult FileOpenDialog();

// The handler asks the user and answers the chosen full path, or nothing
// for "Cancel". The windowed program installs the real dialog; tests answer
// from a script.
using FileOpenHandler = std::function<std::optional<std::string>()>;
FileOpenHandler SetFileOpenHandler(FileOpenHandler handler);

}  // namespace dialogbase
