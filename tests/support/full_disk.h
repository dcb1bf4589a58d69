// A disk that fills up: while a FullDisk lives, no file of this process grows past the given
// size. A write that reaches the limit is cut short and the next one fails, as on a real full
// disk; the signal the limit raises is ignored so the write reports the failure instead. Needs
// no privileges and no file system of its own.
#pragma once

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <sys/resource.h>

namespace corvane::testing {

class FullDisk {
public:
    // Leaves `room` bytes past the current end of `file` (its size, or 0 when it is missing).
    FullDisk(const std::filesystem::path& file, std::uintmax_t room)
    {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = static_cast<rlim_t>((error ? 0 : size) + room);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_ {};
    void (*savedHandler_)(int) = SIG_DFL;
};

} // namespace corvane::testing
