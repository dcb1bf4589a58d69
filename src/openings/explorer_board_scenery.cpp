/*
 * Gathers what a picture of the explorer's board needs and hands it to explorerBoardPicture. Only
 * the names and the shape are kept here; the line, selection and size are read anew at each
 * request, so a changed game needs no call to this class unless its players' names change.
 */
#include "openings/explorer_board_scenery.h"

#include "text/visible_text.h"

namespace corvane::openings {

ExplorerBoardScenery::ExplorerBoardScenery(
    const ExplorerGameState& game, const settings::SharedSettings& settings)
    : game_(game)
    , settings_(settings)
{
}

void ExplorerBoardScenery::setNames(std::string white, std::string black)
{
    // Names from a file: drawn and read on one line, a control character as its stand-in.
    whiteName_ = text::oneLineText(white);
    // Cleaned once here, so picture() can pass the stored names on as they are.
    blackName_ = text::oneLineText(black);
}

ExplorerBoardSpace ExplorerBoardScenery::space(int width, int height) const
{
    return { width, height, portrait_, game_.pgnEntry() >= 0, columnWidth_ };
}

chessboard::BoardPicture ExplorerBoardScenery::picture(
    const chessboard::SceneRequest& request) const
{
    ExplorerSceneInput input;
    input.game = &game_;
    input.settings = &settings_;
    input.space = space(request.width, request.height);
    input.from = request.from;
    input.whiteName = whiteName_;
    input.blackName = blackName_;
    return explorerBoardPicture(input);
}

} // namespace corvane::openings
