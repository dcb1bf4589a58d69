// Square numbering of engine moves.
#include "quorix/engine_move.h"

namespace corvane::quorix {

int realIndex(int engineSquare, bool engineIsWhite)
{
    return engineIsWhite ? 64 - engineSquare : engineSquare - 1;
}

int engineSquare(int realIndex, bool engineIsWhite)
{
    return engineIsWhite ? 64 - realIndex : realIndex + 1;
}

} // namespace corvane::quorix
