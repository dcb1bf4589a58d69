#include "protocol/board_commands.h"

#include "chess/board.h"

#include <gtest/gtest.h>

namespace corvane::protocol {
namespace {

    using namespace chess::piece;

    struct CommandCase {
        const char* name;
        std::string built;
        std::string expected;
    };

    TEST(BoardCommands, MovesDropsAndExamineSteps)
    {
        const CommandCase cases[] = {
            { "plain move", moveCommand(52, 36, empty), "multi e2e4" },
            { "corner to corner", moveCommand(56, 7, empty), "multi a1h8" },
            { "promotion to a knight", moveCommand(12, 4, whiteKnight), "multi e7e8=N" },
            { "giveaway king", moveCommand(52, 60, whiteKing), "multi e2e1=K" },
            { "White drops a pawn", dropCommand(whitePawn, 36), "multi P@e4" },
            { "Black drops a knight", dropCommand(blackKnight, 21), "multi n@f6" },
            { "Black drops a queen", dropCommand(blackQueen, 0), "multi q@a8" },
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
        const CommandCase cases[] = {
            { "no from square", moveCommand(-1, 36, empty), "" },
            { "to square past h1", moveCommand(52, 64, empty), "" },
            { "holdings number as a square", moveCommand(101, 36, empty), "" },
            { "promotion to a pawn", moveCommand(12, 4, whitePawn), "" },
            { "promotion given as a Black code", moveCommand(12, 4, blackQueen), "" },
            { "king cannot be dropped", dropCommand(whiteKing, 36), "" },
            { "empty piece", dropCommand(empty, 36), "" },
            { "drop off the board", dropCommand(whitePawn, -1), "" },
        };
        for (const auto& c : cases)
            EXPECT_EQ(c.built, c.expected) << c.name;
    }

} // namespace
} // namespace corvane::protocol
