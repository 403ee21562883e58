#pragma once
// A scope in which the files this process writes cannot grow past a size.

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstddef>

namespace testsupport {

// Lowers this process's limit on the size of the files it writes for a
// scope, so that a write past `bytes` fails (EFBIG) as on a full disk.
// SIGXFSZ, which would end the process, is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &m_previousAction);
        ::getrlimit(RLIMIT_FSIZE, &m_previousLimit);
        rlimit lowered = m_previousLimit;
        lowered.rlim_cur = std::min<rlim_t>(bytes, m_previousLimit.rlim_max);
        m_lowered = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0 && lowered.rlim_cur == bytes;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previousLimit);
        ::sigaction(SIGXFSZ, &m_previousAction, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Lowered() const { return m_lowered; }

private:
    rlimit m_previousLimit{};
    struct sigaction m_previousAction {};
    bool m_lowered = false;
};

}  // namespace testsupport
