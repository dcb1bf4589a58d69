// What the offline board shows, as the board view asks it: the picture of the game in the layout
// its host's shape chooses, from which the board component builds the scene, the 76 elements a
// screen reader finds (86 in crazyhouse) and the hit tests.
#pragma once

#include "chessboard/board_scenery.h"
#include "offline/offline_board_layout.h"
#include "settings/shared_settings.h"

namespace corvane::offline {

class OfflineGame;

class OfflineBoardScenery : public chessboard::BoardScenery {
public:
    // The game and the settings outlive the scenery.
    OfflineBoardScenery(const OfflineGame& game, const settings::SharedSettings& settings);

    OfflineBoardLayout layout(const chessboard::SceneRequest& request) const;

    chessboard::BoardPicture picture(const chessboard::SceneRequest& request) const override;

private:
    const OfflineGame& game_;
    const settings::SharedSettings& settings_;
};

} // namespace corvane::offline
