// Speed of the openings explorer's core:
//   1. the PGN reader on the committed engine-game collection (split, tokens, replay of every
//      game), in games per second, beside pgn-extract reading and checking the same file;
//   2. the explorer's look-up of one position in the generated databases: book rows with the
//      user's marks, the short and full ECO name and the note, in microseconds (aim: under 1 ms);
//   3. one step through a line (replay, legal moves, names and book rows of the new ply).
#include "openings/eco_names.h"
#include "openings/explorer_game_state.h"
#include "openings/opening_book.h"
#include "openings/opening_databases.h"
#include "openings/pgn_file.h"
#include "openings/pgn_splitter.h"
#include "openings/position_key.h"
#include "openings/user_database.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace corvane::openings;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

const std::filesystem::path kSource = std::filesystem::path(__FILE__).parent_path().parent_path();

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), {});
}

void benchPgnReader(const std::filesystem::path& pgn)
{
    const std::string text = readFile(pgn);
    std::size_t games = 0;
    std::size_t plies = 0;
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        std::vector<std::shared_ptr<PgnGame>> list;
        splitPgnGames(text, list, static_cast<std::size_t>(-1));
        plies = 0;
        for (const auto& game : list) {
            game->replay(500);
            plies += game->plies().size();
        }
        best = std::min(best, secondsSince(start));
        games = list.size();
    }
    std::printf("PGN reader: %zu games, %zu plies in %.3f s: %.0f games/s\n", games, plies, best,
        static_cast<double>(games) / best);

    // Debian installs it among the games, which are not always on the path.
    const std::string program = std::filesystem::exists("/usr/games/pgn-extract")
        ? "/usr/games/pgn-extract"
        : "pgn-extract";
    if (std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) != 0) {
        std::printf("pgn-extract: not installed\n");
        return;
    }
    const std::string command
        = program + " -s -Wuci -o /dev/null '" + pgn.string() + "' 2>/dev/null";
    double extract = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        if (std::system(command.c_str()) != 0) {
            std::printf("pgn-extract: failed\n");
            return;
        }
        extract = std::min(extract, secondsSince(start));
    }
    std::printf("pgn-extract -Wuci on the same file: %.3f s: %.0f games/s\n", extract,
        static_cast<double>(games) / extract);
}

// The positions of the first plies of the collection's games: what a user steps through.
std::vector<std::pair<std::string, int>> samplePositions(const std::filesystem::path& pgn)
{
    PgnFile file;
    file.spliceIntoGames(readFile(pgn));
    std::vector<std::pair<std::string, int>> positions;
    for (int i = 0; i < 200 && i < static_cast<int>(file.gameCount()); ++i) {
        PgnGame* game = file.game(i);
        game->replay(12);
        ExplorerPosition position;
        int ply = 0;
        for (const ExplorerMove& move : game->plies()) {
            positions.emplace_back(positionKeyText(position), ply++);
            position.play(move);
        }
    }
    return positions;
}

void benchLookUp(const std::filesystem::path& pgn)
{
    const std::filesystem::path documents
        = std::filesystem::temp_directory_path() / "corvane-openings-bench";
    std::filesystem::remove_all(documents);
    std::filesystem::create_directories(documents);
    OpeningDatabases databases;
    databases.open({ documents, kSource / "resources" });
    if (!databases.book().isOpen() || !databases.eco().isOpen()) {
        std::printf("look-up: the generated databases are missing (build openings-databases)\n");
        return;
    }
    const auto positions = samplePositions(pgn);
    // Some marks and notes, as a user who has worked through the openings has them.
    for (std::size_t i = 0; i < positions.size(); i += 7) {
        addUserMove(databases.user(), positions[i].first, 52, 36, MoveMark::Green, "e4");
        addUserNote(databases.user(), positions[i].first, "note");
    }

    std::size_t rows = 0;
    const auto start = Clock::now();
    for (const auto& [key, ply] : positions) {
        rows += bookMoves(databases.book(), databases.user(), key, ply).rows.size();
        rows += ecoName(databases.eco(), key, false, false).size() > 0 ? 1 : 0;
        rows += ecoName(databases.eco(), key, false, true).size() > 0 ? 1 : 0;
        rows += userNote(databases.user(), key).size() > 0 ? 1 : 0;
    }
    const double seconds = secondsSince(start);
    std::printf("look-up of one position (book rows, marks, 2 ECO names, note): %.1f us "
                "(%zu positions, %zu results)\n",
        seconds * 1e6 / static_cast<double>(positions.size()), positions.size(), rows);

    ExplorerGameState game(databases);
    PgnFile file;
    file.spliceIntoGames(readFile(pgn));
    game.loadPgnGame(file, 0);
    int steps = 0;
    const auto stepping = Clock::now();
    for (int round = 0; round < 20; ++round) {
        game.stepToStart();
        while (game.stepForward())
            ++steps;
    }
    std::printf("one step through a %d-ply line (replay, legal moves, names, book rows): %.1f us\n",
        game.moveTop(), secondsSince(stepping) * 1e6 / steps);
    std::filesystem::remove_all(documents);
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path pgn = argc > 1 ? std::filesystem::path(argv[1])
                                               : kSource / "resources/openings/engine-games.pgn";
    benchPgnReader(pgn);
    benchLookUp(pgn);
    return 0;
}
