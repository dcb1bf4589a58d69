#include "board/board_text.h"

#include <algorithm>

namespace corvane::board {

namespace {

    std::string withTitle(const std::string& name, const std::string& title)
    {
        return title.empty() ? name : name + "(" + title + ")";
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

std::string smallBoardInfoLine(const session::GameState& game)
{
    return game.ratingType() + " " + game.initialTime() + " " + game.increment() + " "
        + game.rated() + " " + game.whiteStrength() + " - " + game.blackStrength() + " "
        + game.gameResult();
}

std::string smallBoardPlayerLine(const std::string& clock, const std::string& name,
    const std::string& title, const std::string& rating)
{
    return clock + " " + withTitle(name, title) + " " + rating;
}

} // namespace corvane::board
