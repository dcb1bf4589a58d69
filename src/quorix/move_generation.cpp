// Pseudo-legal move generation of every search. A move may leave the mover's king attacked; the
// reply that takes the king refutes it. Squares are visited in ascending order and each man's
// moves are appended in a fixed order, which the move ordering and the node counts rely on.
#include "quorix/move_generation.h"

#include "quorix/rays.h"

#include <initializer_list>

namespace corvane::quorix {

namespace {

    // Bishop rays in generation order +9, +7, -7, -9 and rook rays +8, -8, +1, -1, as indexes of
    // the ray tables (diagonal +9, -7, -9, +7; straight +8, +1, -8, -1).
    constexpr int kBishopOrder[4] = { 1, 4, 2, 3 };
    // Read against the straight table, indexes 1, 3, 2, 4 give +8, -8, +1, -1. Another order would
    // find the same moves but list them differently.
    constexpr int kRookOrder[4] = { 1, 3, 2, 4 };

    // A step and the squares and columns it may start from without leaving the board.
    struct Step {
        // All bounds are inclusive. The square limits keep the target within 1 to 64, and the
        // column limits stop a step from wrapping round to the other edge.
        int step, minSquare, maxSquare, minColumn, maxColumn;
    };
    // Step 15 goes two rows on and one column back, so it needs column 1 or more, and 49 + 15 = 64
    // sets its highest start. From square 17, in column 0, it would land on 32 in column 7; the
    // column limit prevents that.
    constexpr Step kKnightSteps[8] = {
        { 15, 1, 49, 1, 7 },
        { 17, 1, 47, 0, 6 },
        { 6, 1, 58, 2, 7 },
        { 10, 1, 54, 0, 5 },
        { -17, 18, 64, 1, 7 },
        { -15, 16, 64, 0, 6 },
        { -6, 7, 64, 0, 5 },
        { -10, 11, 64, 2, 7 },
    };

    // From square 8, in column 7, step 1 would reach square 9 on the next row; the limit of column
    // 6 rules it out.
    constexpr Step kKingSteps[8] = {
        { 8, 1, 56, 0, 7 },
        { 9, 1, 55, 0, 6 },
        { 7, 1, 57, 1, 7 },
        { 1, 1, 63, 0, 6 },
        { -1, 2, 64, 1, 7 },
        { -7, 8, 64, 0, 6 },
        { -9, 10, 64, 1, 7 },
        { -8, 9, 64, 0, 7 },
    };

} // namespace

// Shared by both sides: `own` is the mover's piece offset (0 engine, 6 opponent).
// `SharedRules` selects the generator shared with the atomic and giveaway searches: castling
// without attack tests unless asked, no Chess960 castles and no drops; V is then unused.
template <bool Engine, Variant V, bool SharedRules>
static void generate(Position& pos, MoveList& list, const int marks[65], int captureSearch,
    const int hand[32], bool sharedCastleTests)
{
    const int* board = pos.board;
    constexpr int own = Engine ? 0 : 6;
    auto enemy = [](int code) { return Engine ? isOpponentPiece(code) : isEnginePiece(code); };
    auto free = [&](int t) { return board[t] == 0 || enemy(board[t]); };
    // Walks one ray to the edge: empty squares and the first enemy man are targets.
    auto slide = [&](int s, const int rays[5][65], int d) {
        // Entry 0 of a ray is its step and entry s the number of squares from s to the edge, so
        // the walk needs no test for leaving the board.
        const int step = rays[d][0];
        for (int n = 1, t = s + step; n <= rays[d][s]; ++n, t += step) {
            if (board[t] != 0) {
                if (enemy(board[t]))
                    list.add(s, t);
                return;
            }
            list.add(s, t);
        }
    };
    list.reset();
    for (int s = 1; s <= 64; ++s) {
        // Subtracting the offset maps the mover's men to 1 to 6 for either side. With the opponent
        // to move, code 8 becomes 2, while an engine knight becomes -4 and is skipped below.
        int piece = board[s] - own;
        if (board[s] == 0 || piece < 1 || piece > 6)
            continue;
        int c = column(s);
        switch (piece) {
        case 1:
            // A pawn on its last row (only a bad set-up puts one there) has no step left on the
            // board.
            if constexpr (Engine) {
                if (s > 56)
                    break;
                // The double step is nested in the single one, so a man directly in front blocks
                // both.
                if (board[s + 8] == 0) {
                    list.add(s, s + 8);
                    if (s <= 16 && board[s + 16] == 0)
                        list.add(s, s + 16);
                }
                // The column test has to come first because it also guards the index: from square
                // 56, s + 9 would be 65, past the end of the board.
                if (c != 7 && enemy(board[s + 9]))
                    list.add(s, s + 9);
                // En passant needs the mark on the target square and the opponent's pawn still
                // beside the mover. An engine pawn on 37 with an opponent pawn on 38 moves to 46.
                if (c != 7 && marks[s + 9] == 7 && board[s + 1] == 7)
                    list.add(s, s + 9);
                if (c != 0 && enemy(board[s + 7]))
                    list.add(s, s + 7);
                if (c != 0 && marks[s + 7] == 7 && board[s - 1] == 7)
                    list.add(s, s + 7);
            } else {
                if (s < 9)
                    break;
                if (board[s - 8] == 0) {
                    list.add(s, s - 8);
                    if (s >= 49 && board[s - 16] == 0)
                        list.add(s, s - 16);
                }
                if (c != 7 && enemy(board[s - 7]))
                    list.add(s, s - 7);
                if (c != 7 && marks[s - 7] == 1 && board[s + 1] == 1)
                    list.add(s, s - 7);
                // Here column 0 guards the index: from square 9, s - 9 would read entry 0, which
                // is no square.
                if (c != 0 && enemy(board[s - 9]))
                    list.add(s, s - 9);
                if (c != 0 && marks[s - 9] == 1 && board[s - 1] == 1)
                    list.add(s, s - 9);
            }
            break;
        case 2:
            for (const Step& k : kKnightSteps)
                if (s >= k.minSquare && s <= k.maxSquare && c >= k.minColumn && c <= k.maxColumn
                    && free(s + k.step))
                    list.add(s, s + k.step);
            break;
        case 6:
            for (const Step& k : kKingSteps)
                if (s >= k.minSquare && s <= k.maxSquare && c >= k.minColumn && c <= k.maxColumn
                    && free(s + k.step))
                    list.add(s, s + k.step);
            break;
        default:
            break;
        }
        // A queen passes both this test and the next, so its diagonal moves are listed before its
        // straight ones.
        if (piece == 3 || piece == 5)
            for (int d : kBishopOrder)
                slide(s, diagonalRays, d);
        if (piece == 4 || piece == 5)
            for (int d : kRookOrder)
                slide(s, straightRays, d);
        if (piece == 6) {
            int kingSquare = Engine ? pos.k1c : pos.k1p;
            // The castling field has to name the square of this very king. A value of 0 matches no
            // square and so switches castling off.
            if (s == kingSquare && kingSquare != 0) {
                if constexpr (SharedRules)
                    generateNormalCastles(pos, list, Engine, sharedCastleTests);
                else if constexpr (V == Variant::chess960)
                    generateChess960Castles(pos, list, Engine);
                else if (captureSearch == 0)
                    generateNormalCastles(pos, list, Engine, true);
            }
        }
    }
    // Drops follow all board moves. The hand is read slot by slot and `seen` lets each code
    // through once: slots 8, 7, 8 yield the knight drops, then the pawn drops.
    if (!SharedRules && V == Variant::crazyhouse && hand[0] != -1) {
        bool seen[13] = {};
        for (int k = 1; k <= 31; ++k) {
            // The negated code stands in for the from square, so the sign alone tells a drop from
            // a board move.
            int code = hand[k];
            if (code < 1 || code > 12 || seen[code])
                continue;
            seen[code] = true;
            // Pawn drops are limited to squares 9 to 56, which leaves out both end rows.
            bool pawn = code == 1 || code == 7;
            for (int t = pawn ? 9 : 1; t <= (pawn ? 56 : 64); ++t)
                if (board[t] == 0)
                    list.add(-code, t);
        }
    }
}

// Turns the side, known only at run time, into a template argument. The last argument goes unread
// here, since only the shared rules look at it.
template <Variant V>
void generateMainMoves(Position& pos, MoveList& list, bool engineSide, const int marks[65],
    int captureSearch, const int hand[32])
{
    if (engineSide)
        generate<true, V, false>(pos, list, marks, captureSearch, hand, false);
    else
        generate<false, V, false>(pos, list, marks, captureSearch, hand, false);
}

using GenerateMainMoves = void(Position&, MoveList&, bool, const int[65], int, const int[32]);
// The template body lives in this source file, so a variant that other files call has to be
// instantiated here or it will not link.
template GenerateMainMoves generateMainMoves<Variant::chess>;
template GenerateMainMoves generateMainMoves<Variant::chess960>;
template GenerateMainMoves generateMainMoves<Variant::crazyhouse>;
template GenerateMainMoves generateMainMoves<Variant::threeCheck>;

void generateBoardMoves(
    Position& pos, MoveList& list, bool engineSide, const int marks[65], bool castleTestsAttacks)
{
    // The shared rules rule out drops before the hand is looked at, so this array merely fills the
    // parameter.
    static constexpr int noHand[32] = { -1 };
    if (engineSide)
        generate<true, Variant::chess, true>(pos, list, marks, 0, noHand, castleTestsAttacks);
    else
        generate<false, Variant::chess, true>(pos, list, marks, 0, noHand, castleTestsAttacks);
}

bool generateAtomicMoves(Position& pos, MoveList& list, bool engineSide, const int marks[65])
{
    // The list must be complete before the pre-check reads it, and it stays filled whatever the
    // answer.
    generateBoardMoves(pos, list, engineSide, marks, false);
    return isStalematedOnShortList(pos, list, engineSide);
}

void generateNormalCastles(Position& pos, MoveList& list, bool engine, bool testAttacks)
{
    int s = engine ? pos.k1c : pos.k1p;
    int rook = engine ? 4 : 10, king = engine ? 6 : 12;
    int first = engine ? pos.r1c : pos.r1p, second = engine ? pos.r2c : pos.r2p;
    const int* b = pos.board;
    // The limit on s keeps s - 3 on the board. That square must be empty unless it lies in column
    // 0, the rook's corner: a king on 5 needs 4, 3 and 2 empty, a king on 4 needs only 3 and 2.
    // Attack tests come last and cover the king's path, not the rook's.
    if (first != 0 && b[first] == rook && s >= 4 && b[s - 1] == 0 && b[s - 2] == 0
        && (b[s - 3] == 0 || column(s - 3) == 0)
        && (!testAttacks
            || (!pos.isKingAttacked(s) && pos.squareSafeForKing(s - 1, king)
                && pos.squareSafeForKing(s - 2, king))))
        list.add(s, s - 2);
    // Mirror image towards column 7: a king on 5 needs 6 and 7 empty, while a king on 4 needs 5, 6
    // and 7.
    if (second != 0 && b[second] == rook && s <= 61 && b[s + 1] == 0 && b[s + 2] == 0
        && (b[s + 3] == 0 || column(s + 3) == 7)
        && (!testAttacks
            || (!pos.isKingAttacked(s) && pos.squareSafeForKing(s + 1, king)
                && pos.squareSafeForKing(s + 2, king))))
        list.add(s, s + 2);
}

void generateChess960Castles(Position& pos, MoveList& list, bool engine)
{
    int ks = engine ? pos.k1c : pos.k1p;
    int rook = engine ? 4 : 10, king = engine ? 6 : 12;
    // Being in check rules out both castles, so it is tested once before either is tried.
    if (pos.isKingAttacked(ks))
        return;
    for (int code = -1; code >= -2; --code) {
        int rs = engine ? (code == -1 ? pos.r1c : pos.r2c) : (code == -1 ? pos.r1p : pos.r2p);
        if (rs == 0 || pos.board[rs] != rook)
            continue;
        int kt = pos.chess960KingTarget(engine, code), rt = pos.chess960RookTarget(engine, code);
        bool ok = true;
        // Each square after the start, the target included, must be safe and either empty or held
        // by the castling rook, which leaves it anyway. A king already on its target has no path
        // to test.
        if (kt != ks) {
            int step = kt > ks ? 1 : -1;
            for (int t = ks + step; ok; t += step) {
                ok = (pos.board[t] == 0 || t == rs) && pos.squareSafeForKing(t, king);
                if (t == kt)
                    break;
            }
        }
        // The rook's path needs no attack test, and the mover's king may stand on it because it
        // moves away as well.
        if (ok && rt != rs) {
            int step = rt > rs ? 1 : -1;
            for (int t = rs + step; ok; t += step) {
                ok = pos.board[t] == 0 || pos.board[t] == king;
                if (t == rt)
                    break;
            }
        }
        // The code marks the move as a castle; the squares alone could equal an ordinary one-step
        // king move.
        if (ok)
            list.add(ks, kt, code);
    }
}

bool isStalematedOnShortList(Position& pos, const MoveList& list, bool engineSide)
{
    const int n = list.count;
    // An empty list answers false too, so a true result always rests on at least one move that was
    // tried.
    if (n > 14 || n < 1)
        return false;
    // Counts men by changes of the from square. This works because the generator appends all moves
    // of one man together; a reordered list could show more runs than men.
    int runs = 0;
    for (int i = 1; i <= n; ++i)
        if (i == 1 || list.from[i] != list.from[i - 1])
            ++runs;
    if (runs > 3)
        return false;
    const int king = engineSide ? 6 : 12;
    int kingSquare = 0;
    for (int s = 1; s <= 64; ++s)
        if (pos.board[s] == king)
            kingSquare = s;
    if (pos.isKingAttacked(kingSquare))
        return false;
    // Tries each move directly on the board and takes it back before looking at the result, so the
    // early return also leaves the position as it was.
    for (int i = 1; i <= n; ++i) {
        int f = list.from[i], t = list.to[i];
        int moving = pos.board[f], captured = pos.board[t];
        pos.board[t] = moving;
        pos.board[f] = 0;
        // A king move has to be tested on its target square, since kingSquare still names the
        // square it left.
        int attacked = pos.isKingAttacked(moving == king ? t : kingSquare);
        pos.board[f] = moving;
        pos.board[t] = captured;
        if (!attacked)
            return false;
    }
    return true;
}

template <bool Losers>
void generateGiveawayMoves(
    Position& pos, MoveList& scratch, MoveList& list, bool engineSide, const int marks[65])
{
    // `scratch` and `list` must be different objects: `list` is emptied after `scratch` has been
    // filled and while it is still needed.
    generateBoardMoves(pos, scratch, engineSide, marks, Losers);
    const int pawn = engineSide ? 1 : 7;
    list.reset();
    for (int i = 1; i <= scratch.count; ++i) {
        int f = scratch.from[i], t = scratch.to[i];
        // A promotion is one move per piece it may become: queen, rook, bishop, knight, and in
        // giveaway king.
        if (pos.board[f] == pawn && (engineSide ? t >= 57 : t <= 8)) {
            // The codes are the engine's; adding 6 gives the opponent's, so its queen is 11. One
            // pawn move thus becomes five entries in giveaway and four in losers.
            for (int promo : { 5, 4, 3, 2, 6 })
                if (promo != 6 || !Losers)
                    list.add(f, t, 0, engineSide ? promo : promo + 6);
        } else {
            list.add(f, t);
        }
    }
}

using GenerateGiveawayMoves = void(Position&, MoveList&, MoveList&, bool, const int[65]);
template GenerateGiveawayMoves generateGiveawayMoves<false>;
template GenerateGiveawayMoves generateGiveawayMoves<true>;

} // namespace corvane::quorix
