// Position keys (Zobrist): the random tables of one engine, drawn afresh from a seed at every
// search start, the keys computed from scratch at the root, and the keys each make updates. A key
// computed from scratch leaves out the side to move; the update of a move toggles sideKey, so
// after an odd number of plies the two differ by it.
#pragma once

#include "quorix/crazyhouse_hands.h"
#include "quorix/engine_types.h"
#include "quorix/make_move.h"
#include "quorix/position.h"

#include <cstdint>

namespace corvane::quorix {

struct KeyTables {
    std::uint64_t pieceKeys[65][25] = {}; // codes 13 to 24: promoted pieces in crazyhouse
    std::uint64_t handKeys[13][17] = {}; // [code][n]: the n-th man of a kind in hand
    std::uint64_t baseKey = 0, sideKey = 0, enPassantKey = 0;
    std::uint64_t castleKeys[5] = {};
    std::uint64_t checkKeys[5] = {};
    std::uint64_t chess960CastleKeys[5] = {};
    std::uint64_t atomicCastleKeys[5] = {};

    void fill(std::uint64_t seed);
};

std::uint64_t computeKey(
    const KeyTables& keys, const Position& pos, int enPassantFlag, Variant variant);
std::uint64_t computeKeyHouse(const KeyTables& keys, const Position& pos, int enPassantFlag,
    const int eHand[32], const int oHand[32], const int ePawns[17], const int oPawns[17]);
std::uint64_t computeKeyAtomic(const KeyTables& keys, const Position& pos);

// The key after a move of the main search, the moved piece already on `to`; V is chess,
// Chess960, crazyhouse, three-check or giveaway (for both giveaway and losers).
template <Variant V>
std::uint64_t updateKeyMain(const KeyTables& keys, const Position& pos, std::uint64_t key, int from,
    int to, int captured, int promoted, int castleA, int castleB, int epBefore, int epAfter,
    int epCapture, int checkIndex, int castleCode, const int eHand[32], const int oHand[32],
    const int ePawns[17], const int oPawns[17], const HandRecord& hand);
// The atomic key after a move, before its explosion; the castle rights are keyed apart, before
// the move (updateCastleKeyAtomic).
std::uint64_t updateKeyAtomic(const KeyTables& keys, const Position& pos, std::uint64_t key,
    int from, int to, int captured, int promoted, int epBefore, int epAfter);
// The giveaway and losers key after a move: the main update without drops, checks or Chess960.
std::uint64_t updateKeyGiveaway(const KeyTables& keys, const Position& pos, std::uint64_t key,
    int from, int to, int captured, const MakeRecord& rec, int epBefore, int epAfter);
std::uint64_t updateCastleKeyAtomic(
    const KeyTables& keys, const Position& pos, std::uint64_t key, int from);

} // namespace corvane::quorix
