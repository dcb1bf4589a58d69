// Where a server board writes its text. The Board tab's board writes the game line, the material
// and last move, and both players with their clocks beside the board in a wide view or above and
// under it in a tall one ("vertical"), and, with the split-board setting, the four arrow labels
// while the arrows step through the game. A small board writes three short lines. Each text
// keeps the slot a screen reader finds it in, named by where it stands on screen.
#pragma once

#include "board/server_board_geometry.h"
#include "platform/view_rect.h"
#include "session/game_state.h"
#include "settings/shared_settings.h"

#include <string>
#include <vector>

namespace corvane::board {

enum class TextSlot { GameLine, LastMove, TopName, TopClock, BottomName, BottomClock, Arrow };

// Drawn in "Courier" with its top-left corner at (x, y); `fontSize` in points.
struct PlacedText {
    std::string text;
    double x = 0;
    double y = 0;
    int fontSize = 0;
    TextSlot slot = TextSlot::GameLine;
    platform::ViewRect frame;
};

struct TextLayout {
    bool vertical = false;
    std::vector<PlacedText> texts;
    ArrowPlaces arrows;
};

// The two clocks as the board draws them.
struct ClockTexts {
    std::string white;
    std::string black;
};

struct TextSpace {
    int width = 0;
    int height = 0;
    bool splitBoard = false;
};

TextLayout boardTabText(const session::GameState& game, const BoardGeometry& geometry,
    const ConsoleArea& console, const TextSpace& space, const ClockTexts& clocks);

// Where the lower player's line starts when the text stands beside the board: level with the
// last row, raised as far as needed to keep the clock inside a board that fills the height.
double lowerPlayerTop(const BoardGeometry& geometry, int height);
// Where the upper player's clock ends when the text stands beside the board.
double upperPlayerBottom(const BoardGeometry& geometry);

// The info line and the two player lines of a small board.
std::vector<PlacedText> smallBoardText(
    const session::GameState& game, const BoardGeometry& geometry, int width);

} // namespace corvane::board
