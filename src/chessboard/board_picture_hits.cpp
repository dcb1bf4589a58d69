/*
 * Tests the arrows and the squares independently, so one hit can carry both; the first acting
 * arrow whose box strictly contains the point wins, and a point on its edge misses.
 */
#include "chessboard/board_picture.h"

namespace corvane::chessboard {

BoardHit hitOf(const BoardPicture& picture, const SceneRequest& request, double x, double y)
{
    BoardHit hit;
    for (const BoardArrow& arrow : picture.around.arrows) {
        const platform::ViewRect& box = arrow.touch;
        if (arrow.acts && box.x < x && x < box.x + box.width && box.y < y
            && y < box.y + box.height) {
            hit.arrow = arrow.arrow;
            break;
        }
    }
    hit.square = squareAt(picture.around.geometry, picture.shown, request.from, x, y);
    return hit;
}

} // namespace corvane::chessboard
