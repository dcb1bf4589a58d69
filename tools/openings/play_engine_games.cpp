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
#include "openings/explorer_position.h"
#include "openings/move_notation.h"
#include "uci_engine.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using corvane::openings::ExplorerMove;
using corvane::openings::ExplorerPosition;

struct Options {
    int games = 4000;
    long nodes = 1500;
    int threads = 3;
    unsigned long seed = 2024;
    std::string openings = "resources/quorix/bigbook.txt";
    std::string engine = "/usr/games/stockfish";
    std::string out;
};

constexpr int kRecordedPlies = 40;
constexpr int kMaxPlies = 400;
// The side ahead by this much for this many plies in a row wins; a game this long and this
// level is a draw.
constexpr int kWinScore = 900;
constexpr int kWinPlies = 6;
constexpr int kDrawAfterPly = 160;
constexpr int kDrawScore = 15;
constexpr int kDrawPlies = 16;

std::vector<std::vector<std::string>> readOpenings(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::vector<std::string>> lines;
    std::string text;
    while (std::getline(file, text)) {
        if (text.empty() || text[0] < 'a' || text[0] > 'h')
            continue;
        std::istringstream words(text);
        std::vector<std::string> moves;
        for (std::string move; words >> move;)
            moves.push_back(move);
        if (!moves.empty())
            lines.push_back(moves);
    }
    return lines;
}

struct Game {
    std::vector<std::string> san;
    std::string result = "*";
};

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

    Game play(int number)
    {
        std::mt19937_64 random(options_.seed * 1000003ull + static_cast<unsigned long>(number));
        const auto& line = openings_[random() % openings_.size()];
        const std::size_t bookPlies = 1 + random() % line.size();
        const long nodes = options_.nodes + static_cast<long>(random() % options_.nodes);

        engine_.send("ucinewgame");
        Game game;
        ExplorerPosition position;
        std::vector<ExplorerPosition> history { position };
        std::string moves;
        int winning = 0;
        int level = 0;
        for (int ply = 0; ply < kMaxPlies; ++ply) {
            if (position.legalMoves().empty()) {
                game.result = !position.inCheck() ? "1/2-1/2"
                    : position.whiteToMove()      ? "0-1"
                                                  : "1-0";
                return game;
            }
            if (position.fiftyMoveCounter() >= 100 || position.insufficientMaterial()
                || repeatedThrice(history)) {
                game.result = "1/2-1/2";
                return game;
            }
            std::string text;
            if (static_cast<std::size_t>(ply) < bookPlies) {
                text = line[ply];
            } else {
                const auto reply = engine_.bestMove(moves, nodes);
                if (!reply)
                    return game;
                text = reply->bestMove;
                // Scores are from the mover's side; count them for White.
                const int white = position.whiteToMove() ? reply->score : -reply->score;
                winning = white >= kWinScore ? std::max(winning, 0) + 1
                    : white <= -kWinScore    ? std::min(winning, 0) - 1
                                             : 0;
                level = ply >= kDrawAfterPly && std::abs(white) <= kDrawScore ? level + 1 : 0;
            }
            const auto move = coordinateMove(position, text);
            if (!move)
                return game;
            if (game.san.size() < kRecordedPlies)
                game.san.push_back(corvane::openings::sanText(position, *move));
            position.play(*move);
            history.push_back(position);
            moves += (moves.empty() ? "" : " ") + text;
            if (winning >= kWinPlies || winning <= -kWinPlies) {
                game.result = winning > 0 ? "1-0" : "0-1";
                return game;
            }
            if (level >= kDrawPlies) {
                game.result = "1/2-1/2";
                return game;
            }
        }
        game.result = "1/2-1/2";
        return game;
    }

private:
    // A UCI move (e2e4, e7e8q) as a legal move of the position.
    static std::optional<ExplorerMove> coordinateMove(
        const ExplorerPosition& position, std::string text)
    {
        if (text.size() == 5)
            text = text.substr(0, 4) + "=" + static_cast<char>(std::toupper(text[4]));
        return corvane::openings::resolveMoveToken(position, text);
    }

    static bool repeatedThrice(const std::vector<ExplorerPosition>& history)
    {
        int seen = 0;
        for (const ExplorerPosition& earlier : history)
            seen += earlier.repeats(history.back()) ? 1 : 0;
        return seen >= 3;
    }

    const Options& options_;
    const std::vector<std::vector<std::string>>& openings_;
    corvane::tools::UciEngine engine_;
};

std::string pgnRecord(const Game& game)
{
    std::string text = "[Result \"" + game.result + "\"]\n";
    std::string line;
    for (std::size_t ply = 0; ply < game.san.size(); ++ply) {
        const std::string word
            = (ply % 2 == 0 ? std::to_string(ply / 2 + 1) + ". " : "") + game.san[ply];
        if (!line.empty() && line.size() + 1 + word.size() > 79) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    text += line + (line.empty() ? "" : " ") + game.result + "\n\n";
    return text;
}

std::optional<Options> parseArguments(int argc, char** argv)
{
    Options options;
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
        else if (name == "--openings")
            options.openings = value;
        else if (name == "--engine")
            options.engine = value;
        else if (name == "--out")
            options.out = value;
        else
            return std::nullopt;
    }
    if (options.out.empty() || options.games < 1 || options.nodes < 1 || options.threads < 1)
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
    const auto openings = readOpenings(options->openings);
    if (openings.empty()) {
        std::cerr << "no opening lines in " << options->openings << "\n";
        return 1;
    }

    std::vector<Game> games(static_cast<std::size_t>(options->games));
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
    for (const Game& game : games)
        out << pgnRecord(game);
    if (!out) {
        std::cerr << "cannot write " << options->out << "\n";
        return 1;
    }
    std::cerr << "wrote " << games.size() << " games to " << options->out << "\n";
    return 0;
}
