/*
 * Fills the caller's options from name and value pairs, keeping the caller's defaults for names
 * not given. Shared names are matched before the tool's own.
 */
#include "engine_match_options.h"

#include <cstdlib>

namespace corvane::tools {

bool readEngineMatchOptions(int argc, char** argv, EngineMatchOptions& options,
    const std::map<std::string, std::string*>& texts)
{
    // An unknown name stops the reading at once, with the earlier values already stored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--games")
            options.games = std::atoi(value.c_str());
        else if (name == "--nodes")
            options.nodes = std::atol(value.c_str());
        else if (name == "--threads")
            options.threads = std::atoi(value.c_str());
        else if (name == "--seed")
            options.seed = std::strtoul(value.c_str(), nullptr, 10);
        else if (name == "--engine")
            options.engine = value;
        else if (name == "--out")
            options.out = value;
        else if (const auto text = texts.find(name); text != texts.end())
            *text->second = value;
        else
            return false;
    }
    // Text that is not a number reads as 0, so it is refused here for the counts, while a seed of
    // 0 is accepted.
    return !options.out.empty() && options.games >= 1 && options.nodes >= 1 && options.threads >= 1;
}

} // namespace corvane::tools
