// Everything the offline board paints, worked out from the game, the settings and the layout:
// the texts, the 64 squares (the selected one in red, the selected piece's legal targets in
// green inside a thin black line), the pieces with the one that follows the pointer, the
// crazyhouse hand with its counts, the frame of the last move (red, magenta while an earlier
// position is shown) and the four arrows, faint where they cannot step. The board view paints it
// as it paints every board's scene.
#pragma once

#include "chessboard/board_scene.h"
#include "offline/offline_board_layout.h"
#include "offline/offline_board_text.h"
#include "platform/color.h"
#include "settings/shared_settings.h"

#include <vector>

namespace corvane::offline {

class OfflineGame;

inline constexpr platform::Color kLegalTarget { 50, 205, 50, 255 };
inline constexpr platform::Color kScrolledBackFrame { 215, 20, 200, 255 };

struct OfflineSceneInput {
    const OfflineGame* game = nullptr;
    const settings::SharedSettings* settings = nullptr;
    const OfflineBoardLayout* layout = nullptr;
    const std::vector<OfflineText>* texts = nullptr;
    int from = -1;
    bool dragging = false;
    double dragX = 0;
    double dragY = 0;
};

chessboard::BoardScene buildOfflineScene(const OfflineSceneInput& input);

} // namespace corvane::offline
