// The one door between a position of the rules core and the engine: the engine's arrays of a
// core position (the engine playing the side to move, the display turned when it plays White,
// as the offline game always handed it over) and one record of the game's history; an engine
// move comes back as coordinate text (engine_move.h). The engine keeps its own fast internals
// behind it.
#pragma once

#include "quorix/game_history.h"
#include "quorix/position.h"
#include "rules/position.h"
#include "rules/variant_rules.h"

namespace corvane::quorix {

// The engine's variant for a core variant, and the core's for the engine's.
Variant engineVariant(chess::Variant variant);
chess::Variant coreVariant(Variant variant);
// The engine's form of the ways a user's rules differ from the variant's.
RuleOptions engineRuleOptions(const rules::RuleOptions& options);

GamePosition gamePositionOf(const rules::Position& position);

// One record of the game so far for the repetition test of an engine of the given colour: the
// squares in its display order, the castle squares, and 1 when the engine's opponent is to move.
GameHistory::Record historyRecordOf(const rules::Position& position, bool engineIsWhite);

} // namespace corvane::quorix
