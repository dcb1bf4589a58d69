// What the offline board shows, as the board view asks it: the scene of the game in the layout
// its host's shape chooses, the 76 elements a screen reader finds (86 in crazyhouse), and the
// square, hand cell or arrow under a point.
#pragma once

#include "chessboard/board_scenery.h"
#include "offline/offline_board_layout.h"
#include "settings/shared_settings.h"

#include <vector>

namespace corvane::offline {

class OfflineGame;

class OfflineBoardScenery : public chessboard::BoardScenery {
public:
    // The game and the settings outlive the scenery.
    OfflineBoardScenery(const OfflineGame& game, const settings::SharedSettings& settings);

    OfflineBoardLayout layout(const chessboard::SceneRequest& request) const;

    chessboard::BoardScene scene(const chessboard::SceneRequest& request) const override;
    std::vector<chessboard::AccessibleElement> elements(
        const chessboard::SceneRequest& request) const override;
    chessboard::BoardHit hitAt(
        const chessboard::SceneRequest& request, double x, double y) const override;

private:
    const OfflineGame& game_;
    const settings::SharedSettings& settings_;
};

} // namespace corvane::offline
