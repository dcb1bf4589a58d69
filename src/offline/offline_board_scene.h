// What the offline board shows, worked out from the game, the settings and the layout: the shown
// model of the game (its position the right way up, the last move, the hands, where the picked-up
// piece may go) and the description of its surroundings: the texts, the last move's frame (red,
// magenta while an earlier position is shown), the selected piece's legal targets in green inside
// a thin black line, textured hand cells under the highest colour schemes, and the four arrows,
// faint where they cannot step, with the reading order of the 76 elements a screen reader finds
// (86 in crazyhouse): the game line, the last move, the top player's name and clock, the 64
// squares from the top-left corner, the hand cells by piece, the four arrows, the bottom
// player's name and clock, the engine's score and its line.
#pragma once

#include "chessboard/board_picture.h"
#include "offline/offline_board_layout.h"
#include "offline/offline_board_text.h"
#include "platform/color.h"
#include "settings/shared_settings.h"

#include <vector>

namespace corvane::offline {

class OfflineGame;

inline constexpr platform::Color kScrolledBackFrame { 215, 20, 200, 255 };

// The shown model of the game with the real square or hand cell picked up (or kNoSquare).
chessboard::ShownBoard offlineShownModel(const OfflineGame& game, int from);

struct OfflineSceneInput {
    const OfflineGame* game = nullptr;
    const settings::SharedSettings* settings = nullptr;
    const OfflineBoardLayout* layout = nullptr;
    const std::vector<OfflineText>* texts = nullptr;
    int from = chess::kNoSquare;
};

chessboard::BoardPicture offlineBoardPicture(const OfflineSceneInput& input);

} // namespace corvane::offline
