// The position: loading from the game's arrays, the ray tables, the game phase and the attack
// test.
#include "quorix/fen_position.h"
#include "quorix/position.h"
#include "quorix/rays.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    TEST(PositionSetUp, ABlackEngineSwapsColoursMarksHandsAndChecks)
    {
        GamePosition g;
        g.engineIsWhite = false;
        g.arrays.board[0] = 1; // the human's white pawn
        g.arrays.board[1] = 12; // the engine's black king
        g.arrays.board[2] = 0;
        g.arrays.whiteenpassant[40] = 7;
        g.arrays.blackenpassant[41] = 1;
        for (int k = 0; k < 17; ++k)
            g.arrays.whitepawns[k] = g.arrays.blackpawns[k] = -1;
        g.arrays.whitepawns[1] = 0;
        g.arrays.blackpawns[1] = 9;
        g.arrays.whiteplops[1] = 2;
        g.arrays.blackplops[1] = 11;
        g.castleRights[3] = 4; // the black king's square, e8 on the unturned board
        g.whiteChecks = 2;
        g.blackChecks = 1;
        Position pos;
        pos.setUp(g);
        EXPECT_EQ(pos.board[1], 7);
        EXPECT_EQ(pos.board[2], 6);
        EXPECT_EQ(pos.board[3], 0);
        EXPECT_EQ(pos.enPassantMarks[41], 7) << "a white double step is the engine's to take";
        EXPECT_EQ(pos.enPassantMarks[42], 0);
        EXPECT_EQ(pos.enginePawns[1], 10);
        EXPECT_EQ(pos.enginePawns[2], 0);
        EXPECT_EQ(pos.opponentPawns[1], 1);
        EXPECT_EQ(pos.engineHand[1], 5) << "black queen in hand is the engine's queen";
        EXPECT_EQ(pos.opponentHand[1], 8) << "white knight in hand is the opponent's knight";
        EXPECT_EQ(pos.k1c, 5);
        EXPECT_EQ(pos.k1p, 0);
        EXPECT_EQ(pos.engineChecks, 1);
        EXPECT_EQ(pos.opponentChecks, 2);
    }

    TEST(RayTables, StepsAndLengthsToTheEdge)
    {
        EXPECT_EQ(diagonalRays[1][0], 9);
        EXPECT_EQ(straightRays[4][0], -1);
        EXPECT_EQ(diagonalRays[1][1], 7); // a corner sees the long diagonal
        EXPECT_EQ(diagonalRays[3][1], 0);
        EXPECT_EQ(straightRays[1][60], 0); // bottom row
        EXPECT_EQ(straightRays[3][60], 7);
    }

    TEST(GamePhase, MaterialBoundaries)
    {
        struct Row {
            const char* name;
            const char* fen;
            int endgame, late;
        };
        // Material (both sides, kings 0): 28 is not an endgame, 27 is; 20 is not late, 19 is.
        const Row rows[] = {
            { "material_28", "4k3/8/8/8/8/8/1PPP4/RRQBK1N1 w - - 0 1", 0, 0 },
            { "material_27", "4k3/8/8/8/8/8/1PP5/RRQBK1N1 w - - 0 1", 1, 0 },
            { "material_20", "4k3/8/8/8/8/8/6P1/RRQ1K3 w - - 0 1", 1, 0 },
            { "material_19", "4k3/8/8/8/8/8/8/RRQ1K3 w - - 0 1", 1, 1 },
        };
        for (const Row& row : rows) {
            Position pos;
            ASSERT_TRUE(loadFenPosition(pos, row.fen));
            EXPECT_EQ(pos.phase().endgame, row.endgame) << row.name;
            EXPECT_EQ(pos.phase().lateEndgame, row.late) << row.name;
        }
    }

    TEST(IsKingAttacked, KingsNeverAttackAndOffBoardIsSafe)
    {
        Position pos;
        // Kings may touch in atomic only.
        ASSERT_TRUE(loadFenPosition(pos, "8/8/8/3k4/3K4/8/8/8 w - - 0 1", Variant::atomic));
        int king = pos.findPiece(6);
        EXPECT_EQ(pos.isKingAttacked(king), 0);
        EXPECT_EQ(pos.isKingAttacked(0), 0);
        EXPECT_EQ(pos.isKingAttacked(65), 0);
        EXPECT_FALSE(pos.moverKingSafe(true, king)) << "but a king may not step beside the other";
    }

} // namespace
} // namespace corvane::quorix
