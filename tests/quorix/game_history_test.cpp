// The repetition test against the game's records.
#include "quorix/game_history.h"

#include <gtest/gtest.h>

namespace corvane::quorix {
namespace {

    TEST(GameHistory, RepeatsRecordsOfTheSideFlagInTheEnginesColours)
    {
        GameHistory::Record record {};
        record[4] = 12; // a black king on display index 4
        record[60] = 6; // a white king on display index 60
        record[70] = 1;
        int board[65] = {};
        board[5] = 12;
        board[61] = 6;
        GameHistory history;
        EXPECT_FALSE(history.repeats(board, true)) << "empty history";
        history.add(record);
        EXPECT_TRUE(history.repeats(board, true));
        EXPECT_FALSE(history.repeats(board, false)) << "a Black engine's codes are swapped";
        board[5] = 6;
        board[61] = 12;
        EXPECT_TRUE(history.repeats(board, false));
        record[70] = 0;
        GameHistory otherSide;
        otherSide.add(record);
        EXPECT_FALSE(otherSide.repeats(board, false)) << "only records of side flag 1 count";
    }

} // namespace
} // namespace corvane::quorix
