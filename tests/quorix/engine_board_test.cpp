// Move text, board loading from the game's arrays, ray tables and the game phase.
#include "quorix/fen_position.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace corvane::quorix {
namespace {

    // The buffer holds four characters and a terminating zero. The call also changes bestFrom and
    // bestTo, so calling this twice does not give the same text twice.
    std::string text(QuorixEngine& e)
    {
        char buffer[5] = {};
        e.formatEngineMove(buffer);
        return buffer;
    }

    TEST(FormatEngineMove, WritesDisplaySquaresDropsAndTheResignPair)
    {
        struct Row {
            const char* name;
            int from, to;
            const char* expected;
            int mirroredFrom, mirroredTo;
        };
        // Squares count from a8 = 1 along each row to h1 = 64, so 28 is d5: 27 is three full rows
        // plus three. Mirroring gives 65 minus the square, 28 to 37, while the negative numbers of
        // drops stay unchanged. Equal squares are the resign pair.
        const Row rows[] = {
            { "corner_to_corner", 1, 64, "a8h1", 64, 1 },
            { "knight_drop", -2, 28, "N@d5", -2, 37 },
            { "queen_drop", -5, 1, "Q@a8", -5, 64 },
            { "resign", 2, 2, "b8b8", 63, 63 },
        };
        auto e = std::make_unique<QuorixEngine>();
        for (const Row& row : rows) {
            e->bestFrom = row.from;
            e->bestTo = row.to;
            EXPECT_EQ(text(*e), row.expected) << row.name;
            EXPECT_EQ(e->bestFrom, row.mirroredFrom) << row.name;
            EXPECT_EQ(e->bestTo, row.mirroredTo) << row.name;
        }
    }

    // 13 and 29 are e7 and e5. The first call leaves 52 and 36, which the second writes as d2d4
    // before turning them back into 13 and 29.
    TEST(FormatEngineMove, SecondCallWritesTheMirroredTextAndRestoresTheSquares)
    {
        auto e = std::make_unique<QuorixEngine>();
        e->bestFrom = 13;
        e->bestTo = 29;
        EXPECT_EQ(text(*e), "e7e5");
        EXPECT_EQ(text(*e), "d2d4");
        EXPECT_EQ(e->bestFrom, 13);
        EXPECT_EQ(e->bestTo, 29);
    }

    // For a black engine, codes 1 to 6 become the engine's pieces and 7 to 12 the opponent's, so
    // white pawn 1 turns into 7 and black king 12 into 6. Squares shift up by one, from 0-based
    // arrays to 1-based ones.
    TEST(PositionLoad, ABlackEngineSwapsColoursAndMarks)
    {
        auto e = std::make_unique<QuorixEngine>();
        GameArrays g;
        g.board[0] = 1; // the human's white pawn
        g.board[1] = 12; // the engine's black king
        g.board[2] = 0;
        // Just the white mark is expected to arrive, at index 41; the black one must leave index
        // 42 at 0.
        g.whiteenpassant[40] = 7;
        g.blackenpassant[41] = 1;
        // -1 marks an unused pawn slot and loads as 0, which the shift by one also gives. Square 9
        // becomes 10.
        for (int k = 0; k < 17; ++k)
            g.whitepawns[k] = g.blackpawns[k] = -1;
        g.whitepawns[1] = 0;
        g.blackpawns[1] = 9;
        g.whiteplops[1] = 2;
        g.blackplops[1] = 11;
        // Must be set before load(), which chooses the colour mapping by it.
        e->pos.engineIsWhite = 0;
        e->pos.load(g);
        EXPECT_EQ(e->pos.board[1], 7);
        EXPECT_EQ(e->pos.board[2], 6);
        EXPECT_EQ(e->pos.board[3], 0);
        EXPECT_EQ(e->pos.enPassantMarks[41], 7) << "a white double step is the engine's to take";
        EXPECT_EQ(e->pos.enPassantMarks[42], 0);
        EXPECT_EQ(e->pos.enginePawns[1], 10);
        EXPECT_EQ(e->pos.enginePawns[2], 0);
        EXPECT_EQ(e->pos.opponentPawns[1], 1);
        EXPECT_EQ(e->pos.engineHand[1], 5) << "black queen in hand is the engine's queen";
        EXPECT_EQ(e->pos.opponentHand[1], 8) << "white knight in hand is the opponent's knight";
    }

    // Index 0 of a direction holds the step and the other indices the number of squares to the
    // edge. From square 1 a step of 9 fits seven times and ends on 64; from 60, on the bottom row,
    // direction 3 has seven squares and direction 1 none.
    TEST(RayTables, StepsAndLengthsToTheEdge)
    {
        EXPECT_EQ(diagonalRays[1][0], 9);
        EXPECT_EQ(straightRays[4][0], -1);
        EXPECT_EQ(diagonalRays[1][1], 7); // a corner sees the long diagonal
        EXPECT_EQ(diagonalRays[3][1], 0);
        EXPECT_EQ(straightRays[1][60], 0); // bottom row
        EXPECT_EQ(straightRays[3][60], 7);
    }

    TEST(UpdateGamePhase, MaterialBoundariesAndTableEmptying)
    {
        struct Row {
            const char* name;
            const char* fen;
            bool giveaway;
            int endgame, late;
            bool emptied;
        };
        // Material (both sides, kings 0): 28 is not an endgame, 27 is; 20 is not late, 19 is.
        const Row rows[] = {
            { "material_28", "4k3/8/8/8/8/8/1PPP4/RRQBK1N1 w - - 0 1", false, 0, 0, false },
            { "material_27", "4k3/8/8/8/8/8/1PP5/RRQBK1N1 w - - 0 1", false, 1, 0, true },
            { "material_20", "4k3/8/8/8/8/8/8/RRQ1K1P1 w - - 0 1", false, 1, 0, true },
            { "material_19", "4k3/8/8/8/8/8/8/RRQ1K3 w - - 0 1", false, 1, 1, true },
            { "giveaway_keeps_table", "4k3/8/8/8/8/8/8/RRQ1K3 w - - 0 1", true, 1, 1, false },
        };
        // The first row adds up as two rooks 10, queen 9, bishop and knight 6, three pawns 3,
        // giving 28. Dropping one pawn gives 27 and crosses the boundary.
        for (const Row& row : rows) {
            auto e = std::make_unique<QuorixEngine>();
            e->setVariant(row.giveaway ? Variant::giveaway : Variant::chess);
            ASSERT_TRUE(loadFenPosition(e->pos, row.fen));
            e->setQuorixHash(1);
            // A non-zero key is planted so that emptying the table shows as 0. In giveaway the
            // phase flags still change but the key has to survive.
            e->table.probe(5)->key = 99;
            e->updateGamePhase();
            EXPECT_EQ(e->phase.endgame, row.endgame) << row.name;
            EXPECT_EQ(e->phase.lateEndgame, row.late) << row.name;
            EXPECT_EQ(e->table.probe(5)->key == 0, row.emptied) << row.name;
        }
    }

    // The kings stand on adjacent squares, d4 and d5, and still do not count as attacking each
    // other. 0 and 65 lie just outside the 1 to 64 range and must give 0 as well.
    TEST(IsKingAttacked, KingsNeverAttackAndOffBoardIsSafe)
    {
        auto e = std::make_unique<QuorixEngine>();
        ASSERT_TRUE(loadFenPosition(e->pos, "8/8/8/3k4/3K4/8/8/8 w - - 0 1"));
        int king = e->pos.findPiece(6);
        EXPECT_EQ(e->pos.isKingAttacked(king), 0);
        EXPECT_EQ(e->pos.isKingAttacked(0), 0);
        EXPECT_EQ(e->pos.isKingAttacked(65), 0);
    }

} // namespace
} // namespace corvane::quorix
