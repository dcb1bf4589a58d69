// The command line shared by the hand-run tools that play engine games: "--name value" pairs for
// the number of games, the nodes per move, the threads, the seed, the engine program and the
// output, plus the text options a tool adds by name. A command line is refused when a name is
// unknown, the output is missing or a count is not positive.
#pragma once

#include <map>
#include <string>

namespace corvane::tools {

struct EngineMatchOptions {
    int games = 1;
    long nodes = 1;
    int threads = 3;
    unsigned long seed = 0;
    std::string engine = "/usr/games/stockfish";
    std::string out;
};

// `texts`: the tool's own options, by name ("--eco"), and where each value goes.
bool readEngineMatchOptions(int argc, char** argv, EngineMatchOptions& options,
    const std::map<std::string, std::string*>& texts);

} // namespace corvane::tools
