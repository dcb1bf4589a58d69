// What a board shows, as the board view asks it: the scene of one frame for the view's size, the
// selection and the piece following the pointer; the elements a screen reader finds; and what
// lies under a point. The server board, the offline board and the explorer each supply one,
// worked out from their own game; the view draws, hit-tests and reads any of them alike.
#pragma once

#include "chess/board.h"
#include "chessboard/accessible_element.h"
#include "chessboard/board_hits.h"
#include "chessboard/board_scene.h"

#include <vector>

namespace corvane::chessboard {

struct SceneRequest {
    int width = 0;
    int height = 0;
    // The size of the widget the board stands in (the offline board's layout follows its shape).
    int hostWidth = 0;
    int hostHeight = 0;
    // The picked-up display square or holdings square.
    int from = chess::kNoSquare;
    // A drag is under way: the picked-up piece follows this point.
    bool dragging = false;
    double dragX = 0;
    double dragY = 0;
};

class BoardScenery {
public:
    virtual ~BoardScenery() = default;

    virtual BoardScene scene(const SceneRequest& request) const = 0;
    // In reading order; squares and hand cells named through square_names.
    virtual std::vector<AccessibleElement> elements(const SceneRequest& request) const = 0;
    // The arrow and the square under (x, y); while something is picked up only its own holdings
    // cell counts.
    virtual BoardHit hitAt(const SceneRequest& request, double x, double y) const = 0;
};

} // namespace corvane::chessboard
