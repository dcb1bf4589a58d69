/*
 * Counts the move sequences of a given length that are legal from a position. The walk plays and
 * undoes moves on one private copy, so each undo must restore it before the next move is tried.
 */
#include "rules/perft.h"

#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "rules/move_text.h"

#include <vector>

namespace corvane::rules {

namespace {

    class Counter {
    public:
        Counter(const RuleOptions& options, int depth)
            : options_(options)
            , lists_(static_cast<std::size_t>(depth))
        {
        }

        std::uint64_t count(Position& position, int depth, const PerftDivide* divide)
        {
            // The caller is still iterating its own list while this one is filled, so levels must
            // not share: depth 3 uses indexes 2, 1 and 0.
            MoveList& list = lists_[static_cast<std::size_t>(depth - 1)];
            legalMoves(position, list, options_);
            // On the last ply the list's size is the count; with a divide the loop still runs,
            // reporting 1 per move.
            if (depth == 1 && !divide)
                return list.size();
            std::uint64_t total = 0;
            for (const Move& move : list) {
                std::uint64_t below = 1;
                if (depth > 1) {
                    const Undo made = play(position, move);
                    below = count(position, depth - 1, nullptr);
                    undo(position, made);
                }
                if (divide)
                    (*divide)(coordinateText(position, move), below);
                total += below;
            }
            return total;
        }

    private:
        const RuleOptions& options_;
        // One list per remaining depth, so the walk reuses them instead of allocating.
        std::vector<MoveList> lists_;
    };

} // namespace

std::uint64_t perft(
    const Position& position, int depth, const RuleOptions& options, const PerftDivide& divide)
{
    // This also keeps depth - 1 a valid index into the lists.
    if (depth <= 0)
        return 1;
    Position walked = position;
    Counter counter(options, depth);
    return counter.count(walked, depth, divide ? &divide : nullptr);
}

} // namespace corvane::rules
