// Book lookup over the book trees. The trees number squares from White's side (a1 = 1 ... h8 =
// 64); the game's plies are turned into that numbering on the way in and the move found back into
// engine squares on the way out.
#include "quorix/book_move.h"

namespace corvane::quorix {

namespace {

    // Real index 0 is a8, so the rows are turned over: e2 is real index 52, row 6 and column 4,
    // giving 8 * 1 + 4 + 1 = 13.
    int bookSquare(int realIndex)
    {
        return 8 * (7 - realIndex / 8) + realIndex % 8 + 1;
    }

    // Exact inverse of bookSquare: book square 29 is in row 3 and column 4, giving 8 * 4 + 4 = 36,
    // which is e4.
    int realIndexOfBookSquare(int square)
    {
        return 8 * (7 - (square - 1) / 8) + (square - 1) % 8;
    }

    // White has the higher number in atomic but the lower one in the other pairs, so the numbers
    // cannot be derived from each other.
    int bookNumber(Variant variant, bool whiteToMove)
    {
        switch (variant) {
        case Variant::atomic:
            return whiteToMove ? 2 : 1;
        case Variant::threeCheck:
            return whiteToMove ? 5 : 6;
        case Variant::losers:
            return whiteToMove ? 12 : 13;
        case Variant::giveaway:
            return whiteToMove ? 10 : 11;
        default:
            return 0;
        }
    }

    // White's fixed first moves, as book squares.
    void firstMoveAsWhite(Variant variant, EngineRandom& random, int& from, int& to)
    {
        // One draw indexes both arrays, so entries at the same position belong together: r = 3
        // gives 2 to 19, the move b1c3.
        if (variant == Variant::threeCheck) {
            static constexpr int kFrom[5] = { 13, 13, 12, 2, 11 };
            static constexpr int kTo[5] = { 29, 21, 28, 19, 19 };
            int r = random.below(5);
            from = kFrom[r];
            to = kTo[r];
            return;
        }
        switch (random.below(5)) {
        case 0:
        case 3:
            from = 13, to = 29;
            break;
        case 1:
        case 4:
            from = 12, to = 28;
            break;
        default:
            from = 11, to = 27;
            break;
        }
        // Atomic overwrites the pick above after a second draw, so both draws count in the
        // sequence a seed repeats.
        if (variant == Variant::atomic) {
            if (random.below(2) == 0)
                from = 7, to = 22;
            else
                from = 7, to = 24;
        }
    }

} // namespace

std::optional<EngineMove> findBookMove(const EngineBooks& books, Variant variant,
    bool engineIsWhite, std::span<const BookPly> history, EngineRandom& random)
{
    // Plies count from 1, so an odd number means White is to move.
    const int gamePly = static_cast<int>(history.size()) + 1;
    int bestFrom = 0, bestTo = 0;

    const bigbook* node = books.getBookAddressByNumber(bookNumber(variant, gamePly % 2 == 1));
    // Each ply scans the siblings for its move and descends to the children. The root's (0, 0)
    // matches no board square, and once a ply is missing the node stays null for the rest.
    for (const BookPly& ply : history) {
        const bigbook* match = node;
        const int from = bookSquare(ply.from), to = bookSquare(ply.to);
        while (match && !(match->from == from && match->to == to))
            match = match->sibling;
        node = match ? match->child : nullptr;
    }
    bool found = node != nullptr;
    if (found) {
        static constexpr int kMaxCandidates = 999;
        int candFrom[kMaxCandidates];
        int candTo[kMaxCandidates];
        int count = 0;
        // At the first ply the node is the root itself, whose (0, 0) entry stands for no move.
        for (const bigbook* n = node; n; n = n->sibling) {
            // A move listed twice takes one slot, so it gets no greater chance in the draw.
            bool listed = false;
            for (int k = 0; k < count && !listed; ++k)
                listed = candFrom[k] == n->from && candTo[k] == n->to;
            if (listed)
                continue;
            // When the arrays are full the last slot is overwritten, which keeps the write in
            // bounds.
            int slot = count < kMaxCandidates ? count++ : kMaxCandidates - 1;
            candFrom[slot] = n->from;
            candTo[slot] = n->to;
        }
        found = count >= 1;
        if (gamePly >= 2) {
            int pick = count > 1 ? random.below(count) : 0;
            bestFrom = candFrom[pick];
            bestTo = candTo[pick];
        } else if (count >= 2) {
            // Slot 0 holds the root's entry and is left out: with count 4 the pick is 1 to 3.
            int pick = 1 + random.below(count - 1);
            bestFrom = candFrom[pick];
            bestTo = candTo[pick];
        }
    }
    const bool giveawayFamily = variant == Variant::giveaway || variant == Variant::losers;
    if (engineIsWhite && gamePly == 1 && !giveawayFamily)
        firstMoveAsWhite(variant, random, bestFrom, bestTo);
    // Equal squares mean nothing was chosen, as with an empty book at the first ply, where both
    // are still 0.
    if (!found || bestFrom == bestTo)
        return std::nullopt;
    return EngineMove { engineSquare(realIndexOfBookSquare(bestFrom), engineIsWhite),
        engineSquare(realIndexOfBookSquare(bestTo), engineIsWhite) };
}

} // namespace corvane::quorix
