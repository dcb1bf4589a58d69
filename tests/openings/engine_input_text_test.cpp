/*
 * Checks by table the two filters between the board and the engine's input. engineMoveText turns a
 * move into coordinate text or gives nullopt, and isEngineFen accepts or rejects the text of a
 * position. The engine reads its input as lines of commands, so the rejected rows matter as much
 * as the accepted ones.
 */
#include "openings/engine_input_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvane::openings {
namespace {

    TEST(EngineInputText, MovesAreBoardMovesOfNormalChessInCoordinateText)
    {
        using namespace chess::piece;
        // Squares count from a8 = 0 to h1 = 63, so 60 to 62 is e1 to g1. castleBySide carries the
        // same flag but no squares, which leaves nothing to write as coordinates.
        rules::Move castle = rules::boardMove(60, 62);
        castle.castle = rules::Castle::kingSide;
        rules::Move castleBySide;
        castleBySide.castle = rules::Castle::kingSide;
        rules::Move drop;
        drop.to = 45;
        drop.dropped = whiteKnight;
        struct Case {
            const char* name;
            rules::Move move;
            std::optional<std::string> text;
        };
        // Square 64 is one past h1 and so the first number off the board. The move from 12 to 4
        // (e7 to e8) appears with four different pieces, so the piece alone decides between text
        // and nullopt.
        const Case cases[] = {
            { "a move", rules::boardMove(52, 36), "e2e4" },
            { "castling, as the king's move", castle, "e1g1" },
            { "a promotion", rules::boardMove(12, 4, whiteQueen), "e7e8=Q" },
            { "an under-promotion", rules::boardMove(12, 4, whiteKnight), "e7e8=N" },
            { "a drop", drop, std::nullopt },
            { "a castle named by its side alone", castleBySide, std::nullopt },
            { "a square off the board", rules::boardMove(52, 64), std::nullopt },
            { "no move", rules::Move {}, std::nullopt },
            { "a promotion to a king", rules::boardMove(12, 4, whiteKing), std::nullopt },
            { "a promotion to a pawn", rules::boardMove(12, 4, whitePawn), std::nullopt },
        };
        for (const Case& c : cases)
            EXPECT_EQ(engineMoveText(c.move), c.text) << c.name;
    }

    TEST(EngineInputText, FensHaveValidFieldsAndNoControlCharacters)
    {
        struct Case {
            const char* name;
            std::string text;
            bool fit;
        };
        // The check counters row has six fields like a good one, so 3+3 itself is refused and not
        // the count. The line feed would put quit on an input line of its own. Empty brackets pass
        // because they hold no piece to drop.
        const Case cases[] = {
            { "five fields", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0", true },
            { "six fields", "4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1", true },
            { "only the placement", "4k3/8/8/8/8/8/8/4K3", false },
            { "seven fields", "4k3/8/8/8/8/8/8/4K3 w - - 0 1 quit", false },
            { "a bad castling letter", "4k3/8/8/8/8/8/8/4K3 w KX - 0", false },
            { "a bad en-passant square", "4k3/8/8/8/8/8/8/4K3 w - z3 0", false },
            { "a carriage return", "4k3/8/8/8/8/8/8/4K3 w - -\r0", false },
            { "a line feed", "4k3/8/8/8/8/8/8/4K3 w - - 0\nquit", false },
            { "a crazyhouse hand", "4k3/8/8/8/8/8/8/4K3[Qn] w - - 0", false },
            { "an empty hand", "4k3/8/8/8/8/8/8/4K3[] w - - 0", true },
            { "a promotion mark", "4k3/8/8/8/8/8/8/Q~3K3 w - - 0", false },
            { "check counters", "4k3/8/8/8/8/8/8/4K3 w - - 3+3 0", false },
        };
        for (const Case& c : cases)
            EXPECT_EQ(isEngineFen(c.text), c.fit) << c.name;
    }

} // namespace
} // namespace corvane::openings
