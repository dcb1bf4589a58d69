/*
 * Builds its phrases from fixed English word lists, indexed by a code less one after a range
 * check. The words are localized piece by piece and then joined, so their order is the same in
 * every language. A selection is announced by comparing the square picked before a change with the
 * one picked after it.
 */
#include "chessboard/square_names.h"

#include "chess/board.h"
#include "chessboard/board_hits.h"
#include "platform/localized.h"

#include <array>
#include <string_view>

namespace corvane::chessboard {

namespace {

    using platform::localized;

    // Names of a board square or, for a holdings square, of the piece it stands for.
    std::string selectionName(int square)
    {
        // The callers have ruled out kNoSquare, so a square off the board is taken for a holdings
        // square here.
        if (isBoardSquare(square))
            return squareName(square);
        return pieceName(holdingsPiece(square));
    }

} // namespace

std::string squareName(int square)
{
    if (!isBoardSquare(square))
        return {};
    return chess::squareName(square);
}

std::string pieceName(int32_t code)
{
    constexpr std::array<std::string_view, 12> kNames { "White Pawn", "White Knight",
        "White Bishop", "White Rook", "White Queen", "White King", "Black Pawn", "Black Knight",
        "Black Bishop", "Black Rook", "Black Queen", "Black King" };
    if (code < 1 || code > 12)
        return {};
    return localized(kNames[static_cast<std::size_t>(code - 1)]);
}

std::string squareDescription(const SpokenSquare& square)
{
    std::string text = squareName(square.square) + " ";
    if (square.piece != chess::piece::empty)
        text += pieceName(square.piece);
    else if (square.announceEmpty)
        text += localized("empty");
    if (square.selected)
        text += " " + localized("selected from square");
    if (square.legalTarget)
        text += " " + localized("legal square to move");
    return text;
}

std::string holdingDescription(int32_t code, int count, bool selected)
{
    static constexpr std::array<const char*, 5> kNames { "Pawn", "Knight", "Bishop", "Rook",
        "Queen" };
    // Black codes are brought down to the White ones, so one list of five names serves both
    // colours. A kind outside the list, such as 0, reads "none".
    const int32_t kind = code > chess::piece::blackOffset ? code - chess::piece::blackOffset : code;
    const std::string name = kind >= 1 && kind <= 5
        ? localized(kNames[static_cast<std::size_t>(kind - 1)])
        : localized("none");
    const std::string colour
        = code >= chess::piece::blackPawn ? localized("Black") : localized("White");
    // A count of zero or less is spoken as a word, not as a number.
    const std::string amount = count > 0 ? std::to_string(count) : localized("No");
    std::string text = amount + " " + colour + " " + name + " " + localized("to drop");
    if (selected)
        text += " " + localized("selected from square");
    return text;
}

std::string arrowAction(int arrow)
{
    constexpr std::array<std::string_view, 4> kActions { "Backward All", "Backward One",
        "Forward One", "Forward All" };
    if (arrow < 1 || arrow > 4)
        return {};
    return localized(kActions[static_cast<std::size_t>(arrow - 1)]);
}

std::string selectionAnnouncement(int previous, int next)
{
    // A change straight from one square to another, such as e2 to e4, meets neither condition and
    // gives an empty text. The blank ending "selected " is part of the text that is looked up.
    if (previous == chess::kNoSquare && next != chess::kNoSquare)
        return localized("selected ") + selectionName(next);
    if (next == chess::kNoSquare && previous != chess::kNoSquare)
        return localized("de-selected ") + selectionName(previous);
    return {};
}

} // namespace corvane::chessboard
