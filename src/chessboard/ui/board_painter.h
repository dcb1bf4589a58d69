// Paints a board's scene with QPainter over the background the view has painted, in the scene's
// order: the underlays, the texts, the squares with their pieces and their last-move and premove
// frames, the marks over them, the piece that follows the pointer, the holdings column (which
// covers a piece dragged over it), the labels and last the arrows drawn as shapes. Piece images
// come from the shared cache, quick ones while the board is being resized.
#pragma once

#include "chessboard/board_scene.h"
#include "chessboard/ui/board_image_cache.h"

#include <QColor>
#include <QFont>
#include <QtGlobal>

#include <optional>

class QPainter;
class QWidget;

namespace corvane::chessboard::ui {

struct PaintStyle {
    int pieceType = 1;
    qreal scale = 1;
    ImageQuality quality = ImageQuality::Exact;
    // The font of the labels; their size is set here.
    QFont labelFont;
};

void paintBoardScene(
    QPainter& painter, const BoardScene& scene, BoardImageCache& images, const PaintStyle& style);

// What shows around and behind a board view: the texture of `boardBackground` stretched over the
// whole view, or else `color`, or else the view's own window colour.
void paintBoardBackground(QPainter& painter, const QWidget& view, BoardImageCache& images,
    int boardBackground, std::optional<QColor> color, ImageQuality quality = ImageQuality::Exact);

} // namespace corvane::chessboard::ui
