#include "offline/offline_board_scene.h"

#include "chessboard/board_colors.h"
#include "chessboard/board_hits.h"
#include "offline/offline_board_rules.h"
#include "offline/offline_game.h"

#include <algorithm>

namespace corvane::offline {

namespace {

    using chessboard::BoardScene;
    using chessboard::kHoldingsCells;

    constexpr int kDarkBackground = 6;
    constexpr platform::Color kTargetLine { 0, 0, 0, 255 };

    void placeSquares(const OfflineSceneInput& input, BoardScene& scene)
    {
        const OfflineGame& game = *input.game;
        const settings::SharedSettings& settings = *input.settings;
        const chessboard::BoardGeometry& g = input.layout->geometry;
        const platform::Color light = settings.currentLightSquareColor();
        const platform::Color dark = settings.currentDarkSquareColor();
        const std::vector<int> targets
            = settings.showLegalMoves() ? shownTargets(game, input.from) : std::vector<int> {};
        const bool scrolledBack = game.scrollMoveTop() != game.moveTop();
        scene.lastMoveColor = scrolledBack ? kScrolledBackFrame : chessboard::kLastMoveFrame;
        for (int i = 0; i < 64; ++i) {
            chessboard::SceneSquare& square = scene.squares[static_cast<std::size_t>(i)];
            square.rect = g.squareRect(i);
            const bool target = std::find(targets.begin(), targets.end(), i) != targets.end();
            square.fill = i == input.from  ? chessboard::kSelectedSquare
                : target                   ? kLegalTarget
                : (i / 8 + i % 8) % 2 == 0 ? light
                                           : dark;
            const int real = shownSquare(game, i);
            square.piece = game.position().board[static_cast<std::size_t>(real)];
            square.heldBack = i == input.from && input.dragging && settings.dragMove()
                && square.piece != chess::piece::empty;
            square.lastMoveFrame = real == game.lastFrom() || real == game.lastTo();
            if (target)
                scene.marks.push_back({ square.rect, kTargetLine, true });
        }
    }

    void placeDragged(const OfflineSceneInput& input, BoardScene& scene)
    {
        if (!input.dragging || !input.settings->dragMove())
            return;
        const chessboard::BoardGeometry& g = input.layout->geometry;
        const platform::ViewRect atPointer
            = chessboard::pieceAtPointer(g, input.dragX, input.dragY);
        if (chessboard::isBoardSquare(input.from)) {
            const chessboard::SceneSquare& square
                = scene.squares[static_cast<std::size_t>(input.from)];
            if (square.heldBack)
                scene.dragged = chessboard::ScenePiece { square.piece, atPointer };
        } else if (chessboard::isHoldingsSquare(input.from)) {
            scene.dragged
                = chessboard::ScenePiece { chessboard::holdingsPiece(input.from), atPointer };
        }
    }

    void placeHoldings(const OfflineSceneInput& input, BoardScene& scene)
    {
        const OfflineGame& game = *input.game;
        if (game.variant != Variant::Crazyhouse)
            return;
        scene.holdingsCells = kHoldingsCells;
        const platform::Color light = input.settings->currentLightSquareColor();
        const platform::Color dark = input.settings->currentDarkSquareColor();
        // The three highest colour schemes show textured hand cells.
        const int scheme = input.settings->boardColorType();
        const int schemeMax = settings::SharedSettings::boardColorMax();
        const auto& holdings = game.position().hands.holdings;
        for (int cell = 0; cell < kHoldingsCells; ++cell) {
            // The human's pieces fill the lower five cells, pawn lowest.
            chessboard::SceneHolding holding;
            holding.rect = input.layout->geometry.holdingsCell(cell);
            holding.holdingsSquare
                = chessboard::holdingsSquareAtCell(kHoldingsCells - 1 - cell, !game.playerWhite);
            const int index = holding.holdingsSquare - chessboard::kHoldingsBase - 1;
            holding.piece = chessboard::holdingsPiece(holding.holdingsSquare);
            holding.count = holdings[static_cast<std::size_t>(index)];
            const bool selected = input.from == holding.holdingsSquare && holding.count > 0;
            const bool lightCell = cell % 2 == 1;
            holding.fill = selected ? chessboard::kSelectedSquare : lightCell ? light : dark;
            if (!selected)
                holding.tile = chessboard::holdingsTileFile(scheme, schemeMax, lightCell);
            scene.holdings.push_back(holding);
        }
    }

    void placeArrows(const OfflineSceneInput& input, BoardScene& scene)
    {
        const OfflineGame& game = *input.game;
        const int background = input.settings->boardBackground();
        const int liveAlpha = background == kDarkBackground ? 200 : 80;
        const int faintAlpha = background == kDarkBackground ? 80 : 30;
        platform::Color colour = chessboard::textColor(background);
        scene.stepArrows = true;
        for (int arrow = 1; arrow <= 4; ++arrow) {
            const platform::ViewRect box = input.layout->arrowRect(arrow);
            // It can step: 1 and 2 once a move is shown, 3 and 4 while an earlier position is.
            const bool live
                = arrow <= 2 ? game.scrollMoveTop() > 0 : game.scrollMoveTop() != game.moveTop();
            colour.alpha = static_cast<std::uint8_t>(live ? liveAlpha : faintAlpha);
            // The left fifth of an arrow belongs to its neighbour; the glyph sits in the rest.
            scene.arrowGlyphs.push_back(
                { arrow, { box.x + box.width * 0.2, box.y, box.width * 0.7, box.height }, colour });
        }
    }

} // namespace

BoardScene buildOfflineScene(const OfflineSceneInput& input)
{
    BoardScene scene;
    if (!input.game || !input.settings || !input.layout || !input.texts)
        return scene;
    scene.hasGame = true;
    scene.geometry = input.layout->geometry;
    scene.textColor = chessboard::textColor(input.settings->boardBackground());
    scene.frameWidth = 3;
    for (const OfflineText& text : *input.texts) {
        if (text.drawn)
            scene.texts.push_back({ text.text, text.x, text.y, text.fontSize });
    }
    placeSquares(input, scene);
    placeDragged(input, scene);
    placeHoldings(input, scene);
    placeArrows(input, scene);
    return scene;
}

} // namespace corvane::offline
