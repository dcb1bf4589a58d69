// The static exchange on a square: what the side not owning the man there gains by taking it,
// the two sides then taking back, each with its least valuable attacker (men behind a taker join
// in; the attack test ignores pins), and each free to stop. One pass over at most 32 captures,
// so it costs the same whatever the position. A square whose king can be taken is worth 7500.
// The board is restored on return.
#pragma once

#include "quorix/position.h"

namespace corvane::quorix {

inline constexpr int kExchangeValue[13]
    = { 0, 100, 325, 325, 550, 950, 7500, 100, 325, 325, 550, 950, 7500 };

int staticExchange(Position& pos, int square);

} // namespace corvane::quorix
