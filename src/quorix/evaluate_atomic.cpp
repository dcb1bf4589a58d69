// Static evaluation of atomic chess: material, piece-square values, passed pawns, bishop and
// rook mobility, rook files, queens checking, pieces next to the enemy king, king-line threats,
// missing pawns around the kings and their shelter, then corrections for touching kings and
// heavy pieces beside a king. Computed from the engine's view, returned for the side to move.
#include "quorix/evaluation.h"

#include "quorix/evaluation_tables.h"
#include "quorix/rays.h"

#include <cmath>

namespace corvane::quorix {

namespace {

    // All scores are on a scale where a pawn is 135. The engine's men add to the total and the
    // opponent's subtract from it.
    constexpr int pawn = 135, knight = 250, bishop = 250, rook = 550, queen = 1000;
    constexpr int passedbonus = 100, castlebonus = 40, rookkingbonus = 150, bishopkingbonus = 50;
    constexpr int kingkingbonus = 100, kingpawnpenalty = 15, sidekingpawnpenalty = 10;
    constexpr int queencheckbonus = 50, knightKingBonus = 30;
    // One pawn, one queen and two of each minor piece and rook: the shelter weight counts the
    // other side's material in such armies.
    constexpr int atomicMaterialScale = pawn + queen + 2 * (knight + bishop + rook);

    // The values rise as a pawn advances, from 10 to 44. The outer rows are 0 because no pawn
    // stands there.
    constexpr tables::Grid atomicPawn = {
        0, 0, 0, 0, 0, 0, 0, 0, //
        0, 0, 0, 0, 0, 0, 0, 0, //
        10, 10, 10, 10, 10, 10, 10, 10, //
        16, 16, 16, 12, 12, 16, 16, 16, //
        24, 24, 24, 24, 24, 24, 24, 24, //
        34, 34, 34, 34, 34, 34, 34, 34, //
        44, 44, 44, 44, 44, 44, 44, 44, //
        0, 0, 0, 0, 0, 0, 0, 0, //
    };

    // Atomic bishops are valued on the same squares as in normal chess.
    constexpr const tables::Grid& atomicBishop = tables::regularBishop;

    // The evaluation adds the opponent's square values just as it adds the engine's, so their sign
    // has to come from the table itself.
    constexpr tables::Squares enginePawnAtomic = tables::bySquare(atomicPawn);
    constexpr tables::Squares opponentPawnAtomic = tables::pointMirrored(atomicPawn);
    constexpr tables::Squares engineKnightAtomic = tables::bySquare(tables::knight);
    constexpr tables::Squares opponentKnightAtomic = tables::pointMirrored(tables::knight);
    constexpr tables::Squares engineBishopAtomic = tables::bySquare(atomicBishop);
    constexpr tables::Squares opponentBishopAtomic = tables::pointMirrored(atomicBishop);

    // The index is the number of empty squares reached, 0 to 14, and the value is doubled on use:
    // a bishop with none loses 6, one with seven gains 20.
    constexpr int atomicBishopMobilityTable[15]
        = { -3, -2, 0, 2, 4, 6, 8, 10, 12, 13, 14, 15, 16, 16, 16 };
    constexpr int atomicRookMobilityTable[15]
        = { -16, -12, -8, -4, 0, 4, 8, 12, 13, 14, 14, 14, 14, 14, 14 };

    // Counts the empty squares along the rays of s; `enemyKingSeen` tells whether the first man on
    // some ray is the enemy king of the piece on s.
    int mobility(const int* board, const int rays[5][65], int s, bool& enemyKingSeen)
    {
        // The piece on s decides which king is the enemy, so s must not be empty.
        const int enemyKing = board[s] <= 6 ? 12 : 6;
        int count = 0;
        // Entry 0 of a direction is its step and entry s is how many squares the ray has from s,
        // so t never leaves the board.
        for (int d = 1; d <= 4; ++d)
            for (int n = 1, t = s + rays[d][0]; n <= rays[d][s]; ++n, t += rays[d][0]) {
                if (board[t] == 0) {
                    ++count;
                    continue;
                }
                // The flag is only ever set, never cleared, so the caller has to start it as
                // false.
                if (board[t] == enemyKing)
                    enemyKingSeen = true;
                break;
            }
        // 14 is the last index of the mobility tables.
        return count > 14 ? 14 : count;
    }

    // Whether the piece `target` stands on a ray of s, looking past everything but pawns.
    bool lineThreat(const int* board, const int rays[5][65], int s, int target)
    {
        // Any piece other than a pawn is looked through, so a rook behind a knight still counts.
        // The answer is yes or no: two rooks on the lines count like one.
        for (int d = 1; d <= 4; ++d)
            for (int n = 1, t = s + rays[d][0]; n <= rays[d][s]; ++n, t += rays[d][0]) {
                if (board[t] == target)
                    return true;
                if (board[t] == 1 || board[t] == 7)
                    break;
            }
        return false;
    }

} // namespace

// A first pass gathers the pawns of each file, which the passed-pawn, rook and king terms need in
// full before any man is scored. The second pass scores the men and records king and knight rows,
// and the terms that need both sides follow it.
int evaluateAtomic(const Position& pos, const GamePhase& phase, int side)
{
    const int* b = pos.board;
    // Files are 1 to 8; entries 0 and 9 stay empty so that f - 1 and f + 1 can be read at the
    // edge. The rear values 9 and -1 stand for no pawn and lie outside the rows 1 to 8, so
    // comparisons with an empty file succeed.
    int ownCount[10] = {}, oppCount[10] = {}, ownRear[10], oppRear[10];
    for (int f = 0; f <= 9; ++f) {
        ownRear[f] = 9;
        oppRear[f] = -1;
    }
    // The engine's pawns advance to higher rows, so its rearmost pawn has the lowest row, and the
    // opponent's has the highest.
    for (int s = 1; s <= 64; ++s) {
        int f = column(s) + 1, n = row(s) + 1;
        if (b[s] == 1) {
            ++ownCount[f];
            if (n < ownRear[f])
                ownRear[f] = n;
        } else if (b[s] == 7) {
            ++oppCount[f];
            if (n > oppRear[f])
                oppRear[f] = n;
        }
    }
    // Pawns of both sides on the file cost nothing, pawns of one side the penalty, and no pawns
    // three times as much: 15 becomes 45.
    auto missingPawns = [&](int f, int penalty) {
        bool own = ownCount[f] > 0, opp = oppCount[f] > 0;
        if (own && opp)
            return 0;
        return own || opp ? penalty : 3 * penalty;
    };
    // Scores the pawn cover of the king on k from that king's own side, adding a table value for
    // its square.
    auto shelter = [&](int k, bool engineKing) {
        const int c = column(k) + 1, r = row(k);
        // The board is turned when the engine plays Black, so the column is mirrored for the
        // table: column 7 is then read as 2.
        const int col = pos.engineIsWhite ? c : 9 - c;
        int v = tables::crazyKingTable[8 * (engineKing ? r : 7 - r) + col];
        const int pawnCode = engineKing ? 1 : 7, bishopCode = engineKing ? 3 : 9;
        const int step = engineKing ? 8 : -8;
        const int* counts = engineKing ? ownCount : oppCount;
        // Tells how far the pawn of file x has gone from its starting square: 0 unmoved, -2 one
        // step, -4 two steps, -6 otherwise, and -7 when the file has no pawn of that side. An
        // engine pawn of file 7 on square 23 gives -2.
        auto examine = [&](int x) {
            const int start = engineKing ? 8 + x : 48 + x;
            if (counts[x] == 0)
                return -7;
            if (b[start] == pawnCode)
                return 0;
            if (b[start + step] == pawnCode)
                return -2;
            if (b[start + 2 * step] == pawnCode)
                return -4;
            return -6;
        };
        // A king on the outer three files is judged by all three of them. In the middle only files
        // without a pawn of its side count, 7 points each.
        if (c >= 6) {
            v += examine(6) + examine(7) + examine(8);
            // A bishop on the second row of file 7 with its pawn directly in front makes up for
            // one step of that pawn.
            if (b[engineKing ? 15 : 55] == bishopCode && b[engineKing ? 23 : 47] == pawnCode)
                v += 2;
        } else if (c <= 3) {
            v += examine(3) + examine(2) + examine(1);
            if (b[engineKing ? 10 : 50] == bishopCode && b[engineKing ? 18 : 42] == pawnCode)
                v += 2;
        } else {
            for (int x : { c, c + 1, c - 1 })
                if (counts[x] == 0)
                    v -= 7;
        }
        // The integer division drops the fraction towards zero: -13 gives -91 / 10 = -9.
        return (7 * v) / 10;
    };

    // S is the score from the engine's view. Me and Mo sum the pieces without pawns, He and Ho
    // mark a rook or queen credited beside the enemy king, and Ke and Ko hold the shelters. The e
    // names belong to the engine and the o names to the opponent.
    int S = 0, Me = 0, Mo = 0, He = 0, Ho = 0, Ke = 0, Ko = 0;
    int engineKnightRows[2] = {}, opponentKnightRows[2] = {}, engineKnights = 0,
        opponentKnights = 0;
    int engineKingRow = 0, opponentKingRow = 0, kingsTouching = 0;
    for (int f = 1; f <= 8; ++f) {
        for (int n = 1; n <= 8; ++n) {
            const int s = 8 * (n - 1) + f;
            bool seen = false;
            switch (b[s]) {
            case 1:
                S += pawn + enginePawnAtomic[s];
                // The file must hold no opposing pawn, and no neighbouring file may have one ahead
                // of the rearmost engine pawn. The square value then counts twice: a passed pawn
                // on a 34 square is worth 135 + 34 + 100 + 34 = 303.
                if (oppCount[f] == 0 && ownRear[f] >= oppRear[f - 1]
                    && ownRear[f] >= oppRear[f + 1])
                    S += passedbonus + enginePawnAtomic[s];
                break;
            case 7:
                S += -pawn + opponentPawnAtomic[s];
                // Here the pawn's own row is compared, and a neighbouring file without engine
                // pawns passes through its value of 9.
                if (ownCount[f] == 0 && n <= ownRear[f - 1] && n <= ownRear[f + 1])
                    S += opponentPawnAtomic[s] - passedbonus;
                break;
            case 2:
                S += knight + engineKnightAtomic[s];
                Me += knight;
                // Two rows are kept; a third knight replaces the second entry and the counter
                // stays at 2, which keeps both arrays in bounds.
                engineKnightRows[engineKnights == 0 ? 0 : 1] = n;
                engineKnights = engineKnights < 2 ? engineKnights + 1 : 2;
                break;
            case 8:
                S += -knight + opponentKnightAtomic[s];
                Mo += knight;
                opponentKnightRows[opponentKnights == 0 ? 0 : 1] = n;
                opponentKnights = opponentKnights < 2 ? opponentKnights + 1 : 2;
                break;
            case 3:
                S += bishop + 2 * atomicBishopMobilityTable[mobility(b, diagonalRays, s, seen)]
                    + engineBishopAtomic[s];
                // Unlike the rook and queen bonus, this one has no flag, so each bishop beside the
                // king earns it.
                if (pos.isNextTo(s, 12, 1))
                    S += bishopkingbonus;
                Me += bishop;
                break;
            case 9:
                S += -bishop - 2 * atomicBishopMobilityTable[mobility(b, diagonalRays, s, seen)]
                    + opponentBishopAtomic[s];
                if (pos.isNextTo(s, 6, 1))
                    S -= bishopkingbonus;
                Mo += bishop;
                break;
            case 4:
                S += rook + 2 * atomicRookMobilityTable[mobility(b, straightRays, s, seen)];
                // A file without an own pawn gives 10, and one without any pawn 20 in all.
                if (ownCount[f] == 0) {
                    S += 10;
                    if (oppCount[f] == 0)
                        S += 10;
                }
                // The flag is shared with the queens, so a side gets this bonus once however many
                // heavy pieces stand there. For rooks the last argument depends on who is to move;
                // queens pass 1.
                if (!He && pos.isNextTo(s, 12, side == 0 ? 1 : 0)) {
                    S += rookkingbonus;
                    He = 1;
                }
                Me += rook;
                break;
            case 10:
                S += -rook - 2 * atomicRookMobilityTable[mobility(b, straightRays, s, seen)];
                if (oppCount[f] == 0) {
                    S -= 10;
                    if (ownCount[f] == 0)
                        S -= 10;
                }
                if (!Ho && pos.isNextTo(s, 6, side == 1 ? 1 : 0)) {
                    S -= rookkingbonus;
                    Ho = 1;
                }
                Mo += rook;
                break;
            case 5:
            case 11: {
                const bool engine = b[s] == 5;
                const int sign = engine ? 1 : -1;
                S += sign * queen;
                // Mobility is called only for its flag here and the count is ignored. A queen
                // facing the king both ways would earn 50 for each.
                bool straight = false, diagonal = false;
                mobility(b, straightRays, s, straight);
                mobility(b, diagonalRays, s, diagonal);
                S += sign * ((straight ? queencheckbonus : 0) + (diagonal ? queencheckbonus : 0));
                int& flag = engine ? He : Ho;
                if (!flag && pos.isNextTo(s, engine ? 12 : 6, 1)) {
                    S += sign * rookkingbonus;
                    flag = 1;
                }
                (engine ? Me : Mo) += queen;
                break;
            }
            case 6:
                // A king that is gone leaves its side without these 400 points.
                S += 400;
                if (phase.endgame == 1)
                    S += tables::kingCentreTable[s];
                if (pos.engineCastled == 1)
                    S += castlebonus;
                if (lineThreat(b, straightRays, s, 10))
                    S -= 10;
                if (lineThreat(b, straightRays, s, 11))
                    S -= 30;
                if (lineThreat(b, diagonalRays, s, 11))
                    S -= 30;
                if (phase.endgame == 0)
                    Ke = shelter(s, true);
                // Contact is mutual, so it is tested only from the engine's king.
                kingsTouching = pos.isNextTo(s, 12, 1);
                engineKingRow = n;
                if (phase.lateEndgame != 1) {
                    S -= missingPawns(f, kingpawnpenalty);
                    // Without the edge tests the empty files 0 and 9 would be charged the triple
                    // penalty. A king on file 1 with no pawns on files 1 and 2 costs 45 + 30 = 75.
                    if (f > 1)
                        S -= missingPawns(f - 1, sidekingpawnpenalty);
                    if (f < 8)
                        S -= missingPawns(f + 1, sidekingpawnpenalty);
                }
                break;
            // Mirrors the engine king's case with every sign turned; the shelter is again taken
            // only outside the endgame.
            case 12:
                S -= 400;
                if (phase.endgame == 1)
                    S -= tables::kingCentreTable[s];
                else
                    Ko = shelter(s, false);
                if (phase.lateEndgame != 1) {
                    S += missingPawns(f, kingpawnpenalty);
                    if (f > 1)
                        S += missingPawns(f - 1, sidekingpawnpenalty);
                    if (f < 8)
                        S += missingPawns(f + 1, sidekingpawnpenalty);
                }
                if (lineThreat(b, straightRays, s, 4))
                    S += 10;
                if (lineThreat(b, straightRays, s, 5))
                    S += 30;
                if (lineThreat(b, diagonalRays, s, 5))
                    S += 30;
                if (pos.opponentCastled == 1)
                    S -= castlebonus;
                opponentKingRow = n;
                break;
            default:
                break;
            }
        }
    }
    // The scale is 3235 and pawns are not in Me or Mo, so a full set of pieces, 3100, gives weight
    // 0, while a second queen makes it 4100 and the weight 1.
    if (phase.endgame == 0) {
        // The shelter weight is the other side's material in whole armies (integer quotient),
        // so it only counts once a side holds more than a full army of pieces.
        S -= static_cast<int>(std::trunc(Ke * static_cast<double>(Mo / atomicMaterialScale)));
        S += static_cast<int>(std::trunc(Ko * static_cast<double>(Me / atomicMaterialScale)));
    }
    // Only rows are compared, so a knight far to the side counts too. This waits until after the
    // loop because the king may be met later than the knight; row 0 means that there is no king.
    for (int k = 0; k < engineKnights; ++k)
        if (opponentKingRow && std::abs(engineKnightRows[k] - opponentKingRow) <= 1)
            S += knightKingBonus;
    for (int k = 0; k < opponentKnights; ++k)
        if (engineKingRow && std::abs(opponentKnightRows[k] - engineKingRow) <= 1)
            S -= knightKingBonus;
    // Touching kings reduce either side's lead: 250 becomes 150 and -250 becomes -150, while 0
    // stays.
    if (kingsTouching) {
        if (S > 0)
            S -= kingkingbonus;
        else if (S < 0)
            S += kingkingbonus;
    }
    // When only the opponent has a heavy piece credited beside the king, an engine lead is cut to
    // 0 but a deficit stands: 300 becomes 0 and -200 remains. The next test does the same for the
    // other side. Both come last, so no later term can bring the lead back.
    if (Ho == 1 && He == 0 && S >= 1)
        S = 0;
    if (He == 1 && Ho == 0 && S < 0)
        S = 0;
    // Side 0 is the engine; any value other than 0 or 1 gives 0.
    return side == 0 ? S : (side == 1 ? -S : 0);
}

} // namespace corvane::quorix
