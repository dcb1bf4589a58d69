// Where the stand-in engine's output lines go: the output file in the program, a list in the
// tests. A sink takes lines from the engine's dialogue thread and from its search thread, so
// every implementation keeps each line whole.
#pragma once

#include <string_view>

namespace corvane::xboard {

class LineSink {
public:
    virtual ~LineSink() = default;
    // The line without its line feed.
    virtual void writeLine(std::string_view line) = 0;
};

} // namespace corvane::xboard
