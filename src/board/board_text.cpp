/*
 * Joins fields of the game record into single display lines, without keeping state or changing the
 * record. The small helpers settle how a missing number, rated flag or title looks, and the public
 * functions combine them, so the same field reads alike on the large board and the small ones.
 */
#include "board/board_text.h"

#include <algorithm>

namespace corvane::board {

namespace {

    std::string withTitle(const std::string& name, const std::string& title)
    {
        return title.empty() ? name : name + "(" + title + ")";
    }

    // A missing number still takes one character, so with time, increment and rated flag all
    // missing timeControlText gives four spaces.
    std::string numberOrBlank(std::optional<int32_t> number)
    {
        return number ? std::to_string(*number) : " ";
    }

    // Three outcomes: an unknown flag gives no letter, not "u".
    std::string ratedText(std::optional<bool> rated)
    {
        if (!rated)
            return {};
        return *rated ? "r" : "u";
    }

    // Time, increment and rated flag, one space apart.
    std::string timeControlText(const session::GameState& game)
    {
        return numberOrBlank(game.initialMinutes()) + " " + numberOrBlank(game.incrementSeconds())
            + " " + ratedText(game.rated());
    }

} // namespace

std::string materialText(std::optional<int32_t> material)
{
    // Zero is a real value and shows as "0"; only a missing one gives an empty text.
    return material ? std::to_string(*material) : std::string();
}

std::string bracketedMaterial(std::optional<int32_t> material)
{
    return material ? "[" + std::to_string(*material) + "]" : std::string();
}

std::string gameLine(const session::GameState& game)
{
    std::string number = game.gameNumber();
    // Works on a copy: "1 23" becomes "123" in the line while the record keeps its spaces.
    number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
    return "#" + number + " " + timeControlText(game) + " " + game.ratingType();
}

std::string materialLine(const session::GameState& game)
{
    std::string line
        = materialText(game.whiteMaterial()) + " - " + materialText(game.blackMaterial()) + " ";
    // "none" is the record's word for no move yet. With a move the line has two spaces before it,
    // as in "39 - 38  Nf3"; without one it ends in a space.
    if (game.lastMoveText() != "none")
        line += " " + game.lastMoveText();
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
    // The strength follows the name or title directly, as in "Ann[39] 1800"; when it is empty the
    // line equals the one beside the board.
    return withTitle(name, title) + bracketedStrength + " " + rating;
}

std::string smallBoardInfoLine(const session::GameState& game)
{
    return game.ratingType() + " " + timeControlText(game) + " "
        + materialText(game.whiteMaterial()) + " - " + materialText(game.blackMaterial()) + " "
        + game.gameResult();
}

std::string smallBoardPlayerLine(const std::string& clock, const std::string& name,
    const std::string& title, const std::string& rating)
{
    return clock + " " + withTitle(name, title) + " " + rating;
}

} // namespace corvane::board
