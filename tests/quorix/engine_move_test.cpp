// Engine squares to real squares and back; the moves the rules adapter reads from engine moves
// are tested with the adapter.
#include "quorix/engine_move.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    TEST(EngineMoveSquares, RealIndexAndBackForBothColours)
    {
        for (bool white : { true, false })
            for (int s = 1; s <= 64; ++s)
                EXPECT_EQ(engineSquare(realIndex(s, white), white), s);
        EXPECT_EQ(realIndex(1, true), 63) << "h1";
        EXPECT_EQ(realIndex(1, false), 0) << "a8";
    }

} // namespace
} // namespace corvane::quorix
