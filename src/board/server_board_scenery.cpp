#include "board/server_board_scenery.h"

#include "board/board_accessibility.h"
#include "chessboard/board_hits.h"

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
    input.game = game_.get();
    input.settings = &settings_;
    input.view = view_;
    input.width = request.width;
    input.height = request.height;
    input.embedded = embedded_;
    input.from = request.from;
    input.dragging = request.dragging;
    input.dragX = request.dragX;
    input.dragY = request.dragY;
    return input;
}

chessboard::BoardScene ServerBoardScenery::scene(const chessboard::SceneRequest& request) const
{
    return buildBoardScene(sceneInput(request));
}

std::vector<chessboard::AccessibleElement> ServerBoardScenery::elements(
    const chessboard::SceneRequest& request) const
{
    const SceneInput input = sceneInput(request);
    return accessibleElements(buildBoardScene(input), input);
}

chessboard::BoardHit ServerBoardScenery::hitAt(
    const chessboard::SceneRequest& request, double x, double y) const
{
    const BoardLayout where = layOutBoard(sceneInput(request));
    return { detectArrowClicked(where.arrows, x, y),
        chessboard::detectSquareClicked(
            where.geometry, where.crazyhouse, where.flipped, request.from, x, y) };
}

} // namespace corvane::board
