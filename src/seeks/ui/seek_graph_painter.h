// Draws the seek graph into a painter: the hint, the region borders, the axis names and rating
// labels, every placed seek's disc, the info texts of the last clicked seek and, while a button
// is down, the cross-hair. The keyboard's chosen disc gets a ring. Reads the store; changes
// nothing.
#pragma once

#include "seeks/seek_graph_geometry.h"
#include "seeks/seek_info.h"
#include "session/seek_graph_data.h"

#include <QPoint>

#include <optional>

class QPainter;

namespace corvane::seeks::ui {

struct SeekGraphScene {
    const SeekGraphGeometry& geometry;
    const session::SeekGraphData& store;
    const SeekInfo& info;
    std::optional<QPoint> crossHair;
    const session::Seek* focused = nullptr; // ringed
};

void paintSeekGraph(QPainter& painter, const SeekGraphScene& scene);

} // namespace corvane::seeks::ui
