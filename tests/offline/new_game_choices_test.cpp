/*
 * Follows a choice made in the new-game pickers into the game, the settings and the stored
 * defaults, and back out of them. startChosenGame sets up the game and stores the choice;
 * newGameStarted, called after it, then starts the clocks or the computer's search where the game
 * calls for them. The last three tests cover restoreStoredChoice, which applies a stored choice to
 * a game without plies and leaves one in progress alone.
 */
#include "offline/new_game_choices.h"

#include "offline/game_actions.h"
#include "offline/offline_game.h"
#include "offline/stored_game_choice.h"
#include "offline/support/game_setup.h"
#include "offline/support/play_loop_setup.h"

#include <gtest/gtest.h>

namespace corvane::offline {
namespace {

    using testing::LoopSetup;
    using testing::playReal;

    // Picks index 0 for every draw, so a start position or a book move doesn't vary between runs.
    const UniformRandom kFirst = [](std::uint32_t) { return 0u; };

    // Rows count from 0 as in the pickers, so level row 7 means level 8.
    NewGameChoices choose(int variantRow, int levelRow, int colorRow, bool enginePlay = true)
    {
        return { enginePlay, variantRow, levelRow, colorRow };
    }

    TEST(NewGameChoices, FortyMovesInThreeMinutesIsStoredAndShown)
    {
        LoopSetup setup;
        GameActions actions(setup.loop, kFirst);
        platform::MemoryUserDefaults defaults;
        startChosenGame(choose(2, 7, 0), setup.game, setup.settings, defaults, kFirst);
        actions.newGameStarted();
        // Level and period are stored one higher than they are used: level 8 as 9, 180 seconds as
        // 181.
        EXPECT_EQ(defaults.integer("quorixMaxDepth"), 9);
        EXPECT_EQ(defaults.integer("quorixTimeControl"), 181);
        EXPECT_EQ(defaults.value("quorixRatingType"), "Chess");
        EXPECT_EQ(setup.game.whiteClock, "3:00");
        EXPECT_EQ(setup.game.blackClock, "3:00");
        EXPECT_TRUE(setup.game.timedGame);
        EXPECT_FALSE(setup.clock.isActive()) << "White's clock waits for the human's first move";
    }

    TEST(NewGameChoices, AFixedLevelShowsTheEnginesRatingAndKeepsThePeriod)
    {
        LoopSetup setup;
        platform::MemoryUserDefaults defaults;
        startChosenGame(choose(2, 6, 0), setup.game, setup.settings, defaults, kFirst);
        EXPECT_FALSE(setup.game.timedGame);
        EXPECT_EQ(setup.game.whiteClock, "");
        // Without a time control the engine's clock field shows its rating, and the human's field
        // stays empty.
        EXPECT_EQ(setup.game.blackClock, "2000");
        EXPECT_EQ(defaults.integer("quorixMaxDepth"), 8);
        EXPECT_EQ(defaults.integer("quorixTimeControl"), 61) << "no timed level chosen yet";
        // Row 8 is level 9 with 300 seconds. The untimed game that follows must leave the stored
        // period at 301 and not reset it.
        startChosenGame(choose(2, 8, 0), setup.game, setup.settings, defaults, kFirst);
        startChosenGame(choose(2, 0, 0), setup.game, setup.settings, defaults, kFirst);
        EXPECT_EQ(defaults.integer("quorixTimeControl"), 301) << "the last timed period";
    }

    TEST(NewGameChoices, RotateColorKeepsTheFirstGameAndSwapsLaterOnes)
    {
        LoopSetup setup;
        platform::MemoryUserDefaults defaults;
        std::string colours;
        // Colour row 0 rotates: the first game keeps White for the human, and each further start
        // swaps, which gives W, B, W.
        for (int game = 0; game < 3; ++game) {
            startChosenGame(choose(2, 0, 0), setup.game, setup.settings, defaults, kFirst);
            colours += setup.game.playerWhite ? "W" : "B";
        }
        EXPECT_EQ(colours, "WBW");
        // Row 2 asks for Black outright, whatever the rotation would have given, and the engine's
        // name and title move to White's side.
        startChosenGame(choose(2, 0, 2), setup.game, setup.settings, defaults, kFirst);
        EXPECT_FALSE(setup.game.playerWhite);
        EXPECT_EQ(setup.game.whiteName, "Quorix");
        EXPECT_EQ(setup.game.whiteTitle, "C");
    }

    TEST(NewGameChoices, TwoPlayersNameBothSides)
    {
        LoopSetup setup;
        GameActions actions(setup.loop, kFirst);
        platform::MemoryUserDefaults defaults;
        // Level row 9 is a timed level. With the engine off, the second person takes the side the
        // computer would have had, here White.
        startChosenGame(choose(2, 9, 2, false), setup.game, setup.settings, defaults, kFirst);
        actions.newGameStarted();
        EXPECT_FALSE(setup.settings.enginePlay());
        EXPECT_EQ(setup.game.whiteName, "Player2");
        EXPECT_EQ(setup.game.blackName, "Player");
        EXPECT_EQ(setup.game.blackTitle, "");
        EXPECT_FALSE(setup.loop.computerBusy()) << "no search between two players";
        EXPECT_TRUE(setup.clock.isActive()) << "the clocks of a timed game start at once";
    }

    TEST(NewGameChoices, TheComputerOpensAsWhite)
    {
        LoopSetup setup;
        GameActions actions(setup.loop, kFirst);
        platform::MemoryUserDefaults defaults;
        startChosenGame(choose(4, 0, 2), setup.game, setup.settings, defaults, kFirst);
        // The engine has the first move here, so this call must start its search; setup.answer()
        // then brings the reply into the game as ply 1.
        actions.newGameStarted();
        EXPECT_EQ(setup.game.variant, Variant::Atomic);
        EXPECT_TRUE(setup.loop.computerBusy());
        setup.answer();
        EXPECT_EQ(setup.game.moveTop(), 1);
    }

    TEST(NewGameChoices, RowsShowTheGameAsItStands)
    {
        OfflineGame game;
        settings::SharedSettings settings;
        game.variant = Variant::ThreeChecks;
        game.maxDepth = 12;
        settings.setEnginePlay(false);
        // The way back from game to rows: level 12 is row 11, and Three-check is row 5.
        const NewGameChoices choices = choicesFor(game, settings);
        EXPECT_EQ(choices.variantRow, 5);
        EXPECT_EQ(choices.levelRow, 11);
        EXPECT_EQ(choices.colorRow, 0);
        EXPECT_FALSE(choices.enginePlay);
        // No picker row matches a level of 40, so the first row is chosen instead.
        game.maxDepth = 40;
        EXPECT_EQ(choicesFor(game, settings).levelRow, 0);
    }

    TEST(NewGameChoices, PickerRowsAndPeriods)
    {
        // A picker keeps one row even when it has nothing to list.
        EXPECT_EQ(pickerRowCount(0), 1);
        EXPECT_EQ(pickerRowCount(7), 7);
        // Levels 8 to 14 are the timed ones; on either side of that range the period is 0.
        EXPECT_EQ(timedLevelPeriod(7), 0);
        EXPECT_EQ(timedLevelPeriod(8), 180);
        EXPECT_EQ(timedLevelPeriod(14), 3600);
        EXPECT_EQ(timedLevelPeriod(15), 0);
    }

    TEST(RestoreStoredChoice, AFreshGameTakesTheStoredChoice)
    {
        OfflineGame game;
        platform::MemoryUserDefaults defaults;
        // Level 9 and 300 seconds must come back unchanged, so whatever offset the stored form
        // uses is undone on reading.
        storeGameChoice(defaults, 9, 300, Variant::Giveaway);
        restoreStoredChoice(game, defaults, kFirst, 0);
        EXPECT_EQ(game.maxDepth, 9);
        EXPECT_EQ(game.variant, Variant::Giveaway);
        EXPECT_TRUE(game.timedGame);
        EXPECT_EQ(game.whiteClock, "5:00");
        EXPECT_EQ(game.blackClock, "5:00");
        // White's clock is already running after the restore, unlike a game freshly started from
        // the pickers against the engine.
        EXPECT_TRUE(game.whiteClockRunning);
    }

    TEST(RestoreStoredChoice, AGameInProgressKeepsItsOwn)
    {
        OfflineGame game;
        game.timedGame = true;
        game.timeControl = 180;
        ASSERT_EQ(playReal(game, { "e2e4", "e7e5" }), 2);
        // A clock text that neither control would produce at the start, so a reset to 3:00 or
        // 10:00 would be noticed.
        game.whiteClock = "2:31";
        platform::MemoryUserDefaults defaults;
        storeGameChoice(defaults, 2, 600, Variant::Atomic);
        restoreStoredChoice(game, defaults, kFirst, 0);
        EXPECT_EQ(game.variant, Variant::Chess);
        EXPECT_EQ(game.whiteClock, "2:31");
        EXPECT_EQ(game.moveTop(), 2);
    }

    TEST(RestoreStoredChoice, Chess960DrawsANewStartOnlyBeforeTheFirstPly)
    {
        platform::MemoryUserDefaults defaults;
        storeGameChoice(defaults, 1, 60, Variant::Chess960);
        OfflineGame fresh;
        // Taking the last choice instead of the first gives an arrangement other than the one
        // kFirst would draw later.
        restoreStoredChoice(
            fresh, defaults, [](std::uint32_t bound) { return bound - 1; }, 0);
        EXPECT_TRUE(fresh.useFenBoard);
        EXPECT_NE(fresh.fenBoard, chess::standardStartPosition());

        OfflineGame started = fresh;
        const Board start = started.fenBoard;
        // The arrangement isn't spelt out here, so the test plays whichever legal ply comes first.
        testing::appendText(started, testing::legalTexts(started).front());
        restoreStoredChoice(started, defaults, kFirst, 0);
        // A new draw with kFirst would have changed the board; an equal one shows that a single
        // ply is enough to keep the start.
        EXPECT_EQ(started.fenBoard, start);
        EXPECT_EQ(started.moveTop(), 1);
    }

} // namespace
} // namespace corvane::offline
