/*
 * Checks the rules of a position: which moves are legal, how playing one changes the board and the
 * castling rights, and which FEN texts are accepted. Positions come from a FEN text or from a line
 * of moves played from the start, and the legality tests then ask for a move by its two squares.
 * Squares are numbered from a8 = 0 along each rank to h1 = 63, so e8 is 4 and a white pawn
 * promotes on a square below 8. Table rows print their name or FEN when they fail.
 */
#include "openings/explorer_position.h"

#include "chess/board.h"
#include "openings/move_notation.h"
#include "openings/support/explorer_lines.h"
#include "rules/move_text.h"

#include <gtest/gtest.h>

namespace corvane::openings {
namespace {

    using testing::afterMoves;
    // Returns the position itself, for texts known to be playable. A test of refusal has to call
    // ExplorerPosition::fromFen instead, whose result can be false.
    ExplorerPosition fromFen(const char* fen)
    {
        return testing::positionFromFen(fen);
    }

    // Both names must be real squares, since the lookups are dereferenced unchecked. Castling is
    // asked for as the king's own move over two squares, e1 to g1.
    bool hasMove(const ExplorerPosition& position, const char* from, const char* to)
    {
        return position.isLegal(
            rules::boardMove(*chess::squareFromName(from), *chess::squareFromName(to)));
    }

    // Counts the lines of exactly depth half-moves by playing each legal move and recursing. From
    // the start 20 moves have 20 replies each, so depth 2 would give 400.
    long perft(const ExplorerPosition& position, int depth)
    {
        if (depth == 0)
            return 1;
        long nodes = 0;
        for (rules::Move move : position.legalMoves()) {
            const int32_t piece = position.at(move.from);
            // The legal moves are taken to hold one entry per pair of squares, so the promotion
            // piece is chosen here. A promoting pawn runs the loop with codes 2 to 5 and counts as
            // four moves; any other move runs it once with code 0.
            const bool promotes = (piece == chess::piece::whitePawn && move.to < 8)
                || (piece == chess::piece::blackPawn && move.to > 55);
            for (int promotion = promotes ? 2 : 0; promotion <= (promotes ? 5 : 0); ++promotion) {
                // Playing changes the position, so each branch starts from its own copy.
                ExplorerPosition next = position;
                move.promotion = static_cast<int8_t>(promotion);
                next.play(move);
                nodes += perft(next, depth - 1);
            }
        }
        return nodes;
    }

    // Small depths of the well-known perft positions: they reach castling through attacked
    // squares, en passant with a discovered check, promotions and pins.
    TEST(ExplorerPosition, PerftCounts)
    {
        struct Row {
            const char* name;
            const char* fen;
            int depth;
            long nodes;
        };
        const Row rows[] = {
            { "start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 3, 8902 },
            { "kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2,
                2039 },
            { "rook endgame with en passant", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 3,
                2812 },
            { "promotions and castling",
                "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 2, 264 },
            { "promotion to the back rank",
                "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 2, 1486 },
        };
        for (const Row& row : rows)
            EXPECT_EQ(perft(fromFen(row.fen), row.depth), row.nodes) << row.name;
    }

    TEST(ExplorerPosition, StartHasTwentyMoves)
    {
        EXPECT_EQ(ExplorerPosition().legalMoves().size(), 20u);
    }

    TEST(ExplorerPosition, Castling)
    {
        // The bishop and the knight have left f1 and g1, and neither king nor rook has moved.
        const auto italian = afterMoves({ "e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5" });
        EXPECT_TRUE(hasMove(italian, "e1", "g1"));
        struct Row {
            const char* name;
            const char* fen;
            bool allowed;
        };
        // The king's start, crossing and arrival squares, e1, f1 and g1, must not be attacked. An
        // attack on h1 touches only the rook and does not matter.
        const Row rows[] = {
            { "free", "4k3/8/8/8/8/8/8/4K2R w K - 0 1", true },
            { "king in check", "4k3/8/8/8/8/8/4r3/4K2R w K - 0 1", false },
            { "f1 attacked", "4k3/8/8/8/8/8/5r2/4K2R w K - 0 1", false },
            { "g1 attacked", "4k3/8/8/8/8/8/6r1/4K2R w K - 0 1", false },
            { "h1 attacked only", "4k3/8/8/8/8/8/7r/4K2R w K - 0 1", true },
            { "no right", "4k3/8/8/8/8/8/8/4K2R w - - 0 1", false },
            { "piece between", "4k3/8/8/8/8/8/8/4KB1R w K - 0 1", false },
        };
        for (const Row& row : rows)
            EXPECT_EQ(hasMove(fromFen(row.fen), "e1", "g1"), row.allowed) << row.name;
    }

    TEST(ExplorerPosition, CastlingRightsAreLostForTheRestOfTheLine)
    {
        // King and rook end on their first squares with f1 and g1 empty, so the board alone would
        // allow castling; only the remembered loss of the right forbids it.
        const auto kingWalk
            = afterMoves({ "e4", "e5", "Nf3", "Nf6", "Bc4", "Bc5", "Ke2", "Ke7", "Ke1", "Ke8" });
        EXPECT_FALSE(hasMove(kingWalk, "e1", "g1"));
        const auto rookWalk
            = afterMoves({ "e4", "e5", "Nf3", "Nf6", "Bc4", "Bc5", "Rg1", "Rg8", "Rh1", "Rh8" });
        EXPECT_FALSE(hasMove(rookWalk, "e1", "g1"));
        // A rook taken in its corner cannot castle later, even when another rook stands there.
        auto taken = fromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
        // The h1 rook runs up the open file and takes on h8. Black loses the right that belongs to
        // that corner and keeps the one for a8.
        taken.play(*resolveMoveToken(taken, "Rxh8+"));
        EXPECT_FALSE(taken.castling().blackKingSide);
        EXPECT_TRUE(taken.castling().blackQueenSide);
    }

    TEST(ExplorerPosition, EnPassantLivesForOneReply)
    {
        const auto offered = afterMoves({ "e4", "a6", "e5", "d5" });
        EXPECT_TRUE(hasMove(offered, "e5", "d6"));
        // The pawns still stand on e5 and d5 here, but a3 and Nf6 came after the double step,
        // which ends the right to take.
        const auto expired = afterMoves({ "e4", "a6", "e5", "d5", "a3", "Nf6" });
        EXPECT_FALSE(hasMove(expired, "e5", "d6"));
        const auto taken = afterMoves({ "e4", "a6", "e5", "d5", "exd6" });
        // En passant is the capture whose victim is not on the target square, so d5 has to be
        // cleared separately.
        EXPECT_EQ(taken.at(*chess::squareFromName("d5")), chess::piece::empty);
        EXPECT_EQ(taken.at(*chess::squareFromName("d6")), chess::piece::whitePawn);
    }

    TEST(ExplorerPosition, Promotion)
    {
        auto queen = fromFen("7k/4P3/8/8/8/8/8/4K3 w - - 0 1");
        ExplorerPosition knight = queen;
        // A move that names no piece makes a queen.
        queen.play(*rules::boardMoveOfText("e7e8"));
        knight.play(*rules::boardMoveOfText("e7e8=N"));
        EXPECT_EQ(queen.at(4), chess::piece::whiteQueen);
        EXPECT_EQ(knight.at(4), chess::piece::whiteKnight);
    }

    TEST(ExplorerPosition, PinnedPieceCannotMove)
    {
        // The knight stands between the bishop on b4 and the king on e1, so no knight move is
        // legal. The king may still step off the diagonal to f2.
        const auto pinned = fromFen("4k3/8/8/8/1b6/8/3N4/4K3 w - - 0 1");
        EXPECT_FALSE(pinned.isLegal(*rules::boardMoveOfText("d2e4")));
        EXPECT_TRUE(pinned.isLegal(*rules::boardMoveOfText("e1f2")));
    }

    TEST(ExplorerPosition, InsufficientMaterial)
    {
        struct Row {
            const char* name;
            const char* fen;
            bool drawn;
        };
        // The drawn rows have at most one knight or bishop on each side. A second knight on the
        // same side, or a single rook or pawn, is enough to keep the game going.
        const Row rows[] = {
            { "kings", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", true },
            { "knight", "4k3/8/8/8/8/8/8/3NK3 w - - 0 1", true },
            { "bishop against knight", "3nk3/8/8/8/8/8/8/3BK3 w - - 0 1", true },
            { "bishops", "3bk3/8/8/8/8/8/8/3BK3 w - - 0 1", true },
            { "two knights", "4k3/8/8/8/8/8/8/2NNK3 w - - 0 1", false },
            { "rook", "4k3/8/8/8/8/8/8/3RK3 w - - 0 1", false },
            { "pawn", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", false },
        };
        for (const Row& row : rows)
            EXPECT_EQ(fromFen(row.fen).insufficientMaterial(), row.drawn) << row.name;
    }

    TEST(ExplorerPosition, UnplayableFenIsRefused)
    {
        // In turn: no black king, no white king, and a white pawn on a8, where it would already
        // have promoted.
        const char* rows[] = {
            "8/8/8/8/8/8/8/4K3 w - - 0 1",
            "4k3/8/8/8/8/8/8/8 w - - 0 1",
            "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
        };
        for (const char* fen : rows)
            EXPECT_FALSE(ExplorerPosition::fromFen(fen)) << fen;
    }

    TEST(ExplorerPosition, FenRightsNeedTheirPieces)
    {
        // The text claims all four rights, but only h1 and a8 hold rooks, so the other two are
        // dropped.
        const auto position = fromFen("r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1");
        EXPECT_TRUE(position.castling().whiteKingSide);
        EXPECT_FALSE(position.castling().whiteQueenSide);
        EXPECT_FALSE(position.castling().blackKingSide);
        EXPECT_TRUE(position.castling().blackQueenSide);
    }

} // namespace
} // namespace corvane::openings
