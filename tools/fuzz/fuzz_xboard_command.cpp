// libFuzzer target: one command line of the built-in engine. Any text reads as a command; a
// move comes out as two squares and an optional "=Q"-style suffix, which reads again as itself.
#include "xboard/xboard_command.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace corvane::xboard;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Command command = parseCommand(text);
    if (command.kind == CommandKind::move) {
        const std::string& move = command.argument;
        if ((move.size() != 4 && move.size() != 6) || parseCommand(move) != command)
            std::abort();
    }
    return 0;
}
