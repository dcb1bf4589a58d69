/*
 * Turns a prepared scene of rectangles, colours and piece codes into QPainter calls and keeps no
 * state of its own between paints. The background has to be painted before the scene, because it
 * fills the whole view. Both entry points fetch their pixmaps from the cache passed in, and a null
 * pixmap leaves what is already painted showing.
 */
#include "board/ui/board_painter.h"

#include "board/board_colors.h"
#include "board/piece_images.h"

#include <QFont>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace corvane::board::ui {

namespace {

    QColor toQColor(const platform::Color& c)
    {
        return QColor(c.red, c.green, c.blue, c.alpha);
    }

    QRectF toQRectF(const platform::ViewRect& r)
    {
        return QRectF(r.x, r.y, r.width, r.height);
    }

    // The board's texts are in "Courier" at sizes given in points of the layout.
    QFont courier(int size)
    {
        QFont font(QStringLiteral("Courier"));
        // Pixel size ties the text to the layout's coordinates rather than to the font resolution.
        // Qt accepts only sizes above zero, so a layout size of 0 becomes 1.
        font.setPixelSize(std::max(size, 1));
        return font;
    }

    void drawText(QPainter& painter, const std::string& text, double x, double y, int size)
    {
        painter.setFont(courier(size));
        // The point given is the top left corner of the text, not its baseline. The colour is the
        // painter's current pen, which the caller sets first.
        painter.drawText(QRectF(x, y, 4000, size * 2.0), Qt::AlignLeft | Qt::AlignTop,
            QString::fromStdString(text));
    }

    // The cache, set and scale the pieces of one paint come from.
    struct PieceSource {
        BoardImageCache& images;
        int pieceType;
        qreal scale;
        ImageQuality quality;
    };

    void drawPiece(
        QPainter& painter, const PieceSource& source, int32_t code, const platform::ViewRect& rect)
    {
        const QRectF target = toQRectF(rect);
        // The cache takes whole sizes, so a square 45.6 wide asks for a piece 46 wide.
        const QPixmap& pixmap = source.images.piece(pieceImageName(source.pieceType, code),
            target.size().toSize(), source.scale, source.quality);
        if (!pixmap.isNull())
            painter.drawPixmap(target.topLeft(), pixmap);
    }

    // Four strips on the inside of the square's edges.
    void drawFrame(QPainter& painter, const platform::ViewRect& r, int width, QColor colour)
    {
        const double w = width;
        painter.fillRect(QRectF(r.x, r.y, r.width, w), colour);
        painter.fillRect(QRectF(r.x, r.y, w, r.height), colour);
        // With x 100, width 50 and a frame of 3, this strip starts at 147 and ends on the edge.
        painter.fillRect(QRectF(r.x + r.width - w, r.y, w, r.height), colour);
        painter.fillRect(QRectF(r.x, r.y + r.height - w, r.width, w), colour);
    }

} // namespace

void paintBoardScene(QPainter& painter, const BoardScene& scene, BoardImageCache& images,
    int pieceType, qreal scale, ImageQuality quality)
{
    if (!scene.hasGame)
        return;
    const PieceSource pieces { images, pieceType, scale, quality };
    painter.setPen(toQColor(scene.textColor));
    for (const PlacedText& text : scene.layout.texts)
        drawText(painter, text.text, text.x, text.y, text.fontSize);

    for (const SceneSquare& square : scene.squares) {
        painter.fillRect(toQRectF(square.rect), toQColor(square.fill));
        // A held back piece leaves its square's fill and frames in place.
        if (square.piece > chess::piece::empty && !square.heldBack)
            drawPiece(painter, pieces, square.piece, square.rect);
        if (square.lastMoveFrame)
            drawFrame(painter, square.rect, scene.frameWidth, toQColor(kLastMoveFrame));
        if (square.premoveFrame)
            drawFrame(painter, square.rect, scene.frameWidth, toQColor(kPremoveFrame));
    }

    // Drawn after the loop, or the fill of a later square would cover it.
    if (scene.dragged)
        drawPiece(painter, pieces, scene.dragged->piece, scene.dragged->rect);

    // The counts use the pen too, which still has the colour of the text lines.
    painter.setPen(toQColor(kHoldingsCount));
    const double countDrop = scene.layout.geometry.crazyY * 0.2;
    for (const SceneHolding& cell : scene.holdings) {
        painter.fillRect(toQRectF(cell.rect), toQColor(cell.fill));
        if (cell.count < 1)
            continue;
        drawPiece(painter, pieces, cell.piece, cell.rect);
        // A single piece shows no number.
        if (cell.count >= 2)
            drawText(painter, std::to_string(cell.count), cell.rect.x, cell.rect.y + countDrop,
                scene.holdingsCountSize);
    }
}

void paintBoardBackground(QPainter& painter, const QWidget& view, BoardImageCache& images,
    int boardBackground, std::optional<QColor> color, ImageQuality quality)
{
    const QRect area(QPoint(0, 0), view.size());
    if (boardBackground != 0) {
        const QPixmap& texture
            = images.texture(boardBackground, view.size(), view.devicePixelRatioF(), quality);
        if (!texture.isNull()) {
            // The source rectangle is in the pixmap's own pixels, so the whole texture fills the
            // view at any screen scale.
            painter.drawPixmap(QRectF(area), texture, QRectF(texture.rect()));
            return;
        }
    }
    painter.fillRect(area, color.value_or(view.palette().window().color()));
}

} // namespace corvane::board::ui
