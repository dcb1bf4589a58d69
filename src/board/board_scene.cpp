/*
 * Works out the scene in a fixed order. The layout comes first, since squares, dragged piece and
 * holdings take their geometry and orientation from it; the squares come before the dragged piece,
 * which reads the held-back mark they set. Hit tests can use the layout step alone. The game may
 * be null, but the settings must be there in either case.
 */
#include "board/board_scene.h"

#include "board/board_colors.h"
#include "board/board_hits.h"
#include "board/game_kind.h"

namespace corvane::board {

namespace {

    constexpr int kHoldingsCells = 10;

    // The last move is numbered as on an unflipped board; -1 matches no square.
    int displaySquareOf(int32_t square, bool flipped)
    {
        if (square == chess::kNoSquare)
            return chess::kNoSquare;
        // Turning the board by half a circle reverses the numbering: 12 becomes 51, and 0 becomes
        // 63.
        return flipped ? 63 - square : square;
    }

    void placeSquares(const SceneInput& input, BoardScene& scene)
    {
        const session::GameState& game = *input.game;
        const settings::SharedSettings& settings = *input.settings;
        const platform::Color light = settings.currentLightSquareColor();
        const platform::Color dark = settings.currentDarkSquareColor();
        // The user looks at an earlier position while the scroll index is below the live one; the
        // squares then show the scroll-back board, and no piece can be held back for a drag.
        const bool scrolledBack = game.scrollMoveTop() < game.moveTop();
        const chess::Board& shown = scrolledBack ? game.scrollBoard() : game.board();
        const bool flipped = scene.layout.flipped;
        const int lastFrom = displaySquareOf(game.lastFrom(), flipped);
        const int lastTo = displaySquareOf(game.lastTo(), flipped);
        // Both ends must be set before a frame is drawn. Unlike the last move, they are compared
        // with the display index as they stand, so they must not go through displaySquareOf.
        const bool premove = !game.premoveMade().empty() && game.premoveFrom() != chess::kNoSquare
            && game.premoveTo() != chess::kNoSquare;
        for (int i = 0; i < 64; ++i) {
            SceneSquare& square = scene.squares[static_cast<std::size_t>(i)];
            square.rect = scene.layout.geometry.squareRect(i);
            const int row = i / 8;
            const int column = i % 8;
            // Selection wins over the square's own colour. Otherwise an even sum of row and column
            // is light: square 0 is light, square 1 dark, and square 8, which starts the next row,
            // dark again.
            square.fill = i == input.from ? kSelectedSquare
                : (row + column) % 2 == 0 ? light
                                          : dark;
            square.piece = shown[static_cast<std::size_t>(i)];
            square.heldBack = !scrolledBack && i == input.from && input.dragging
                && settings.dragMove() && square.piece > chess::piece::empty;
            square.lastMoveFrame = i == lastFrom || i == lastTo;
            square.premoveFrame = premove && (i == game.premoveFrom() || i == game.premoveTo());
        }
    }

    platform::ViewRect pieceAtPointer(const SceneInput& input, const BoardGeometry& g)
    {
        // Half a square is taken off both ways so that the piece is centred on the pointer.
        return { input.dragX - g.squareX / 2, input.dragY - g.squareY / 2,
            static_cast<double>(g.squareX), static_cast<double>(g.squareY) };
    }

    void placeDraggedPiece(const SceneInput& input, BoardScene& scene)
    {
        if (!input.dragging)
            return;
        const BoardGeometry& g = scene.layout.geometry;
        if (isBoardSquare(input.from)) {
            const SceneSquare& square = scene.squares[static_cast<std::size_t>(input.from)];
            // A board piece follows the pointer only if its square gave it up; otherwise it would
            // be painted twice, or an empty square would be dragged.
            if (square.heldBack)
                scene.dragged = ScenePiece { square.piece, pieceAtPointer(input, g) };
        } else if (isHoldingsSquare(input.from) && input.settings->dragMove()) {
            scene.dragged = ScenePiece { holdingsPiece(input.from), pieceAtPointer(input, g) };
        }
    }

    void placeHoldings(const SceneInput& input, BoardScene& scene)
    {
        if (!scene.layout.crazyhouse)
            return;
        const session::GameState& game = *input.game;
        const platform::Color light = input.settings->currentLightSquareColor();
        const platform::Color dark = input.settings->currentDarkSquareColor();
        // Until the first board line names an orientation, Black's pieces stand in the lower half.
        const bool swapped = game.flipType() != "0";
        for (int k = 0; k < kHoldingsCells; ++k) {
            SceneHolding cell;
            cell.rect = scene.layout.geometry.holdingsCell(k);
            cell.fill = k % 2 == 0 ? dark : light;
            // Here k counts from the bottom while holdingsSquareAtCell counts from the top, so k =
            // 0 asks for cell 9 and k = 9 for cell 0.
            cell.holdingsSquare = holdingsSquareAtCell(kHoldingsCells - 1 - k, swapped);
            cell.count = game.holdings()[static_cast<std::size_t>(
                cell.holdingsSquare - kHoldingsBase - 1)];
            // A cell with nothing in hand keeps the empty piece and its plain colour, even when it
            // is the selected one.
            if (cell.count >= 1) {
                cell.piece = holdingsPiece(cell.holdingsSquare);
                if (cell.holdingsSquare == input.from)
                    cell.fill = kSelectedSquare;
            }
            scene.holdings.push_back(cell);
        }
    }

} // namespace

BoardSpace boardSpace(const SceneInput& input)
{
    // A null game gives a space without arrow offset or holdings column, so the geometry can still
    // be worked out for an empty view.
    const session::GameState* game = input.game;
    const bool steps = game != nullptr && arrowsStepGame(*game);
    const bool crazyhouse = game != nullptr && isCrazyhouse(*game);
    return { input.width, input.height, input.embedded, input.settings->splitBoard(), input.pad, 0,
        examineOffset(steps, input.pad), crazyhouse };
}

BoardLayout layOutBoard(const SceneInput& input)
{
    BoardLayout layout;
    const session::GameState* game = input.game;
    const BoardSpace space = boardSpace(input);
    layout.crazyhouse = space.crazyhouse;
    layout.flipped = game != nullptr && isFlipped(*game);
    layout.geometry = setOffsets(space);
    if (game == nullptr)
        return layout;
    // An embedded board ends here: its console area and arrows keep their defaults, with arrows
    // not drawn, so no arrow can be hit on it.
    if (input.embedded) {
        layout.texts = smallBoardText(
            *game, layout.geometry, input.width, input.pad, input.settings->largeObservedBoards());
        return layout;
    }
    layout.console = setConsoleBounds(space);
    // The text needs the console area set just above, and it decides in turn whether the layout is
    // vertical and where the arrows stand.
    TextLayout text = boardTabText(*game, layout.geometry, layout.console,
        { input.width, input.height, input.pad, space.splitBoard });
    layout.vertical = text.vertical;
    layout.arrows = text.arrows;
    layout.texts = std::move(text.texts);
    return layout;
}

BoardScene buildBoardScene(const SceneInput& input)
{
    BoardScene scene;
    scene.layout = layOutBoard(input);
    if (input.game == nullptr)
        return scene;
    scene.hasGame = true;
    scene.textColor = textColor(input.settings->boardBackground());
    scene.frameWidth = input.pad && !input.embedded ? 3 : 2;
    scene.holdingsCountSize = input.pad ? 48 : 18;
    placeSquares(input, scene);
    placeDraggedPiece(input, scene);
    placeHoldings(input, scene);
    return scene;
}

} // namespace corvane::board
