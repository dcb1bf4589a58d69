// Static evaluation of giveaway and losers: material valued negatively in giveaway (and by
// losers' own values), piece-square values for pawns, the king's centre distance in the endgame,
// and in losers pawn-structure terms, kings near enemy pawns and a large bonus for having no
// pawns left.
#include "quorix/evaluation.h"

#include "quorix/evaluation_tables.h"

#include <algorithm>

namespace corvane::quorix {

namespace {

    // Indexed by piece code 1 to 6; an opponent's code is brought into range with code - 6. Entry
    // 0 is unused because empty squares are skipped, and entry 6 is not read either: the king
    // branches add or subtract a literal 100.
    constexpr int giveawayValues[7] = { 0, -400, -200, -300, -100, -200, -100 };
    constexpr int losersValues[7] = { 0, -200, 300, 300, 500, 100, -100 };
    constexpr int nopawns = 1500;

    // Row 4 is lopsided: 26 on column 5 against 16 on column 4. Reversing the rows therefore gives
    // the opponent a -26 on row 5, column 5.
    constexpr tables::Grid giveawayPawn = {
        0, 0, 0, 0, 0, 0, 0, 0, //
        9, 9, 9, 0, 0, 9, 9, 9, //
        6, 8, 8, 10, 10, 8, 8, 6, //
        6, 8, 12, 16, 26, 12, 8, 6, //
        8, 12, 12, 16, 16, 12, 12, 8, //
        42, 46, 44, 42, 42, 44, 46, 42, //
        82, 86, 84, 82, 82, 84, 86, 82, //
        0, 0, 0, 0, 0, 0, 0, 0, //
    };
    constexpr tables::Squares enginePawnGiveaway = tables::bySquare(giveawayPawn);
    // The two replaced entries move that peak: row 4, column 4 goes from -16 to -26, and row 5,
    // column 5 from -26 to -16. Both are already negative, so the caller adds them.
    constexpr tables::Squares opponentPawnGiveaway = tables::withEntry(
        tables::withEntry(tables::mirrored(giveawayPawn), 4, 4, -26), 5, 5, -16);

} // namespace

template <bool Losers> int evaluateGiveaway(const Position& pos, const GamePhase& phase, int side)
{
    // Files run from 1 to 8; slots 0 and 9 are padding, so that f - 1 and f + 1 stay inside the
    // arrays for pawns on the edge files.
    int ownCount[10] = {}, oppCount[10] = {}, ownRear[10], oppTop[10];
    for (int f = 0; f <= 9; ++f) {
        // 9 and -1 mean "no pawn on this file". They lie beyond rows 1 to 8, so an empty
        // neighbouring file passes the comparisons below without a special case.
        ownRear[f] = 9;
        oppTop[f] = -1;
    }
    // This pass has to finish before any scoring, since a pawn on file f is compared with file f +
    // 1, which the main loop has not reached yet.
    for (int s = 1; s <= 64; ++s) {
        int f = column(s) + 1, r = row(s) + 1;
        if (pos.board[s] == 1) {
            ++ownCount[f];
            ownRear[f] = std::min(ownRear[f], r);
        } else if (pos.board[s] == 7) {
            ++oppCount[f];
            oppTop[f] = std::max(oppTop[f], r);
        }
    }
    const int* values = Losers ? losersValues : giveawayValues;
    const bool losersEnd = Losers && phase.endgame == 1;
    const bool giveawayEnd = !Losers && phase.endgame == 1;
    int S = 0, enginePawnsSeen = 0, opponentPawnsSeen = 0, engineRow = 0, opponentRow = 0;
    for (int f = 1; f <= 8; ++f) {
        for (int r = 1; r <= 8; ++r) {
            const int s = 8 * (r - 1) + f;
            const int code = pos.board[s];
            if (code == 0)
                continue;
            if (code == 1) {
                S += values[1];
                if (losersEnd) {
                    S += pos.isNextTo(s, 12, 1) ? 70 : 0;
                    S += pos.isTwoSquaresAway(s, 12) ? 35 : 0;
                }
                S += enginePawnGiveaway[s];
                if constexpr (Losers) {
                    // A pawn with another of its own further back on the file loses 10: with pawns
                    // on rows 2 and 4, only the one on row 4 pays.
                    int t = ownRear[f] < r ? -10 : 0;
                    // Behind the rearmost pawn of both neighbouring files. It costs 28 if those
                    // files hold no own pawn at all, otherwise 8.
                    if (r < ownRear[f - 1] && r < ownRear[f + 1])
                        t -= ownCount[f - 1] == 0 && ownCount[f + 1] == 0 ? 28 : 8;
                    // No opposing pawn on either neighbouring file stands on a higher row. The
                    // pawn's own file is not tested, so the 15 is given even when it is blocked
                    // there.
                    if (oppTop[f - 1] <= r && oppTop[f + 1] <= r)
                        t += 15;
                    S += t;
                    ++enginePawnsSeen;
                    engineRow = r;
                }
            } else if (code >= 2 && code <= 5) {
                S += values[code];
            } else if (code == 6) {
                S += -100;
                if (losersEnd)
                    S += tables::kingCentreTable[s];
                else if (giveawayEnd)
                    S += tables::giveawayKingTable[s];
            } else if (code == 7) {
                S -= values[1];
                if (losersEnd) {
                    S -= pos.isNextTo(s, 6, 1) ? 70 : 0;
                    S -= pos.isTwoSquaresAway(s, 6) ? 35 : 0;
                }
                S += opponentPawnGiveaway[s];
                if constexpr (Losers) {
                    // The same three terms seen from the other end of the board: higher rows are
                    // further back for this side, and the signs are reversed because S is the
                    // engine's view.
                    int t = oppTop[f] > r ? 10 : 0;
                    if (r > oppTop[f - 1] && r > oppTop[f + 1])
                        t += oppCount[f - 1] == 0 && oppCount[f + 1] == 0 ? 28 : 8;
                    if (ownRear[f - 1] >= r && ownRear[f + 1] >= r)
                        t -= 15;
                    S += t;
                    ++opponentPawnsSeen;
                    opponentRow = r;
                }
            } else if (code >= 8 && code <= 11) {
                S -= values[code - 6];
            } else if (code == 12) {
                S += 100;
                if (losersEnd)
                    S -= tables::kingCentreTable[s];
                else if (giveawayEnd)
                    S -= tables::giveawayKingTable[s];
            }
        }
    }
    if constexpr (Losers) {
        if (enginePawnsSeen == 0)
            S += nopawns;
        if (opponentPawnsSeen == 0)
            S -= nopawns;
        // The stored row is the last one seen, so it identifies the pawn only when the count is
        // exactly 1. The engine's last pawn earns 0 on row 2 and 100 on row 7; the opponent's is
        // counted down from row 7 in the same way.
        if (enginePawnsSeen == 1)
            S += 20 * engineRow - 40;
        if (opponentPawnsSeen == 1)
            S -= 20 * (7 - opponentRow);
    }
    return side == 0 ? S : (side == 1 ? -S : 0);
}

// The template body lives in this source file and the header only declares it, so both variants
// must be instantiated here for other files to link.
template int evaluateGiveaway<false>(const Position&, const GamePhase&, int);
template int evaluateGiveaway<true>(const Position&, const GamePhase&, int);

} // namespace corvane::quorix
