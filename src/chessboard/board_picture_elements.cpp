/*
 * Turns a board's picture into the flat list a screen reader walks. The picture's reading entries
 * set the order: a text entry gives one element, while the squares, holdings and arrows entries
 * each expand in place into a group. Texts, squares and arrows keep their element even when there
 * is nothing to say, marked as not shown, but the holdings group is left out entirely without a
 * game or a holdings column.
 */
#include "chessboard/board_orientation.h"
#include "chessboard/board_picture.h"
#include "chessboard/square_names.h"

#include <algorithm>
#include <cctype>

namespace corvane::chessboard {

namespace {

    using Part = ReadingEntry::Part;

    bool holds(const std::vector<int>& squares, int square)
    {
        return std::find(squares.begin(), squares.end(), square) != squares.end();
    }

    void addSquares(const BoardPicture& picture, const SceneRequest& request,
        std::vector<AccessibleElement>& elements)
    {
        const ShownBoard& shown = picture.shown;
        const BoardSurroundings& around = picture.around;
        for (int i = 0; i < 64; ++i) {
            // The list follows the squares as drawn: with Black at the bottom the first element (i
            // = 0) is real square 63, h1. The piece, the name and the target go by the real
            // square, the frame by i.
            const int real = realSquare(i, shown.flipped);
            AccessibleElement element { ElementRole::Square, {}, {}, false, real };
            if (around.hasGame) {
                // The spoken targets come from legalTargets, not from the shownTargets the scene
                // draws, so they are told even when the board draws no targets. They count only
                // while something is picked up.
                element.name = squareDescription({ real,
                    shown.position.board[static_cast<std::size_t>(real)], real == request.from,
                    request.from != chess::kNoSquare && holds(shown.legalTargets, real),
                    around.announceEmpty });
                element.frame = around.geometry.squareRect(i);
                element.shown = true;
            }
            elements.push_back(std::move(element));
        }
    }

    AccessibleElement holdingElement(const BoardPicture& picture, int k, int from)
    {
        // k counts from the bottom and holdingsSquareAtCell is asked with the cell counted from
        // the other end, so k = 0 asks for cell kHoldingsCells - 1.
        const int square
            = holdingsSquareAtCell(kHoldingsCells - 1 - k, picture.shown.blackHandBelow);
        // The first holdings square is kHoldingsBase + 1, hence the extra 1 to reach index 0 of
        // the counts.
        const int count = picture.shown.position.hands
                              .holdings[static_cast<std::size_t>(square - kHoldingsBase - 1)];
        // A cell with no piece left stays in the list, but is not told as selected even if `from`
        // still names it.
        return { ElementRole::Holding,
            holdingDescription(holdingsPiece(square), count, square == from && count > 0),
            picture.around.geometry.holdingsCell(k), true, square };
    }

    void addHoldings(const BoardPicture& picture, const SceneRequest& request,
        std::vector<AccessibleElement>& elements)
    {
        if (!picture.around.hasGame || !picture.shown.holdings)
            return;
        std::vector<AccessibleElement> cells;
        // Cell k counts from the bottom; the column is read from its top down.
        for (int k = kHoldingsCells - 1; k >= 0; --k)
            cells.push_back(holdingElement(picture, k, request.from));
        // The targets are holdings squares, so sorting by target replaces the order down the
        // column with the order of the square numbers.
        if (picture.around.holdingsReading == HoldingsReading::ByPiece)
            std::sort(cells.begin(), cells.end(),
                [](const AccessibleElement& a, const AccessibleElement& b) {
                    return a.target < b.target;
                });
        elements.insert(elements.end(), cells.begin(), cells.end());
    }

    void addArrows(const BoardSurroundings& around, std::vector<AccessibleElement>& elements)
    {
        // Four elements are added in number order whatever the board supplies. An arrow that is
        // missing, does not act or has no game keeps its number as target but stays unnamed and
        // hidden.
        for (int arrow = 1; arrow <= 4; ++arrow) {
            AccessibleElement element { ElementRole::Arrow, {}, {}, false, arrow };
            const auto placed = std::find_if(around.arrows.begin(), around.arrows.end(),
                [arrow](const BoardArrow& a) { return a.arrow == arrow; });
            if (around.hasGame && placed != around.arrows.end() && placed->acts) {
                element.name = arrowAction(arrow);
                element.frame = placed->frame;
                element.shown = true;
            }
            elements.push_back(std::move(element));
        }
    }

    // Blanks and signs alone ("#      " of a board with no game) would be read as signs.
    bool readable(const std::string& text)
    {
        // Bytes from 0x80 up belong to non-ASCII characters in UTF-8 and count as readable. The
        // cast comes first because isalnum is undefined for a negative char.
        return std::any_of(text.begin(), text.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte >= 0x80 || std::isalnum(byte) != 0;
        });
    }

} // namespace

std::vector<AccessibleElement> elementsOf(const BoardPicture& picture, const SceneRequest& request)
{
    std::vector<AccessibleElement> elements;
    for (const ReadingEntry& entry : picture.around.reading) {
        switch (entry.part) {
        case Part::Text:
            elements.push_back({ ElementRole::Text, entry.name, entry.frame,
                entry.shown && readable(entry.name), 0 });
            break;
        case Part::Squares:
            addSquares(picture, request, elements);
            break;
        case Part::Holdings:
            addHoldings(picture, request, elements);
            break;
        case Part::Arrows:
            addArrows(picture.around, elements);
            break;
        }
    }
    return elements;
}

} // namespace corvane::chessboard
