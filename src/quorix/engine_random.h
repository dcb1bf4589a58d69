// The engine's own random generator (SplitMix64): unsigned 64-bit arithmetic throughout, so key
// tables never depend on signed overflow or on state shared with other users of rand().
// Each engine instance owns one; seeding with the same value repeats the same sequence.
#pragma once

#include <cstdint>

namespace corvane::quorix {

class EngineRandom {
public:
    void seed(std::uint64_t value) { state_ = value; }

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A value in 0 .. n - 1 (n >= 1).
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_ = 0;
};

} // namespace corvane::quorix
