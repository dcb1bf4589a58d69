// Pseudo-legal move generation: the main search's generator (normal chess, Chess960, crazyhouse,
// three-check), the board generator the atomic and giveaway searches share, and the giveaway
// generator with its promotions. Lists are filled from entry 1; nothing here allocates.
#pragma once

#include "quorix/engine_types.h"
#include "quorix/position.h"

namespace corvane::quorix {

// The main generator: castling with attack tests (Chess960 castles with codes -1 and -2 in
// Chess960, no normal castles in the capture search, captureSearch 1), and in crazyhouse the
// drops of `hand` unless its slot 0 holds -1.
// V is chess, Chess960, crazyhouse or three-check.
template <Variant V>
void generateMainMoves(Position& pos, MoveList& list, bool engineSide, const int marks[65],
    int captureSearch, const int hand[32]);
// No drops and no Chess960 castles; castling tests attacks only when asked.
void generateBoardMoves(
    Position& pos, MoveList& list, bool engineSide, const int marks[65], bool castleTestsAttacks);
// The atomic generator (castling without attack tests); true when the short-list pre-check finds
// the side stalemated.
bool generateAtomicMoves(Position& pos, MoveList& list, bool engineSide, const int marks[65]);
// Giveaway and losers: board moves (castling tests attacks in losers) with every promotion piece;
// `scratch` is working space.
template <bool Losers>
void generateGiveawayMoves(
    Position& pos, MoveList& scratch, MoveList& list, bool engineSide, const int marks[65]);

void generateNormalCastles(Position& pos, MoveList& list, bool engineSide, bool testAttacks);
void generateChess960Castles(Position& pos, MoveList& list, bool engineSide);
// A list of at most 14 moves of at most three men, every one of which leaves the side's king
// (not in check now) attacked.
bool isStalematedOnShortList(Position& pos, const MoveList& list, bool engineSide);

} // namespace corvane::quorix
