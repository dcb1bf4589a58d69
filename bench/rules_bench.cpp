// Speed of the rules core's legal moves: perft with its generator, make and unmake from fixed
// positions per variant, each count checked against its reference. When
// Fairy-Stockfish is installed (/usr/games/fairy-stockfish) the same perfts are timed there too
// and the ratio of the two speeds is printed. Nothing here is run by the tests.
#include "rules/perft.h"
#include "rules/position_fen.h"

#include <chrono>
#include <cstdio>
#include <string>

using namespace corvane;
using namespace corvane::rules;

namespace {

constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
constexpr const char* kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R";
constexpr const char* kFairyStockfish = "/usr/games/fairy-stockfish";

struct Row {
    const char* name;
    Variant variant;
    const char* fairyVariant;
    const char* placement;
    int depth;
    std::uint64_t expected;
};

const Row kRows[] = {
    { "chess", Variant::Chess, "chess", kStart, 5, 4'865'609 },
    { "crazyhouse", Variant::Crazyhouse, "crazyhouse", kStart, 5, 4'888'832 },
    { "three checks", Variant::ThreeChecks, "3check", kStart, 5, 4'865'609 },
    { "giveaway", Variant::Giveaway, "giveaway", kStart, 4, 153'299 },
    { "giveaway", Variant::Giveaway, "giveaway", kStart, 5, 2'732'672 },
    { "loser's", Variant::Losers, "losers", kStart, 4, 152'955 },
    { "loser's", Variant::Losers, "losers", kStart, 5, 2'723'795 },
    { "kiwipete", Variant::Chess, "chess", kKiwipete, 1, 48 },
    { "kiwipete", Variant::Chess, "chess", kKiwipete, 2, 2'039 },
    { "kiwipete", Variant::Chess, "chess", kKiwipete, 3, 97'862 },
    { "kiwipete", Variant::Chess, "chess", kKiwipete, 4, 4'085'603 },
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Wall time of one Fairy-Stockfish run of "go perft <depth>", and the count it printed.
double timeFairyStockfish(const Row& row, int depth, std::uint64_t& nodes)
{
    // Its own start position carries each variant's extra FEN fields (three-check counters).
    const std::string position = row.placement == kStart
        ? std::string("startpos")
        : std::string("fen ") + row.placement + " w KQkq - 0 1";
    const std::string command = std::string("printf 'uci\\nsetoption name UCI_Variant value ")
        + row.fairyVariant + "\\nposition " + position + "\\ngo perft " + std::to_string(depth)
        + "\\nquit\\n' | " + kFairyStockfish + " 2>/dev/null";
    const auto start = std::chrono::steady_clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char line[512];
    nodes = 0;
    while (std::fgets(line, sizeof line, pipe)) {
        unsigned long long n = 0;
        if (std::sscanf(line, "Nodes searched: %llu", &n) == 1)
            nodes = n;
    }
    pclose(pipe);
    return secondsSince(start);
}

// The best of three runs, less the start-up cost measured with a depth-1 perft.
double fairySeconds(const Row& row, std::uint64_t& nodes)
{
    double best = 1e9, startup = 1e9;
    for (int run = 0; run < 3; ++run) {
        std::uint64_t ignored = 0;
        startup = std::min(startup, timeFairyStockfish(row, 1, ignored));
        best = std::min(best, timeFairyStockfish(row, row.depth, nodes));
    }
    return std::max(best - startup, 1e-6);
}

} // namespace

int main()
{
    FILE* probe = std::fopen(kFairyStockfish, "r");
    const bool withFairy = probe != nullptr;
    if (probe)
        std::fclose(probe);
    std::printf("%-13s %5s %11s %9s %12s", "position", "depth", "nodes", "ms", "nodes/s");
    if (withFairy)
        std::printf(" %9s %12s %7s", "fsf ms", "fsf nodes/s", "ratio");
    std::printf("\n");
    bool allCorrect = true;
    double ours = 0, theirs = 0;
    std::uint64_t total = 0;
    for (const Row& row : kRows) {
        const Position start = startPosition(row.variant, rules::readFen(row.placement)->board);
        const auto begin = std::chrono::steady_clock::now();
        const std::uint64_t nodes = perft(start, row.depth);
        const double seconds = std::max(secondsSince(begin), 1e-6);
        total += nodes;
        std::printf("%-13s %5d %11llu %9.1f %12.0f", row.name, row.depth,
            static_cast<unsigned long long>(nodes), seconds * 1000, nodes / seconds);
        if (nodes != row.expected) {
            allCorrect = false;
            std::printf("  WRONG, expected %llu", static_cast<unsigned long long>(row.expected));
        }
        if (withFairy && row.expected > 1'000'000) {
            std::uint64_t fairyNodes = 0;
            const double fairy = fairySeconds(row, fairyNodes);
            ours += seconds;
            theirs += fairy;
            std::printf(" %9.1f %12.0f %7.2f%s", fairy * 1000, fairyNodes / fairy, fairy / seconds,
                fairyNodes == nodes ? "" : "  (its count differs)");
        }
        std::printf("\n");
    }
    if (withFairy && ours > 0)
        std::printf("speed against Fairy-Stockfish on the deep rows: %.2f\n", theirs / ours);
    std::printf("total %llu nodes%s\n", static_cast<unsigned long long>(total),
        allCorrect ? "" : ", SOME COUNTS WRONG");
    return allCorrect ? 0 : 1;
}
