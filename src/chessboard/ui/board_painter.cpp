/*
 * Paints a finished scene in a fixed order, later layers covering earlier ones: underlays, texts,
 * squares with their pieces and frames, marks, the dragged piece, the hand cells, labels and arrow
 * glyphs. Rectangles and colours come ready from the scene, while pieces and tiles come from the
 * image cache. The helpers share one painter and some leave its pen, brush or font changed, so
 * each step sets what it relies on. The background is painted by a separate function, which has to
 * run first if it is not to cover the scene.
 */
#include "chessboard/ui/board_painter.h"

#include "chessboard/board_colors.h"
#include "chessboard/piece_images.h"
#include "platform/qt/qt_color.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>

namespace corvane::chessboard::ui {

namespace {

    using platform::qt::toQColor;

    constexpr int kLabelFontSize = 16;

    QRectF toQRectF(const platform::ViewRect& r)
    {
        return QRectF(r.x, r.y, r.width, r.height);
    }

    // The board's texts are in "Courier" at sizes given in points of the layout.
    QFont courier(int size)
    {
        QFont font(QStringLiteral("Courier"));
        // Qt accepts only pixel sizes above zero, so a tiny layout falls back to 1.
        font.setPixelSize(std::max(size, 1));
        return font;
    }

    void drawText(QPainter& painter, const std::string& text, double x, double y, int size)
    {
        painter.setFont(courier(size));
        // The box is far wider than a board needs, so that a text is not wrapped; x and y are its
        // top left corner.
        painter.drawText(QRectF(x, y, 4000, size * 2.0), Qt::AlignLeft | Qt::AlignTop,
            QString::fromStdString(text));
    }

    // The cache, set and scale the pieces of one paint come from.
    struct PieceSource {
        BoardImageCache& images;
        const PaintStyle& style;
    };

    void drawPiece(
        QPainter& painter, const PieceSource& source, int32_t code, const platform::ViewRect& rect)
    {
        const QRectF target = toQRectF(rect);
        // The size is rounded to whole points for the cache. The pixmap is then placed by its
        // corner alone and not stretched, its own pixel ratio giving it the right size.
        const QPixmap& pixmap = source.images.piece(pieceImageName(source.style.pieceType, code),
            target.size().toSize(), source.style.scale, source.style.quality);
        if (!pixmap.isNull())
            painter.drawPixmap(target.topLeft(), pixmap);
    }

    // Four strips on the inside of the square's edges.
    void drawFrame(QPainter& painter, const platform::ViewRect& r, int width, QColor colour)
    {
        // Filled strips stay wholly within the square, whereas a pen drawn along the edge would
        // spill half its width into the neighbours.
        const double w = width;
        painter.fillRect(QRectF(r.x, r.y, r.width, w), colour);
        painter.fillRect(QRectF(r.x, r.y, w, r.height), colour);
        painter.fillRect(QRectF(r.x + r.width - w, r.y, w, r.height), colour);
        painter.fillRect(QRectF(r.x, r.y + r.height - w, r.width, w), colour);
    }

    void drawMark(QPainter& painter, const SceneMark& mark)
    {
        if (!mark.outline) {
            painter.fillRect(toQRectF(mark.rect), toQColor(mark.colour));
            return;
        }
        painter.setPen(QPen(toQColor(mark.colour), 1));
        painter.setBrush(Qt::NoBrush);
        // A pen one unit wide is centred on its path, so the half-unit inset keeps the outline
        // inside: a mark from 0 to 40 is traced from 0.5 to 39.5.
        painter.drawRect(toQRectF(mark.rect).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    void drawLabel(QPainter& painter, const SceneLabel& label)
    {
        Qt::Alignment alignment = Qt::AlignLeft;
        if (label.alignment == SceneLabel::Alignment::Centre)
            alignment = Qt::AlignHCenter;
        else if (label.alignment == SceneLabel::Alignment::Right)
            alignment = Qt::AlignRight;
        painter.drawText(toQRectF(label.rect), alignment | Qt::AlignVCenter | Qt::TextSingleLine,
            QString::fromStdString(label.text));
    }

    // One or two triangles pointing left (arrows 1, 2) or right (3, 4); arrows 1 and 4 also
    // carry a bar at the end they jump to.
    QPainterPath arrowGlyph(int arrow, const QRectF& box)
    {
        // All measures derive from `side`, so the glyph scales with its box. In a box of 50 by 50
        // the side is 30; a jump glyph is 42 wide and starts at 4, a single one is 24 wide and
        // starts at 13.
        const bool left = arrow <= 2;
        const bool jump = arrow == 1 || arrow == 4;
        const double side = std::min(box.width(), box.height()) * 0.6;
        const double top = box.center().y() - side / 2;
        const double width = jump ? side * 1.4 : side * 0.8;
        const double start = box.center().x() - width / 2;
        QPainterPath path;
        // `x` is the triangle's left edge whichever way it points; only the tip and the base
        // change places.
        const auto triangle = [&](double x) {
            const double tip = left ? x : x + side * 0.6;
            const double base = left ? x + side * 0.6 : x;
            path.moveTo(tip, top + side / 2);
            path.lineTo(base, top);
            path.lineTo(base, top + side);
            path.closeSubpath();
        };
        if (jump) {
            const double bar = side * 0.15;
            path.addRect(QRectF(left ? start : start + width - bar, top, bar, side));
            // For arrow 1 in that box the bar covers 4 to 8.5 and the triangles start at 8.5 and
            // 22. Each is 18 wide, so they overlap by 4.5. Arrow 4 mirrors this from the right
            // end.
            triangle(left ? start + bar : start + width - bar - side * 0.6);
            triangle(left ? start + bar + side * 0.45 : start + width - bar - side * 1.05);
        } else {
            // Centres the triangle in the glyph's width: in the same box it runs from 16 to 34,
            // around the middle at 25.
            triangle(start + (width - side * 0.6) / 2);
        }
        return path;
    }

    void paintSquares(QPainter& painter, const BoardScene& scene, const PieceSource& pieces)
    {
        for (const SceneSquare& square : scene.squares) {
            painter.fillRect(toQRectF(square.rect), toQColor(square.fill));
            // The fill goes first because it would cover the piece, and the frames go last so that
            // the piece does not hide them. A held-back piece leaves just the fill. Where a square
            // has both frames, the premove's is on top.
            if (square.piece > chess::piece::empty && !square.heldBack)
                drawPiece(painter, pieces, square.piece, square.rect);
            if (square.lastMoveFrame)
                drawFrame(painter, square.rect, scene.frameWidth, toQColor(scene.lastMoveColor));
            if (square.premoveFrame)
                drawFrame(painter, square.rect, scene.frameWidth, toQColor(kPremoveFrame));
        }
    }

    // The count of a hand cell in white on a dark badge, which reads on any square colour, tile
    // and piece.
    void drawHoldingsCount(QPainter& painter, int count, const platform::ViewRect& badge)
    {
        const QRectF box = toQRectF(badge).adjusted(1, 1, -1, -1);
        const QString text = QString::number(count);
        // The family is that of the font the painter holds at this moment, before paintBoardScene
        // sets the label font; only weight and size are chosen here.
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(std::max(1, static_cast<int>(box.height() * 0.85)));
        const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
        // A wide count is shrunk in proportion to fit nine tenths of the badge: at 17 pixels, a
        // text 24 wide in a box 20 wide gets 17 * 18 / 24 = 12.75, cut to 12.
        if (textWidth > box.width() * 0.9)
            font.setPixelSize(
                std::max(1, static_cast<int>(font.pixelSize() * box.width() * 0.9 / textWidth)));
        // Saving and restoring keeps the badge's smoothing, pen, brush and font from reaching the
        // cells and labels painted after it.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 30, 30, 235));
        const double radius = std::min(box.width(), box.height()) / 4;
        painter.drawRoundedRect(box, radius, radius);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
        painter.restore();
    }

    void paintHoldings(QPainter& painter, const BoardScene& scene, const PieceSource& pieces)
    {
        for (const SceneHolding& cell : scene.holdings) {
            const QPixmap& tile = pieces.images.tile(cell.tile);
            // Without a tile the cell still gets its plain fill, so a file that fails to load
            // leaves no hole in the column.
            if (tile.isNull()) {
                painter.fillRect(toQRectF(cell.rect), toQColor(cell.fill));
            } else {
                painter.save();
                painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
                painter.drawPixmap(toQRectF(cell.rect), tile, QRectF(tile.rect()));
                painter.restore();
            }
            // An empty cell shows its background alone, with neither piece nor count.
            if (cell.count < 1)
                continue;
            const HoldingParts parts = holdingParts(cell);
            drawPiece(painter, pieces, cell.piece, parts.piece);
            // The badge is optional: holdingParts decides whether this cell shows its count.
            if (parts.count)
                drawHoldingsCount(painter, cell.count, *parts.count);
        }
    }

} // namespace

void paintBoardScene(
    QPainter& painter, const BoardScene& scene, BoardImageCache& images, const PaintStyle& style)
{
    // Without a game nothing is drawn and the background stays as it is.
    if (!scene.hasGame)
        return;
    const PieceSource pieces { images, style };
    // Smoothing is off so that the edges of squares, strips and marks stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const SceneMark& underlay : scene.underlays)
        drawMark(painter, underlay);
    // An outlined underlay leaves its own pen behind, so the text colour is set after the
    // underlays.
    painter.setPen(toQColor(scene.textColor));
    for (const SceneText& text : scene.texts)
        drawText(painter, text.text, text.x, text.y, text.fontSize);
    paintSquares(painter, scene, pieces);
    for (const SceneMark& mark : scene.marks)
        drawMark(painter, mark);
    // Painted after all squares and marks, since a square drawn later would cut into a piece lying
    // across several of them. Hand cells come later still and cover it where they meet.
    if (scene.dragged)
        drawPiece(painter, pieces, scene.dragged->piece, scene.dragged->rect);
    paintHoldings(painter, scene, pieces);

    QFont labelFont = style.labelFont;
    labelFont.setPixelSize(kLabelFontSize);
    painter.setFont(labelFont);
    // The pen is set again because outlined marks may have changed it since the texts were drawn.
    painter.setPen(toQColor(scene.textColor));
    for (const SceneLabel& label : scene.labels)
        drawLabel(painter, label);

    // The slanted sides of the triangles need smoothing; it is switched off again afterwards for
    // whatever the caller paints next.
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const SceneArrowGlyph& glyph : scene.arrowGlyphs)
        painter.fillPath(arrowGlyph(glyph.arrow, toQRectF(glyph.rect)), toQColor(glyph.colour));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void paintBoardBackground(QPainter& painter, const QWidget& view, BoardImageCache& images,
    int boardBackground, std::optional<QColor> color, ImageQuality quality)
{
    const QRect area(QPoint(0, 0), view.size());
    // Background 0 means a plain colour and skips the texture lookup. Any other choice without a
    // texture falls through to the same plain fill.
    if (boardBackground != 0) {
        const QPixmap& texture
            = images.texture(boardBackground, view.size(), view.devicePixelRatioF(), quality);
        if (!texture.isNull()) {
            // The whole texture is stretched over the view, because a quick one may have been made
            // for another size. Its source rectangle is in the texture's own pixels.
            painter.drawPixmap(QRectF(area), texture, QRectF(texture.rect()));
            return;
        }
    }
    // Without a colour from the caller, the view's palette supplies its window colour.
    painter.fillRect(area, color.value_or(view.palette().window().color()));
}

} // namespace corvane::chessboard::ui
