// Plays the engine games whose results fill the explorer's opening book, and writes them as a
// compact PGN: the first 40 plies in SAN and the result of each game. Every game starts with a
// part of an ECO line and goes on with Debian's stockfish at a small node count per move; the
// game, its opening and its node count follow from the seed and the game's number alone, so a
// run with the same arguments gives the same file whatever the number of threads. Not run by
// the build: its output is committed.
//
//   openings-play-engine-games [--games N] [--nodes N] [--threads N] [--seed N]
//       [--openings FILE] [--engine PROGRAM] --out FILE
//
// The openings file holds one line of coordinate moves per text line (the Quorix engine's
// bigbook.txt, the ECO lines of pgn-extract's eco.pgn, by default).
#include "engine_game.h"
#include "engine_match_options.h"

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options : corvane::tools::EngineMatchOptions {
    Options()
    {
        games = 4000;
        nodes = 1500;
        seed = 2024;
    }
    std::string openings = "resources/quorix/bigbook.txt";
};

constexpr int kRecordedPlies = 40;

class GamePlayer {
public:
    GamePlayer(const Options& options, const std::vector<std::vector<std::string>>& openings)
        : options_(options)
        , openings_(openings)
        , engine_(options.engine)
    {
        engine_.send("setoption name Threads value 1");
        engine_.send("setoption name Hash value 16");
        engine_.ready();
    }

    bool started() const { return engine_.started(); }

    corvane::tools::EngineGame play(int number)
    {
        std::mt19937_64 random(options_.seed * 1000003ull + static_cast<unsigned long>(number));
        const auto& line = openings_[random() % openings_.size()];
        const std::size_t bookPlies = 1 + random() % line.size();
        const long nodes = options_.nodes + static_cast<long>(random() % options_.nodes);
        return corvane::tools::playEngineGame(
            engine_, { line, bookPlies, nodes, nodes, kRecordedPlies });
    }

private:
    const Options& options_;
    const std::vector<std::vector<std::string>>& openings_;
    corvane::tools::UciEngine engine_;
};

std::string pgnRecord(const corvane::tools::EngineGame& game)
{
    return "[Result \"" + game.result + "\"]\n"
        + corvane::tools::movetextLines(game.san, game.result) + "\n";
}

std::optional<Options> parseArguments(int argc, char** argv)
{
    Options options;
    if (!corvane::tools::readEngineMatchOptions(
            argc, argv, options, { { "--openings", &options.openings } }))
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = parseArguments(argc, argv);
    if (!options) {
        std::cerr << "usage: openings-play-engine-games [--games N] [--nodes N] [--threads N] "
                     "[--seed N] [--openings FILE] [--engine PROGRAM] --out FILE\n";
        return 2;
    }
    const auto openings = corvane::tools::readOpeningLines(options->openings);
    if (openings.empty()) {
        std::cerr << "no opening lines in " << options->openings << "\n";
        return 1;
    }

    std::vector<corvane::tools::EngineGame> games(static_cast<std::size_t>(options->games));
    std::atomic<int> next { 0 };
    std::atomic<int> done { 0 };
    std::atomic<bool> failed { false };
    std::mutex progress;
    const auto work = [&] {
        GamePlayer player(*options, openings);
        if (!player.started()) {
            failed = true;
            return;
        }
        for (int number = next++; number < options->games && !failed; number = next++) {
            games[static_cast<std::size_t>(number)] = player.play(number);
            const int finished = ++done;
            if (finished % 100 == 0) {
                std::lock_guard lock(progress);
                std::cerr << "played " << finished << " of " << options->games << " games\n";
            }
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < options->threads; ++i)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
    if (failed) {
        std::cerr << "cannot run the engine " << options->engine << " (Debian package stockfish)\n";
        return 1;
    }

    std::ofstream out(options->out, std::ios::binary);
    for (const corvane::tools::EngineGame& game : games)
        out << pgnRecord(game);
    if (!out) {
        std::cerr << "cannot write " << options->out << "\n";
        return 1;
    }
    std::cerr << "wrote " << games.size() << " games to " << options->out << "\n";
    return 0;
}
