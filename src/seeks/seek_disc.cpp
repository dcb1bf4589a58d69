/*
 * Turns seeks placed on the graph's grid into discs ready to draw, with centre, radii and colours
 * in whole numbers. seekDiscs() goes through the store and seekDisc() works out each one, sized by
 * drawnDiameter().
 */
#include "seeks/seek_disc.h"

namespace corvane::seeks {

namespace {

    // A fifth more, figured in single precision and cut toward zero as the graph always has.
    int blitzDiameter(const SeekGraphGeometry& geometry)
    {
        if (geometry.landscape)
            return geometry.drawWidth;
        // For a drawWidth of 24, a fifth is 4.8, cut to 4, which gives 28.
        return geometry.drawWidth + static_cast<int>(static_cast<float>(geometry.drawWidth) * 0.2f);
    }

} // namespace

int drawnDiameter(const SeekGraphGeometry& geometry, int timeClass)
{
    if (timeClass == session::Blitz)
        return blitzDiameter(geometry);
    return geometry.drawWidth - 3;
}

SeekDisc seekDisc(const SeekGraphGeometry& geometry, const session::SeekGraphData& store,
    const session::Seek& seek)
{
    const int timeClass = seek.eTimeType();
    const int width = store.widthOf(timeClass);
    // Spots are numbered row by row: with width 3, spot 7 is column 1, row 2. A width of 0 would
    // divide by zero, so it falls back to the first cell.
    const int column = width == 0 ? 0 : seek.gridSpot() % width;
    const int row = width == 0 ? 0 : seek.gridSpot() / width;
    const int columnWidth = geometry.columnWidth(timeClass);
    const int d = drawnDiameter(geometry, timeClass);

    SeekDisc disc;
    // Only a pointer is kept, so the seek must outlive the disc.
    disc.seek = &seek;
    disc.timeClass = timeClass;
    disc.centreX = geometry.baseX(timeClass) + columnWidth * column + columnWidth / 2;
    // Row 0 lies at the bottom, and higher rows have a smaller y.
    disc.centreY = geometry.baseHeightBottom - geometry.seekHeight * row;
    disc.radius = d / 2;
    disc.color = seek.col();
    disc.ring = seek.compCol();
    // Multiplying before dividing keeps precision: d = 24 gives 10 inside a radius of 12.
    disc.innerRadius = disc.ring ? 5 * d / 12 : disc.radius;
    disc.dotRadius = seek.rated() == "u" ? d / 3 : 0;
    return disc;
}

std::vector<SeekDisc> seekDiscs(
    const SeekGraphGeometry& geometry, const session::SeekGraphData& store)
{
    std::vector<SeekDisc> discs;
    if (!geometry.usable())
        return discs;
    for (const auto& seek : store.placedSeeks())
        discs.push_back(seekDisc(geometry, store, *seek));
    return discs;
}

} // namespace corvane::seeks
