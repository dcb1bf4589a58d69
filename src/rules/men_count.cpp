/*
 * Counts the men by kind and compares them with what the start and its pawns could provide. The
 * same test serves one side or, where men can be dropped, both sides pooled with their hands; the
 * first limit broken is returned as a phrase.
 */
#include "rules/men_count.h"

#include "rules/variant_rules.h"

#include <algorithm>

namespace corvane::rules {

namespace {

    using namespace chess::piece;

    // Men by kind, 1 pawn to 6 king.
    using Counts = std::array<int32_t, 7>;

    // The start's men of one side, by kind.
    constexpr Counts kStart { 0, 8, 2, 2, 2, 1, 1 };

    std::string problemOf(const Counts& men, int32_t sides, const std::string& whose)
    {
        int32_t total = 0, beyondStart = 0;
        for (int32_t kind = whitePawn; kind <= whiteKing; ++kind) {
            total += men[kind];
            // Each kind is floored at 0, so a missing rook does not pay for a second queen.
            if (kind != whitePawn)
                beyondStart += std::max(0, men[kind] - sides * kStart[kind]);
        }
        if (total > sides * 16)
            return whose + " more than " + std::to_string(sides * 16) + " men";
        if (men[whitePawn] > sides * 8)
            return whose + " more than " + std::to_string(sides * 8) + " pawns";
        // Seven pawns, three knights, two queens, two bishops, a rook and a king make sixteen men,
        // yet two are extra and only one pawn is gone.
        if (beyondStart > sides * 8 - men[whitePawn])
            return whose + " more promoted men than pawns gone";
        return {};
    }

} // namespace

std::string menCountProblem(const Position& position)
{
    std::array<Counts, 2> men {};
    for (const int32_t code : position.board) {
        if (isPiece(code))
            ++men[isWhitePiece(code) ? 0 : 1][kindOf(code)];
    }
    if (rulesOf(position.variant).drops) {
        Counts both {};
        for (int32_t kind = whitePawn; kind <= whiteKing; ++kind) {
            both[kind] = men[0][kind] + men[1][kind];
            // Hands have places for pawn to queen only, so no king is asked for.
            if (kind != whiteKing)
                both[kind] += position.hands.count(true, kind) + position.hands.count(false, kind);
        }
        return problemOf(both, 2, "the two sides have");
    }
    for (const bool white : { true, false }) {
        if (std::string problem
            = problemOf(men[white ? 0 : 1], 1, white ? "White has" : "Black has");
            !problem.empty())
            return problem;
    }
    return {};
}

} // namespace corvane::rules
