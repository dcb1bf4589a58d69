// Quorix search speed: a fixed-depth search of fixed positions per variant, nodes per second;
// then searches against the clock on positions whose first iteration alone would run far past
// it (16 queens a side in giveaway, 15 and a king in loser's, a board full of queens in chess,
// full crazyhouse hands), each answered within its budget plus 20%; and a last line with the
// total node count of the fixed-depth searches as the engine's signature.
#include "quorix/quorix_engine.h"
#include "quorix/rules_adapter.h"
#include "rules/move_text.h"

#include <chrono>
#include <cstdio>
#include <string>

using namespace corvane::quorix;

namespace {

struct BenchPosition {
    const char* variant;
    Variant id;
    int depthLimit; // iterations 1 .. depthLimit - 1
    const char* fen;
};

const BenchPosition kPositions[] = {
    { "chess", Variant::chess, 7, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" },
    { "chess", Variant::chess, 6,
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1" },
    { "chess", Variant::chess, 7,
        "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 0 1" },
    { "chess960", Variant::chess960, 6,
        "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9" },
    { "crazyhouse", Variant::crazyhouse, 5,
        "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R[] w KQkq - 0 1" },
    { "crazyhouse", Variant::crazyhouse, 5,
        "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQK2R[Pp] w KQkq - 0 1" },
    { "threecheck", Variant::threeCheck, 6,
        "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1" },
    { "atomic", Variant::atomic, 6, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" },
    { "atomic", Variant::atomic, 6,
        "rnbqkb1r/pppppppp/5n2/8/8/5N2/PPPPPPPP/RNBQKB1R w KQkq - 0 1" },
    { "giveaway", Variant::giveaway, 6, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1" },
    { "giveaway", Variant::giveaway, 5,
        "rnbqkbnr/p1pppppp/8/1p6/8/4P3/PPPP1PPP/RNBQKBNR w - - 0 1" },
    { "losers", Variant::losers, 6, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" },
    { "losers", Variant::losers, 6,
        "rnbqkbnr/pppp1ppp/8/4p3/3P4/8/PPP1PPPP/RNBQKBNR w KQkq - 0 1" },
};

struct TimedPosition {
    const char* name;
    Variant id;
    std::int64_t budgetMs;
    const char* fen;
};

constexpr const char* kQueens = "qqqqqqqq/qqqqqqqq/8/8/8/8/QQQQQQQQ/QQQQQQQQ w - - 0 1";
// Loser's chess has a king a side.
constexpr const char* kQueensAndTwoKings = "qqqqqqqk/qqqqqqqq/8/8/8/8/QQQQQQQQ/KQQQQQQQ w - - 0 1";
// A board full of queens with the two kings: no game reaches it, but every capture of the main
// search has an exchange of up to 62 men behind it.
constexpr const char* kQueensAndKings
    = "qqqqqqqk/qqqqqqqq/qqqqqqqq/qqqqqqqq/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/KQQQQQQQ w - - 0 1";
constexpr const char* kQueensAndPawns
    = "qqqqqqqq/qqqqqqqq/pppppppp/8/8/PPPPPPPP/QQQQQQQQ/QQQQQQQQ w - - 0 1";

const TimedPosition kTimed[] = {
    { "giveaway 32 queens", Variant::giveaway, 300, kQueens },
    { "giveaway 32 queens", Variant::giveaway, 1000, kQueens },
    { "giveaway 32 queens", Variant::giveaway, 3000, kQueens },
    { "giveaway 32 queens, pawns", Variant::giveaway, 300, kQueensAndPawns },
    { "losers 30 queens, kings", Variant::losers, 300, kQueensAndTwoKings },
    { "chess 62 queens", Variant::chess, 300, kQueensAndKings },
    { "three-check 62 queens", Variant::threeCheck, 300, kQueensAndKings },
    { "crazyhouse full hands", Variant::crazyhouse, 300,
        "4k3/1P6/8/8/8/8/6p1/4K3[QRBNPqrbnp] w - - 0 1" },
    { "atomic start", Variant::atomic, 300,
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" },
    { "chess kiwipete", Variant::chess, 300,
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1" },
};

// The move in real squares, as the rules adapter reads it ("a7a8=Q", "N@f7").
std::string moveText(const EngineMove& move, const QuorixEngine& engine)
{
    const auto named = namedMoveOf(move, engine.engineIsWhite());
    return named ? corvane::rules::coordinateText(*named) : "?";
}

// Searches each timed position against its budget; false when one answered late or without a
// move.
bool timedSearches(QuorixEngine& engine)
{
    bool allInTime = true;
    std::printf("\n%-26s %7s %9s %6s %12s %5s  %s\n", "against the clock", "budget", "ms", "used",
        "nodes", "depth", "move");
    for (const TimedPosition& p : kTimed) {
        engine.setVariant(p.id);
        if (!engine.setPosition(p.fen))
            return false;
        engine.clearHashTable();
        auto start = std::chrono::steady_clock::now();
        const SearchResult result = engine.search(SearchLimits::withBudgetMs(p.budgetMs));
        double ms
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
        const bool inTime = ms <= p.budgetMs * 1.2 && result.outcome == EngineOutcome::move;
        allInTime = allInTime && inTime;
        const std::string move
            = result.outcome == EngineOutcome::noMove ? "" : moveText(result.move, engine);
        std::printf("%-26s %7lld %9.0f %5.0f%% %12lld %5d  %s%s\n", p.name,
            static_cast<long long>(p.budgetMs), ms, 100 * ms / p.budgetMs,
            static_cast<long long>(result.nodes), result.last.depth, move.c_str(),
            inTime ? "" : "  LATE");
    }
    return allInTime;
}

} // namespace

int main()
{
    QuorixEngine engine;
    engine.setHashSize(8);
    engine.setSeed(1000);
    std::uint64_t totalNodes = 0;
    double totalSeconds = 0;
    std::printf(
        "%-11s %5s %12s %9s %12s  %s\n", "variant", "depth", "nodes", "ms", "nodes/s", "move");
    for (const BenchPosition& p : kPositions) {
        engine.setVariant(p.id);
        if (!engine.setPosition(p.fen))
            return 1;
        engine.clearHashTable();
        SearchLimits limits;
        limits.depthLimit = p.depthLimit;
        limits.checkExtendMode = 0;
        limits.moveBudget = 1000000;
        // Fixed depth: the clock plays no part, and a forced move is searched like any other.
        limits.infinite = true;
        auto start = std::chrono::steady_clock::now();
        const SearchResult result = engine.search(limits);
        double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        totalNodes += static_cast<std::uint64_t>(result.nodes);
        totalSeconds += seconds;
        const std::string move
            = result.outcome == EngineOutcome::noMove ? "" : moveText(result.move, engine);
        std::printf("%-11s %5d %12lld %9.0f %12.0f  %s\n", p.variant, p.depthLimit - 1,
            static_cast<long long>(result.nodes), seconds * 1000,
            seconds > 0 ? result.nodes / seconds : 0.0, move.c_str());
    }
    std::printf("total %llu nodes in %.2f s, %.0f nodes/s\n",
        static_cast<unsigned long long>(totalNodes), totalSeconds,
        totalSeconds > 0 ? totalNodes / totalSeconds : 0.0);
    const bool inTime = timedSearches(engine);
    std::printf("signature %llu\n", static_cast<unsigned long long>(totalNodes));
    return inTime ? 0 : 1;
}
