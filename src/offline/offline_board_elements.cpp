/*
 * Builds the flat list of elements a screen reader walks through, taking pieces from the game,
 * frames from the layout and wording from the texts and the chessboard helpers. The list is built
 * in one pass, and its order is also its numbering: offlineSquareElement and offlineHoldingElement
 * compute positions in it without looking, so anything inserted before the hand cells would break
 * them. Texts that are absent therefore still take up their place.
 */
#include "offline/offline_board_elements.h"

#include "chessboard/board_hits.h"
#include "chessboard/square_names.h"
#include "offline/offline_board_rules.h"
#include "offline/offline_game.h"

#include <array>
#include <cmath>

namespace corvane::offline {

namespace {

    using chessboard::AccessibleElement;
    using chessboard::ElementRole;
    using chessboard::kHoldingsCells;

    // The reading order of the texts around the squares, hand cells and arrows.
    constexpr std::array<TextKey, 4> kTextsBefore { TextKey::GameString, TextKey::LastMove,
        TextKey::TopName, TextKey::TopClock };
    constexpr std::array<TextKey, 4> kTextsAfter { TextKey::BottomName, TextKey::BottomClock,
        TextKey::ThinkingScore, TextKey::ThinkingLine };

    // A key without a text still yields an element, just without name, frame or the shown mark, so
    // later positions do not shift. If a key occurs twice, the last text wins.
    AccessibleElement textElement(const std::vector<OfflineText>& texts, TextKey key)
    {
        AccessibleElement element;
        element.role = ElementRole::Text;
        for (const OfflineText& text : texts) {
            if (text.key == key) {
                element.name = text.text;
                element.frame = text.frame;
                element.shown = true;
            }
        }
        return element;
    }

    std::string squareName(const OfflineElementInput& input, int square)
    {
        const OfflineGame& game = *input.game;
        bool legalTarget = false;
        // shownSquare serves in both directions here: it turns a move's target into a display
        // square for the comparison, and the display square into an index of the position's board
        // below.
        for (const rules::Move& move : movesFrom(game, input.from))
            legalTarget = legalTarget || shownSquare(game, move.to) == square;
        return chessboard::squareDescription(
            { square, game.position().board[static_cast<std::size_t>(shownSquare(game, square))],
                !game.playerWhite, square == input.from, legalTarget, input.announceEmpty });
    }

    platform::ViewRect arrowFrame(const OfflineBoardLayout& layout, int arrow)
    {
        constexpr double box = 45;
        // The left edge is truncated before the inset is added as well as after. With a left edge
        // of 100.7 and an arrow width of 48 the result is trunc(100 + 9.6) = 109; a single
        // truncation would give 110.
        const double x = std::trunc(std::trunc(layout.arrowLeft(arrow)) + 0.2 * layout.arrowWidth);
        const double y = std::trunc(layout.arrowTop());
        // The two middle arrows are 54 wide and the outer ones 45. When the layout is not vertical
        // these widths are halved, to 27 and 22.5, and the last arrow moves further right.
        platform::ViewRect frame { x, y, arrow == 2 || arrow == 3 ? 1.2 * box : box, box };
        if (!layout.vertical) {
            if (arrow == 4)
                frame.x += 0.3 * layout.arrowWidth;
            frame.width /= 2;
        }
        return frame;
    }

} // namespace

int offlineSquareElement(int square)
{
    return kFirstOfflineSquareElement + square;
}

int offlineHoldingElement(int holdingsSquare)
{
    // Hand square 101 gives element 68 and 110 gives 77. The result has meaning only in
    // crazyhouse, as other variants have the arrows from 68 on.
    return kFirstOfflineHoldingElement + holdingsSquare - chessboard::kHoldingsBase - 1;
}

std::vector<AccessibleElement> offlineBoardElements(const OfflineElementInput& input)
{
    std::vector<AccessibleElement> elements;
    // Without a game, layout or texts the list is empty, not partly filled.
    if (!input.game || !input.layout || !input.texts)
        return elements;
    const OfflineGame& game = *input.game;
    const OfflineBoardLayout& layout = *input.layout;
    const bool crazyhouse = game.variant == Variant::Crazyhouse;
    elements.reserve(kOfflineElementCount + (crazyhouse ? kHoldingsCells : 0));

    for (const TextKey key : kTextsBefore)
        elements.push_back(textElement(*input.texts, key));
    for (int square = 0; square < 64; ++square) {
        elements.push_back({ ElementRole::Square, squareName(input, square),
            layout.geometry.squareRect(square), true, square });
    }
    if (crazyhouse) {
        // Cells are visited in layout order, but each is stored at the index of its hand square.
        // This keeps the reading order and offlineHoldingElement independent of which way the
        // board is turned.
        std::array<AccessibleElement, kHoldingsCells> cells;
        const auto& holdings = game.position().hands.holdings;
        for (int cell = 0; cell < kHoldingsCells; ++cell) {
            const int square
                = chessboard::holdingsSquareAtCell(kHoldingsCells - 1 - cell, !game.playerWhite);
            const auto index = static_cast<std::size_t>(square - chessboard::kHoldingsBase - 1);
            cells[index] = { ElementRole::Holding,
                chessboard::holdingDescription(
                    chessboard::holdingsPiece(square), holdings[index], square == input.from),
                layout.geometry.holdingsCell(cell), true, square };
        }
        elements.insert(elements.end(), cells.begin(), cells.end());
    }
    // Arrows begin at element 68, or at 78 when ten hand cells precede them, so their position
    // depends on the variant.
    for (int arrow = 1; arrow <= 4; ++arrow) {
        elements.push_back({ ElementRole::Arrow, chessboard::arrowAction(arrow),
            arrowFrame(layout, arrow), true, arrow });
    }
    for (const TextKey key : kTextsAfter)
        elements.push_back(textElement(*input.texts, key));
    return elements;
}

} // namespace corvane::offline
