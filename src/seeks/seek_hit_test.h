// Which seek lies under a point of the graph: the point picks a region, a column and a rating row,
// and must fall within the disc's width around the column's centre. Nothing is hit before the
// first layout or while a region or row has no room, so no size is ever divided by zero.
#pragma once

#include "seeks/seek_graph_geometry.h"
#include "session/seek_graph_data.h"

namespace corvane::seeks {

// The record under (mx, my), or null for an empty slot or no slot.
session::SeekRecord seekAt(
    const SeekGraphGeometry& geometry, const session::SeekGraphData& store, int mx, int my);

} // namespace corvane::seeks
