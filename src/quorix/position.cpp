// Loading from the game's arrays and the board queries every search and generator uses.
#include "quorix/position.h"

#include "quorix/rays.h"

#include <cstdlib>

namespace corvane::quorix {

// Loads a whole game position by taking the scalar fields first and then handing the arrays to
// load.
void Position::setUp(const GamePosition& game)
{
    // The colour comes first because setCastleSquares and load both read it to decide which side
    // of the data is the engine's.
    engineIsWhite = game.engineIsWhite ? 1 : 0;
    setCastleSquares(game.castleRights);
    engineChecks = game.engineIsWhite ? game.whiteChecks : game.blackChecks;
    opponentChecks = game.engineIsWhite ? game.blackChecks : game.whiteChecks;
    engineCastled = opponentCastled = 0;
    load(game.arrays);
}

// Adding 1 turns a display index into a square and a lost right into the 0 that means gone: index
// 4 becomes square 5, -1 becomes 0.
void Position::setCastleSquares(const int castleRights[6])
{
    if (engineIsWhite) {
        k1c = castleRights[0] + 1, r1c = castleRights[1] + 1, r2c = castleRights[2] + 1;
        k1p = castleRights[3] + 1, r1p = castleRights[4] + 1, r2p = castleRights[5] + 1;
    } else {
        k1c = castleRights[3] + 1, r1c = castleRights[4] + 1, r2c = castleRights[5] + 1;
        k1p = castleRights[0] + 1, r1p = castleRights[1] + 1, r2p = castleRights[2] + 1;
    }
}

void Position::load(const GameArrays& game)
{
    // Exchanges the two colour ranges for a Black engine: game code 7 becomes 1 and game code 1
    // becomes 7, while empty stays 0.
    static constexpr int swap[13] = { 0, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6 };
    board[0] = 0;
    enPassantMarks[0] = 0;
    for (int i = 0; i < 64; ++i) {
        // Codes outside 0 to 12 are read as empty, which keeps the index into swap in range.
        int code = game.board[i] >= 0 && game.board[i] <= 12 ? game.board[i] : 0;
        board[i + 1] = engineIsWhite ? code : swap[code];
        // The two game arrays mark a square with different values, 1 and 7; both end up as 7 here,
        // taken from the opponent's array.
        bool mark = engineIsWhite ? game.blackenpassant[i] == 1 : game.whiteenpassant[i] == 7;
        enPassantMarks[i + 1] = mark ? 7 : 0;
    }
    const int* own = engineIsWhite ? game.whitepawns : game.blackpawns;
    const int* other = engineIsWhite ? game.blackpawns : game.whitepawns;
    enginePawns[0] = opponentPawns[0] = 0;
    for (int k = 1; k <= 16; ++k) {
        // Negative entries become 0, a value no board square has, so a free entry cannot match a
        // man.
        enginePawns[k] = own[k] + 1 > 0 ? own[k] + 1 : 0;
        opponentPawns[k] = other[k] + 1 > 0 ? other[k] + 1 : 0;
    }
    engineHand[0] = opponentHand[0] = 0;
    for (int k = 1; k <= 31; ++k) {
        if (engineIsWhite) {
            engineHand[k] = game.whiteplops[k];
            opponentHand[k] = game.blackplops[k];
        } else {
            // The shift by 6 must skip empty slots. Without the test a free slot of the White
            // player would turn into code 6, and one of the Black engine into -6.
            engineHand[k] = game.blackplops[k] ? game.blackplops[k] - 6 : 0;
            opponentHand[k] = game.whiteplops[k] ? game.whiteplops[k] + 6 : 0;
        }
    }
}

// Returns the lowest square holding the code, or 0 when there is none.
int Position::findPiece(int code) const
{
    for (int s = 1; s <= 64; ++s)
        if (board[s] == code)
            return s;
    return 0;
}

// Looks outward from s for each kind of attacker, so the cost does not depend on how many men the
// other side has.
int Position::isKingAttacked(int s) const
{
    if (s < 1 || s > 64)
        return 0;
    const int* b = board;
    // Testing the engine's king asks about the opponent's men; anything else about the engine's.
    const int o = b[s] == 6 ? 6 : 0;
    // The offset picks the attacker's codes: 7 to 11 when the engine's king stands on s, 1 to 5
    // otherwise.
    const int pawn = 1 + o, knight = 2 + o, bishop = 3 + o, rook = 4 + o, queen = 5 + o;
    const int c = column(s);
    // Opponent pawns move towards lower squares, so they attack s from the row after it. The
    // column tests stop wrapping: from square 9, s + 7 is 16, the far end of the same row.
    if (o) {
        if ((c > 0 && s + 7 <= 64 && b[s + 7] == pawn)
            || (c < 7 && s + 9 <= 64 && b[s + 9] == pawn))
            return 1;
    } else {
        if ((s >= 8 && c < 7 && b[s - 7] == pawn) || (s >= 10 && c > 0 && b[s - 9] == pawn))
            return 1;
    }
    // For each knight offset the limit on s keeps the index within 1 to 64, and the column test
    // rejects jumps that wrap round the edge.
    if ((s <= 49 && c > 0 && b[s + 15] == knight) || (s <= 47 && c < 7 && b[s + 17] == knight)
        || (s <= 58 && c >= 2 && b[s + 6] == knight) || (s <= 54 && c <= 5 && b[s + 10] == knight)
        || (s >= 18 && c > 0 && b[s - 17] == knight) || (s >= 16 && c < 7 && b[s - 15] == knight)
        || (s >= 7 && c <= 5 && b[s - 6] == knight) || (s >= 11 && c >= 2 && b[s - 10] == knight))
        return 1;
    // Entry 0 of a ray row is its step and entry s the number of squares to walk from s. The first
    // man met decides the ray: a matching slider attacks, anything else blocks what is behind it.
    for (int d = 1; d <= 4; ++d) {
        int step = diagonalRays[d][0];
        for (int n = 1, t = s + step; n <= diagonalRays[d][s]; ++n, t += step) {
            if (b[t] == 0)
                continue;
            if (b[t] == bishop || b[t] == queen)
                return 1;
            break;
        }
        step = straightRays[d][0];
        for (int n = 1, t = s + step; n <= straightRays[d][s]; ++n, t += step) {
            if (b[t] == 0)
                continue;
            if (b[t] == rook || b[t] == queen)
                return 1;
            break;
        }
    }
    return 0;
}

// Checks the four straight neighbours, and the four diagonal ones when withDiagonals is exactly 1.
// The column tests keep neighbours from wrapping to another row.
int Position::isNextTo(int s, int code, int withDiagonals) const
{
    const int c = column(s);
    const int* b = board;
    if ((s >= 9 && b[s - 8] == code) || (s <= 56 && b[s + 8] == code)
        || (c < 7 && s + 1 <= 64 && b[s + 1] == code) || (c > 0 && b[s - 1] == code))
        return 1;
    if (withDiagonals == 1
        && ((s >= 10 && c > 0 && b[s - 9] == code) || (s >= 9 && c < 7 && b[s - 7] == code)
            || (s <= 56 && c > 0 && b[s + 7] == code) || (s <= 55 && c < 7 && b[s + 9] == code)))
        return 1;
    return 0;
}

int Position::isTwoSquaresAway(int s, int code) const
{
    static constexpr int steps[8] = { 16, -16, 15, -15, 17, -17, 2, -2 };
    for (int step : steps) {
        int t = s + step;
        // The column distance rejects wrapped steps: from square 8 a step of 2 reaches 10, which
        // goes from column 7 to column 1.
        if (t < 1 || t > 64 || std::abs(column(t) - column(s)) > 2)
            continue;
        int dc = std::abs(column(t) - column(s));
        bool shapeOk
            = (step == 2 || step == -2) ? dc == 2 : (step == 16 || step == -16 ? dc == 0 : dc == 1);
        if (shapeOk && board[t] == code)
            return 1;
    }
    return 0;
}

// Puts the king code on the square for the test, because isKingAttacked chooses the attacking side
// from the man standing there. Nothing else on the board changes, so a king still on its old
// square keeps blocking lines through it.
bool Position::squareSafeForKing(int square, int kingCode)
{
    int saved = board[square];
    board[square] = kingCode;
    bool safe = !isKingAttacked(square);
    board[square] = saved;
    return safe;
}

bool Position::moverKingSafe(bool engineSide, int to) const
{
    const int king = engineSide ? 6 : 12;
    // isKingAttacked ignores kings, so a king that moved needs the separate neighbour test.
    if (board[to] == king)
        return !isKingAttacked(to) && !isNextTo(to, king == 6 ? 12 : 6, 1);
    // With no king on the board findPiece gives 0, isKingAttacked answers 0 for that, and the
    // result is true.
    return !isKingAttacked(findPiece(king));
}

// Must run before the move is made, since it reads the pawn on from. It keeps no record of the
// pawn, so undoing the promotion is up to the caller, using the returned 1.
int Position::promotePawnToQueen(int from, int to)
{
    if (board[from] == 1 && to >= 57) {
        board[from] = 5;
        return 1;
    }
    if (board[from] == 7 && to <= 8) {
        board[from] = 11;
        return 1;
    }
    return 0;
}

int Position::doubleStepBesideEnemyPawn(int from, int to) const
{
    const int moving = board[to];
    // A from below 1 is not a board square and cannot be a double step.
    if ((moving != 1 && moving != 7) || from < 1 || (to - from != 16 && from - to != 16))
        return 0;
    const int enemyPawn = moving == 1 ? 7 : 1;
    // The column tests keep both neighbours in the same row: for a pawn going from 16 to 32,
    // square 33 already belongs to the next row.
    return (column(to) > 0 && board[to - 1] == enemyPawn)
        || (column(to) < 7 && board[to + 1] == enemyPawn);
}

// The files run in opposite directions for the two engine colours, so the targets differ. Code -1
// sends a White engine's king to 2 and a Black engine's king to 3; code -2 gives 6 and 7.
int Position::chess960KingTarget(bool engineSide, int castleCode) const
{
    int base = engineSide ? 0 : 56;
    if (castleCode == -1)
        return base + (engineIsWhite ? 2 : 3);
    return base + (engineIsWhite ? 6 : 7);
}

// The rook lands beside the king's target on the inner side: king on 2 goes with rook on 3, king
// on 6 with rook on 5.
int Position::chess960RookTarget(bool engineSide, int castleCode) const
{
    int base = engineSide ? 0 : 56;
    if (castleCode == -1)
        return base + (engineIsWhite ? 3 : 4);
    return base + (engineIsWhite ? 5 : 6);
}

GamePhase Position::phase() const
{
    // Kings weigh nothing. A queen and a rook on each side total exactly 28, which is not yet an
    // endgame; a rook and four pawns each total 18, which sets both flags.
    static constexpr int material[13] = { 0, 1, 3, 3, 5, 9, 0, 1, 3, 3, 5, 9, 0 };
    int total = 0;
    for (int s = 1; s <= 64; ++s)
        total += material[board[s]];
    return GamePhase { total < 28 ? 1 : 0, total < 20 ? 1 : 0 };
}

} // namespace corvane::quorix
