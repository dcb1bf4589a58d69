/*
 * Checks when an analysed position counts as over. Each case brings a fresh position to some state
 * through a line, a FEN, single moves or forgetting, then compares its end with the expected one.
 * Positions that are unknown or unreadable have no end, just like those with moves left.
 */
#include "openings/analysed_position.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvane::openings {
namespace {

    TEST(AnalysedPosition, OnlyMateAndStalemateAreOver)
    {
        // One ply short of mate: with the f and g pawns advanced, d8h4 checks the king on e1 along
        // the open diagonal.
        const std::vector<std::string> beforeMate { "f2f3", "e7e5", "g2g4" };
        struct Case {
            const char* name;
            std::function<void(AnalysedPosition&)> reach;
            AnalysisEnd end;
        };
        // In the fifty-move case the counter stands at 100 plies, yet the king on e8 can still
        // move, so the result is none.
        const Case cases[] = {
            { "nothing handed yet", [](auto&) {}, AnalysisEnd::none },
            { "the standard start", [](auto& p) { p.setLine("", {}); }, AnalysisEnd::none },
            { "a line ending in mate",
                [&](auto& p) {
                    p.setLine("", beforeMate);
                    p.play("d8h4");
                },
                AnalysisEnd::checkmate },
            { "a line from a FEN ending in mate",
                [](auto& p) { p.setLine("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 30", { "a1a8" }); },
                AnalysisEnd::checkmate },
            { "a stalemate", [](auto& p) { p.setFen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 60"); },
                AnalysisEnd::stalemate },
            { "a draw by the fifty moves still has moves",
                [](auto& p) { p.setFen("4k3/8/8/8/8/8/8/R3K3 b - - 100 90"); }, AnalysisEnd::none },
            { "a move that is not legal makes the position unknown",
                [&](auto& p) {
                    p.setLine("", beforeMate);
                    // Black's own pawn on d7 blocks this move. The mating move after it must not
                    // count, which shows that an illegal move is not simply skipped.
                    p.play("d8d1");
                    p.play("d8h4");
                },
                AnalysisEnd::none },
            { "a text that is no FEN", [](auto& p) { p.setFen("7k/5Q2/6K1 b"); },
                AnalysisEnd::none },
            { "forgotten",
                [](auto& p) {
                    // The same stalemate as above, so only forgetting it can turn the result into
                    // none.
                    p.setFen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 60");
                    p.forget();
                },
                AnalysisEnd::none },
        };
        for (const Case& c : cases) {
            AnalysedPosition position;
            c.reach(position);
            EXPECT_EQ(position.end(), c.end) << c.name;
        }
    }

} // namespace
} // namespace corvane::openings
