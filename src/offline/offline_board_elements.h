// What a screen reader finds on the offline board: 76 elements in reading order (the game line,
// the last move, the top player's name and clock, the 64 squares from the top-left corner, the
// four arrows, the bottom player's name and clock, the engine's score and its line), and in
// crazyhouse ten more for the pieces in hand, between the squares and the arrows. Squares and
// hand cells are named as on every board ("e4 empty legal square to move", "2 White Knight to
// drop").
#pragma once

#include "chessboard/accessible_element.h"
#include "offline/offline_board_layout.h"
#include "offline/offline_board_text.h"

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
};

// Each element's target is its display square, hand square or arrow number.
std::vector<chessboard::AccessibleElement> offlineBoardElements(const OfflineElementInput& input);

// The element of a display square and of a hand square (101 to 110).
int offlineSquareElement(int square);
int offlineHoldingElement(int holdingsSquare);

} // namespace corvane::offline
