/*
 * Translates between the rows of the new-game dialog and the fields of OfflineGame, in both
 * directions. choicesFor turns a game into rows, startChosenGame turns rows into a new game and
 * stores the result, and restoreStoredChoice brings that result back into a game without plies.
 * Levels count from 1 while rows count from 0, and a level above OfflineGame::maxDifficulties is a
 * timed one whose period comes from a table here. Variant and colour must be settled before the
 * board is set up.
 */
#include "offline/new_game_choices.h"

#include "offline/game_text.h"
#include "offline/offline_game.h"
#include "offline/stored_game_choice.h"

#include <algorithm>

namespace corvane::offline {

namespace {

    // Seconds per period, one entry for each timed level in ascending order.
    constexpr std::array<int, 7> kTimedPeriods { 180, 300, 600, 900, 1500, 2400, 3600 };

    int rowOfVariant(Variant variant)
    {
        const auto at = std::find(
            kVariantChoices.begin(), kVariantChoices.end(), chess::variantName(variant));
        // A name not offered shows "Chess".
        return at == kVariantChoices.end() ? 2 : static_cast<int>(at - kVariantChoices.begin());
    }

} // namespace

void setFullClocks(OfflineGame& game, double nowSeconds)
{
    const std::string full = clockText(std::to_string(game.timeControl));
    game.whiteClock = full;
    game.blackClock = full;
    // The period is kept in seconds and passed on multiplied by 1000, so 180 becomes 180000.
    game.runningClockUpdate(true, game.timeControl * 1000.0, nowSeconds);
}

int pickerRowCount(std::size_t choices)
{
    return choices == 0 ? 1 : static_cast<int>(choices);
}

int timedLevelPeriod(int level)
{
    // Level 8 maps to entry 0 and level 10 to entry 2, which is 600 seconds. Fixed levels give a
    // negative index and end at the range test.
    const int index = level - OfflineGame::maxDifficulties - 1;
    if (index < 0 || index >= static_cast<int>(kTimedPeriods.size()))
        return 0;
    return kTimedPeriods[static_cast<std::size_t>(index)];
}

NewGameChoices choicesFor(const OfflineGame& game, const settings::SharedSettings& settings)
{
    NewGameChoices choices;
    choices.enginePlay = settings.enginePlay();
    choices.variantRow = rowOfVariant(game.variant);
    choices.levelRow = game.maxDepth >= 1 && game.maxDepth <= kLevelCount ? game.maxDepth - 1 : 0;
    choices.colorRow = 0;
    return choices;
}

void startChosenGame(const NewGameChoices& choices, OfflineGame& game,
    settings::SharedSettings& settings, platform::UserDefaults& defaults,
    const UniformRandom& random)
{
    settings.setEnginePlay(choices.enginePlay);
    const auto variantRow = static_cast<std::size_t>(
        std::clamp(choices.variantRow, 0, static_cast<int>(kVariantChoices.size()) - 1));
    // The row is clamped before it indexes the list, and a name that gives no variant falls back
    // to Chess.
    game.variant = chess::variantNamed(kVariantChoices[variantRow]).value_or(Variant::Chess);

    bool playerWhite = game.playerWhite;
    switch (choices.colorRow) {
    case 1:
        playerWhite = true;
        break;
    case 2:
        playerWhite = false;
        break;
    default:
        // The first game of the run keeps the colour; each later one swaps it.
        if (!game.firstGame)
            playerWhite = !playerWhite;
        break;
    }
    game.setPlayers(playerWhite, choices.enginePlay);

    game.maxDepth = std::clamp(choices.levelRow, 0, kLevelCount - 1) + 1;
    game.timedGame = game.maxDepth > OfflineGame::maxDifficulties;
    if (game.timedGame) {
        // Only a timed level replaces the period. A fixed one leaves timeControl as it was, and
        // that earlier value is what gets stored below.
        game.timeControl = timedLevelPeriod(game.maxDepth);
    } else {
        game.whiteClock.clear();
        game.blackClock.clear();
    }
    // Cleared after the colour is decided, and for explicit colours too: White chosen first and
    // "Rotate Color" next gives the human Black.
    game.firstGame = false;
    game.showBookMoves = settings.showBookMoves();
    game.startNewGame(random);
    // The last game's engine line says nothing about this one.
    game.thinkingLine.clear();
    game.thinkingScore.clear();
    storeGameChoice(defaults, game.maxDepth, game.timeControl, game.variant);
    // Has to follow the clearing of the engine line, which would otherwise wipe the book moves
    // just shown.
    if (settings.showBookMoves())
        game.setThinkingToPossibleBookMoves();
}

void restoreStoredChoice(OfflineGame& game, const platform::UserDefaults& defaults,
    const UniformRandom& random, double nowSeconds)
{
    if (game.moveTop() > 0)
        return;
    const StoredGameChoice stored = readStoredGameChoice(defaults);
    if (stored.maxDepth)
        game.maxDepth = *stored.maxDepth;
    if (stored.variant)
        game.variant = *stored.variant;
    if (stored.timeControl) {
        // Whether the game is timed is worked out from maxDepth, so the stored level has to be
        // taken over first.
        game.timeControl = *stored.timeControl;
        game.timedGame = game.maxDepth > OfflineGame::maxDifficulties;
    }
    // Chess960 draws a fresh starting position, since only the variant is stored and not its
    // setup. The moves are reloaded after this, once variant and board are both known.
    if (game.variant == Variant::Chess960)
        game.generateChess960FenBoard(random);
    else
        game.useFenBoard = false;
    game.reloadMovesFromMoveList();
    if (game.timedGame)
        setFullClocks(game, nowSeconds);
}

} // namespace corvane::offline
