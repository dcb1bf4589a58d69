/*
 * Copies the arguments after the program name into a list, leaving out the first bare "--".
 */
#include "shell/command_line.h"

#include <string_view>

namespace corvane::shell {

std::vector<std::string> commandLineFiles(int argc, const char* const* argv)
{
    std::vector<std::string> files;
    bool endSeen = false;
    for (int i = 1; i < argc; ++i) {
        // Arguments a, --, b, -- give a, b, --.
        if (!endSeen && std::string_view(argv[i]) == "--") {
            endSeen = true;
            continue;
        }
        files.emplace_back(argv[i]);
    }
    return files;
}

} // namespace corvane::shell
