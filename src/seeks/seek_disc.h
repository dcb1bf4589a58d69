// How one seek is drawn on the graph: a disc at its grid slot, in the seek's colour, with the
// variant's colour as an outer ring around a computer's variant seek and a white dot in the middle
// of an unrated one. Discs are listed in drawing order: bullet, blitz, standard, each grid by slot.
#pragma once

#include "platform/color.h"
#include "seeks/seek_graph_geometry.h"
#include "session/seek.h"

#include <optional>
#include <vector>

namespace corvane::seeks {

inline constexpr platform::Color kUnratedDot { 255, 255, 255 };

struct SeekDisc {
    const session::Seek* seek = nullptr; // the store's record, valid until the store changes
    int timeClass = session::Bullet;
    int centreX = 0;
    int centreY = 0;
    int radius = 0; // of the whole disc
    platform::Color color;
    // With an outer ring, `color` fills only the inner circle of `innerRadius`.
    std::optional<platform::Color> ring;
    int innerRadius = 0;
    int dotRadius = 0; // 0: rated, no dot
};

// The diameter a disc is drawn with in a region, which is also the one the hit test allows around
// a column's centre: larger in the crowded blitz region.
int drawnDiameter(const SeekGraphGeometry& geometry, int timeClass);

SeekDisc seekDisc(const SeekGraphGeometry& geometry, const session::SeekGraphData& store,
    const session::Seek& seek);

// Every seek placed in a grid, in drawing order; empty while the geometry is not usable.
std::vector<SeekDisc> seekDiscs(
    const SeekGraphGeometry& geometry, const session::SeekGraphData& store);

} // namespace corvane::seeks
