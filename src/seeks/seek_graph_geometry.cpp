/*
 * Turns the view's size and the store's grid counts into region edges, column widths and a row
 * height, from which the label positions follow. The edges must be set before the widths, which
 * are the gaps between them divided by the counts.
 */
#include "seeks/seek_graph_geometry.h"

#include <algorithm>

namespace corvane::seeks {

namespace {

    int divided(int value, int count)
    {
        return count == 0 ? 0 : value / count;
    }

} // namespace

int SeekGraphGeometry::baseX(int timeClass) const
{
    return timeClass == session::Bullet ? bulletBaseX
        : timeClass == session::Blitz   ? blitzBaseX
                                        : standardBaseX;
}

int SeekGraphGeometry::columnWidth(int timeClass) const
{
    return timeClass == session::Bullet ? bulletSeekW
        : timeClass == session::Blitz   ? blitzSeekW
                                        : standardSeekW;
}

// Tests for above zero, not just nonzero: at a bounds width of 70 the blitz region would span 32 -
// 38 = -6.
bool SeekGraphGeometry::usable() const
{
    return laidOut && seekHeight > 0 && bulletSeekW > 0 && blitzSeekW > 0 && standardSeekW > 0
        && drawWidth > 0;
}

SeekGraphGeometry seekGraphGeometry(
    int boundsWidth, int boundsHeight, const session::SeekGraphData& store)
{
    SeekGraphGeometry g;
    g.laidOut = true;
    g.landscape = boundsWidth > boundsHeight;
    g.boundsWidth = boundsWidth;
    g.bulletBaseX = 30;
    g.width = boundsWidth - g.bulletBaseX;
    g.height = boundsHeight - 50;
    if (g.height < g.width)
        g.height += 50;
    // For bounds of 400 by 600 the width is 370, so blitz starts at 104, standard at 296, and the
    // bottom line lies at 470.
    g.blitzBaseX = g.width / 5 + 30;
    g.standardBaseX = 4 * g.width / 5;
    g.baseHeightBottom = std::max(150, g.height - 80);
    g.baseHeightTop = 60;
    g.seekHeight = divided(g.baseHeightBottom - g.baseHeightTop, store.height());
    g.bulletSeekW = divided(g.blitzBaseX - g.bulletBaseX, store.bulletW());
    g.blitzSeekW = divided(g.standardBaseX - g.blitzBaseX, store.blitzW());
    g.standardSeekW = divided(g.width - g.standardBaseX, store.standardW());
    // The smallest of the four, so a basic disc fits its slot in each region.
    g.drawWidth = std::min({ g.bulletSeekW, g.seekHeight, g.blitzSeekW, g.standardSeekW });
    return g;
}

// y grows downwards: with the bottom at 470 and rows of 20, row 5 gives 370.
int ratingLabelY(const SeekGraphGeometry& geometry, const session::SeekGraphData& store, int rating)
{
    return geometry.baseHeightBottom - geometry.seekHeight * store.getHeightAt(rating);
}

} // namespace corvane::seeks
