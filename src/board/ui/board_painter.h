// Paints a server board's scene with QPainter over the background the view has painted: the text
// lines first, then the squares with their pieces and the last-move and premove frames, the piece
// that follows the pointer, and last the holdings column (which covers a piece dragged over it).
// Piece images come from the shared cache, quick ones while the board is being resized.
#pragma once

#include "board/board_scene.h"
#include "board/ui/board_image_cache.h"

#include <QColor>
#include <QtGlobal>

#include <optional>

class QPainter;
class QWidget;

namespace corvane::board::ui {

void paintBoardScene(QPainter& painter, const BoardScene& scene, BoardImageCache& images,
    int pieceType, qreal scale, ImageQuality quality);

// What shows around and behind a board view: the texture of `boardBackground` stretched over the
// whole view, or else `color`, or else the view's own window colour.
void paintBoardBackground(QPainter& painter, const QWidget& view, BoardImageCache& images,
    int boardBackground, std::optional<QColor> color, ImageQuality quality = ImageQuality::Exact);

} // namespace corvane::board::ui
