/*
 * Walks one table of game results and compares each with its display text and with its PGN result,
 * once for a White and once for a Black human.
 */
#include "offline/game_result.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    // The texts the play screen shows and the saved game writes, and the PGN result for either
    // colour of the human.
    TEST(GameResult, TextsAndPgnResults)
    {
        // Results are named from the human's side, so decisive ones flip with the colour:
        // PlayerResigns is 0-1 for a White human and 1-0 for a Black one. Draws and the unfinished
        // game read the same for both.
        const struct {
            GameResult result;
            const char* text;
            const char* humanWhite;
            const char* humanBlack;
        } rows[] = {
            { GameResult::None, "", "*", "*" },
            { GameResult::PlayerWins, "Player Wins", "1-0", "0-1" },
            { GameResult::QuorixWins, "Quorix Wins", "0-1", "1-0" },
            { GameResult::Player2Wins, "Player2 Wins", "0-1", "1-0" },
            { GameResult::PlayerResigns, "Player Resigns", "0-1", "1-0" },
            { GameResult::Player2Resigns, "Player2 Resigns", "1-0", "0-1" },
            { GameResult::Stalemate, "Stalemate", "1/2-1/2", "1/2-1/2" },
            { GameResult::DrawByRepetition, "Draw/Rep", "1/2-1/2", "1/2-1/2" },
            { GameResult::DrawByFiftyMoves, "Draw/50", "1/2-1/2", "1/2-1/2" },
            { GameResult::DrawByMaterial, "Draw/Material", "1/2-1/2", "1/2-1/2" },
        };
        for (const auto& row : rows) {
            EXPECT_EQ(resultText(row.result), row.text);
            EXPECT_EQ(pgnResult(row.result, true), row.humanWhite) << row.text;
            EXPECT_EQ(pgnResult(row.result, false), row.humanBlack) << row.text;
        }
    }

} // namespace
} // namespace corvane::offline
