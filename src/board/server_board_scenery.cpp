/*
 * Keeps what stays the same between draws, and joins it with the requested size to make the input
 * for each new picture. No picture is stored.
 */
#include "board/server_board_scenery.h"

namespace corvane::board {

ServerBoardScenery::ServerBoardScenery(
    const settings::SharedSettings& settings, bool embedded, const BoardViewState* view)
    : settings_(settings)
    , embedded_(embedded)
    , view_(view)
{
}

SceneInput ServerBoardScenery::sceneInput(const chessboard::SceneRequest& request) const
{
    SceneInput input;
    // The input only borrows its pointers, so it must not be used after the scenery is gone or
    // another game is set.
    input.game = game_.get();
    input.settings = &settings_;
    input.view = view_;
    input.width = request.width;
    input.height = request.height;
    input.embedded = embedded_;
    input.consoleRoom = consoleRoom_;
    return input;
}

chessboard::BoardPicture ServerBoardScenery::picture(const chessboard::SceneRequest& request) const
{
    return serverBoardPicture(sceneInput(request));
}

} // namespace corvane::board
