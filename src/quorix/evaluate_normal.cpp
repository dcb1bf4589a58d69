// Static evaluation of normal chess, Chess960, three-check and crazyhouse: material,
// piece-square tables, bishop and rook mobility, rook files, king shelter scaled by the other
// side's attacking material; crazyhouse adds the hands, open lines and attackers near each king.
// Scores are the engine's view for side 0 and negated for side 1. A position of chess or Chess960
// drawn on material (no pawn, at most a knight or a bishop a side) scores 0.
#include "quorix/evaluation.h"

#include "quorix/evaluation_tables.h"
#include "quorix/rays.h"

#include <algorithm>

namespace corvane::quorix {

using namespace tables;

namespace {

    // Counts along the four diagonal (or straight) rays of a square: mode 0 the empty squares up to
    // the first man; mode 1, for a king, the squares that are empty or enemy up to its own men.
    int rayCount(const int* board, const int rays[5][65], int s, int mode)
    {
        // rays[d][0] is the step of direction d and rays[d][s] the number of squares from s to the
        // edge. The bound is tested before board[t] is read, so a ray never reads past the edge.
        int total = 0;
        if (mode == 0) {
            for (int d = 1; d <= 4; ++d)
                for (int n = 1, t = s + rays[d][0]; n <= rays[d][s] && board[t] == 0;
                     ++n, t += rays[d][0])
                    ++total;
            return total;
        }
        // The king's colour decides which men stop the ray. Enemy men are counted and passed
        // through, so squares behind them count as well. Any code other than 6 is treated as the
        // opponent's king, which is why the callers check the square first in mode 1.
        const bool engineKing = board[s] == 6;
        for (int d = 1; d <= 4; ++d)
            for (int n = 1, t = s + rays[d][0]; n <= rays[d][s]; ++n, t += rays[d][0]) {
                int code = board[t];
                if (code != 0 && (engineKing ? isEnginePiece(code) : isOpponentPiece(code)))
                    break;
                ++total;
            }
        return total;
    }

    // Subtracting 1 before the remainder keeps the last column at 8: square 8 gives 8 and square 9
    // gives 1.
    int fileOf(int s)
    {
        return (s - 1) % 8 + 1;
    }

    // Bishop mobility (mode 0) or, for a king, its exposure on the diagonals (mode 1).
    int bishopRayScore(const Position& pos, int square, int mode)
    {
        // A king's exposure has no meaning for another piece, so mode 1 on any other square scores
        // 0.
        if (mode == 1 && pos.board[square] != 6 && pos.board[square] != 12)
            return 0;
        // The cap keeps the index inside the 15 entries of the mobility tables.
        int count = std::min(rayCount(pos.board, diagonalRays, square, mode), 14);
        return mode == 0 ? bishopMobilityTable[count] : exposure(count);
    }

    // The counterpart of bishopRayScore on rows and files: rook mobility in mode 0, and in mode 1
    // a king's exposure, which is zero or negative.
    int rookRayScore(const Position& pos, int square, int mode)
    {
        if (mode == 1 && pos.board[square] != 6 && pos.board[square] != 12)
            return 0;
        int count = std::min(rayCount(pos.board, straightRays, square, mode), 14);
        return mode == 0 ? rookMobilityTable[count] : exposure(count);
    }

    // Shelter of the engine's king: a value for its square plus penalties for missing or advanced
    // pawns on nearby files. The result is unscaled; evaluateNormal weighs it by the opponent's
    // material.
    int engineKingShelter(const Position& pos, int k, const int pawns[10])
    {
        int c = k % 8 == 0 ? 8 : k % 8;
        int v = pos.engineIsWhite ? kingShelterTableWhite[k] : kingShelterTableBlack[k];
        // Rates one file by its nearest shelter pawn: 0 on row 2, -2 on row 3, -4 on row 4, and -6
        // if the file has a pawn but none on those rows. The order matters with doubled pawns, as
        // the first match wins. An empty file costs the amount passed in.
        auto examine = [&](int col, int missing) {
            if (pawns[col] == 0)
                return missing;
            if (pos.board[8 + col] == 1)
                return 0;
            if (pos.board[16 + col] == 1)
                return -2;
            if (pos.board[24 + col] == 1)
                return -4;
            return -6;
        };
        // On either wing the three files are fixed, not centred on the king: a king on column 6, 7
        // or 8 is judged by files 6 to 8, with the middle file costing most when empty.
        if (c >= 6) {
            v += examine(6, -7) + examine(7, -9) + examine(8, -7);
            // A bishop on row 2 behind a pawn on row 3 of the same file gives back the 2 that the
            // pawn's advance cost, so this formation counts as an unmoved pawn.
            if (pos.board[15] == 3 && pos.board[23] == 1)
                v += 2;
        } else if (c <= 3) {
            v += examine(3, -7) + examine(2, -9) + examine(1, -7);
            if (pos.board[10] == 3 && pos.board[18] == 1)
                v += 2;
        } else {
            // On columns 4 and 5 only pawnless files count, here the king's own file and its two
            // neighbours. Each costs 3 on the square k1c and 6 elsewhere.
            int d = k == pos.k1c ? 3 : 6;
            for (int col = c - 1; col <= c + 1; ++col)
                if (pawns[col] == 0)
                    v -= d;
        }
        return v;
    }

    // The same measure for the opponent's king, with its pawns looked for on rows 7, 6 and 5. An
    // empty file costs 7 throughout, the middle one included.
    int opponentKingShelter(const Position& pos, int k, const int pawns[10])
    {
        int c = k % 8 == 0 ? 8 : k % 8;
        // The square can be used unflipped because the shelter tables read the same from row 1 up
        // as from row 8 down.
        int v = pos.engineIsWhite ? kingShelterTableWhite[k] : kingShelterTableBlack[k];
        auto examine = [&](int col) {
            if (pawns[col] == 0)
                return -7;
            if (pos.board[48 + col] == 7)
                return 0;
            if (pos.board[40 + col] == 7)
                return -2;
            if (pos.board[32 + col] == 7)
                return -4;
            return -6;
        };
        if (c >= 6) {
            v += examine(6) + examine(7) + examine(8);
            if (pos.board[55] == 9 && pos.board[47] == 7)
                v += 2;
        } else if (c <= 3) {
            v += examine(3) + examine(2) + examine(1);
            if (pos.board[50] == 9 && pos.board[42] == 7)
                v += 2;
        } else {
            int d = k == pos.k1p ? 3 : 6;
            for (int col = c - 1; col <= c + 1; ++col)
                if (pawns[col] == 0)
                    v -= d;
        }
        // Negated, so that a weak shelter becomes a gain for the engine and the caller can add the
        // result directly.
        return -v;
    }

    // Weighs the enemy men, king excepted, in the 7 x 7 block around a king, clipped at the edges.
    // col counts from 1 but row0 from 0. Distance within the block and blocked lines play no part:
    // a queen and a knight give 30 * (4 + 3) = 210. The result is positive for either king, so the
    // caller chooses the sign.
    int kingZoneAttack(const Position& pos, int col, int row0)
    {
        const int king = col + 8 * row0;
        const bool engineKing = pos.board[king] == 6;
        static constexpr int weight[6] = { 0, 2, 3, 3, 4, 4 };
        int sum = 0;
        for (int r = std::max(row0 - 3, 0); r <= std::min(row0 + 3, 7); ++r)
            for (int c = std::max(col - 3, 1); c <= std::min(col + 3, 8); ++c) {
                int code = pos.board[c + 8 * r];
                // Against the engine's king, codes 7 to 11 become 1 to 5; its own men fall to 0 or
                // below and the other king becomes 6, so both are left out.
                int piece = engineKing ? code - 6 : code;
                if (piece >= 1 && piece <= 5 && (engineKing ? code >= 7 : code <= 5))
                    sum += weight[piece];
            }
        return 30 * sum;
    }

} // namespace

template <bool ThreeCheck> int evaluateNormal(const Position& pos, const GamePhase& phase, int side)
{
    // Pawns are counted per file before scoring because the rook terms and the shelters need
    // complete files, whatever the order of the main scan.
    int ownPawns[10] = {}, oppPawns[10] = {};
    int pawns = 0;
    for (int s = 1; s <= 64; ++s) {
        if (pos.board[s] == 1) {
            ++ownPawns[fileOf(s)];
            ++pawns;
        } else if (pos.board[s] == 7) {
            ++oppPawns[fileOf(s)];
            ++pawns;
        }
    }
    // Me and Mo add up the pieces of the engine and the opponent, without pawns and kings. They
    // are separate from the score: they decide the material draw and scale the other side's king
    // shelter.
    int S = 0, Me = 0, Mo = 0, engineKing = 0, opponentKing = 0;
    for (int f = 1; f <= 8; ++f) {
        for (int r = 1; r <= 8; ++r) {
            const int s = 8 * (r - 1) + f;
            switch (pos.board[s]) {
            case 1:
                S += 100 + enginePawnRegular[s];
                break;
            case 2:
                S += 305 + engineKnight[s];
                Me += 250;
                break;
            case 3:
                S += 295 + 2 * bishopRayScore(pos, s, 0) + engineBishopRegular[s];
                Me += 250;
                break;
            case 4:
                S += 520 + 2 * rookRayScore(pos, s, 0);
                // Squares 49 to 56 are row 7, where a rook earns 10 more. A file without own pawns
                // adds 16, or 24 if the opponent has none there either.
                if (s >= 49 && s <= 56)
                    S += 10;
                if (ownPawns[f] == 0)
                    S += oppPawns[f] == 0 ? 24 : 16;
                Me += 500;
                break;
            case 5:
                S += 930;
                Me += 950;
                break;
            case 6:
                S += 400;
                if (phase.endgame == 1)
                    S += kingCentreTable[s];
                if (pos.engineCastled == 1)
                    S += 35;
                // Only the first king found is kept. Zero is no valid square, so it also marks a
                // missing king, whose shelter is then skipped.
                if (engineKing == 0)
                    engineKing = s;
                break;
            case 7:
                // The opponent's square tables already carry negative values, so they are added,
                // while the material is subtracted.
                S += -100 + opponentPawnRegular[s];
                break;
            case 8:
                S += -305 + opponentKnight[s];
                Mo += 250;
                break;
            case 9:
                S += -295 - 2 * bishopRayScore(pos, s, 0) + opponentBishopRegular[s];
                Mo += 250;
                break;
            case 10:
                S += -520 - 2 * rookRayScore(pos, s, 0);
                if (s >= 9 && s <= 16)
                    S -= 10;
                if (oppPawns[f] == 0)
                    S -= ownPawns[f] == 0 ? 24 : 16;
                Mo += 500;
                break;
            case 11:
                S += -930;
                Mo += 1000;
                break;
            case 12:
                S += -400;
                if (phase.endgame == 1)
                    S -= kingCentreTable[s];
                if (pos.opponentCastled == 1)
                    S -= 25;
                if (opponentKing == 0)
                    opponentKing = s;
                break;
            default:
                break;
            }
        }
    }
    // Neither side has more than a knight or a bishop beside its king: the game is drawn on
    // material (three-check goes on to its checks).
    if constexpr (!ThreeCheck) {
        // Pawns need their own counter because Me and Mo ignore them. A single minor piece gives
        // exactly 250, and two minors or any rook or queen exceed the limit.
        if (pawns == 0 && Me <= 250 && Mo <= 250)
            return 0;
    }
    // Shelter counts only outside the endgame.
    if (phase.endgame == 0) {
        if (engineKing) {
            int Ke = engineKingShelter(pos, engineKing, ownPawns);
            // The penalty shrinks as the attacker's pieces leave. With Ke = -12, a full set of
            // opposing pieces (Mo = 3000) gives 8 * -12 = -96; one minor piece less (2750) gives
            // 2750 * -12 / 600 = -55. Multiplying before the integer division keeps precision that
            // Mo / 600 would lose.
            S += Mo > 2999 ? 8 * Ke : (Mo * Ke) / 600;
        }
        if (opponentKing) {
            int Ko = opponentKingShelter(pos, opponentKing, oppPawns);
            S += Me > 2999 ? 8 * Ko : (Me * Ko) / 600;
        }
    }
    if constexpr (ThreeCheck) {
        auto f = [&phase](int c) {
            // The steps add up: one check is worth 150, two are worth 475, or 350 in the endgame.
            return (c >= 1 ? 150 : 0) + (c >= 2 ? (phase.endgame == 1 ? 200 : 325) : 0);
        };
        S += f(pos.engineChecks) - f(pos.opponentChecks);
    }
    return side == 0 ? S : (side == 1 ? -S : 0);
}

// Both forms are instantiated here because the header only declares the template.
template int evaluateNormal<false>(const Position&, const GamePhase&, int);
template int evaluateNormal<true>(const Position&, const GamePhase&, int);

// Scores the hands first, then the board in one scan, then the files beside each king. Both hand
// arrays must have 32 readable entries; slots 1 to 31 are used, and slot 0 is ignored.
int evaluateCrazyhouse(const Position& pos, const int eHand[32], const int oHand[32], int side)
{
    // Both colours' codes carry the same values, so a held man counts for the hand it is in,
    // whichever colour its code has.
    static constexpr int holding[13]
        = { 0, 125, 300, 300, 450, 600, 400, 125, 300, 300, 450, 600, 400 };
    int S = 0, ne = 0, no = 0;
    for (int k = 1; k <= 31; ++k) {
        // The range test skips empty slots and also keeps the index inside the table.
        if (eHand[k] >= 1 && eHand[k] <= 12) {
            S += holding[eHand[k]];
            ++ne;
        }
        if (oHand[k] >= 1 && oHand[k] <= 12) {
            S -= holding[oHand[k]];
            ++no;
        }
    }
    // From three men on, a large hand is marked down by 20 a man: three cost 10, five cost 50. The
    // opponent's hand is treated alike with the sign reversed.
    if (ne >= 3)
        S += 50 - 20 * ne;
    if (no >= 3)
        S += 20 * no - 50;
    bool ownPawn[10] = {}, oppPawn[10] = {};
    int engineKingCol = 0, opponentKingCol = 0;
    for (int f = 1; f <= 8; ++f) {
        for (int r = 1; r <= 8; ++r) {
            const int s = 8 * (r - 1) + f;
            // The pawn and king tables differ between left and right, so the column is flipped
            // when the engine is not white: square 6 then reads entry 3. Knights and bishops keep
            // s, as their tables are symmetric.
            const int p = pos.engineIsWhite ? s : 8 * (r - 1) + (9 - f);
            switch (pos.board[s]) {
            case 1:
                S += 125 + enginePawnCrazy[p];
                ownPawn[f] = true;
                break;
            case 2:
                S += 300 - 8 + engineKnight[s];
                break;
            case 3:
                S += 300 + bishopRayScore(pos, s, 0) + engineBishopCrazy[s];
                break;
            case 4:
                S += 450 + rookRayScore(pos, s, 0);
                break;
            case 5:
                S += 600;
                break;
            case 6:
                S += 400;
                if (pos.engineCastled == 1)
                    S += 25;
                // Both exposures are zero or negative, so adding them lowers the score. Five
                // squares open on the diagonals give -40, halved to -20.
                S += bishopRayScore(pos, s, 1) / 2 + rookRayScore(pos, s, 1) / 2;
                S -= kingZoneAttack(pos, f, r - 1);
                S += crazyKingTable[p];
                engineKingCol = f;
                break;
            case 7:
                S += -125 + opponentPawnCrazy[p];
                oppPawn[f] = true;
                break;
            case 8:
                S += -300 + 8 + opponentKnight[s];
                break;
            case 9:
                S += -300 - bishopRayScore(pos, s, 0) + opponentBishopCrazy[s];
                break;
            case 10:
                S += -450 - rookRayScore(pos, s, 0);
                break;
            case 11:
                S += -600;
                break;
            case 12: {
                S += -400;
                S += kingZoneAttack(pos, f, r - 1);
                S -= bishopRayScore(pos, s, 1) / 2 + rookRayScore(pos, s, 1) / 2;
                if (pos.opponentCastled == 1)
                    S -= 25;
                int col = pos.engineIsWhite ? f : 9 - f;
                // There is no mirrored king table, so the row is turned here: a king on row 8
                // reads row 1 of the engine's table, and the value is subtracted.
                S -= crazyKingTable[8 * (8 - r) + col];
                opponentKingCol = f;
                break;
            }
            default:
                break;
            }
        }
    }
    // Runs after the scan, when the pawn flags of all files are complete. Each file on or beside
    // the king without a pawn of the other side costs 10; the king's own pawns are not consulted.
    // A king on an edge file has only two such files, and column 0 means no king was found.
    if (engineKingCol)
        for (int c = engineKingCol - 1; c <= engineKingCol + 1; ++c)
            if (c >= 1 && c <= 8 && !oppPawn[c])
                S -= 10;
    if (opponentKingCol)
        for (int c = opponentKingCol - 1; c <= opponentKingCol + 1; ++c)
            if (c >= 1 && c <= 8 && !ownPawn[c])
                S += 10;
    return side == 0 ? S : (side == 1 ? -S : 0);
}

} // namespace corvane::quorix
