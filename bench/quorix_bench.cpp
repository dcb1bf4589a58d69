// Quorix search speed: a fixed-depth search of fixed positions per variant, nodes per second,
// and a last line with the total node count as the engine's signature.
#include "quorix/quorix_engine.h"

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
            = result.outcome == EngineOutcome::noMove ? "" : displayText(result.move);
        std::printf("%-11s %5d %12lld %9.0f %12.0f  %s\n", p.variant, p.depthLimit - 1,
            static_cast<long long>(result.nodes), seconds * 1000,
            seconds > 0 ? result.nodes / seconds : 0.0, move.c_str());
    }
    std::printf("total %llu nodes in %.2f s, %.0f nodes/s\n",
        static_cast<unsigned long long>(totalNodes), totalSeconds,
        totalSeconds > 0 ? totalNodes / totalSeconds : 0.0);
    std::printf("signature %llu\n", static_cast<unsigned long long>(totalNodes));
    return 0;
}
