// Draws that the offline game detects from its positions: threefold repetition and
// insufficient material (the fifty-move rule is the position's counter reaching 100).
// Each ply leaves a PositionRecord; two records are the same position when board, side to
// move, castle squares, en-passant chance and hands are all equal.
#pragma once

#include "offline/offline_position.h"

#include <cstdint>
#include <vector>

namespace corvane::offline {

struct PositionRecord {
    Board board {};
    CastleSquares castleRights {};
    // True when the human is to move in this position.
    bool humanToMove = true;
    // The square onto which an en-passant capture is legal now, or kNoSquare.
    int32_t enPassant = kNoSquare;
    std::array<int32_t, 10> holdings {};

    bool samePosition(const PositionRecord& other) const
    {
        return board == other.board && castleRights == other.castleRights
            && humanToMove == other.humanToMove && enPassant == other.enPassant
            && holdings == other.holdings;
    }
};

// The record of `position` after `plies` plies.
PositionRecord recordOf(const Position& position, int32_t plies, const GameRules& rules);

// True when record `last` stands for the third time among records 0 (the start) to `last`.
bool isThirdRepetition(const std::vector<PositionRecord>& records, std::size_t last);

// Neither side can win on material: in every variant but giveaway each side has at most one
// knight or bishop beside its king; in giveaway only two kingless bishops that can never meet
// (on squares of opposite colours) are a draw.
bool isInsufficientMaterial(const Board& board, Variant variant);

} // namespace corvane::offline
