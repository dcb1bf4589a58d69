// Whether a game is over after a move, by the rules of its variant (see variant_rules.h): mate
// and stalemate where they decide, the variants' own wins, and the draws every variant shares
// (the third repetition, fifty moves without a pawn move or capture, too little material where
// the variant knows it). The tests run in a fixed order per variant and the first that fires
// decides.
#pragma once

#include "rules/move.h"
#include "rules/position.h"
#include "rules/variant_rules.h"

#include <vector>

namespace corvane::rules {

enum class EndKind {
    none,
    checkmate,
    stalemate,
    // A variant's own win: an exploded king, the third check, a side without men (giveaway) or
    // with its king alone (loser's), or without a legal move (loser's, giveaway).
    variantWin,
    repetition,
    fiftyMoves,
    material,
};

struct GameEnd {
    EndKind kind = EndKind::none;
    // For the wins: true when White won.
    bool whiteWins = false;

    bool over() const { return kind != EndKind::none; }
    bool drawn() const
    {
        return kind == EndKind::stalemate || kind == EndKind::repetition
            || kind == EndKind::fiftyMoves || kind == EndKind::material;
    }
};

// The end of the game in `position`, the side not to move having just moved; `legal` is the
// legal list of the position (with the same options) and `thirdRepetition` whether the position
// stands in the game for the third time.
GameEnd decideEnd(const Position& position, const MoveList& legal, bool thirdRepetition,
    const RuleOptions& options = {});

// Neither side can win on material: in giveaway only two kingless bishops that can never meet
// (on squares of opposite colours); elsewhere each side has at most one knight or bishop beside
// its king.
bool isInsufficientMaterial(const Board& board, Variant variant);

// What makes two positions the same for the repetition rule: the men, the side to move, the
// castling rights, an en-passant capture that is legal now, and the hands.
struct RepetitionKey {
    Board board {};
    bool whiteToMove = true;
    CastlingRights castling;
    int32_t enPassant = kNoSquare;
    std::array<int32_t, 10> holdings {};

    bool operator==(const RepetitionKey&) const = default;
};

RepetitionKey repetitionKey(const Position& position, const RuleOptions& options = {});

// True when the last key stands for the third time among the keys.
bool isThirdRepetition(const std::vector<RepetitionKey>& keys);

} // namespace corvane::rules
