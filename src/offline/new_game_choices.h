// The choices of the new-game dialog and what "Start Game" does with them. The choices live in
// this model for as long as the dialog does, whatever rows were ever shown, so every start
// applies all four: against the computer or two players, the variant, the level (seven fixed
// levels, then seven timed ones of 40 moves in a period) and the colour ("Rotate Color" keeps
// the colour on the first game of the run and swaps it afterwards). The level, period and
// variant are stored for the next run.
#pragma once

#include "offline/uniform_random.h"

#include "chess/variant.h"
#include "platform/user_defaults.h"
#include "settings/shared_settings.h"

#include <array>
#include <string_view>

namespace corvane::offline {

class OfflineGame;

// The rows each picker offers, in order.
inline constexpr std::array<std::string_view, 7> kVariantChoices { "Crazyhouse", "Loser's", "Chess",
    "Chess960", "Atomic", "Three Checks", "Giveaway" };
inline constexpr std::array<std::string_view, 3> kColorChoices { "Rotate Color", "White", "Black" };
inline constexpr int kLevelCount = 14;

// A picker's rows: as many as its list has, but one ("none") for an empty list.
int pickerRowCount(std::size_t choices);

// The seconds per period of a timed level (8 to 14); 0 for a fixed level.
int timedLevelPeriod(int level);

struct NewGameChoices {
    bool enginePlay = true;
    int variantRow = 2;
    int levelRow = 0;
    int colorRow = 0;
};

// The rows that show the game as it stands: its variant (a name not listed shows "Chess"), its
// level (level 1 when outside 1 to 14), "Rotate Color", and the settings' opponent.
NewGameChoices choicesFor(const OfflineGame& game, const settings::SharedSettings& settings);

// Sets the game up as chosen and stores the choice; the settings take the opponent. The clocks
// of a timed game and the computer's first move are for the caller.
void startChosenGame(const NewGameChoices& choices, OfflineGame& game,
    settings::SharedSettings& settings, platform::UserDefaults& defaults,
    const UniformRandom& random);

// Both clocks show the full period and White's runs from it, its tick not yet started.
void setFullClocks(OfflineGame& game, double nowSeconds);

// Restores the choice stored by the last "Start Game" into a game that has not begun: level,
// variant and period, a timed level with both clocks full, an untimed one showing the engine's
// rating. A game with plies keeps its own.
void restoreStoredChoice(OfflineGame& game, const platform::UserDefaults& defaults,
    const UniformRandom& random, double nowSeconds);

} // namespace corvane::offline
