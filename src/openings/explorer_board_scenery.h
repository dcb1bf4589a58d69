// What the explorer's board shows, as the board view asks it: the scene of the line at the ply on
// view with the names of a loaded game, the 72 elements a screen reader finds, and the square or
// step arrow under a point. The explorer works in board squares turned round with the board; the
// view is told display squares.
#pragma once

#include "chessboard/board_scenery.h"
#include "openings/explorer_board_scene.h"
#include "openings/explorer_game_state.h"
#include "settings/shared_settings.h"

#include <string>
#include <vector>

namespace corvane::openings {

class ExplorerBoardScenery : public chessboard::BoardScenery {
public:
    // The game state and the settings outlive the scenery.
    ExplorerBoardScenery(const ExplorerGameState& game, const settings::SharedSettings& settings);

    // Set by the screen at every layout: its width is not greater than its height.
    void setPortrait(bool portrait) { portrait_ = portrait; }
    // The players of the loaded PGN game; empty texts without one.
    void setNames(std::string white, std::string black);

    ExplorerBoardSpace space(int width, int height) const;
    // The explorer's own scene, with the selection as a board square.
    ExplorerBoardScene explorerScene(const chessboard::SceneRequest& request) const;

    chessboard::BoardScene scene(const chessboard::SceneRequest& request) const override;
    std::vector<chessboard::AccessibleElement> elements(
        const chessboard::SceneRequest& request) const override;
    chessboard::BoardHit hitAt(
        const chessboard::SceneRequest& request, double x, double y) const override;

private:
    // A display square as a board square, and back: the same numbers turned round.
    int turned(int square) const;

    const ExplorerGameState& game_;
    const settings::SharedSettings& settings_;
    bool portrait_ = false;
    std::string whiteName_;
    std::string blackName_;
};

} // namespace corvane::openings
