/*
 * Draws the graph in layers, each over the one before: axes and labels, discs, info texts, then
 * the cross-hair. The helpers share one painter and leave their pen, brush and font set on it, so
 * each sets what it needs or relies on an earlier call, as drawAxes does for its font. Positions
 * come from the scene's geometry and, for discs, from seekDiscs().
 */
#include "seeks/ui/seek_graph_painter.h"

#include "platform/localized.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_color.h"
#include "seeks/seek_disc.h"

#include <QFont>
#include <QPainter>

namespace corvane::seeks::ui {

namespace {

    using platform::qt::localizedText;
    using platform::qt::toQColor;

    // Sized in pixels, not points, so the text keeps its proportion to the fixed pixel offsets
    // used below, whatever the screen's resolution.
    QFont courier(int pixelSize)
    {
        QFont font(QStringLiteral("Courier"));
        font.setPixelSize(pixelSize);
        return font;
    }

    // Texts are placed by their top left corner.
    void drawTextAt(QPainter& painter, int x, int y, const QString& text)
    {
        painter.drawText(QRect(x, y, 4000, 400), Qt::AlignLeft | Qt::AlignTop, text);
    }

    // A label placed by the middle of its left edge, so that it sits on a row's line.
    void drawTextCentredAt(QPainter& painter, int x, int y, const QString& text)
    {
        // The box reaches 200 above and below y, so centring in it puts the text's middle on y:
        // for y 300 it spans 100 to 500.
        painter.drawText(QRect(x, y - 200, 4000, 400), Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    // An ellipse is given by its bounding box: centre 50 and radius 8 start at 42 and span 16. The
    // pen is off because an outline would make the circle larger than its radius.
    void fillCircle(QPainter& painter, int x, int y, int radius, const QColor& color)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QRect(x - radius, y - radius, 2 * radius, 2 * radius));
    }

    void drawAxes(QPainter& painter, const SeekGraphScene& scene)
    {
        const SeekGraphGeometry& g = scene.geometry;
        painter.setPen(Qt::black);
        drawTextAt(
            painter, 125, 16, localizedText("Click for info/right-click - release - selects."));
        painter.fillRect(QRect(g.blitzBaseX, 0, 1, g.baseHeightBottom), Qt::black);
        painter.fillRect(QRect(g.standardBaseX, 0, 1, g.baseHeightBottom), Qt::black);
        drawTextAt(painter, 0, 30, localizedText("Rating"));
        drawTextAt(painter, g.boundsWidth - 75, g.baseHeightBottom + 20, localizedText("Time"));
        for (int rating : { 1000, 1500, 2000, 2500 }) {
            drawTextCentredAt(
                painter, 0, ratingLabelY(g, scene.store, rating), QString::number(rating));
        }
    }

    // Circles are painted from the largest to the smallest, so the ring colour shows only as the
    // band between innerRadius and radius. A dotRadius of 0 means no dot.
    void drawDisc(QPainter& painter, const SeekDisc& disc)
    {
        if (disc.ring)
            fillCircle(painter, disc.centreX, disc.centreY, disc.radius, toQColor(*disc.ring));
        fillCircle(painter, disc.centreX, disc.centreY, disc.innerRadius, toQColor(disc.color));
        if (disc.dotRadius > 0)
            fillCircle(painter, disc.centreX, disc.centreY, disc.dotRadius, toQColor(kUnratedDot));
    }

    void drawFocusRing(QPainter& painter, const SeekDisc& disc)
    {
        // The brush still holds the last disc's colour and would fill the ring over the disc, so
        // it is cleared first.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 2));
        // For a radius of 8 the ring's line is centred at 11 and, being 2 wide, covers 10 to 12,
        // which leaves a gap of 2 around the disc.
        const int r = disc.radius + 3;
        painter.drawEllipse(QRect(disc.centreX - r, disc.centreY - r, 2 * r, 2 * r));
    }

    void drawInfo(QPainter& painter, const SeekGraphScene& scene)
    {
        const SeekGraphGeometry& g = scene.geometry;
        const auto lines = infoLines(scene.info);
        painter.setPen(toQColor(scene.info.color));
        painter.setFont(courier(18));
        // The texts start below the graph and step by 20: with its bottom at 400 they are placed
        // at 435, 455, 475 and so on.
        int y = g.baseHeightBottom + 35;
        for (const auto& line : lines) {
            drawTextAt(painter, 10, y, QString::fromStdString(line));
            y += 20;
        }
    }

} // namespace

void paintSeekGraph(QPainter& painter, const SeekGraphScene& scene)
{
    const SeekGraphGeometry& g = scene.geometry;
    painter.setFont(courier(16));
    drawAxes(painter, scene);

    painter.setRenderHint(QPainter::Antialiasing, true);
    // The focused seek is matched by address, so it must point into the same store. Its ring is
    // drawn with its disc, so a later disc that overlaps can cover part of it.
    for (const SeekDisc& disc : seekDiscs(g, scene.store)) {
        drawDisc(painter, disc);
        if (disc.seek == scene.focused)
            drawFocusRing(painter, disc);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    drawInfo(painter, scene);
    // The vertical line stops at the graph's bottom, while the horizontal one runs the full width.
    if (scene.crossHair) {
        painter.fillRect(QRect(scene.crossHair->x(), 0, 1, g.baseHeightBottom), Qt::black);
        painter.fillRect(QRect(0, scene.crossHair->y(), g.boundsWidth, 1), Qt::black);
    }
}

} // namespace corvane::seeks::ui
