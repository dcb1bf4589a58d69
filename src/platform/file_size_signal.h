// A file-size limit (`ulimit -f`, a service's LimitFSIZE=) ends a process with SIGXFSZ at the
// first write that would pass it, wherever that write happens: in a documents file, the settings,
// SQLite or a library's shared-memory pool. With the signal ignored the write fails with EFBIG
// instead, which every writer of the program takes back and reports as it does a full disk. The
// signal's disposition belongs to the whole process; it is set at start and again by each writer
// before it writes, so that nothing that ran meanwhile can have put the default back.
#pragma once

namespace corvane::platform {

// Has SIGXFSZ ignored unless the process answers it with a handler of its own; safe to call from
// any thread, as often as wanted.
void ignoreFileSizeSignal();

} // namespace corvane::platform
