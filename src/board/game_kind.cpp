#include "board/game_kind.h"

namespace corvane::board {

bool isCrazyhouse(const session::GameState& game)
{
    return game.ratingType() == "Crazyhouse";
}

bool isScrollBackVariant(const session::GameState& game)
{
    const int32_t wild = game.wild();
    return wild == 0 || wild == 17 || wild == 25 || wild == 26;
}

bool isObservedGame(const session::GameState& game)
{
    return game.relationToGame() == "0" || game.relationToGame() == "-2";
}

bool isSposition(const session::GameState& game)
{
    return game.relationToGame() == "-3";
}

bool arrowsStepGame(const session::GameState& game)
{
    return game.iamexamining()
        || (isScrollBackVariant(game) && (isObservedGame(game) || isSposition(game)));
}

bool isFlipped(const session::GameState& game)
{
    return game.flipType() == "1";
}

} // namespace corvane::board
