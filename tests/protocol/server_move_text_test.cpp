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

    TEST(ServerMoveText, MoveDatagramSquaresAndTheKeptText)
    {
        struct Row {
            const char* move;
            std::optional<int32_t> from;
            int32_t to;
            std::string kept;
        };
        const Row rows[] {
            { "e2e4", at("e2"), at("e4"), "e2e4" },
            { "N@f3", kNoSquare, at("f3"), "N@f3" },
            { "e7e8=N", at("e7"), at("e8"), "e7e8=N" },
            { "g7g8=Qx", at("g7"), at("g8"), "g7g8=Q" },
            { "e7e8n", at("e7"), at("e8"), "e7e8" },
            { "e2", std::nullopt, kNoSquare, "" },
            { "", std::nullopt, kNoSquare, "" },
        };
        for (const Row& row : rows) {
            const std::optional<MoveSquares> squares = moveSquares(row.move);
            EXPECT_EQ(squares.has_value(), row.from.has_value()) << row.move;
            if (squares && row.from) {
                EXPECT_EQ(squares->from, *row.from) << row.move;
                EXPECT_EQ(squares->to, row.to) << row.move;
            }
            EXPECT_EQ(keptMoveText(row.move), row.kept) << row.move;
        }
    }

    TEST(ServerMoveText, VerboseLastMove)
    {
        rules::Move whiteShort = rules::boardMove(at("e1"), at("g1"));
        whiteShort.castle = rules::Castle::kingSide;
        rules::Move blackLong = rules::boardMove(at("e8"), at("c8"));
        blackLong.castle = rules::Castle::queenSide;
        rules::Move drop;
        drop.to = static_cast<int8_t>(at("e4"));
        drop.dropped = piece::whitePawn;
        struct Row {
            const char* text;
            bool whiteMoved;
            std::optional<rules::Move> move;
        };
        const Row rows[] {
            { "P/e2-e4", true, rules::boardMove(at("e2"), at("e4")) },
            { "N/g8-f6", false, rules::boardMove(at("g8"), at("f6")) },
            { "P/e7-e8=Q", true, rules::boardMove(at("e7"), at("e8"), piece::whiteQueen) },
            { "P/@@-e4", false, drop },
            { "o-o", true, whiteShort },
            { "o-o-o", false, blackLong },
            { "none", true, std::nullopt },
            { "", true, std::nullopt },
            { "P/e2e4", true, std::nullopt },
            { "X/e2-e4", true, std::nullopt },
            { "P/e2-e9", true, std::nullopt },
            { "P/i2-e4", true, std::nullopt },
            { "P/e7-e8Q", true, std::nullopt },
            { "P/e7-e8=P", true, std::nullopt },
            { "P/@@-e4=Q", true, std::nullopt },
        };
        for (const Row& row : rows)
            EXPECT_EQ(verboseMove(row.text, row.whiteMoved), row.move) << row.text;
    }

} // namespace
} // namespace corvane::protocol
