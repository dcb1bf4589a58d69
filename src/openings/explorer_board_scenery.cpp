#include "openings/explorer_board_scenery.h"

#include "openings/explorer_board_accessibility.h"

namespace corvane::openings {

namespace {

    using chessboard::SceneLabel;

    chessboard::BoardScene boardScene(const ExplorerBoardScene& drawn)
    {
        chessboard::BoardScene scene;
        const ExplorerBoardGeometry& g = drawn.geometry;
        scene.hasGame = true;
        scene.geometry.squareX = g.squareX;
        scene.geometry.squareY = g.squareY;
        scene.geometry.boardX = g.boardX;
        scene.geometry.boardY = g.boardY;
        scene.textColor = drawn.textColor;
        scene.frameWidth = g.frameWidth;
        scene.lastMoveColor = drawn.frameColor;
        scene.stepArrows = true;
        scene.underlays.push_back({ g.openingStrip, kExplorerOpeningStrip });
        for (const PlacedBoardText& text : drawn.texts)
            scene.texts.push_back({ text.text, text.x, text.y, text.fontSize });
        for (std::size_t i = 0; i < drawn.squares.size(); ++i) {
            const ExplorerSceneSquare& square = drawn.squares[i];
            scene.squares[i]
                = { square.rect, square.fill, square.piece, square.heldBack, square.lastMoveFrame };
        }
        for (const platform::ViewRect& bar : drawn.targetBars)
            scene.marks.push_back({ bar, kExplorerTargetBar });
        if (drawn.draggedRect)
            scene.dragged = chessboard::ScenePiece { drawn.draggedPiece, *drawn.draggedRect };
        const std::pair<const ExplorerSceneLabel*, SceneLabel::Alignment> labels[]
            = { { &drawn.whiteName, SceneLabel::Alignment::Left },
                  { &drawn.blackName, SceneLabel::Alignment::Right },
                  { &drawn.materialCount, SceneLabel::Alignment::Centre } };
        for (const auto& [label, alignment] : labels) {
            if (label->shown)
                scene.labels.push_back({ label->text, label->rect, alignment });
        }
        return scene;
    }

} // namespace

ExplorerBoardScenery::ExplorerBoardScenery(
    const ExplorerGameState& game, const settings::SharedSettings& settings)
    : game_(game)
    , settings_(settings)
{
}

void ExplorerBoardScenery::setNames(std::string white, std::string black)
{
    whiteName_ = std::move(white);
    blackName_ = std::move(black);
}

int ExplorerBoardScenery::turned(int square) const
{
    if (square < 0 || square >= 64)
        return -1;
    return game_.userFlip() ? 63 - square : square;
}

ExplorerBoardSpace ExplorerBoardScenery::space(int width, int height) const
{
    return { width, height, portrait_, game_.pgnEntry() >= 0 };
}

ExplorerBoardScene ExplorerBoardScenery::explorerScene(
    const chessboard::SceneRequest& request) const
{
    ExplorerSceneInput input;
    input.game = &game_;
    input.settings = &settings_;
    input.space = space(request.width, request.height);
    input.from = turned(request.from);
    input.dragging = request.dragging;
    input.dragX = request.dragX;
    input.dragY = request.dragY;
    input.whiteName = whiteName_;
    input.blackName = blackName_;
    return buildExplorerBoardScene(input);
}

chessboard::BoardScene ExplorerBoardScenery::scene(const chessboard::SceneRequest& request) const
{
    return boardScene(explorerScene(request));
}

std::vector<chessboard::AccessibleElement> ExplorerBoardScenery::elements(
    const chessboard::SceneRequest& request) const
{
    return explorerAccessibleElements(
        explorerScene(request), game_, turned(request.from), settings_.announceEmpty());
}

chessboard::BoardHit ExplorerBoardScenery::hitAt(
    const chessboard::SceneRequest& request, double x, double y) const
{
    const ExplorerBoardGeometry g = explorerBoardGeometry(space(request.width, request.height));
    return { explorerArrowAt(g, x, y), turned(explorerSquareAt(g, game_.userFlip(), x, y)) };
}

} // namespace corvane::openings
