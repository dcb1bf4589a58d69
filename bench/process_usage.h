// What the bench process itself has used so far, read from the system rather than a clock, so a
// busy machine disturbs the figures less.
#pragma once

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace corvane::bench {

// The processor time the process used so far, in seconds.
inline double processorSeconds()
{
    rusage self {};
    getrusage(RUSAGE_SELF, &self);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(self.ru_utime) + seconds(self.ru_stime);
}

// The process's resident memory in MB.
inline double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

} // namespace corvane::bench
