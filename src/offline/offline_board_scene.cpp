#include "offline/offline_board_scene.h"

#include "offline/offline_board_input.h"
#include "offline/offline_game.h"

#include "board/board_colors.h"
#include "board/board_hits.h"

#include <algorithm>

namespace corvane::offline {

namespace {

    constexpr int kHoldingsCells = 10;
    constexpr int kDarkBackground = 6;

    void placeSquares(const OfflineSceneInput& input, OfflineScene& scene)
    {
        const OfflineGame& game = *input.game;
        const settings::SharedSettings& settings = *input.settings;
        const board::BoardGeometry& g = input.layout->geometry;
        const platform::Color light = settings.currentLightSquareColor();
        const platform::Color dark = settings.currentDarkSquareColor();
        const std::vector<int> targets
            = settings.showLegalMoves() ? shownTargets(game, input.from) : std::vector<int> {};
        for (int i = 0; i < 64; ++i) {
            board::SceneSquare& square = scene.board.squares[static_cast<std::size_t>(i)];
            square.rect = g.squareRect(i);
            const bool target = std::find(targets.begin(), targets.end(), i) != targets.end();
            square.fill = i == input.from  ? board::kSelectedSquare
                : target                   ? kLegalTarget
                : (i / 8 + i % 8) % 2 == 0 ? light
                                           : dark;
            square.piece = game.displayBoard()[static_cast<std::size_t>(i)];
            square.heldBack = i == input.from && input.dragging && settings.dragMove()
                && square.piece != chess::piece::empty;
            if (target)
                scene.legalTargets.push_back(square.rect);
        }
    }

    platform::ViewRect atPointer(const OfflineSceneInput& input, const board::BoardGeometry& g)
    {
        return { input.dragX - g.squareX / 2, input.dragY - g.squareY / 2,
            static_cast<double>(g.squareX), static_cast<double>(g.squareY) };
    }

    void placeDragged(const OfflineSceneInput& input, OfflineScene& scene)
    {
        if (!input.dragging || !input.settings->dragMove())
            return;
        const board::BoardGeometry& g = input.layout->geometry;
        if (board::isBoardSquare(input.from)) {
            const board::SceneSquare& square
                = scene.board.squares[static_cast<std::size_t>(input.from)];
            if (square.heldBack)
                scene.board.dragged = board::ScenePiece { square.piece, atPointer(input, g) };
        } else if (board::isHoldingsSquare(input.from)) {
            scene.board.dragged
                = board::ScenePiece { board::holdingsPiece(input.from), atPointer(input, g) };
        }
    }

    void placeHoldings(const OfflineSceneInput& input, OfflineScene& scene)
    {
        const OfflineGame& game = *input.game;
        if (game.variant != Variant::Crazyhouse)
            return;
        const platform::Color light = input.settings->currentLightSquareColor();
        const platform::Color dark = input.settings->currentDarkSquareColor();
        const auto& holdings = game.position().hands.holdings;
        for (int cell = 0; cell < kHoldingsCells; ++cell) {
            // The human's pieces fill the lower five cells, pawn lowest.
            board::SceneHolding holding;
            holding.rect = input.layout->geometry.holdingsCell(cell);
            holding.holdingsSquare
                = board::holdingsSquareAtCell(kHoldingsCells - 1 - cell, !game.playerWhite);
            const int index = holding.holdingsSquare - board::kHoldingsBase - 1;
            holding.piece = board::holdingsPiece(holding.holdingsSquare);
            holding.count = holdings[static_cast<std::size_t>(index)];
            holding.fill = input.from == holding.holdingsSquare && holding.count > 0
                ? board::kSelectedSquare
                : cell % 2 == 1 ? light
                                : dark;
            scene.board.holdings.push_back(holding);
        }
        scene.board.holdingsCountSize = input.layout->pad ? 48 : 18;
    }

    void placeLastMove(const OfflineSceneInput& input, OfflineScene& scene)
    {
        const OfflineGame& game = *input.game;
        const board::BoardGeometry& g = input.layout->geometry;
        for (const int32_t square : { game.lastFrom(), game.lastTo() }) {
            if (square >= 0 && square < 64)
                scene.lastMove.push_back(g.squareRect(square));
        }
        scene.lastMoveColor
            = game.scrollMoveTop() != game.moveTop() ? kScrolledBackFrame : board::kLastMoveFrame;
    }

    void placeArrows(const OfflineSceneInput& input, OfflineScene& scene)
    {
        const OfflineGame& game = *input.game;
        const int background = input.settings->boardBackground();
        for (int arrow = 1; arrow <= 4; ++arrow) {
            SceneArrow& out = scene.arrows[static_cast<std::size_t>(arrow - 1)];
            out.rect = input.layout->arrowRect(arrow);
            out.live
                = arrow <= 2 ? game.scrollMoveTop() > 0 : game.scrollMoveTop() != game.moveTop();
        }
        scene.arrowColor = board::textColor(background);
        scene.liveAlpha = background == kDarkBackground ? 200 : 80;
        scene.faintAlpha = background == kDarkBackground ? 80 : 30;
    }

} // namespace

OfflineScene buildOfflineScene(const OfflineSceneInput& input)
{
    OfflineScene scene;
    if (!input.game || !input.settings || !input.layout || !input.texts)
        return scene;
    const board::BoardGeometry& g = input.layout->geometry;
    scene.board.hasGame = true;
    scene.board.layout.geometry = g;
    scene.board.layout.crazyhouse = input.game->variant == Variant::Crazyhouse;
    scene.board.layout.vertical = input.layout->vertical;
    scene.board.textColor = board::textColor(input.settings->boardBackground());
    scene.board.frameWidth = input.layout->pad ? 3 : 2;
    for (const OfflineText& text : *input.texts) {
        if (text.drawn)
            scene.board.layout.texts.push_back({ text.text, text.x, text.y, text.fontSize,
                board::TextSlot::GameLine, text.frame });
    }
    placeSquares(input, scene);
    placeDragged(input, scene);
    placeHoldings(input, scene);
    placeLastMove(input, scene);
    placeArrows(input, scene);
    return scene;
}

} // namespace corvane::offline
