// What the explorer's board shows, as the board view asks it: the picture of the line at the ply
// on view with the names of a loaded game, from which the board component builds the scene, the
// 72 elements a screen reader finds and the hit tests.
#pragma once

#include "chessboard/board_scenery.h"
#include "openings/explorer_board_scene.h"
#include "openings/explorer_game_state.h"
#include "settings/shared_settings.h"

#include <string>

namespace corvane::openings {

class ExplorerBoardScenery : public chessboard::BoardScenery {
public:
    // The game state and the settings outlive the scenery.
    ExplorerBoardScenery(const ExplorerGameState& game, const settings::SharedSettings& settings);

    // Set by the screen at every layout: its width is not greater than its height; the width of
    // its column right of the board, or 0.
    void setShape(bool portrait, int columnWidth)
    {
        portrait_ = portrait;
        columnWidth_ = columnWidth;
    }
    // The players of the loaded PGN game; empty texts without one.
    void setNames(std::string white, std::string black);

    ExplorerBoardSpace space(int width, int height) const;

    chessboard::BoardPicture picture(const chessboard::SceneRequest& request) const override;

private:
    const ExplorerGameState& game_;
    const settings::SharedSettings& settings_;
    bool portrait_ = false;
    int columnWidth_ = 0;
    std::string whiteName_;
    std::string blackName_;
};

} // namespace corvane::openings
