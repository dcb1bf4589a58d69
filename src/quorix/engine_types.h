// Shared vocabulary of the Quorix engine: square numbering (1 to 64, square 1 the engine's
// back-rank corner as displayed), piece codes (1 to 6 the engine's, 7 to 12 the opponent's),
// the hard limits that size every per-ply array, and the move list.
// Every list and table is a fixed array; nothing here allocates.
#pragma once

#include <cstdint>
#include <type_traits>

namespace corvane::quorix {

// Deepest ply any search may reach; a node at this ply returns its static evaluation, so the
// check extension can never run off a per-ply array.
inline constexpr int kMaxPly = 64;

// Capacity of one move list (entries 1 to kMaxMoves - 1). A side has at most 30 non-king men on
// the board, each with at most 27 moves, plus 10 king moves; with h men in hand the board holds at
// most 30 - h of them and drops add at most 5 kinds times 62 empty squares, so no position of any
// variant exceeds 27 * 25 + 10 + 5 * 37 = 870 pseudo-legal moves.
inline constexpr int kMaxMoves = 1024;

// Iterations run with depth 1 to 24 (depthLimit at most 25); per-iteration records hold 29.
inline constexpr int kMaxIterations = 30;
inline constexpr int kMaxDepthLimit = 25;

// Row width of the principal-variation table (entries 1 to 19 are used).
inline constexpr int kPvWidth = 20;

enum class Variant { chess, chess960, crazyhouse, atomic, threeCheck, losers, giveaway };

// Calls f with the variant as a compile-time constant (a std::integral_constant), so that an
// entry point chooses the variant once and everything below it is compiled for that variant.
template <class F> decltype(auto) withVariant(Variant variant, F&& f)
{
    switch (variant) {
    case Variant::chess960:
        return f(std::integral_constant<Variant, Variant::chess960> {});
    case Variant::crazyhouse:
        return f(std::integral_constant<Variant, Variant::crazyhouse> {});
    case Variant::atomic:
        return f(std::integral_constant<Variant, Variant::atomic> {});
    case Variant::threeCheck:
        return f(std::integral_constant<Variant, Variant::threeCheck> {});
    case Variant::losers:
        return f(std::integral_constant<Variant, Variant::losers> {});
    case Variant::giveaway:
        return f(std::integral_constant<Variant, Variant::giveaway> {});
    case Variant::chess:
        break;
    }
    return f(std::integral_constant<Variant, Variant::chess> {});
}

// Where a user's rules deliberately differ from the variant's, named as the rules core names them
// (rules/variant_rules.h). The offline game's atomic has no check: every move the men can make is
// legal (a king may capture, a king may be left attacked or exploded), and the side whose king is
// gone loses, the side that takes or explodes the other king winning even when its own goes too.
struct RuleOptions {
    bool atomicWithoutCheck = false;
};

// What a search hands back beside its score and move squares.
enum class EngineOutcome { move, resign, noMove };

inline constexpr int column(int s)
{
    return (s - 1) % 8;
}
inline constexpr int row(int s)
{
    return (s - 1) / 8;
}

inline constexpr bool isEnginePiece(int code)
{
    return code >= 1 && code <= 6;
}
inline constexpr bool isOpponentPiece(int code)
{
    return code >= 7 && code <= 12;
}

// One node's moves as parallel arrays, entry 1 first. `castle` holds the Chess960 castle code
// (0, -1, -2) and `promo` the giveaway promotion piece (0 for none).
struct MoveList {
    int from[kMaxMoves];
    int to[kMaxMoves];
    int castle[kMaxMoves];
    int promo[kMaxMoves];
    int count = 0;

    void reset() { count = 0; }
    // Appends one move; a full list keeps what it has (never written past its end).
    void add(int f, int t, int c = 0, int p = 0)
    {
        if (count >= kMaxMoves - 1)
            return;
        ++count;
        from[count] = f;
        to[count] = t;
        castle[count] = c;
        promo[count] = p;
    }
    // Puts entry k first, the entries before it moving down one place.
    void moveToFront(int k)
    {
        int f = from[k], t = to[k], c = castle[k], p = promo[k];
        for (int m = k; m >= 2; --m) {
            from[m] = from[m - 1];
            to[m] = to[m - 1];
            castle[m] = castle[m - 1];
            promo[m] = promo[m - 1];
        }
        from[1] = f;
        to[1] = t;
        castle[1] = c;
        promo[1] = p;
    }
    // Copies entry k into entry j.
    void moveTo(int k, int j)
    {
        from[j] = from[k];
        to[j] = to[k];
        castle[j] = castle[k];
        promo[j] = promo[k];
    }
    void swapEntries(int a, int b)
    {
        int tf = from[a], tt = to[a], tc = castle[a], tp = promo[a];
        from[a] = from[b];
        to[a] = to[b];
        castle[a] = castle[b];
        promo[a] = promo[b];
        from[b] = tf;
        to[b] = tt;
        castle[b] = tc;
        promo[b] = tp;
    }
};

} // namespace corvane::quorix
