/*
 * Checks how the move text of a datagram becomes a rules move: two squares with an optional
 * promotion piece, or a drop marked by @. Text that is too short gives no move, while odd
 * characters in longer text are read leniently.
 */
#include "protocol/server_move_text.h"

#include "chess/board.h"

#include <gtest/gtest.h>

namespace corvane::protocol {
namespace {

    using chess::kNoSquare;
    namespace piece = chess::piece;

    int32_t at(std::string_view name)
    {
        return chess::squareFromName(name).value();
    }

    TEST(ServerMoveText, MoveDatagramMoves)
    {
        // A drop sets its target and its man, and the from square keeps its default.
        const auto drop = [](int32_t to, int32_t man) {
            rules::Move move;
            move.to = static_cast<int8_t>(to);
            move.dropped = static_cast<int8_t>(man);
            return move;
        };
        struct Row {
            const char* name;
            const char* move;
            std::optional<rules::Move> read;
        };
        // Men are given as White's whichever side moves: a2a1=K, a black pawn's promotion, yields
        // the white king. A promotion needs = and a fitting letter, so e7e8n and e7e8=P are plain
        // moves. The bad file in z2e4 is read as a, so getting a move does not prove that the text
        // was well formed.
        const Row rows[] {
            { "a board move", "e2e4", rules::boardMove(at("e2"), at("e4")) },
            { "a drop", "N@f3", drop(at("f3"), piece::whiteKnight) },
            { "a pawn drop", "P@e4", drop(at("e4"), piece::whitePawn) },
            { "a queen drop", "Q@h5", drop(at("h5"), piece::whiteQueen) },
            { "a drop of an unknown man", "X@f3", drop(at("f3"), 0) },
            { "a promotion", "e7e8=N", rules::boardMove(at("e7"), at("e8"), piece::whiteKnight) },
            { "a giveaway king", "a2a1=K", rules::boardMove(at("a2"), at("a1"), piece::whiteKing) },
            { "a promotion with more after it", "g7g8=Qx",
                rules::boardMove(at("g7"), at("g8"), piece::whiteQueen) },
            { "a piece without its sign", "e7e8n", rules::boardMove(at("e7"), at("e8")) },
            { "a piece that is none", "e7e8=P", rules::boardMove(at("e7"), at("e8")) },
            { "a file that is no square's", "z2e4", rules::boardMove(at("a2"), at("e4")) },
            { "too short", "e2", std::nullopt },
            { "empty", "", std::nullopt },
        };
        for (const Row& row : rows)
            EXPECT_EQ(datagramMove(row.move), row.read) << row.name;
    }

} // namespace
} // namespace corvane::protocol
