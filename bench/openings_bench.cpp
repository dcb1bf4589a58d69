// Speed of the openings explorer's core:
//   1. the PGN reader on a file from disk (by default the committed engine-game collection):
//      read a block at a time, split, tokens and replay of every game with each move checked,
//      in games per second and with the peak memory, beside pgn-extract reading and checking
//      every move of the same file (-r: it reports errors and writes no games), and the ratio;
//   2. the explorer's look-up of one position in the generated databases: book rows with the
//      user's marks, the short and full ECO name and the note, in microseconds (aim: under 1 ms);
//   3. one step through a line (replay, legal moves, names and book rows of the new ply).
// With --once it only reads the file once and prints its counts, so that the whole process can
// be timed from outside beside "pgn-extract -r -s" on the same file. A larger file is any
// number of copies of the collection (52 of them make a 52 MB file of 208,000 games).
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
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace corvane::openings;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The source tree's resources, named by the build (a compiler cache may shorten __FILE__).
const std::filesystem::path kResources = CORVANE_RESOURCES;

constexpr int kRuns = 5;

double megabytes(long kilobytes)
{
    return static_cast<double>(kilobytes) / 1024.0;
}

PgnFile readPgnFile(const std::filesystem::path& path)
{
    PgnFile file;
    std::ifstream stream(path, std::ios::binary);
    file.readGames(stream);
    return file;
}

struct ChildRun {
    double seconds = 0;
    long peakKilobytes = 0;
};

// Runs a program with its output and errors thrown away; none when it cannot be run or fails.
std::optional<ChildRun> runQuietly(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return ChildRun { secondsSince(start), usage.ru_maxrss };
}

// Reads the file a block at a time and replays every game, each move checked.
void readAndReplay(const std::filesystem::path& pgn, std::size_t& games, std::size_t& plies)
{
    std::ifstream stream(pgn, std::ios::binary);
    games = 0;
    plies = 0;
    readPgnGames(stream, [&](PgnGame&& game) {
        game.replay(PgnGame::kMaxPlies);
        ++games;
        plies += game.plies().size();
        return true;
    });
}

void benchPgnReader(const std::filesystem::path& pgn)
{
    std::size_t games = 0;
    std::size_t plies = 0;
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        readAndReplay(pgn, games, plies);
        best = std::min(best, secondsSince(start));
    }
    rusage self {};
    getrusage(RUSAGE_SELF, &self);
    const double ours = static_cast<double>(games) / best;
    std::printf("PGN reader (file from disk, every move checked): %zu games, %zu plies in %.3f s: "
                "%.0f games/s, peak memory %.1f MB\n",
        games, plies, best, ours, megabytes(self.ru_maxrss));

    // Debian installs it among the games, which are not always on the path.
    const std::string program = std::filesystem::exists("/usr/games/pgn-extract")
        ? "/usr/games/pgn-extract"
        : "pgn-extract";
    std::optional<ChildRun> fastest;
    for (int run = 0; run < kRuns; ++run) {
        const auto timed = runQuietly({ program, "-r", "-s", pgn.string() });
        if (!timed) {
            std::printf("pgn-extract: not installed or failed\n");
            return;
        }
        if (!fastest || timed->seconds < fastest->seconds)
            fastest = timed;
    }
    const double extract = static_cast<double>(games) / fastest->seconds;
    std::printf("pgn-extract -r (same file, every move checked, no output): %.3f s: %.0f games/s, "
                "peak memory %.1f MB\n",
        fastest->seconds, extract, megabytes(fastest->peakKilobytes));
    std::printf("speed against pgn-extract: %.2f\n", ours / extract);
}

// The positions of the first plies of the collection's games: what a user steps through.
std::vector<std::pair<std::string, int>> samplePositions(const std::filesystem::path& pgn)
{
    PgnFile file = readPgnFile(pgn);
    std::vector<std::pair<std::string, int>> positions;
    for (int i = 0; i < 200 && i < static_cast<int>(file.gameCount()); ++i) {
        PgnGame* game = file.game(i);
        game->replay(12);
        ExplorerPosition position;
        int ply = 0;
        for (const corvane::rules::Move& move : game->plies()) {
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
    databases.open({ documents, kResources });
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
        rows += ecoName(databases.eco(), key).size() > 0 ? 1 : 0;
        rows += userNote(databases.user(), key).size() > 0 ? 1 : 0;
    }
    const double seconds = secondsSince(start);
    std::printf("look-up of one position (book rows, marks, ECO name, note): %.1f us "
                "(%zu positions, %zu results)\n",
        seconds * 1e6 / static_cast<double>(positions.size()), positions.size(), rows);

    ExplorerGameState game(databases);
    PgnFile file = readPgnFile(pgn);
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
    const bool once = argc > 1 && std::string_view(argv[1]) == "--once";
    const int first = once ? 2 : 1;
    const std::filesystem::path pgn = argc > first ? std::filesystem::path(argv[first])
                                                   : kResources / "openings/engine-games.pgn";
    if (once) {
        std::size_t games = 0;
        std::size_t plies = 0;
        readAndReplay(pgn, games, plies);
        std::printf("%zu games, %zu plies\n", games, plies);
        return 0;
    }
    benchPgnReader(pgn);
    benchLookUp(pgn);
    return 0;
}
