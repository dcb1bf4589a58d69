/*
 * Checks coordinate move text in both directions. boardMoveOfText reads a text without a position
 * and coordinateText writes the result back, so a row shows both which texts are taken and the one
 * form they are written in. With a position as first argument coordinateText may write the same
 * move differently, which the second test shows on a castle.
 */
#include "rules/move_text.h"

#include <gtest/gtest.h>

namespace corvane::rules {
namespace {

    TEST(MoveText, BoardMovesAreReadWithoutAPositionAndWrittenOneWay)
    {
        struct Row {
            const char* name;
            const char* text;
            // Null means that the text must be refused; the loop then compares "none" with "none".
            const char* written;
        };
        const Row rows[] = {
            { "a move", "e2e4", "e2e4" },
            { "castling as the king's move", "e1g1", "e1g1" },
            { "a promotion with its sign", "e7e8=Q", "e7e8=Q" },
            { "a promotion letter alone", "e7e8q", "e7e8=Q" },
            { "a small promotion letter", "a2a1=n", "a2a1=N" },
            { "a promotion to a king", "e7e8=K", nullptr },
            { "a pawn as the promotion", "e7e8=P", nullptr },
            { "one square", "e7", nullptr },
            { "a square off the board", "i2i4", nullptr },
            { "a sign without a piece", "e2e4=", nullptr },
            { "a drop", "N@f3", nullptr },
            { "a Chess960 castle", "o-o", nullptr },
            { "a trailing blank", "e2e4 ", nullptr },
            { "empty", "", nullptr },
        };
        for (const Row& row : rows) {
            const auto move = boardMoveOfText(row.text);
            EXPECT_EQ(move ? coordinateText(*move) : "none", row.written ? row.written : "none")
                << row.name;
        }
    }

    TEST(MoveText, APositionWritesChess960CastlesAndDrops)
    {
        Position chess960 = standardStart(Variant::Chess960);
        // Squares count from a8 as 0, rank by rank downwards: 60 = 7 * 8 + 4 is e1, 62 is g1, and
        // 45 = 5 * 8 + 5 in the drop below is f3.
        const Move castle { 60, 62, 0, 0, Castle::kingSide };
        EXPECT_EQ(coordinateText(chess960, castle), "o-o");
        EXPECT_EQ(coordinateText(castle), "e1g1");
        EXPECT_EQ(
            coordinateText({ kNoSquare, 45, 0, chess::piece::whiteKnight, Castle::none }), "N@f3");
    }

} // namespace
} // namespace corvane::rules
