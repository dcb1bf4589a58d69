/*
 * Checks that a list of coordinate moves comes out as standard algebraic notation, with a space
 * after each move. The table plays every row on a White-side board and again on a turned one, and
 * expects the same text. Many rows add follow-up moves because their text comes out right only if
 * the earlier move updated the board.
 */
#include "offline/san_writer.h"

#include "chess/fen.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    chess::Board boardOf(const char* placement, bool whiteOrientation = true)
    {
        // The placement must be valid FEN, since the parse result is dereferenced directly.
        chess::Board board = chess::parseFen(placement)->board;
        if (!whiteOrientation)
            chess::flipBoard(board);
        return board;
    }

    constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

    struct SanRow {
        const char* name;
        const char* placement;
        const char* moves;
        const char* expected;
    };

    // A rival that can reach the target forces a qualifier: file first, rank if a rival shares the
    // file, both if rivals share each. For a1e5 the a5 queen shares the file and the e1 queen the
    // rank, giving Qa1e5.
    const SanRow kRows[] = {
        { "opening", kStart, "e2e4 e7e5 g1f3 b8c6 f1b5", "e4 e5 Nf3 Nc6 Bb5 " },
        { "king-side castle moves the rook", "4k3/8/8/8/8/8/8/4K2R", "e1g1 e8d8 f1f8",
            "O-O Kd8 Rf8 " },
        { "queen-side castle", "r3k3/8/8/8/8/8/8/4K3", "e8c8 e1e2 d8d2", "O-O-O Ke2 Rd2 " },
        { "knight file", "4k3/8/8/8/8/5N2/8/1N2K3", "b1d2", "Nbd2 " },
        { "rook rank", "4k3/8/8/R7/8/8/8/R3K3", "a1a3", "R1a3 " },
        { "pinned rival still counts", "4k3/4r3/8/8/8/5N2/4N3/1N2K3", "b1c3", "Nbc3 " },
        // Rivals on the origin's file and elsewhere: only the rank tells the knight apart.
        { "rivals on the file and off it", "4k3/8/8/8/8/1N3N2/8/1N2K3", "b1d2", "N1d2 " },
        { "rivals on the file and on the rank", "4k3/8/8/Q7/8/8/8/Q3Q1K1", "a1e5", "Qa1e5 " },
        { "Chess960 castles", "1rk1r3/8/8/8/8/8/8/1RK1R3", "o-o o-o-o", "O-O O-O-O " },
        { "capture", "4k3/8/8/3p4/8/8/8/3QK3", "d1d5", "Qxd5 " },
        { "en passant removes the pawn", "4k3/8/8/3pP3/8/8/8/4K3", "e5d6 e8d7 d6d7",
            "exd6 Kd7 d7 " },
        { "promotion with equals sign", "8/4P3/8/8/8/8/8/k3K3", "e7e8=Q a1b2 e8b8",
            "e8=Q Kb2 Qb8 " },
        { "promotion in five characters", "8/4P3/8/8/8/8/8/k3K3", "e7e8n a1b2 e8d6",
            "e8=N Kb2 Nd6 " },
        { "drop passes through", kStart, "N@f3", "N@f3 " },
        { "short token returns the input", kStart, "e2e4 e7e", "e2e4 e7e" },
        { "blanks only return the input", kStart, "   ", "   " },
        { "empty input", kStart, "", "" },
    };

    TEST(SanWriter, Table)
    {
        for (const SanRow& row : kRows) {
            EXPECT_EQ(sanText(row.moves, true, boardOf(row.placement)), row.expected) << row.name;
            // Moves keep their real square names here; only the board and the flag are turned.
            EXPECT_EQ(sanText(row.moves, false, boardOf(row.placement, false)), row.expected)
                << row.name << " (turned board)";
        }
    }

    TEST(SanWriter, CallersBoardIsUnchanged)
    {
        const chess::Board board = boardOf(kStart);
        sanText("e2e4 e7e5", true, board);
        EXPECT_EQ(board, boardOf(kStart));
    }

    // The d8 queen also reaches a5 along its diagonal, so a8a5 needs its file: Qaa5. For b8a7 the
    // rival is the a8 queen, giving Qba7.
    TEST(SanWriter, ManyQueensNeverOverflow)
    {
        // Eight queens reach every square; the rival search has no fixed capacity.
        const chess::Board board = boardOf("QQQQQQQQ/8/8/8/8/8/8/k3K3");
        EXPECT_EQ(sanText("a8a5", true, board), "Qaa5 ");
        EXPECT_EQ(sanText("b8a7", true, board), "Qba7 ");
    }

    TEST(SanWriter, SplitMovesDropsEmptyPieces)
    {
        EXPECT_EQ(splitMoves("  e2e4  e7e5 "), (std::vector<std::string> { "e2e4", "e7e5" }));
        EXPECT_TRUE(splitMoves("").empty());
    }

} // namespace
} // namespace corvane::offline
