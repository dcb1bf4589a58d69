/*
 * Collects the view's size, its host's shape, the variant and the coordinate setting into a
 * layout, then has the texts and the picture made for it, keeping no result between calls.
 */
#include "offline/offline_board_scenery.h"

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

chessboard::BoardPicture OfflineBoardScenery::picture(const chessboard::SceneRequest& request) const
{
    // One layout serves both the texts and the picture, so the two agree on positions. The input
    // merely points at these locals and must not be kept after the call.
    const OfflineBoardLayout where = layout(request);
    const std::vector<OfflineText> texts = offlineBoardTexts(game_, where);
    OfflineSceneInput input;
    input.game = &game_;
    input.settings = &settings_;
    input.layout = &where;
    input.texts = &texts;
    input.from = request.from;
    return offlineBoardPicture(input);
}

} // namespace corvane::offline
