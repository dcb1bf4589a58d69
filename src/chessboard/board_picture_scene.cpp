/*
 * Builds the scene of one frame from a board's picture. The surroundings' colours, texts and
 * arrows are copied over as they are, then the squares, the dragged piece and the hand cells are
 * worked out from the shown board and the request. The squares must come before the dragged piece,
 * which reads the piece and the held-back flag stored on its square; this keeps a board piece from
 * being drawn both at home and at the pointer.
 */
#include "chessboard/board_orientation.h"
#include "chessboard/board_picture.h"

#include <algorithm>

namespace corvane::chessboard {

namespace {

    constexpr int kBarThickness = 3;

    bool holds(const std::vector<int>& squares, int square)
    {
        return std::find(squares.begin(), squares.end(), square) != squares.end();
    }

    // The bars along the left, right and bottom edges of a target square.
    void addTargetBars(const platform::ViewRect& r, std::vector<SceneMark>& marks)
    {
        // The bars lie inside the square: with r.x = 0 and a width of 60 the right one runs from
        // 57 to 60. The top edge stays open.
        const double t = kBarThickness;
        marks.push_back({ { r.x, r.y, t, r.height }, kTargetBar });
        marks.push_back({ { r.x + r.width - t, r.y, t, r.height }, kTargetBar });
        marks.push_back({ { r.x, r.y + r.height - t, r.width, t }, kTargetBar });
    }

    void placeSquares(const BoardPicture& picture, const SceneRequest& request, BoardScene& scene)
    {
        const ShownBoard& shown = picture.shown;
        const BoardSurroundings& around = picture.around;
        for (int i = 0; i < 64; ++i) {
            SceneSquare& square = scene.squares[static_cast<std::size_t>(i)];
            const int real = realSquare(i, shown.flipped);
            // Targets need a look that draws them and something picked up; a list left filled
            // without a selection marks nothing.
            const bool target = around.targets != TargetLook::None
                && request.from != chess::kNoSquare && holds(shown.shownTargets, real);
            square.rect = around.geometry.squareRect(i);
            // The first match wins: the picked-up square, then a filled target, then the chequered
            // pattern. The pattern may use the display square because a half turn changes row plus
            // column from s to 14 - s, which is even or odd alike, so a real square keeps its
            // colour on a turned board.
            square.fill = real == request.from                   ? kSelectedSquare
                : target && around.targets == TargetLook::Filled ? kLegalTarget
                : (i / 8 + i % 8) % 2 == 0                       ? around.light
                                                                 : around.dark;
            square.piece = shown.position.board[static_cast<std::size_t>(real)];
            // The piece leaves its square only when the drag is under way, the board shows drags
            // and there is a piece to carry; otherwise it is painted in place.
            square.heldBack = real == request.from && request.dragging && shown.dragShown
                && square.piece > chess::piece::empty;
            square.lastMoveFrame = real == shown.lastFrom || real == shown.lastTo;
            square.premoveFrame = real == shown.premoveFrom || real == shown.premoveTo;
            // Filled targets already have their fill and need only the outline. Bars leave the
            // chequered fill visible, so the whole sign is made of marks.
            if (target && around.targets == TargetLook::Filled)
                scene.marks.push_back({ square.rect, kTargetLine, true });
            else if (target)
                addTargetBars(square.rect, scene.marks);
        }
    }

    void placeDragged(const BoardPicture& picture, const SceneRequest& request, BoardScene& scene)
    {
        if (!request.dragging)
            return;
        const platform::ViewRect atPointer
            = pieceAtPointer(picture.around.geometry, request.dragX, request.dragY);
        // For a holdings square this gives kNoSquare, as it lies outside 0..63, and the second
        // branch takes over.
        const int display = displaySquare(request.from, picture.shown.flipped);
        if (isBoardSquare(display)) {
            const SceneSquare& square = scene.squares[static_cast<std::size_t>(display)];
            if (square.heldBack)
                scene.dragged = ScenePiece { square.piece, atPointer };
        } else if (isHoldingsSquare(request.from)) {
            // The piece comes from the square number alone. Its cell is not held back:
            // placeHoldings ignores the drag and goes on showing the piece with its full count.
            scene.dragged = ScenePiece { holdingsPiece(request.from), atPointer };
        }
    }

    void placeHoldings(const BoardPicture& picture, const SceneRequest& request, BoardScene& scene)
    {
        const ShownBoard& shown = picture.shown;
        const BoardSurroundings& around = picture.around;
        if (!shown.holdings)
            return;
        scene.holdingsCells = kHoldingsCells;
        // Cells are added from the bottom up, the order the scene promises, while
        // holdingsSquareAtCell is asked with the index from the other end, just as the
        // accessibility list does it.
        for (int k = 0; k < kHoldingsCells; ++k) {
            SceneHolding cell;
            cell.rect = around.geometry.holdingsCell(k);
            cell.holdingsSquare
                = holdingsSquareAtCell(kHoldingsCells - 1 - k, shown.blackHandBelow);
            cell.count
                = shown.position.hands
                      .holdings[static_cast<std::size_t>(cell.holdingsSquare - kHoldingsBase - 1)];
            // With a count of 0 the piece stays empty, so the cell shows only its background.
            if (cell.count >= 1)
                cell.piece = holdingsPiece(cell.holdingsSquare);
            const bool selected = cell.holdingsSquare == request.from && cell.count >= 1;
            // The bottom cell (k = 0) is dark and the one above it light, alternating upwards.
            const bool lightCell = k % 2 == 1;
            cell.fill = selected ? kSelectedSquare : lightCell ? around.light : around.dark;
            // A tile is drawn over the fill and would hide the selection colour, so a selected
            // cell gets none.
            if (!selected)
                cell.tile = lightCell ? around.lightTile : around.darkTile;
            scene.holdings.push_back(cell);
        }
    }

} // namespace

BoardScene sceneOf(const BoardPicture& picture, const SceneRequest& request)
{
    const BoardSurroundings& around = picture.around;
    BoardScene scene;
    scene.geometry = around.geometry;
    // The geometry is set before this return, so a board without a game still reports it while all
    // else keeps its defaults.
    if (!around.hasGame)
        return scene;
    scene.hasGame = true;
    scene.textColor = around.textColor;
    scene.frameWidth = around.frameWidth;
    scene.lastMoveColor = around.lastMoveColor;
    scene.underlays = around.underlays;
    scene.texts = around.texts;
    scene.labels = around.labels;
    scene.stepArrows = around.stepArrows;
    scene.arrowGlyphs = around.arrowGlyphs;
    placeSquares(picture, request, scene);
    placeDragged(picture, request, scene);
    placeHoldings(picture, request, scene);
    return scene;
}

} // namespace corvane::chessboard
