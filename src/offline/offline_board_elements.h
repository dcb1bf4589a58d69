// What a screen reader finds on the offline board: 76 elements in reading order (the game line,
// the last move, the top player's name and clock, the 64 squares from the top-left corner, the
// four arrows, the bottom player's name and clock, the engine's score and its line), and in
// crazyhouse ten more for the pieces in hand, between the squares and the arrows. A square
// says its name, its piece (or "Empty"), whether it is the selected square and whether the
// selected piece may move there; a hand cell how many of its piece are there to drop. While the
// promotion picker is open the board offers none: the picker is the only element.
#pragma once

#include "offline/offline_board_layout.h"
#include "offline/offline_board_text.h"

#include "board/board_accessibility.h"

#include <vector>

namespace corvane::offline {

class OfflineGame;

inline constexpr int kOfflineElementCount = 76;
inline constexpr int kFirstOfflineSquareElement = 4;
inline constexpr int kFirstOfflineHoldingElement = 68;

struct OfflineElementInput {
    const OfflineGame* game = nullptr;
    const OfflineBoardLayout* layout = nullptr;
    const std::vector<OfflineText>* texts = nullptr;
    // The selection: a display square, a hand square (101 to 110) or -1.
    int from = -1;
    bool announceEmpty = true;
    bool promotionShown = false;
};

// Each element's target is its display square, hand square or arrow number.
std::vector<board::AccessibleElement> offlineBoardElements(const OfflineElementInput& input);

// The element of a display square and of a hand square (101 to 110).
int offlineSquareElement(int square);
int offlineHoldingElement(int holdingsSquare);

// "2 White Knight to drop", "No Black Queen to drop".
std::string holdingDescription(int32_t code, int count);

} // namespace corvane::offline
