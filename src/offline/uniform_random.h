// A source of uniform random choices: given a bound n > 0, a number from 0 to n - 1. The game
// draws its Chess960 arrangements and its book choices through it, so tests can fix them.
#pragma once

#include <cstdint>
#include <functional>

namespace corvane::offline {

using UniformRandom = std::function<std::uint32_t(std::uint32_t bound)>;

// Draws from a generator seeded by the system's entropy source; safe to call from any thread.
UniformRandom systemRandom();

} // namespace corvane::offline
