// Square numbering and move texts of engine moves.
#include "quorix/engine_move.h"

namespace corvane::quorix {

namespace {

    std::string indexText(int index)
    {
        return { static_cast<char>('a' + index % 8), static_cast<char>('8' - index / 8) };
    }

    std::string dropText(int from)
    {
        static constexpr char letters[6] = { ' ', 'P', 'N', 'B', 'R', 'Q' };
        const int code = -from;
        return { code >= 1 && code <= 5 ? letters[code] : '?', '@' };
    }

} // namespace

int realIndex(int engineSquare, bool engineIsWhite)
{
    return engineIsWhite ? 64 - engineSquare : engineSquare - 1;
}

int engineSquare(int realIndex, bool engineIsWhite)
{
    return engineIsWhite ? 64 - realIndex : realIndex + 1;
}

std::string displaySquareText(int engineSquare)
{
    return indexText(engineSquare - 1);
}

std::string displayText(const EngineMove& move)
{
    const std::string from = move.from >= 1 ? displaySquareText(move.from) : dropText(move.from);
    return from + displaySquareText(move.to);
}

std::string mirroredText(const EngineMove& move)
{
    EngineMove mirrored = move;
    mirrored.to = 65 - move.to;
    if (move.from >= 1)
        mirrored.from = 65 - move.from;
    return displayText(mirrored);
}

std::string promotionSuffix(int promotion)
{
    static constexpr char letters[7] = { 0, 0, 'N', 'B', 'R', 'Q', 'K' };
    if (promotion < 2 || promotion > 6)
        return {};
    return { '=', letters[promotion] };
}

std::string coordinateText(const EngineMove& move, bool engineIsWhite)
{
    if (move.castle == -1 || move.castle == -2) {
        // Castle -1 goes towards engine square 1: the queen side for a Black engine (square 1 is
        // a8), the king side for a White one (square 1 is h1).
        const bool queenSide = (move.castle == -1) != engineIsWhite;
        return queenSide ? "o-o-o" : "o-o";
    }
    const std::string from
        = move.from >= 1 ? indexText(realIndex(move.from, engineIsWhite)) : dropText(move.from);
    return from + indexText(realIndex(move.to, engineIsWhite)) + promotionSuffix(move.promotion);
}

} // namespace corvane::quorix
