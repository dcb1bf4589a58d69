// What a board shows, as the board view asks it: the picture of one frame (the shown board and
// the description of its surroundings) for the view's size, the selection and the piece
// following the pointer. The server board, the offline board and the explorer each supply one,
// worked out from their own game; the board component builds the scene, the elements a screen
// reader finds and the hit tests from any of them alike.
#pragma once

#include "chessboard/board_picture.h"

namespace corvane::chessboard {

class BoardScenery {
public:
    virtual ~BoardScenery() = default;

    virtual BoardPicture picture(const SceneRequest& request) const = 0;
};

} // namespace corvane::chessboard
