// Engine squares to real squares and the move texts.
#include "quorix/engine_move.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    TEST(EngineMoveText, DisplayAndMirroredTexts)
    {
        struct Row {
            const char* name;
            EngineMove move;
            const char* display;
            const char* mirrored;
        };
        const Row rows[] = {
            { "corner_to_corner", { 1, 64 }, "a8h1", "h1a8" },
            { "knight_drop", { -2, 28 }, "N@d5", "N@e4" },
            { "queen_drop", { -5, 1 }, "Q@a8", "Q@h1" },
            { "resign", kResignMove, "b8b8", "g1g1" },
            { "pawn_double_step", { 13, 29 }, "e7e5", "d2d4" },
        };
        for (const Row& row : rows) {
            EXPECT_EQ(displayText(row.move), row.display) << row.name;
            EXPECT_EQ(mirroredText(row.move), row.mirrored) << row.name;
        }
    }

    // The engine playing White sees the board turned: its square 1 is h1.
    TEST(EngineMoveText, CoordinateTextNamesTheRealSquares)
    {
        struct Row {
            const char* name;
            EngineMove move;
            bool engineIsWhite;
            const char* text;
        };
        const Row rows[] = {
            { "white_e2e4", { 12, 28 }, true, "e2e4" },
            { "black_e7e5", { 13, 29 }, false, "e7e5" },
            { "white_promotion", { 50, 58, 0, 5 }, true, "g7g8=Q" },
            { "black_knight_promotion", { 54, 62, 0, 2 }, false, "f2f1=N" },
            { "giveaway_king_promotion", { 50, 58, 0, 6 }, true, "g7g8=K" },
            { "white_drop", { -2, 22 }, true, "N@c3" },
            { "white_castle_towards_square_1", { 4, 2, -1 }, true, "o-o" },
            { "white_castle_towards_square_8", { 4, 6, -2 }, true, "o-o-o" },
            { "black_castle_towards_square_1", { 5, 3, -1 }, false, "o-o-o" },
            { "black_castle_towards_square_8", { 5, 7, -2 }, false, "o-o" },
        };
        for (const Row& row : rows)
            EXPECT_EQ(coordinateText(row.move, row.engineIsWhite), row.text) << row.name;
    }

    TEST(EngineMoveSquares, RealIndexAndBackForBothColours)
    {
        for (bool white : { true, false })
            for (int s = 1; s <= 64; ++s)
                EXPECT_EQ(engineSquare(realIndex(s, white), white), s);
        EXPECT_EQ(realIndex(1, true), 63) << "h1";
        EXPECT_EQ(realIndex(1, false), 0) << "a8";
    }

} // namespace
} // namespace corvane::quorix
