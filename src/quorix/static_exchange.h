// The static exchange on a square: what the side not owning the man there gains by taking it,
// the two sides then taking back in the order that suits them best (the attack test ignores
// pins). A square whose king can be taken is worth 7500. The board is restored on return.
#pragma once

#include "quorix/position.h"

namespace corvane::quorix {

inline constexpr int kExchangeValue[13]
    = { 0, 100, 325, 325, 550, 950, 7500, 100, 325, 325, 550, 950, 7500 };

int staticExchange(Position& pos, int square, int guard = 0);

} // namespace corvane::quorix
