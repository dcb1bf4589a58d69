// The board component's one reading of a board's picture: the scene it paints, the elements a
// screen reader finds, in the board's reading order, and what lies under a point. Squares are
// drawn and hit as display squares and named and reported as real squares, through the one
// turn of board_orientation.h.
#pragma once

#include "chessboard/accessible_element.h"
#include "chessboard/board_hits.h"
#include "chessboard/board_scene.h"
#include "chessboard/board_surroundings.h"
#include "chessboard/shown_board.h"

#include <vector>

namespace corvane::chessboard {

// Everything one frame of a board is built from.
struct BoardPicture {
    ShownBoard shown;
    BoardSurroundings around;
};

BoardScene sceneOf(const BoardPicture& picture, const SceneRequest& request);

// Squares and hand cells named through square_names; each element's target is its real square,
// holdings square or arrow.
std::vector<AccessibleElement> elementsOf(const BoardPicture& picture, const SceneRequest& request);

// The acting arrow and the square under (x, y); while something is picked up only its own
// holdings cell counts.
BoardHit hitOf(const BoardPicture& picture, const SceneRequest& request, double x, double y);

} // namespace corvane::chessboard
