/*
 * Builds the screen reader's list from a finished board scene. The fixed elements are allocated
 * first and then filled by index, so their order does not depend on the order of the scene's
 * texts; the holdings cells are appended behind them. Without a game the squares and arrows still
 * get their role and target, but no name or frame.
 */
#include "board/board_accessibility.h"

#include "chessboard/board_hits.h"
#include "chessboard/square_names.h"

namespace corvane::board {

namespace {

    int elementOfSlot(TextSlot slot)
    {
        switch (slot) {
        case TextSlot::GameLine:
            return 0;
        case TextSlot::LastMove:
            return 1;
        case TextSlot::TopName:
            return 2;
        case TextSlot::TopClock:
            return 3;
        case TextSlot::BottomName:
            // The 64 squares take 4 to 67, so the lower player's texts follow at 68.
            return 68;
        case TextSlot::BottomClock:
            return 69;
        case TextSlot::Arrow:
            break;
        }
        // Arrow labels have no text element here; the caller skips the negative index and fills
        // the arrows from their own places.
        return -1;
    }

    // The touch box around each arrow label, a little wider than the label itself.
    platform::ViewRect arrowFrame(int arrow, const ArrowPlaces& arrows)
    {
        const int a = static_cast<int>(arrows.left[static_cast<std::size_t>(arrow - 1)]);
        const int h = static_cast<int>(arrows.top);
        const double s = arrows.box;
        // The box is a whole number, so its half is cut: a box of 45 with the top at 100.7 gives h
        // = 100 and y = 100 - 22 = 78.
        const double y = h - arrows.box / 2;
        switch (arrow) {
        case 1:
            return { a - 20.0, y, s + 20, s + 8 };
        case 2:
            return { a - s / 2, y, 1.2 * s, s + 8 };
        case 3:
            return { static_cast<double>(a), y, 1.2 * s, s + 8 };
        default:
            return { a - 14.0, y, s + 24, s + 8 };
        }
    }

    AccessibleElement holdingElement(const chessboard::SceneHolding& cell, int from)
    {
        // The cell's selection counts only while it holds a piece, so an empty cell is not
        // described as selected.
        return { ElementRole::Holding,
            chessboard::holdingDescription(chessboard::holdingsPiece(cell.holdingsSquare),
                cell.count, cell.holdingsSquare == from && cell.count > 0),
            cell.rect, true, cell.holdingsSquare };
    }

} // namespace

int squareElement(int square)
{
    return square + kFirstSquareElement;
}

std::vector<AccessibleElement> accessibleElements(
    const ServerBoardScene& scene, const SceneInput& input)
{
    std::vector<AccessibleElement> elements(kBoardElementCount);
    // Arrows are numbered from 1, hence the - 1: arrow 1 lands on element 70, arrow 4 on 73.
    for (int arrow = 1; arrow <= 4; ++arrow) {
        AccessibleElement& element
            = elements[static_cast<std::size_t>(kFirstArrowElement + arrow - 1)];
        element.role = ElementRole::Arrow;
        element.target = arrow;
    }
    if (!scene.hasGame) {
        for (int square = 0; square < 64; ++square) {
            auto& element = elements[static_cast<std::size_t>(squareElement(square))];
            element.role = ElementRole::Square;
            element.target = square;
        }
        return elements;
    }
    for (const PlacedText& text : scene.layout.texts) {
        const int index = elementOfSlot(text.slot);
        if (index < 0)
            continue;
        auto& element = elements[static_cast<std::size_t>(index)];
        element.name = text.text;
        element.frame = text.frame;
        element.shown = !text.text.empty();
    }
    for (int square = 0; square < 64; ++square) {
        const chessboard::SceneSquare& drawn = scene.squares[static_cast<std::size_t>(square)];
        // Without settings, empty squares are announced.
        const bool announceEmpty = input.settings == nullptr || input.settings->announceEmpty();
        elements[static_cast<std::size_t>(squareElement(square))] = { ElementRole::Square,
            chessboard::squareDescription({ square, drawn.piece, scene.layout.flipped,
                square == input.from, false, announceEmpty }),
            drawn.rect, true, square };
    }
    // When no arrows are drawn, their elements keep just the role and target set above.
    const ArrowPlaces& arrows = scene.layout.arrows;
    if (arrows.drawn) {
        for (int arrow = 1; arrow <= 4; ++arrow) {
            auto& element = elements[static_cast<std::size_t>(kFirstArrowElement + arrow - 1)];
            element.name = chessboard::arrowAction(arrow);
            element.frame = arrowFrame(arrow, arrows);
            element.shown = true;
        }
    }
    // Read from the top of the column down, as the cells are drawn.
    for (auto cell = scene.holdings.rbegin(); cell != scene.holdings.rend(); ++cell)
        elements.push_back(holdingElement(*cell, input.from));
    return elements;
}

} // namespace corvane::board
