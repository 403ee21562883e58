#pragma once
// Moves the process's working directory for a scope and moves it back: the
// coders put the files of a typed text there, and the file-open dialog moves
// it as the real one does.

#include <filesystem>
#include <system_error>

namespace testsupport {

class CurrentDirectory {
public:
    // Only remembers the present directory, for code under test that moves it.
    CurrentDirectory() : m_previous(std::filesystem::current_path()) {}
    explicit CurrentDirectory(const std::filesystem::path& path) : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~CurrentDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
    }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::filesystem::path m_previous;
};

}  // namespace testsupport
