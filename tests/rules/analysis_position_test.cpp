/*
 * Checks how AnalysisPosition takes moves and FEN texts, mostly by comparing the FEN it writes
 * back. That one text shows board, side to move, castling rights, en-passant square and both
 * counters together. Refusals are tested on copies, so that each bad input meets the same
 * untouched position.
 */
#include "rules/analysis_position.h"

#include <gtest/gtest.h>

namespace corvane::rules {
namespace {

    // Plays the moves from the standard start. A refused move is reported by its text, but the
    // remaining ones are still tried.
    AnalysisPosition played(std::initializer_list<const char*> moves)
    {
        AnalysisPosition position;
        for (const char* move : moves)
            EXPECT_TRUE(position.play(move)) << move;
        return position;
    }

    TEST(AnalysisPosition, MovesChangeTheFenTheSearchIsHanded)
    {
        struct Case {
            const char* name;
            AnalysisPosition position;
            std::string fen;
        };
        // The last two fields follow the line played. In the castling case the pawn moves leave
        // the halfmove clock at 0 and five quiet moves bring it to 5; Black has completed three
        // moves, so the move number is 4.
        const Case cases[] = {
            { "the start", AnalysisPosition(),
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" },
            { "a double step leaves its en-passant square", played({ "e2e4" }),
                "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1" },
            { "Black's move counts the move", played({ "e2e4", "e7e5", "g1f3" }),
                "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2" },
            { "castling moves the rook and ends both rights",
                played({ "e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "e1g1" }),
                "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1 b kq - 5 4" },
        };
        for (const Case& c : cases)
            EXPECT_EQ(c.position.fenText(), c.fen) << c.name;
    }

    TEST(AnalysisPosition, APromotionPlaysTheNamedPieceOrAQueen)
    {
        AnalysisPosition knight;
        ASSERT_TRUE(knight.setBoard("4k3/P7/8/8/8/8/8/4K3 w - - 0 40"));
        ASSERT_TRUE(knight.play("a7a8=N"));
        EXPECT_EQ(knight.fenText(), "N3k3/8/8/8/8/8/8/4K3 b - - 0 40");

        AnalysisPosition queen;
        ASSERT_TRUE(queen.setBoard("4k3/P7/8/8/8/8/8/4K3 w - - 0 40"));
        // No piece is named here, so the pawn becomes a queen.
        ASSERT_TRUE(queen.play("a7a8"));
        EXPECT_EQ(queen.fenText(), "Q3k3/8/8/8/8/8/8/4K3 b - - 0 40");
    }

    TEST(AnalysisPosition, SetboardTakesFiveOrSixFields)
    {
        AnalysisPosition five;
        ASSERT_TRUE(five.setBoard("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0"));
        EXPECT_FALSE(five.position().whiteToMove);
        // The five-field text has no move number, so it counts as 1.
        EXPECT_EQ(five.fullmoveNumber(), 1);

        AnalysisPosition six;
        ASSERT_TRUE(six.setBoard("4k3/8/8/8/8/8/8/4K2R w K - 3 57"));
        EXPECT_EQ(six.fullmoveNumber(), 57);
        EXPECT_EQ(six.fenText(), "4k3/8/8/8/8/8/8/4K2R w K - 3 57");
    }

    TEST(AnalysisPosition, RefusedTextsChangeNothing)
    {
        const AnalysisPosition before = played({ "d2d4" });
        // In order: an empty text, a board without kings, an unknown side to move, and a board of
        // only four ranks.
        const char* fens[] = { "", "8/8/8/8/8/8/8/8 w - - 0 1", "4k3/8/8/8/8/8/8/4K3 x - - 0 1",
            "rnbqkbnr/pppppppp/8/8 w - - 0 1" };
        for (const char* fen : fens) {
            AnalysisPosition position = before;
            EXPECT_FALSE(position.setBoard(fen)) << fen;
            EXPECT_EQ(position.fenText(), before.fenText()) << fen;
        }
        // Black is to move after d2d4, so the first two are White's moves. The next two are steps
        // a pawn and a knight cannot make, and Nf6 would be legal but is not written as
        // coordinates.
        const char* moves[] = { "d2d4", "e1g1", "d7d4", "g8g6", "Nf6", "" };
        for (const char* move : moves) {
            AnalysisPosition position = before;
            EXPECT_FALSE(position.play(move)) << move;
            EXPECT_EQ(position.fenText(), before.fenText()) << move;
        }
    }

} // namespace
} // namespace corvane::rules
