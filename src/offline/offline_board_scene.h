// Everything the offline board paints, worked out from the game, the settings and the layout:
// the texts, the 64 squares (the selected one in red, the selected piece's legal targets in
// green inside a thin black line), the pieces with the one that follows the pointer, the
// crazyhouse hand with its counts, the frame of the last move (red, magenta while an earlier
// position is shown) and the four arrows, faint where they cannot step. Painting is then a plain
// walk over the scene.
#pragma once

#include "offline/offline_board_layout.h"
#include "offline/offline_board_text.h"

#include "board/board_scene.h"
#include "platform/color.h"
#include "platform/view_rect.h"
#include "settings/shared_settings.h"

#include <array>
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

struct SceneArrow {
    platform::ViewRect rect;
    // It can step: 1 and 2 once a move is shown, 3 and 4 while an earlier position is.
    bool live = false;
};

struct OfflineScene {
    // The squares, pieces, dragged piece, hand and texts, painted as a server board's are.
    board::BoardScene board;
    std::vector<platform::ViewRect> legalTargets;
    std::vector<platform::ViewRect> lastMove;
    platform::Color lastMoveColor;
    std::array<SceneArrow, 4> arrows {};
    // The arrows' colour with the alpha of a live one and of a faint one.
    platform::Color arrowColor;
    int liveAlpha = 80;
    int faintAlpha = 30;
};

OfflineScene buildOfflineScene(const OfflineSceneInput& input);

} // namespace corvane::offline
