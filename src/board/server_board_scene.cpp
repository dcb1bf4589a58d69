#include "board/server_board_scene.h"

#include "board/game_kind.h"
#include "chessboard/board_colors.h"
#include "chessboard/board_hits.h"

namespace corvane::board {

namespace {

    using chessboard::holdingsPiece;
    using chessboard::holdingsSquareAtCell;
    using chessboard::isBoardSquare;
    using chessboard::isHoldingsSquare;
    using chessboard::kHoldingsBase;
    using chessboard::kHoldingsCells;
    using chessboard::kSelectedSquare;
    using chessboard::SceneHolding;
    using chessboard::ScenePiece;
    using chessboard::SceneSquare;

    // The record's squares are the right way up; a drawn square shows the one turned with the
    // board (the same turn maps both ways). -1 matches no square.
    int displaySquareOf(int32_t square, bool flipped)
    {
        if (square == chess::kNoSquare)
            return chess::kNoSquare;
        return flipped ? 63 - square : square;
    }

    void placeSquares(const SceneInput& input, ServerBoardScene& scene)
    {
        const session::GameState& game = *input.game;
        const settings::SharedSettings& settings = *input.settings;
        const platform::Color light = settings.currentLightSquareColor();
        const platform::Color dark = settings.currentDarkSquareColor();
        const bool scrolledBack = game.scrollMoveTop() < game.moveTop();
        const chess::Board& live = input.view ? input.view->shownBoard(game) : game.board();
        const chess::Board& shown = scrolledBack ? game.scrollBoard() : live;
        const bool flipped = scene.layout.flipped;
        const int lastFrom = displaySquareOf(game.lastFrom(), flipped);
        const int lastTo = displaySquareOf(game.lastTo(), flipped);
        const Premove* premove = input.view ? input.view->premove(game) : nullptr;
        for (int i = 0; i < 64; ++i) {
            SceneSquare& square = scene.squares[static_cast<std::size_t>(i)];
            square.rect = scene.layout.geometry.squareRect(i);
            const int row = i / 8;
            const int column = i % 8;
            square.fill = i == input.from ? kSelectedSquare
                : (row + column) % 2 == 0 ? light
                                          : dark;
            square.piece = shown[static_cast<std::size_t>(displaySquareOf(i, flipped))];
            square.heldBack = !scrolledBack && i == input.from && input.dragging
                && settings.dragMove() && square.piece > chess::piece::empty;
            square.lastMoveFrame = i == lastFrom || i == lastTo;
            square.premoveFrame = premove && (i == premove->from || i == premove->to);
        }
    }

    platform::ViewRect pieceAtPointer(const SceneInput& input, const BoardGeometry& g)
    {
        return chessboard::pieceAtPointer(g, input.dragX, input.dragY);
    }

    void placeDraggedPiece(const SceneInput& input, ServerBoardScene& scene)
    {
        if (!input.dragging)
            return;
        const BoardGeometry& g = scene.layout.geometry;
        if (isBoardSquare(input.from)) {
            const SceneSquare& square = scene.squares[static_cast<std::size_t>(input.from)];
            if (square.heldBack)
                scene.dragged = ScenePiece { square.piece, pieceAtPointer(input, g) };
        } else if (isHoldingsSquare(input.from) && input.settings->dragMove()) {
            scene.dragged = ScenePiece { holdingsPiece(input.from), pieceAtPointer(input, g) };
        }
    }

    void placeHoldings(const SceneInput& input, ServerBoardScene& scene)
    {
        if (!scene.layout.crazyhouse)
            return;
        const session::GameState& game = *input.game;
        const platform::Color light = input.settings->currentLightSquareColor();
        const platform::Color dark = input.settings->currentDarkSquareColor();
        // Until the first board line names an orientation, Black's pieces stand in the lower half.
        const bool swapped = !game.hasBoardLine() || game.shownFlipped();
        for (int k = 0; k < kHoldingsCells; ++k) {
            SceneHolding cell;
            cell.rect = scene.layout.geometry.holdingsCell(k);
            cell.fill = k % 2 == 0 ? dark : light;
            cell.holdingsSquare = holdingsSquareAtCell(kHoldingsCells - 1 - k, swapped);
            cell.count = game.holdings()[static_cast<std::size_t>(
                cell.holdingsSquare - kHoldingsBase - 1)];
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
    const session::GameState* game = input.game;
    const bool steps = game != nullptr && arrowsStepGame(*game);
    const bool crazyhouse = game != nullptr && isCrazyhouse(*game);
    return { input.width, input.height, input.embedded, input.settings->splitBoard(), 0,
        examineOffset(steps), crazyhouse };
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
    if (input.embedded) {
        layout.texts = smallBoardText(*game, layout.geometry, input.width);
        return layout;
    }
    layout.console = setConsoleBounds(space);
    const ClockTexts clocks = input.view ? input.view->clockTexts(*game)
                                         : ClockTexts { game->whiteClock(), game->blackClock() };
    TextLayout text = boardTabText(*game, layout.geometry, layout.console,
        { input.width, input.height, space.splitBoard }, clocks);
    layout.vertical = text.vertical;
    layout.arrows = text.arrows;
    layout.texts = std::move(text.texts);
    return layout;
}

ServerBoardScene buildBoardScene(const SceneInput& input)
{
    ServerBoardScene scene;
    scene.layout = layOutBoard(input);
    scene.geometry = scene.layout.geometry;
    if (input.game == nullptr)
        return scene;
    scene.hasGame = true;
    scene.holdingsCells = scene.layout.crazyhouse ? kHoldingsCells : 0;
    scene.stepArrows = scene.layout.arrows.drawn;
    for (const PlacedText& text : scene.layout.texts)
        scene.texts.push_back({ text.text, text.x, text.y, text.fontSize });
    scene.textColor = chessboard::textColor(input.settings->boardBackground());
    scene.frameWidth = input.embedded ? 2 : 3;
    placeSquares(input, scene);
    placeDraggedPiece(input, scene);
    placeHoldings(input, scene);
    return scene;
}

} // namespace corvane::board
