// Paints a server board's scene with QPainter over the background the view has painted: the text
// lines first, then the squares with their pieces and the last-move and premove frames, the piece
// that follows the pointer, and last the holdings column (which covers a piece dragged over it).
// Piece images come from the shared cache; nothing is drawn from SVG here.
#pragma once

#include "board/board_scene.h"

#include <QtGlobal>

class QPainter;

namespace corvane::board::ui {

class BoardImageCache;

void paintBoardScene(QPainter& painter, const BoardScene& scene, BoardImageCache& images,
    int pieceType, qreal scale);

} // namespace corvane::board::ui
