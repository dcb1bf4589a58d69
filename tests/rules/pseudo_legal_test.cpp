/*
 * Checks where single men may go on nearly empty boards, with king safety left out. The helper
 * sets up a position from a list of men, generates pseudo-legal moves for the side of the man
 * asked about, and returns that man's target squares by name. The table then compares these lists
 * for sliding men, knights in corners, and pawns with their captures, double steps and en passant.
 */
#include "rules/move_generation.h"

#include "chess/board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corvane::rules {
namespace {

    using namespace chess::piece;

    // The targets of the man on `from` as the server's board checks them, sorted.
    std::vector<std::string> targets(std::initializer_list<std::pair<const char*, int32_t>> men,
        const char* from, const char* enPassant = nullptr)
    {
        Position position;
        for (const auto& [square, code] : men)
            position.board[static_cast<std::size_t>(*chess::squareFromName(square))] = code;
        const int32_t origin = *chess::squareFromName(from);
        // The side to move follows from the man asked about, so a row for a black man needs no
        // further field. `from` must therefore name a square that has a man on it.
        position.whiteToMove = isWhitePiece(position.board[static_cast<std::size_t>(origin)]);
        if (enPassant)
            position.enPassant = *chess::squareFromName(enPassant);
        std::vector<std::string> out;
        // The boards below have no kings, so the moves are asked for without the test whether
        // one's own king is left in check.
        for (const Move& move : legalMoves(position, { .pseudoLegal = true })) {
            // Moves of other men of the same side are passed over. Promotion codes above
            // whiteQueen are left out, while moves without a promotion go through.
            if (move.from == origin && move.promotion <= whiteQueen)
                out.push_back(chess::squareName(move.to));
        }
        std::sort(out.begin(), out.end());
        // unique removes equal neighbours only, so the sort has to come first. The order is that
        // of the names as text, a8 before b1, and the expected lists must be written in it.
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    using Squares = std::vector<std::string>;

    TEST(PseudoLegal, TargetsOfTheMen)
    {
        struct Row {
            const char* name;
            Squares actual;
            Squares expected;
        };
        // A sliding man stops before its own man and on an enemy: with a knight of its own on f3
        // the bishop loses f3, g2 and h1, and with an enemy on b7 it keeps b7 but loses a8. The
        // pawn blocked on d3 can reach neither d3 nor d4, and cannot take straight ahead.
        const Row rows[] = {
            { "bishop alone on e4", targets({ { "e4", whiteBishop } }, "e4"),
                { "a8", "b1", "b7", "c2", "c6", "d3", "d5", "f3", "f5", "g2", "g6", "h1", "h7" } },
            { "bishop blocked by its own knight, stopped by an enemy",
                targets(
                    { { "e4", whiteBishop }, { "f3", whiteKnight }, { "b7", blackKnight } }, "e4"),
                { "b1", "b7", "c2", "c6", "d3", "d5", "f5", "g6", "h7" } },
            { "rook alone on e4", targets({ { "e4", whiteRook } }, "e4"),
                { "a4", "b4", "c4", "d4", "e1", "e2", "e3", "e5", "e6", "e7", "e8", "f4", "g4",
                    "h4" } },
            { "knight in the a1 corner", targets({ { "a1", whiteKnight } }, "a1"), { "b3", "c2" } },
            { "knight in the h8 corner", targets({ { "h8", blackKnight } }, "h8"), { "f7", "g6" } },
            { "pawn on a2 takes only toward the b-file",
                targets({ { "a2", whitePawn }, { "b3", blackKnight } }, "a2"),
                { "a3", "a4", "b3" } },
            { "pawn on h2 takes only toward the g-file",
                targets({ { "h2", whitePawn }, { "g3", blackRook } }, "h2"), { "g3", "h3", "h4" } },
            { "en passant onto the record's square",
                targets({ { "e5", whitePawn }, { "f5", blackPawn } }, "e5", "f6"), { "e6", "f6" } },
            { "no en passant without it",
                targets({ { "e5", whitePawn }, { "f5", blackPawn } }, "e5"), { "e6" } },
            { "black en passant", targets({ { "d4", blackPawn }, { "e4", whitePawn } }, "d4", "e3"),
                { "d3", "e3" } },
            { "a blocked pawn has no double step",
                targets({ { "d2", whitePawn }, { "d3", blackKnight } }, "d2"), {} },
        };
        for (const Row& row : rows)
            EXPECT_EQ(row.actual, row.expected) << row.name;
    }

} // namespace
} // namespace corvane::rules
