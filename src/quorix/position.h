// The position the engine searches, as the engine sees it: squares 1 to 64 in display order
// (square s is display index s - 1, the engine's men at the top), the engine's men coded 1 to 6
// and the opponent's 7 to 12 whatever their colours, the castle squares (0 once a right is gone),
// the castled flags, the three-check counts, and the root's en-passant marks, crazyhouse hands
// and pawn lists. A search makes and unmakes moves on it and leaves it as it found it.
#pragma once

#include "quorix/engine_types.h"

namespace corvane::quorix {

// The offline game's arrays the engine reads, in display order, with real colours (1 to 6
// White), as the offline game model holds them.
struct GameArrays {
    int board[64] = {};
    int whiteplops[32] = {};
    int blackplops[32] = {};
    int whitepawns[17] = {};
    int blackpawns[17] = {};
    int whiteenpassant[64] = {};
    int blackenpassant[64] = {};
};

// A position as the offline game hands it over: its arrays, the castle squares (k1w, r1w, r2w,
// k1b, r1b, r2b as display indexes, -1 when lost), the engine's colour and the three-check
// counters (checks given by White and by Black).
struct GamePosition {
    GameArrays arrays;
    int castleRights[6] = { -1, -1, -1, -1, -1, -1 };
    bool engineIsWhite = true;
    int whiteChecks = 0;
    int blackChecks = 0;
};

// Phase of a position: material (pawn 1, knight and bishop 3, rook 5, queen 9, both sides)
// below 28 is an endgame, below 20 a late one.
struct GamePhase {
    int endgame = 0;
    int lateEndgame = 0;
};

// The rook of a normal castle, a king (6 or 12) stepping two squares along its row: the corner it
// leaves and the square beside the king's target it lands on; zeros for any other move.
struct CastleRook {
    int corner = 0;
    int target = 0;
};

inline constexpr CastleRook castleRookOf(int king, int from, int to)
{
    if ((king != 6 && king != 12) || (from - to != 2 && to - from != 2))
        return {};
    if (from - to == 2)
        return { king == 6 ? 1 : 57, to + 1 };
    return { king == 6 ? 8 : 64, to - 1 };
}

struct Position {
    int board[65] = {};
    int engineIsWhite = 1;

    // Castle squares of the engine (c) and the player (p): first rook, king, second rook.
    int r1c = 1, k1c = 5, r2c = 8, r1p = 57, k1p = 61, r2p = 64;
    int engineCastled = 0, opponentCastled = 0;
    // Checks given so far in three-check (running counts while a search makes moves).
    int engineChecks = 0, opponentChecks = 0;

    // Root arrays: 7 on the square the opponent's last double step passed over; hands (slots 1
    // to 31, 0 free) and the squares of each side's pawns and promoted pawns (entries 1 to 16).
    int enPassantMarks[65] = {};
    int engineHand[32] = {};
    int opponentHand[32] = {};
    int enginePawns[17] = {};
    int opponentPawns[17] = {};

    // Everything from the game: colour, castle squares, check counts, then the arrays.
    void setUp(const GamePosition& game);
    // castleRights: k1w, r1w, r2w, k1b, r1b, r2b as display indexes, -1 when lost.
    void setCastleSquares(const int castleRights[6]);
    // Board, marks, hands and pawn lists from the game's arrays, colours exchanged for a Black
    // engine.
    void load(const GameArrays& game);

    int findPiece(int code) const;
    // Whether the other side attacks square s: for the engine's king the opponent's men, for
    // anything else the engine's. Kings never count as attackers; 0 off the board.
    int isKingAttacked(int s) const;
    int isNextTo(int s, int code, int withDiagonals) const;
    int isTwoSquaresAway(int s, int code) const;
    bool squareSafeForKing(int square, int kingCode);
    // After a move of the side (the man already on `to`): its king is not attacked, and a king
    // that moved does not stand beside the other king.
    bool moverKingSafe(bool engineSide, int to) const;
    // The capture searches promote in place: a pawn about to reach its last row becomes a
    // queen on its from-square; 1 when it did.
    int promotePawnToQueen(int from, int to);
    // A board move, before it is made, takes a man: one stands on `to`, or a pawn steps to
    // another column (en passant).
    bool isCapture(int from, int to) const
    {
        return board[to] != 0
            || ((board[from] == 1 || board[from] == 7) && column(from) != column(to));
    }
    // The en-passant flag of the position after a move (the piece already on `to`): a pawn's
    // double step that stopped beside a pawn of the other side.
    int doubleStepBesideEnemyPawn(int from, int to) const;
    // Where a Chess960 castle (code -1 or -2) puts the king and the rook: the squares of the
    // standard castles, whatever the start squares.
    int chess960KingTarget(bool engineSide, int castleCode) const;
    int chess960RookTarget(bool engineSide, int castleCode) const;
    GamePhase phase() const;
};

} // namespace corvane::quorix
