/*
 * Checks how a position and its history are turned into a game result, and how that result is
 * stored and written as text and as a PGN code. Each case sets up a board, plays a few plies into
 * it and asks decideResult for the outcome; finishGame then puts it into the game, from which
 * pgnResult reads it together with the human's colour. The cases cover mate, stalemate, material,
 * repetition and the variants' own ways to win.
 */
#include "offline/result_decision.h"

#include "offline/offline_game.h"
#include "offline/support/game_setup.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    using testing::gameFrom;
    using testing::playReal;

    // An empty result text with the code * means that the game goes on.
    struct ResultRow {
        const char* name;
        Variant variant;
        const char* placement;
        std::vector<std::string> plies;
        bool playerWhite;
        bool enginePlay;
        const char* result;
        const char* code;
    };

    TEST(ResultDecision, Table)
    {
        // The order of plies carries the meaning of a row. In three checks the queen checks on d7,
        // d8 and e7, and the third one wins. In atomic, the capture on d2 blows up the king next
        // to it on e1, so the capturing side loses.
        const ResultRow rows[] = {
            { "fool's mate by the engine", Variant::Chess,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", { "f2f3", "e7e5", "g2g4", "d8h4" },
                true, true, "Quorix Wins", "0-1" },
            { "mate by Player2", Variant::Chess, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
                { "f2f3", "e7e5", "g2g4", "d8h4" }, true, false, "Player2 Wins", "0-1" },
            { "the human mates as Black", Variant::Chess,
                "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", { "f2f3", "e7e5", "g2g4", "d8h4" },
                false, true, "Player Wins", "0-1" },
            { "game goes on", Variant::Chess, "k7/8/8/1Q6/8/8/8/4K3", { "e1e2" }, true, true, "",
                "*" },
            { "stalemate reached", Variant::Chess, "k7/8/2Q5/8/8/8/8/4K3", { "c6b6" }, true, true,
                "Stalemate", "1/2-1/2" },
            { "bare kings", Variant::Chess, "4k3/8/8/8/8/8/3q4/4K3", { "e1d2" }, true, true,
                "Draw/Material", "1/2-1/2" },
            { "crazyhouse has no material draw", Variant::Crazyhouse, "4k3/8/8/8/8/8/3q4/4K3",
                { "e1d2" }, true, true, "", "*" },
            { "atomic: own king exploded", Variant::Atomic, "4k3/8/8/8/8/8/3p4/3QK3", { "d1d2" },
                true, true, "Quorix Wins", "0-1" },
            { "atomic: other king exploded", Variant::Atomic, "3rk3/8/8/8/8/8/8/3QK3", { "d1d8" },
                true, true, "Player Wins", "1-0" },
            { "three checks", Variant::ThreeChecks, "4k3/8/8/8/8/8/8/3QK3",
                { "d1d7", "e8f8", "d7d8", "f8g7", "d8e7" }, true, true, "Player Wins", "1-0" },
            { "loser's: the computer left with a bare king wins", Variant::Losers,
                "4k3/8/8/8/8/8/3q4/3QK3", { "d1d2" }, true, true, "Quorix Wins", "0-1" },
            { "loser's: taking the last piece hands over the win", Variant::Losers,
                "q3k3/8/8/8/8/8/8/R3K3", { "a1a8" }, true, true, "Quorix Wins", "0-1" },
            { "giveaway: the mover gave everything away", Variant::Giveaway, "8/8/8/8/8/8/3p4/4K3",
                { "e1d2" }, true, true, "Quorix Wins", "0-1" },
            { "giveaway: opposite bishops", Variant::Giveaway, "8/8/8/8/8/8/b7/2B5", { "c1d2" },
                true, true, "Draw/Material", "1/2-1/2" },
        };
        for (const ResultRow& row : rows) {
            OfflineGame game = gameFrom(row.placement, row.variant, row.playerWhite);
            game.setPlayers(row.playerWhite, row.enginePlay);
            // playReal returns how many plies were made, so a smaller number reveals a text that
            // did not fit the position.
            ASSERT_EQ(playReal(game, row.plies), static_cast<int>(row.plies.size())) << row.name;
            // The last ply was the opponent's if there was one and the human is now on move. After
            // the four plies of fool's mate this is true for a White human and false for a Black
            // one.
            const bool opponentMoved = !row.plies.empty() && game.playerOnMove();
            const GameResult result = decideResult(game, opponentMoved);
            EXPECT_EQ(resultText(result), row.result) << row.name;
            finishGame(game, result);
            EXPECT_EQ(pgnResult(game.result, game.playerWhite), row.code) << row.name;
        }
    }

    TEST(ResultDecision, GiveawayNoMoveWinsAndDrawByMaterialFirst)
    {
        // White to move has no legal move (blocked pawn): White wins in giveaway.
        OfflineGame blocked = gameFrom("8/8/8/8/8/p7/P7/8", Variant::Giveaway);
        // The case rests on White having no move, so this is made sure of before the result is
        // asked for.
        ASSERT_TRUE(blocked.legalMoves().empty());
        EXPECT_EQ(decideResult(blocked, true), GameResult::PlayerWins);
        OfflineGame bishops = gameFrom("8/8/8/8/8/8/b7/B7", Variant::Giveaway);
        EXPECT_EQ(decideResult(bishops, true), GameResult::DrawByMaterial);
    }

    // One round of four plies brings both rooks home. The position therefore returns after plies
    // 4, 8 and 12, which makes three times even if the start itself counts as different because
    // the rook has since moved.
    TEST(ResultDecision, RepetitionInEveryVariant)
    {
        const std::vector<std::string> shuffle { "a1a2", "b8b7", "a2a1", "b7b8" };
        for (const Variant variant : { Variant::Chess, Variant::Crazyhouse, Variant::Atomic,
                 Variant::ThreeChecks, Variant::Losers, Variant::Giveaway }) {
            OfflineGame game = gameFrom("1r2k3/8/8/8/8/8/8/R3K3", variant);
            for (int round = 0; round < 3; ++round)
                ASSERT_EQ(playReal(game, shuffle), 4) << chess::variantName(variant);
            EXPECT_EQ(decideResult(game, true), GameResult::DrawByRepetition)
                << chess::variantName(variant);
        }
    }

    // The first result stands: a second call returns false and leaves the stored one alone.
    TEST(ResultDecision, AFinishedGameKeepsItsResult)
    {
        OfflineGame game;
        EXPECT_TRUE(finishGame(game, GameResult::DrawByMaterial));
        EXPECT_FALSE(finishGame(game, GameResult::PlayerWins));
        EXPECT_EQ(game.result, GameResult::DrawByMaterial);
    }

} // namespace
} // namespace corvane::offline
