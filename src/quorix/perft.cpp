// Perft over the engine's generators: chess, Chess960, crazyhouse and three-check filter by the
// king-capture test, atomic by the explosion rules, giveaway and losers by compulsory capture.
#include "quorix/perft.h"

#include "quorix/crazyhouse_hands.h"
#include "quorix/explosion.h"
#include "quorix/make_move.h"
#include "quorix/move_generation.h"
#include "quorix/position_keys.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace corvane::quorix {

namespace {

    // Counts the move sequences of a given length by walking the move tree, and can check make,
    // unmake and the incremental keys on the way. The two entry functions at the end choose the
    // variant and start a Perft object, whose `node` hands over to one of three recursive walkers.
    // A walker lists the moves of its ply, makes each one, updates the key, tests legality,
    // recurses and unmakes. All plies share one position and one set of hands, so each move must
    // be fully undone before the next is tried. Odd plies belong to the engine and even ones to
    // the opponent, which decides whose men, king and hand are used.
    struct Snapshot {
        int board[65];
        int castle[6];
        int castled[2];
        int eHand[32], oHand[32];
        int ePawns[17], oPawns[17];
        int marks[65];
        int checks[2];
    };

    void sortedCopy(const int* in, int n, int* out)
    {
        std::copy(in, in + n, out);
        std::sort(out, out + n);
    }

    template <Variant V> class Perft {
    public:
        Perft(Position& pos, bool check)
            : pos_(pos)
            , check_(check)
        {
            // The key tables must be filled before `run` computes the root key from them.
            keys_.fill(20091);
        }

        // With `collected` set, the legal moves at the first ply are gathered into it.
        std::uint64_t run(int firstPly, int depth, const PerftDivide& divide,
            std::vector<LegalMove>* collected = nullptr)
        {
            firstPly_ = firstPly;
            collected_ = collected;
            // One list per ply of the walk.
            lists_ = std::make_unique_for_overwrite<MoveList[]>(firstPly + depth + 1);
            // The walk plays on its own copies of hands and pawn lists, which the main walker
            // passes to make and unmake.
            std::memcpy(eHand_, pos_.engineHand, sizeof eHand_);
            std::memcpy(oHand_, pos_.opponentHand, sizeof oHand_);
            std::memcpy(ePawns_, pos_.enginePawns, sizeof ePawns_);
            std::memcpy(oPawns_, pos_.opponentPawns, sizeof oPawns_);
            // The root key is computed without an en-passant term, so the walk also starts with an
            // en-passant flag of 0; the two have to agree.
            std::uint64_t key = rootKey();
            return node(firstPly, depth, pos_.enPassantMarks, key, 0, divide);
        }

        std::string failure;

    private:
        std::uint64_t rootKey() const
        {
            if (atomic_)
                return computeKeyAtomic(keys_, pos_);
            if (house_)
                return computeKeyHouse(keys_, pos_, 0, eHand_, oHand_, ePawns_, oPawns_);
            return computeKey(keys_, pos_, 0, V);
        }

        std::uint64_t fullKey(int epFlag) const
        {
            if (atomic_)
                return computeKeyAtomic(keys_, pos_);
            if (house_)
                return computeKeyHouse(keys_, pos_, epFlag, eHand_, oHand_, ePawns_, oPawns_);
            return computeKey(keys_, pos_, epFlag, V);
        }

        // Captures all that a move may change. The marks come in as a parameter because the
        // walkers keep each ply's marks in a local array, and the hands and pawn lists are the
        // walk's copies, not those of the position.
        void take(Snapshot& s, const int* marks) const
        {
            std::memcpy(s.board, pos_.board, sizeof s.board);
            int castle[6] = { pos_.r1c, pos_.k1c, pos_.r2c, pos_.r1p, pos_.k1p, pos_.r2p };
            std::memcpy(s.castle, castle, sizeof castle);
            s.castled[0] = pos_.engineCastled;
            s.castled[1] = pos_.opponentCastled;
            std::memcpy(s.eHand, eHand_, sizeof s.eHand);
            std::memcpy(s.oHand, oHand_, sizeof s.oHand);
            // Pawn lists are sets: an undo may put an entry back into another free slot.
            sortedCopy(ePawns_, 17, s.ePawns);
            sortedCopy(oPawns_, 17, s.oPawns);
            std::memcpy(s.marks, marks, sizeof s.marks);
            s.checks[0] = pos_.engineChecks;
            s.checks[1] = pos_.opponentChecks;
        }

        void verifyRestored(const Snapshot& before, const int* marks, int ply)
        {
            // This test must come first: with checking off, the callers leave `before` unfilled.
            if (!check_)
                return;
            Snapshot after;
            take(after, marks);
            // A snapshot consists of int arrays only and has no padding, so its bytes can be
            // compared whole.
            if (std::memcmp(&before, &after, sizeof after) != 0)
                fail("unmake did not restore the position", ply);
        }

        std::string line(int ply) const
        {
            std::string out;
            for (int p = 1; p <= ply; ++p)
                out += moveText(pathFrom_[p], pathTo_[p]) + " ";
            return out;
        }

        void fail(const std::string& what, int ply)
        {
            // Only the first failure is kept, since later ones may merely follow from it. The walk
            // carries on, so the node count is still completed.
            if (failure.empty())
                failure = what + " after " + line(ply);
        }

        // Losers ends when a side has its king alone, giveaway when a side has no men.
        bool gameOverByMen() const
        {
            int men[2] = {};
            for (int s = 1; s <= 64; ++s) {
                const int code = pos_.board[s];
                // In losers the kings are left out of the count, so a side with its king alone has
                // 0 men.
                if (code != 0 && !(losers_ && (code == 6 || code == 12)))
                    ++men[code <= 6 ? 0 : 1];
            }
            return men[0] == 0 || men[1] == 0;
        }

        // Adjacency is mutual, so looking from the engine's king serves both sides.
        bool kingsAdjacent() const
        {
            int k = pos_.findPiece(6);
            return k && pos_.isNextTo(k, 12, 1);
        }

        // Legality in the king-capture variants: the opponent cannot take the king, by a man or by
        // its own king.
        bool kingSafe(int ply) const
        {
            // Called after the move is made: on an odd ply the engine has just moved, so its king,
            // code 6, is the one tested. A side without a king gets false, which makes all its
            // moves illegal.
            int king = pos_.findPiece(ply % 2 == 1 ? 6 : 12);
            return king && !pos_.isKingAttacked(king) && !kingsAdjacent();
        }

        // The variant is fixed at compile time, so only one branch is built. The walkers call
        // themselves directly for deeper plies.
        std::uint64_t node(int ply, int depth, const int* marks, std::uint64_t key, int epFlag,
            const PerftDivide& divide)
        {
            if constexpr (atomic_)
                return atomicNode(ply, depth, marks, key, epFlag, divide);
            else if constexpr (giveaway_)
                return giveawayNode(ply, depth, marks, key, epFlag, divide);
            else
                return mainNode(ply, depth, marks, key, epFlag, divide);
        }

        // Counts the leaves below one position for the variants where a king may not be left to
        // capture. The generated moves are pseudo-legal, so each is made first and judged on the
        // resulting board.
        std::uint64_t mainNode(int ply, int depth, const int* marks, std::uint64_t key, int epFlag,
            const PerftDivide& divide)
        {
            const bool engine = ply % 2 == 1;
            MoveList& list = lists_[ply];
            generateMainMoves<V>(pos_, list, engine, marks, 0, engine ? eHand_ : oHand_);
            std::uint64_t total = 0;
            // One array serves all moves of this node, so each unmake has to clear what its make
            // marked; the snapshot comparison covers it.
            int childMarks[65] = {};
            for (int i = 1; i <= list.count; ++i) {
                const int from = list.from[i], to = list.to[i], castleCode = list.castle[i];
                Snapshot before;
                if (check_)
                    take(before, childMarks);
                const Hands hands { eHand_, oHand_, ePawns_, oPawns_ };
                MainMove made;
                makeMainMove<house_>(pos_, engine, from, to, castleCode, childMarks, hands, made);
                const MakeRecord& rec = made.rec;
                pathFrom_[ply] = from;
                pathTo_[ply] = to;
                // The flag is used twice: as the new one in this key update, and as the old one,
                // `epFlag`, in the updates of the child's moves.
                const int childEp = pos_.doubleStepBesideEnemyPawn(from, to);
                int checkIndex = 0;
                bool gaveCheck = false;
                if (threeCheck_) {
                    int enemyKing = pos_.findPiece(engine ? 12 : 6);
                    if (enemyKing && pos_.isKingAttacked(enemyKing)) {
                        gaveCheck = true;
                        int& checks = engine ? pos_.engineChecks : pos_.opponentChecks;
                        ++checks;
                        // Index 1 or 2 stands for the engine's first or second check, 3 or 4 for
                        // the opponent's, and a third check gives 0. The opponent's second check
                        // is 2 + 2 = 4.
                        checkIndex = checks >= 3 ? 0 : (engine ? checks : checks + 2);
                    }
                }
                // The key is updated while the move stands on the board and before legality is
                // known, so illegal moves take part in the key check as well.
                const std::uint64_t childKey = updateKeyMain<V>(keys_, pos_, key, from, to,
                    made.captured, rec.promoted, rec.lostR1c ? 1 : (rec.lostR1p ? 3 : 0),
                    rec.lostR2c ? 2 : (rec.lostR2p ? 4 : 0), epFlag, childEp, rec.enPassantCapture,
                    checkIndex, castleCode, eHand_, oHand_, ePawns_, oPawns_, made.hand);
                // A Chess960 castle keys the castle itself, not the rook's squares, so below it the
                // incremental key no longer matches the computed one by design.
                castlesOnPath_ += castleCode != 0;
                if (check_ && castlesOnPath_ == 0 && childKey != expectedKey(ply, childEp))
                    fail("incremental key differs from the computed key", ply);
                std::uint64_t count = 0;
                if (kingSafe(ply)) {
                    // A third check ends a three-check game.
                    const bool over
                        = gaveCheck && (engine ? pos_.engineChecks : pos_.opponentChecks) == 3;
                    // Must run while the move is on the board, because it stores a copy of the
                    // resulting position.
                    collect(ply, moveText(from, to), childMarks, over);
                    // A game-ending move counts as 1 when it is the last ply. With plies left it
                    // counts as 0, as no sequence of the full length passes through it.
                    count = depth <= 1 ? 1
                        : over         ? 0
                               : mainNode(ply + 1, depth - 1, childMarks, childKey, childEp, {});
                }
                total += count;
                // Deeper calls receive an empty callback, so the split is reported for first-ply
                // moves only, and moves without leaves are left out.
                if (divide && count)
                    divide(moveText(from, to), count);
                unmakeMainMove<house_>(pos_, engine, from, to, castleCode, childMarks, hands, made);
                // The counter was raised before the legality test, so it has to come down for
                // illegal moves too.
                if (gaveCheck)
                    --(engine ? pos_.engineChecks : pos_.opponentChecks);
                // A counter rather than a flag, because several castles may lie on one path and
                // key checks resume only once all of them are undone.
                castlesOnPath_ -= castleCode != 0;
                verifyRestored(before, childMarks, ply);
            }
            return total;
        }

        std::uint64_t giveawayNode(int ply, int depth, const int* marks, std::uint64_t key,
            int epFlag, const PerftDivide& divide)
        {
            // Only nodes that would go on reach this test; a last-ply move that ends the game has
            // already been counted as 1 by its parent.
            if (gameOverByMen())
                return 0;
            const bool engine = ply % 2 == 1;
            MoveList& list = lists_[ply];
            // All plies can share `scratch_`, because it is no longer needed once the generator
            // returns, before any recursion starts.
            generateGiveawayMoves<losers_>(pos_, scratch_, list, engine, marks);
            // Which moves count: giveaway must capture when it can; losers must make a legal
            // capture when it has one.
            bool captureRequired = false;
            int childMarks[65] = {};
            std::uint64_t total = 0;
            // The first pass only finds out whether a legal capture exists; the second counts.
            // Both make and unmake the moves, because in losers legality can be judged only on the
            // resulting board.
            for (int pass = 0; pass < 2; ++pass) {
                for (int i = 1; i <= list.count; ++i) {
                    const int from = list.from[i], to = list.to[i];
                    // Has to be worked out before the move is made. A pawn that changes column
                    // onto an empty square captures en passant.
                    const bool capture = pos_.board[to] != 0
                        || ((pos_.board[from] == 1 || pos_.board[from] == 7)
                            && column(from) != column(to));
                    if (pass == 1 && captureRequired && !capture)
                        continue;
                    Snapshot before;
                    // The snapshot is compared in the second pass only, so it is filled only
                    // there.
                    if (check_ && pass == 1)
                        take(before, childMarks);
                    MakeRecord rec;
                    makeGiveawayMove(pos_, engine, rec, from, to, list.promo[i], childMarks);
                    // The make call leaves moving the man itself to this code, so the captured man
                    // is read here, just before the target is overwritten.
                    const int captured = pos_.board[to];
                    pos_.board[to] = pos_.board[from];
                    pos_.board[from] = 0;
                    pathFrom_[ply] = from;
                    pathTo_[ply] = to;
                    // Giveaway has no king safety, so every generated move is legal there; losers
                    // asks whether the mover's king is safe.
                    const bool legal = !losers_ || pos_.moverKingSafe(engine, to);
                    std::uint64_t count = 0;
                    if (pass == 0) {
                        // In losers a capture that exposes the king does not create the duty to
                        // capture.
                        if (capture && legal)
                            captureRequired = true;
                    } else if (legal) {
                        collect(ply, giveawayText(from, to, list.promo[i]), childMarks, false);
                        const int childEp = pos_.doubleStepBesideEnemyPawn(from, to);
                        const std::uint64_t childKey = updateKeyGiveaway(
                            keys_, pos_, key, from, to, captured, rec, epFlag, childEp);
                        if (check_ && childKey != expectedKey(ply, childEp))
                            fail("incremental key differs from the computed key", ply);
                        count = depth <= 1
                            ? 1
                            : giveawayNode(ply + 1, depth - 1, childMarks, childKey, childEp, {});
                    }
                    // Undoing runs in the reverse order of making: first the man goes back, then
                    // unmakeMove restores the rest from the record.
                    pos_.board[from] = pos_.board[to];
                    pos_.board[to] = captured;
                    unmakeMove(pos_, engine, rec, from, to, childMarks, 0);
                    if (pass == 1) {
                        total += count;
                        if (divide && count)
                            divide(giveawayText(from, to, list.promo[i]), count);
                        verifyRestored(before, childMarks, ply);
                    }
                }
            }
            return total;
        }

        // Walks an atomic game. The extra steps are the explosion, which changes board and key
        // before legality is judged, and its restoration before the ordinary unmake.
        std::uint64_t atomicNode(int ply, int depth, const int* marks, std::uint64_t key,
            int epFlag, const PerftDivide& divide)
        {
            const bool engine = ply % 2 == 1;
            MoveList& list = lists_[ply];
            generateBoardMoves(pos_, list, engine, marks, false);
            std::uint64_t total = 0;
            int childMarks[65] = {};
            for (int i = 1; i <= list.count; ++i) {
                const int from = list.from[i], to = list.to[i];
                Snapshot before;
                if (check_)
                    take(before, childMarks);
                const int mover = pos_.board[from];
                std::uint64_t moveKey = key;
                // Rook and king moves may cost castling rights, and this key update is given the
                // position as it stands before the move.
                if (mover == 4 || mover == 10 || mover == 6 || mover == 12)
                    moveKey = updateCastleKeyAtomic(keys_, pos_, moveKey, from);
                MakeRecord rec;
                makeMove(pos_, engine, rec, from, to, childMarks, 0);
                const int captured = pos_.board[to];
                pos_.board[to] = pos_.board[from];
                pos_.board[from] = 0;
                pathFrom_[ply] = from;
                pathTo_[ply] = to;
                const int moving = pos_.board[to];
                const bool pawn = moving == 1 || moving == 7;
                const int childEp = pos_.doubleStepBesideEnemyPawn(from, to);
                std::uint64_t childKey = updateKeyAtomic(
                    keys_, pos_, moveKey, from, to, captured, rec.promoted, epFlag, childEp);
                Explosion ex {};
                // The column test catches en passant, where the target was empty. A promoting
                // capture is covered by `captured`, so it does not matter if the man no longer
                // reads as a pawn.
                bool exploded = captured || (pawn && column(from) != column(to));
                if (exploded)
                    childKey = explodeCapture(pos_, keys_, to, engine, ex, childKey);
                // Compared after the explosion, so the key must account for every man it removed
                // as well as for the move.
                if (check_ && childKey != expectedKey(ply, childEp))
                    fail("incremental key differs from the computed key", ply);
                const bool legal = atomicMoveIsLegal(pos_, engine, exploded, ex);
                std::uint64_t count = 0;
                if (legal) {
                    // Blowing up the enemy king ends the game, so such a move counts only as a
                    // last ply.
                    bool over = exploded && ex.enemyKingExploded;
                    collect(ply, moveText(from, to), childMarks, over);
                    count = depth <= 1 ? 1
                        : over         ? 0
                               : atomicNode(ply + 1, depth - 1, childMarks, childKey, childEp, {});
                }
                total += count;
                if (divide && count)
                    divide(moveText(from, to), count);
                // The capturing man is lost in its own explosion, so the blast must be restored
                // before the next step can take the man back from the target square.
                if (exploded)
                    restoreExplosion(pos_, to, ex);
                pos_.board[from] = pos_.board[to];
                pos_.board[to] = captured;
                unmakeMove(pos_, engine, rec, from, to, childMarks, 0);
                verifyRestored(before, childMarks, ply);
            }
            return total;
        }

        // Every move toggles sideKey, which the computed keys leave out: after an odd number of
        // plies the two differ by it. The atomic computed key has no en-passant term either.
        std::uint64_t expectedKey(int ply, int childEp) const
        {
            // After the move of ply 1 the side term has been toggled once and is present; after
            // ply 2 it is gone again. This parity relies on a checked walk starting at ply 1, as
            // perftOf does.
            std::uint64_t side = ply % 2 == 1 ? keys_.sideKey : 0;
            if (atomic_)
                return fullKey(0) ^ side ^ (childEp ? keys_.enPassantKey : 0);
            return fullKey(childEp) ^ side;
        }

        void collect(int ply, const std::string& text, const int* childMarks, bool gameOver)
        {
            // Deeper plies also come through here, so the ply test keeps the list to the moves of
            // the starting position.
            if (!collected_ || ply != firstPly_)
                return;
            LegalMove& move = collected_->emplace_back();
            move.text = text;
            // The copied position still has the marks, hands and pawn lists from before the walk.
            // The copies that follow replace them with the state after the move, so `after` can be
            // used on its own.
            move.after = pos_;
            std::memcpy(move.after.enPassantMarks, childMarks, sizeof move.after.enPassantMarks);
            std::memcpy(move.after.engineHand, eHand_, sizeof eHand_);
            std::memcpy(move.after.opponentHand, oHand_, sizeof oHand_);
            std::memcpy(move.after.enginePawns, ePawns_, sizeof ePawns_);
            std::memcpy(move.after.opponentPawns, oPawns_, sizeof oPawns_);
            move.gameOver = gameOver;
        }

        static std::string giveawayText(int from, int to, int promo)
        {
            std::string text = moveText(from, to);
            if (promo) {
                text.push_back('=');
                // Index 2 is N and 6 is K. An opponent's code is first lowered by 6, so 11 becomes
                // 5 and prints Q.
                text.push_back("  NBRQK"[promo > 6 ? promo - 6 : promo]);
            }
            return text;
        }

        static std::string moveText(int from, int to)
        {
            auto square = [](int s) {
                // Row 0, the engine's back row, prints as rank 8: square 5 is e8 and square 64 is
                // h1.
                return std::string { static_cast<char>('a' + column(s)),
                    static_cast<char>('8' - row(s)) };
            };
            // A negative from square is a drop: -8 picks N, so a knight dropped on square 29 reads
            // N@e5.
            if (from < 0)
                return std::string(1, " PNBRQKPNBRQK"[-from]) + "@" + square(to);
            return square(from) + square(to);
        }

        // These flags are compile-time constants, so a walker can choose its branches and template
        // arguments by them.
        static constexpr bool atomic_ = V == Variant::atomic;
        static constexpr bool house_ = V == Variant::crazyhouse;
        static constexpr bool threeCheck_ = V == Variant::threeCheck;
        static constexpr bool giveaway_ = V == Variant::giveaway || V == Variant::losers;
        static constexpr bool losers_ = V == Variant::losers;
        Position& pos_;
        KeyTables keys_;
        bool check_;
        std::unique_ptr<MoveList[]> lists_;
        MoveList scratch_;
        // Number of Chess960 castles between the root and the current move.
        int castlesOnPath_ = 0;
        int firstPly_ = 1;
        std::vector<LegalMove>* collected_ = nullptr;
        int eHand_[32], oHand_[32], ePawns_[17], oPawns_[17];
        // Indexed by ply, so the last ply of a walk, firstPly + depth - 1, must not exceed kMaxPly
        // + 1.
        int pathFrom_[kMaxPly + 2] = {}, pathTo_[kMaxPly + 2] = {};
    };

    template <Variant V>
    PerftResult perftOf(Position& pos, int depth, bool checkConsistency, const PerftDivide& divide)
    {
        Perft<V> p(pos, checkConsistency);
        PerftResult result;
        // A depth below 1 counts the position itself as one node and does no walk or check.
        result.nodes = depth >= 1 ? p.run(1, depth, divide) : 1;
        result.inconsistency = p.failure;
        return result;
    }

    template <Variant V> std::vector<LegalMove> legalMovesOf(Position& pos, bool engineSide)
    {
        std::vector<LegalMove> moves;
        // Starting at ply 2 makes the opponent the mover through the parity rule, and depth 1
        // stops after its moves have been collected. The returned count is not needed.
        Perft<V>(pos, false).run(engineSide ? 1 : 2, 1, {}, &moves);
        return moves;
    }

} // namespace

PerftResult perft(
    Position& pos, Variant variant, int depth, bool checkConsistency, const PerftDivide& divide)
{
    // Turns the run-time variant into a type whose `value` is a constant, which lets it serve as a
    // template argument.
    return withVariant(variant,
        [&](auto v) { return perftOf<decltype(v)::value>(pos, depth, checkConsistency, divide); });
}

std::vector<LegalMove> legalMoves(Position& pos, Variant variant, bool engineSide)
{
    return withVariant(
        variant, [&](auto v) { return legalMovesOf<decltype(v)::value>(pos, engineSide); });
}

} // namespace corvane::quorix
