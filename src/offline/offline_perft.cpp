/*
 * Walks the tree of moves to a fixed depth and adds up the lines that reach it. Each call of perft
 * builds one Counter, which recurses on copies of the position, so no move has to be taken back.
 */
#include "offline/offline_perft.h"

#include "offline/legal_moves.h"
#include "offline/move_rules.h"
#include "offline/variant_rules.h"

#include <cstring>
#include <vector>

namespace corvane::offline {

namespace {

    class Counter {
    public:
        Counter(const GameRules& rules, int depth)
            : rules_(rules)
            , letters_(rulesOf(rules.variant).promotionLetters)
            , lists_(static_cast<std::size_t>(depth))
        {
        }

        std::uint64_t count(
            const Position& position, int32_t plyIndex, int depth, const PerftDivide* divide)
        {
            // The level above is still iterating its own list, so each level fills a different
            // one: depth 3 uses lists_[2], then lists_[1], then lists_[0].
            LegalMoveList& list = lists_[static_cast<std::size_t>(depth - 1)];
            fetchMoves(position, plyIndex % 2 == 0, rules_, list);
            const auto promotions = static_cast<std::uint64_t>(std::strlen(letters_));
            // The last level is counted without playing its moves. With a callback each move must
            // still be named, so the loop below runs even at depth 1.
            if (depth == 1 && !divide) {
                std::uint64_t leaves = 0;
                for (const LegalMove& move : list)
                    leaves += isPromotion(position, move, rules_) ? promotions : 1;
                return leaves;
            }
            std::uint64_t total = 0;
            for (const LegalMove& move : list) {
                const bool promotes = isPromotion(position, move, rules_);
                // A promotion takes one pass per letter; any other move leaves after its first
                // pass, with promotion 0.
                for (const char* letter = letters_; *letter; ++letter) {
                    const Ply ply = plyOf(move, promotes ? pieceOfLetter(*letter) : 0, rules_);
                    std::uint64_t below = 1;
                    if (depth > 1) {
                        Position next = position;
                        applyPly(next, ply, plyIndex, rules_);
                        // The null callback limits the reports to first moves.
                        below = count(next, plyIndex + 1, depth - 1, nullptr);
                    }
                    if (divide)
                        (*divide)(plyText(ply), below);
                    total += below;
                    if (!promotes)
                        break;
                }
            }
            return total;
        }

    private:
        const GameRules& rules_;
        const char* letters_;
        // One list per remaining depth, so recursion reuses them instead of allocating.
        std::vector<LegalMoveList> lists_;
    };

} // namespace

std::uint64_t perft(const Position& position, int32_t plyIndex, int depth, const GameRules& rules,
    const PerftDivide& divide)
{
    // Also keeps depth - 1 a valid index in count.
    if (depth <= 0)
        return 1;
    Counter counter(rules, depth);
    return counter.count(position, plyIndex, depth, divide ? &divide : nullptr);
}

} // namespace corvane::offline
