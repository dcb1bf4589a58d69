#include "platform/file_size_signal.h"

#include <csignal>

namespace corvane::platform {

void ignoreFileSizeSignal()
{
    struct sigaction current { };
    // Only the default disposition ends the process; a handler of someone's own is kept.
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
        return;
    struct sigaction ignore { };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace corvane::platform
