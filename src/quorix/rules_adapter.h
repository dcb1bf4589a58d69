// The one door between a position of the rules core and the engine: the engine's arrays of a
// core position (the engine playing the side to move, the display turned when it plays White,
// as the offline game always handed it over) and one record of the game's history; an engine
// move comes back as the core's legal move of the position it was handed. The engine keeps its
// own fast internals behind it.
#pragma once

#include "quorix/engine_move.h"
#include "quorix/game_history.h"
#include "quorix/position.h"
#include "rules/move.h"
#include "rules/position.h"
#include "rules/variant_rules.h"

#include <optional>

namespace corvane::quorix {

// The engine's variant for a core variant, and the core's for the engine's.
Variant engineVariant(chess::Variant variant);
chess::Variant coreVariant(Variant variant);
// The engine's form of the ways a user's rules differ from the variant's.
RuleOptions engineRuleOptions(const rules::RuleOptions& options);

GamePosition gamePositionOf(const rules::Position& position);

// The move an engine's move names in real squares, looked up in no position yet: `engineIsWhite`
// tells how the engine that searched it numbers squares (each move of a searched line is numbered
// as its first). None for a square off the board.
std::optional<rules::Move> namedMoveOf(const EngineMove& move, bool engineIsWhite);

// The way back: the legal move of `position` (the one handed to the engine, which played its
// side to move) that the engine's move names, under the asking room's `options`; none when it
// names no legal move there. A promotion names its piece.
std::optional<rules::Move> ruleMoveOf(const EngineMove& move, const rules::Position& position,
    const rules::RuleOptions& options = {});

// One record of the game so far for the repetition test of an engine of the given colour: the
// squares in its display order, the castle squares, and 1 when the engine's opponent is to move.
GameHistory::Record historyRecordOf(const rules::Position& position, bool engineIsWhite);

} // namespace corvane::quorix
