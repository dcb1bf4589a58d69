// Where the seek graph draws: three regions side by side (bullet, blitz, standard), each cut
// into its grid's columns, and the rating rows from the bottom line upwards. Recomputed from the
// view's size at every drawing. Whole points throughout; divisions cut toward zero and a division
// by a count of 0 gives 0. A default geometry is the one before the first layout.
#pragma once

#include "session/seek_graph_data.h"

namespace corvane::seeks {

struct SeekGraphGeometry {
    bool laidOut = false;
    // Wider than high: blitz discs are then drawn at the basic size.
    bool landscape = false;
    int boundsWidth = 0;
    int width = 50; // usable width: bounds width - bulletBaseX
    int height = 50;
    int seekHeight = 0; // one rating row
    int bulletBaseX = 0;
    int bulletSeekW = 0;
    int blitzBaseX = 0;
    int blitzSeekW = 0;
    int standardBaseX = 0;
    int standardSeekW = 0;
    int baseHeightBottom = 0; // y of row 0
    int baseHeightTop = 0;
    int drawWidth = 0; // basic disc diameter

    int baseX(int timeClass) const;
    int columnWidth(int timeClass) const;
    // Every region and row has room: only then are discs drawn and hit.
    bool usable() const;
};

SeekGraphGeometry seekGraphGeometry(
    int boundsWidth, int boundsHeight, const session::SeekGraphData& store);

// The y of the middle of a rating label ("1000", "1500", ...): the line of the row its rating falls
// in, on which the discs of that row sit.
int ratingLabelY(
    const SeekGraphGeometry& geometry, const session::SeekGraphData& store, int rating);

} // namespace corvane::seeks
