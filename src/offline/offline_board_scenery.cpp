#include "offline/offline_board_scenery.h"

#include "chessboard/board_hits.h"
#include "offline/offline_board_elements.h"
#include "offline/offline_board_scene.h"
#include "offline/offline_board_text.h"
#include "offline/offline_game.h"

namespace corvane::offline {

OfflineBoardScenery::OfflineBoardScenery(
    const OfflineGame& game, const settings::SharedSettings& settings)
    : game_(game)
    , settings_(settings)
{
}

OfflineBoardLayout OfflineBoardScenery::layout(const chessboard::SceneRequest& request) const
{
    OfflineSpace space;
    space.width = request.width;
    space.height = request.height;
    space.parentWidth = request.hostWidth;
    space.parentHeight = request.hostHeight;
    space.crazyhouse = game_.variant == Variant::Crazyhouse;
    space.showCoordinates = settings_.showCoordinates();
    return layOutOfflineBoard(space);
}

chessboard::BoardScene OfflineBoardScenery::scene(const chessboard::SceneRequest& request) const
{
    const OfflineBoardLayout where = layout(request);
    const std::vector<OfflineText> texts = offlineBoardTexts(game_, where);
    OfflineSceneInput input;
    input.game = &game_;
    input.settings = &settings_;
    input.layout = &where;
    input.texts = &texts;
    input.from = request.from;
    input.dragging = request.dragging;
    input.dragX = request.dragX;
    input.dragY = request.dragY;
    return buildOfflineScene(input);
}

std::vector<chessboard::AccessibleElement> OfflineBoardScenery::elements(
    const chessboard::SceneRequest& request) const
{
    const OfflineBoardLayout where = layout(request);
    const std::vector<OfflineText> texts = offlineBoardTexts(game_, where);
    OfflineElementInput input;
    input.game = &game_;
    input.layout = &where;
    input.texts = &texts;
    input.from = request.from;
    input.announceEmpty = settings_.announceEmpty();
    return offlineBoardElements(input);
}

chessboard::BoardHit OfflineBoardScenery::hitAt(
    const chessboard::SceneRequest& request, double x, double y) const
{
    const OfflineBoardLayout where = layout(request);
    return { arrowAt(where, x, y),
        chessboard::detectSquareClicked(where.geometry, game_.variant == Variant::Crazyhouse,
            !game_.playerWhite, request.from, x, y) };
}

} // namespace corvane::offline
