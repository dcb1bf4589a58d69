/*
 * Checks which positions an AnalysisPosition reports as ended. Each case brings a fresh position
 * to its state through a callback, by playing moves or setting a board, and then compares end()
 * with the expected value.
 */
#include "rules/analysis_position.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvane::rules {
namespace {

    TEST(AnalysisEnd, OnlyMateAndStalemateAreOver)
    {
        struct Case {
            const char* name;
            std::function<bool(AnalysisPosition&)> reach;
            AnalysisEnd end;
        };
        // In the last case the halfmove clock stands at 100, yet the black king can still move, so
        // the end is none.
        const Case cases[] = {
            { "the standard start", [](auto&) { return true; }, AnalysisEnd::none },
            { "a line ending in mate",
                [](auto& p) {
                    for (const char* move : { "f2f3", "e7e5", "g2g4", "d8h4" }) {
                        if (!p.play(move))
                            return false;
                    }
                    return true;
                },
                AnalysisEnd::checkmate },
            { "a line from a FEN ending in mate",
                [](auto& p) {
                    // The rook mates along the back rank: the king on g8 is shut in by its own
                    // pawns on f7, g7 and h7.
                    return p.setBoard("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 30") && p.play("a1a8");
                },
                AnalysisEnd::checkmate },
            { "a stalemate", [](auto& p) { return p.setBoard("7k/5Q2/6K1/8/8/8/8/8 b - - 0 60"); },
                AnalysisEnd::stalemate },
            { "a draw by the fifty moves still has moves",
                [](auto& p) { return p.setBoard("4k3/8/8/8/8/8/8/R3K3 b - - 100 90"); },
                AnalysisEnd::none },
        };
        for (const Case& c : cases) {
            AnalysisPosition position;
            // A refused move or FEN stops the test here, before end() is asked about a position
            // the case never meant.
            ASSERT_TRUE(c.reach(position)) << c.name;
            EXPECT_EQ(position.end(), c.end) << c.name;
        }
    }

} // namespace
} // namespace corvane::rules
