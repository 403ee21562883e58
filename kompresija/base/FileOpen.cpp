/*
 * Asks the installed handler for a path, splits off the file name and makes the file's folder
 * current. "Cancel", an empty answer or no handler gives two empty names; a failed change of
 * folder is only traced.
 */
#include "FileOpen.h"

#include "Format.h"
#include "Trace.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace dialogbase {
namespace {

FileOpenHandler& CurrentHandler() {
    static FileOpenHandler handler;
    return handler;
}

}  // namespace

FileOpenHandler SetFileOpenHandler(FileOpenHandler handler) {
    return std::exchange(CurrentHandler(), std::move(handler));
}

FileOpenResult FileOpenDialog() {
    std::optional<std::string> picked;
    if (CurrentHandler()) picked = CurrentHandler()();
    if (!picked || picked->empty()) return {};

    FileOpenResult result;
    result.pathName = *picked;
    const std::size_t slash = picked->rfind('/');
    result.fileName = slash == std::string::npos ? *picked : picked->substr(slash + 1);
    if (slash != std::string::npos) {
        // For "/a.txt" the slash is at 0, and cutting there would leave no folder name at all.
        const std::string folder = slash == 0 ? std::string("/") : picked->substr(0, slash);
        if (::chdir(folder.c_str()) != 0) {
            DiagnosticTrace(Format("Cannot change the directory to %s, cause %d\n", folder.c_str(), errno));
        }
    }
    return result;
}

}  // namespace dialogbase
