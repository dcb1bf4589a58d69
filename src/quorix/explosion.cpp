// The explosion of an atomic capture and its exact undo.
#include "quorix/explosion.h"

namespace corvane::quorix {

namespace {

    // Removes the men an atomic capture blows up, puts them back, and judges whether the move was
    // legal. One step table drives both the explosion and its undo, so both visit the same
    // squares. The Explosion record links them: it holds the removed codes by square and two king
    // flags, which the legality test reads while the explosion still stands on the board. An undo
    // therefore needs the record that its own explosion filled.
    struct Neighbour {
        int step, minSquare, maxSquare, minColumn, maxColumn;
    };
    // Visiting order of the explosion: +8, -8, +1, -1, +9, +7, -9, -7.
    constexpr Neighbour kNeighbours[8] = {
        { 8, 1, 56, 0, 7 },
        { -8, 9, 64, 0, 7 },
        { 1, 1, 64, 0, 6 },
        { -1, 1, 64, 1, 7 },
        { 9, 1, 55, 0, 6 },
        { 7, 1, 57, 1, 7 },
        { -9, 10, 64, 1, 7 },
        { -7, 8, 64, 0, 6 },
    };

    // The column limits stop a step from wrapping into another row: from 8, in column 7, +9 would
    // reach 17 in column 0.
    bool onBoard(const Neighbour& n, int c)
    {
        return c >= n.minSquare && c <= n.maxSquare && column(c) >= n.minColumn
            && column(c) <= n.maxColumn;
    }

} // namespace

std::uint64_t explodeCapture(
    Position& pos, const KeyTables& keys, int c, bool engineSide, Explosion& ex, std::uint64_t key)
{
    ex.ownKingExploded = 0;
    ex.enemyKingExploded = 0;
    const int capturer = pos.board[c];
    if (capturer == 6 || capturer == 12)
        ex.ownKingExploded = 2;
    ex.saved[c] = capturer;
    if (capturer)
        key ^= keys.pieceKeys[c][capturer];
    pos.board[c] = 0;
    const int enemyKing = engineSide ? 12 : 6;
    const int ownKing = engineSide ? 6 : 12;
    for (const Neighbour& n : kNeighbours) {
        if (!onBoard(n, c))
            continue;
        const int t = c + n.step;
        const int code = pos.board[t];
        if (code == 1 || code == 7)
            continue;
        if (code == enemyKing)
            ex.enemyKingExploded = 1;
        if (code == ownKing && ex.ownKingExploded == 0)
            ex.ownKingExploded = 1;
        if (code)
            key ^= keys.pieceKeys[t][code];
        ex.saved[t] = code;
        pos.board[t] = 0;
    }
    return key;
}

void restoreExplosion(Position& pos, int c, const Explosion& ex)
{
    pos.board[c] = ex.saved[c];
    for (const Neighbour& n : kNeighbours) {
        if (!onBoard(n, c))
            continue;
        const int t = c + n.step;
        // A square still holding a pawn is skipped because explodeCapture saved no code for it;
        // its entry may be left from earlier.
        if (pos.board[t] != 1 && pos.board[t] != 7)
            pos.board[t] = ex.saved[t];
    }
}

bool atomicMoveIsLegal(const Position& pos, bool engineSide, bool exploded, const Explosion& ex)
{
    // The mover's king is tested first, so a capture that explodes both kings is illegal.
    if (exploded && ex.ownKingExploded)
        return false;
    if (exploded && ex.enemyKingExploded)
        return true;
    const int king = pos.findPiece(engineSide ? 6 : 12);
    const int engineKing = pos.findPiece(6);
    // A king beside the other king cannot be taken: the capture would explode the taker's king.
    const bool kingsTouch = engineKing && pos.isNextTo(engineKing, 12, 1);
    return king && (kingsTouch || !pos.isKingAttacked(king));
}

} // namespace corvane::quorix
