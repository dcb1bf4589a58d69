/*
 * Checks the command lines built for moves, drops and examine steps, and that input outside the
 * accepted ranges gives an empty string in place of a line. Squares are numbered from a8 = 0 along
 * the ranks to h1 = 63. A move comes either as separate numbers or as a rules::Move, and both ways
 * must lead to the same text.
 */
#include "protocol/board_commands.h"

#include "chess/board.h"

#include <gtest/gtest.h>

namespace corvane::protocol {
namespace {

    using namespace chess::piece;

    // Builds a drop as a rules::Move by setting the target and the piece; the other members keep
    // their defaults. The casts fit, since squares end at 63.
    rules::Move dropOf(int32_t kind, int32_t to)
    {
        rules::Move drop;
        drop.to = static_cast<int8_t>(to);
        drop.dropped = static_cast<int8_t>(kind);
        return drop;
    }

    struct CommandCase {
        const char* name;
        std::string built;
        std::string expected;
    };

    TEST(BoardCommands, MovesDropsAndExamineSteps)
    {
        // Square 52 is row 6, column 4 (6 * 8 + 4), which is e2, and 36 is row 4, column 4, which
        // is e4. In a drop the letter's case tells the side: "P" for White, "n" for Black. For a
        // typed drop the flag picks the hand, so whiteKnight with true becomes "n", while a
        // promotion ignores the flag.
        const CommandCase cases[] = {
            { "plain move", moveCommand(52, 36, empty), "multi e2e4" },
            { "corner to corner", moveCommand(56, 7, empty), "multi a1h8" },
            { "promotion to a knight", moveCommand(12, 4, whiteKnight), "multi e7e8=N" },
            { "giveaway king", moveCommand(52, 60, whiteKing), "multi e2e1=K" },
            { "White drops a pawn", dropCommand(whitePawn, 36), "multi P@e4" },
            { "Black drops a knight", dropCommand(blackKnight, 21), "multi n@f6" },
            { "Black drops a queen", dropCommand(blackQueen, 0), "multi q@a8" },
            { "a typed move", moveCommand(rules::boardMove(52, 36), false), "multi e2e4" },
            { "a typed promotion, whatever the hand",
                moveCommand(rules::boardMove(12, 4, whiteRook), true), "multi e7e8=R" },
            { "a typed drop from White's hand", moveCommand(dropOf(whitePawn, 36), false),
                "multi P@e4" },
            { "a typed drop from Black's hand", moveCommand(dropOf(whiteKnight, 21), true),
                "multi n@f6" },
            { "start", examineCommand(ExamineStep::BackwardAll), "multi backward 999" },
            { "one back", examineCommand(ExamineStep::BackwardOne), "multi backward" },
            { "one forward", examineCommand(ExamineStep::ForwardOne), "multi forward" },
            { "end", examineCommand(ExamineStep::ForwardAll), "multi forward 999" },
        };
        for (const auto& c : cases)
            EXPECT_EQ(c.built, c.expected) << c.name;
    }

    TEST(BoardCommands, WhatTheServerDoesNotKnowGivesNoLine)
    {
        // The limits are tested one step outside the board, at -1 and 64. Promotion pieces are
        // given as White codes for both sides, so blackQueen is refused. Numbers above 100, such
        // as 101 and 107, are cells of a hand and no squares to move from.
        const CommandCase cases[] = {
            { "no from square", moveCommand(-1, 36, empty), "" },
            { "to square past h1", moveCommand(52, 64, empty), "" },
            { "holdings number as a square", moveCommand(101, 36, empty), "" },
            { "promotion to a pawn", moveCommand(12, 4, whitePawn), "" },
            { "promotion given as a Black code", moveCommand(12, 4, blackQueen), "" },
            { "king cannot be dropped", dropCommand(whiteKing, 36), "" },
            { "empty piece", dropCommand(empty, 36), "" },
            { "drop off the board", dropCommand(whitePawn, -1), "" },
            { "a typed drop of a king", moveCommand(dropOf(whiteKing, 36), true), "" },
            { "a typed move from a hand's cell", moveCommand(rules::boardMove(107, 21), false),
                "" },
        };
        for (const auto& c : cases)
            EXPECT_EQ(c.built, c.expected) << c.name;
    }

} // namespace
} // namespace corvane::protocol
