#include "board/board_text.h"

#include "board/board_hits.h"
#include "chess/board.h"
#include "chess/fen.h"
#include "platform/localized.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace corvane::board {

namespace {

    std::string withTitle(const std::string& name, const std::string& title)
    {
        return title.empty() ? name : name + "(" + title + ")";
    }

    // Names of a board square or, for a holdings square, of the piece it stands for.
    std::string selectionName(int square, bool flipped)
    {
        if (isBoardSquare(square))
            return displaySquareName(square, flipped);
        return pieceName(holdingsPiece(square));
    }

} // namespace

std::string gameLine(const session::GameState& game)
{
    std::string number = game.gameNumber();
    number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
    return "#" + number + " " + game.initialTime() + " " + game.increment() + " " + game.rated()
        + " " + game.ratingType();
}

std::string materialLine(const session::GameState& game)
{
    std::string line = game.whiteStrength() + " - " + game.blackStrength() + " ";
    if (game.lastMove() != "none")
        line += " " + game.lastMove();
    return line;
}

std::string besidePlayerLine(
    const std::string& name, const std::string& title, const std::string& rating)
{
    return withTitle(name, title) + " " + rating;
}

std::string underPlayerLine(const std::string& name, const std::string& title,
    const std::string& bracketedStrength, const std::string& rating)
{
    return withTitle(name, title) + bracketedStrength + " " + rating;
}

std::string smallBoardInfoLine(const session::GameState& game, bool pad)
{
    std::string line = game.initialTime() + " " + game.increment() + " " + game.rated() + " "
        + game.whiteStrength() + (pad ? " - " : "-") + game.blackStrength() + " "
        + game.gameResult();
    return pad ? game.ratingType() + " " + line : line;
}

std::string smallBoardPlayerLine(const std::string& clock, const std::string& name,
    const std::string& title, const std::string& rating, bool withRating)
{
    std::string line = clock + " " + withTitle(name, title);
    if (withRating)
        line += " " + rating;
    return line;
}

std::string displaySquareName(int displaySquare, bool flipped)
{
    if (!isBoardSquare(displaySquare))
        return {};
    return chess::squareName(flipped ? 63 - displaySquare : displaySquare);
}

std::string pieceName(int32_t code)
{
    constexpr std::array<std::string_view, 12> kNames { "White Pawn", "White Knight",
        "White Bishop", "White Rook", "White Queen", "White King", "Black Pawn", "Black Knight",
        "Black Bishop", "Black Rook", "Black Queen", "Black King" };
    if (code < 1 || code > 12)
        return {};
    return platform::localized(kNames[static_cast<std::size_t>(code - 1)]);
}

std::string squareDescription(int displaySquare, int32_t code, bool flipped, bool selected)
{
    // " empty" is read as it is; the piece names follow the user's language.
    std::string text = displaySquareName(displaySquare, flipped);
    text += code <= 0 ? std::string(" empty") : " " + pieceName(code);
    if (selected)
        text += " " + platform::localized("selected from square");
    return text;
}

std::string arrowAction(int arrow)
{
    constexpr std::array<std::string_view, 4> kActions { "Backward All", "Backward One",
        "Forward One", "Forward All" };
    if (arrow < 1 || arrow > 4)
        return {};
    return platform::localized(kActions[static_cast<std::size_t>(arrow - 1)]);
}

std::string selectionAnnouncement(int previous, int next, bool flipped)
{
    if (previous == chess::kNoSquare && next != chess::kNoSquare)
        return platform::localized("selected ") + selectionName(next, flipped);
    if (next == chess::kNoSquare && previous != chess::kNoSquare)
        return platform::localized("de-selected ") + selectionName(previous, flipped);
    return {};
}

} // namespace corvane::board
