// FEN texts to the game's view: refused texts, the turned board, check counters and castling.
#include "quorix/fen_position.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    TEST(ParseFen, RefusesTextsThatAreNotEightRowsOfEightSquares)
    {
        const char* rows[] = {
            "",
            "8/8/8 w - - 0 1",
            "9/8/8/8/8/8/8/8 w - - 0 1",
            "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
            "x7/8/8/8/8/8/8/8 w - - 0 1",
            "8/8/8/8/8/8/8/8/8 w - - 0 1",
            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR[Qq w KQkq - 0 1",
        };
        for (const char* fen : rows)
            EXPECT_FALSE(parseFen(fen)) << fen;
    }

    TEST(ParseFen, TheEnginePlaysTheSideToMoveOnTheBoardItsHumanSees)
    {
        // White to move: the human is Black and sees the board turned (index 0 is h1).
        auto white = parseFen("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
        ASSERT_TRUE(white);
        EXPECT_TRUE(white->engineIsWhite);
        EXPECT_EQ(white->arrays.board[0], 4) << "the rook on h1";
        EXPECT_EQ(white->castleRights[0], 3) << "the king on e1";
        EXPECT_EQ(white->castleRights[1], 0) << "on the turned board the king-side rook is first";
        auto black = parseFen("4k3/8/8/8/8/8/8/4K2R b K - 0 1");
        ASSERT_TRUE(black);
        EXPECT_FALSE(black->engineIsWhite);
        EXPECT_EQ(black->arrays.board[63], 4);
        EXPECT_EQ(black->castleRights[3], -1) << "Black has no right";
    }

    TEST(ParseFen, ThreeCheckCounters)
    {
        struct Row {
            const char* name;
            const char* fen;
            int whiteChecks, blackChecks;
        };
        const Row rows[] = {
            { "none", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", 0, 0 },
            { "still_to_give", "4k3/8/8/8/8/8/8/4K3 w - - 3+1 0 1", 0, 2 },
            { "still_to_give_without_clocks", "4k3/8/8/8/8/8/8/4K3 w - - 1+2", 2, 1 },
            { "given_at_the_end", "4k3/8/8/8/8/8/8/4K3 w - - 0 1 +2+1", 2, 1 },
            { "out_of_range", "4k3/8/8/8/8/8/8/4K3 w - - 4+4 0 1", 0, 0 },
        };
        for (const Row& row : rows) {
            auto position = parseFen(row.fen);
            ASSERT_TRUE(position) << row.name;
            EXPECT_EQ(position->whiteChecks, row.whiteChecks) << row.name;
            EXPECT_EQ(position->blackChecks, row.blackChecks) << row.name;
        }
    }

} // namespace
} // namespace corvane::quorix
