#include "chessboard/board_scene.h"

namespace corvane::chessboard {

platform::ViewRect pieceAtPointer(const BoardGeometry& g, double x, double y)
{
    return { x - g.squareX / 2, y - g.squareY / 2, static_cast<double>(g.squareX),
        static_cast<double>(g.squareY) };
}

} // namespace corvane::chessboard
