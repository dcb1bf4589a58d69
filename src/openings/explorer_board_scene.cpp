#include "openings/explorer_board_scene.h"

#include "chessboard/board_colors.h"

namespace corvane::openings {

namespace {

    constexpr int kBarThickness = 3;

    // The bars along the left, right and bottom edges of a target square.
    void addTargetBars(
        const ExplorerBoardGeometry& g, int displaySquare, std::vector<platform::ViewRect>& bars)
    {
        const platform::ViewRect r = g.squareRect(displaySquare);
        const double t = kBarThickness;
        bars.push_back({ r.x, r.y, t, r.height });
        bars.push_back({ r.x + r.width - t, r.y, t, r.height });
        bars.push_back({ r.x, r.y + r.height - t, r.width, t });
    }

    std::string openingText(const ExplorerGameState& game)
    {
        if (game.pgnEntry() < 0)
            return game.openingCode();
        return game.pgnListing() + "  " + game.openingCode();
    }

} // namespace

std::string materialCountText(const chess::Board& board)
{
    constexpr int kValues[] = { 0, 1, 3, 3, 5, 9, 0 };
    int white = 0;
    int black = 0;
    for (const int32_t code : board) {
        if (code >= chess::piece::whitePawn && code <= chess::piece::whiteKing)
            white += kValues[code];
        else if (code >= chess::piece::blackPawn && code <= chess::piece::blackKing)
            black += kValues[code - chess::piece::blackOffset];
    }
    return std::to_string(white) + "-" + std::to_string(black);
}

std::optional<platform::Color> explorerBackground(int boardBackground)
{
    if (boardBackground < 1 || boardBackground > 8)
        return std::nullopt;
    return chessboard::backgroundColor(boardBackground, false, false);
}

ExplorerBoardScene buildExplorerBoardScene(const ExplorerSceneInput& input)
{
    ExplorerBoardScene scene;
    const ExplorerGameState& game = *input.game;
    const settings::SharedSettings& settings = *input.settings;
    ExplorerBoardSpace space = input.space;
    space.pgnLoaded = game.pgnEntry() >= 0;
    const ExplorerBoardGeometry& g = scene.geometry = explorerBoardGeometry(space);
    scene.textColor = chessboard::textColor(settings.boardBackground());
    scene.frameColor = game.scrollMoveTop() != game.moveTop() ? kExplorerEarlierMoveFrame
                                                              : kExplorerLastMoveFrame;

    const bool flipped = game.userFlip();
    const platform::Color light = settings.currentLightSquareColor();
    const platform::Color dark = settings.currentDarkSquareColor();
    for (int i = 0; i < 64; ++i) {
        ExplorerSceneSquare& square = scene.squares[static_cast<std::size_t>(i)];
        const int row = i / 8;
        const int column = i % 8;
        square.boardSquare = flipped ? 63 - i : i;
        square.rect = g.squareRect(i);
        const bool selected = square.boardSquare == input.from;
        square.fill = selected ? kExplorerSelectedSquare : ((row + column) % 2 == 0 ? light : dark);
        square.piece = game.board()[static_cast<std::size_t>(square.boardSquare)];
        square.lastMoveFrame
            = square.boardSquare == game.lastFrom() || square.boardSquare == game.lastTo();
        if (selected && input.dragging && square.piece != chess::piece::empty) {
            square.heldBack = true;
            scene.draggedPiece = square.piece;
            scene.draggedRect
                = platform::ViewRect { input.dragX - g.squareX / 2.0, input.dragY - g.squareY / 2.0,
                      static_cast<double>(g.squareX), static_cast<double>(g.squareY) };
        }
    }
    if (input.from >= 0) {
        for (const ExplorerMove& move : game.legalMoves()) {
            if (move.from == input.from)
                addTargetBars(g, flipped ? 63 - move.to : move.to, scene.targetBars);
        }
    }

    scene.openingText = openingText(game);
    scene.texts = explorerBoardTexts(g, space, scene.openingText, game.resultText());
    for (PlacedBoardText& arrow : explorerArrowTexts(g))
        scene.texts.push_back(std::move(arrow));
    for (PlacedBoardText& coordinate : explorerCoordinateTexts(g, flipped))
        scene.texts.push_back(std::move(coordinate));

    scene.whiteName = { input.whiteName, g.whiteNameLabel, true };
    scene.materialCount
        = { materialCountText(game.board()), g.materialLabel, g.materialLabelShown };
    scene.blackName = { input.blackName, g.blackNameLabel, true };
    return scene;
}

} // namespace corvane::openings
