// The texts the offline board writes beside its board (a wide view) or above and under it (a
// tall one): the game line with the result, material and variant, the last move, each player's
// name with title and check count and clock (the human at the bottom), the result, the engine's
// score and principal variation, and with coordinates on the rank and file labels. The same
// texts are drawn whatever the state of the game; only their contents change. Beside the board
// each text stands in its row of the layout's column, smaller where it is too long for the
// column. Each text a screen reader finds carries the key of its element and the frame it takes.
#pragma once

#include "offline/offline_board_layout.h"

#include "platform/view_rect.h"

#include <string>
#include <vector>

namespace corvane::offline {

class OfflineGame;

enum class TextKey {
    None,
    GameString,
    LastMove,
    TopName,
    TopClock,
    BottomName,
    BottomClock,
    ThinkingScore,
    ThinkingLine
};

// Drawn in "Courier" at `fontSize` points with its top-left corner at (x, y). A text that is
// only read (never drawn) has `drawn` false.
struct OfflineText {
    std::string text;
    double x = 0;
    double y = 0;
    int fontSize = 24;
    TextKey key = TextKey::None;
    platform::ViewRect frame;
    bool drawn = true;
};

std::vector<OfflineText> offlineBoardTexts(
    const OfflineGame& game, const OfflineBoardLayout& layout);

// "a" for "1" ... "g" for "7", "h" for any other text.
std::string rowLetter(int file);

} // namespace corvane::offline
