// What a server board shows, as the board view asks it: the picture of the game record with what
// the view shows beyond it, from which the board component builds the scene, the 74 elements a
// screen reader finds (more in crazyhouse) and the hit tests. The Board tab's board and the small
// observation boards differ only in `embedded`.
#pragma once

#include "board/board_view_state.h"
#include "board/server_board_scene.h"
#include "chessboard/board_scenery.h"
#include "session/game_state.h"
#include "settings/shared_settings.h"

#include <memory>

namespace corvane::board {

class ServerBoardScenery : public chessboard::BoardScenery {
public:
    // The settings and the view state (null on a small board) outlive the scenery.
    ServerBoardScenery(
        const settings::SharedSettings& settings, bool embedded, const BoardViewState* view);

    void setGame(std::shared_ptr<session::GameState> game) { game_ = std::move(game); }
    // What the Board tab needs for its console area.
    void setConsoleRoom(ConsoleRoom room) { consoleRoom_ = room; }
    ConsoleRoom consoleRoom() const { return consoleRoom_; }

    // The scene's input for a request, with the view's size.
    SceneInput sceneInput(const chessboard::SceneRequest& request) const;

    chessboard::BoardPicture picture(const chessboard::SceneRequest& request) const override;

private:
    const settings::SharedSettings& settings_;
    bool embedded_;
    const BoardViewState* view_;
    std::shared_ptr<session::GameState> game_;
    ConsoleRoom consoleRoom_;
};

} // namespace corvane::board
