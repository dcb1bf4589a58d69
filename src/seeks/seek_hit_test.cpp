#include "seeks/seek_hit_test.h"

#include "seeks/seek_disc.h"

#include <algorithm>

namespace corvane::seeks {

namespace {

    // A point on a region's border counts to the region on its right, and the blitz border to
    // standard, as the graph has always answered.
    int regionAt(const SeekGraphGeometry& g, int mx)
    {
        if (mx < g.blitzBaseX)
            return session::Bullet;
        if (g.blitzBaseX < mx && mx < g.standardBaseX)
            return session::Blitz;
        return session::Standard;
    }

} // namespace

session::SeekRecord seekAt(
    const SeekGraphGeometry& geometry, const session::SeekGraphData& store, int mx, int my)
{
    const SeekGraphGeometry& g = geometry;
    if (!g.usable())
        return nullptr;
    // Below the plot, where the info texts are.
    if (my > g.baseHeightBottom + 2 * g.blitzSeekW)
        return nullptr;

    const int timeClass = regionAt(g, mx);
    const int r = drawnDiameter(g, timeClass) / 2;
    const int baseX = g.baseX(timeClass);
    const int columnWidth = g.columnWidth(timeClass);
    const int width = store.widthOf(timeClass);

    const int column = std::max(0, (mx - baseX) / columnWidth);
    if (column >= width)
        return nullptr;
    const int t = g.baseHeightBottom + r - my;
    if (t < 0)
        return nullptr;
    const int row = t / g.seekHeight;
    if (row >= store.height())
        return nullptr;

    const int centre = baseX + columnWidth / 2 + columnWidth * column;
    if (mx < centre - r || mx > centre + r)
        return nullptr;
    // Above the disc of its row, in the gap below the next one.
    if (row != 0 && (g.baseHeightBottom - r - my) / g.seekHeight == row)
        return nullptr;

    return store.gridOf(timeClass)[static_cast<std::size_t>(column + width * row)];
}

} // namespace corvane::seeks
