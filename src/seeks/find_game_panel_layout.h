// Frames of the find-a-game panel, in points of the panel's own space: the segment strip at the
// top centre with Post at the left and Cancel at the right, the content (graph, form or pool list)
// below them, and the rows of the seek form with their control and label.
#pragma once

#include "platform/view_rect.h"

namespace corvane::seeks {

struct FindGamePanelFrames {
    platform::ViewRect content;
    platform::ViewRect cancel;
    platform::ViewRect done;
    platform::ViewRect strip;
    platform::ViewRect segments; // inside the strip
};

FindGamePanelFrames findGamePanelFrames(const platform::ViewRect& bounds);

// The seek form's rows, top to bottom.
enum class SeekRow { Time, Increment, MinRating, MaxRating, Rated, Formula, Variant };
inline constexpr int kSeekRowCount = 7;

struct SeekRowFrames {
    platform::ViewRect control;
    platform::ViewRect label;
};

SeekRowFrames seekRowFrames(SeekRow row, double panelWidth);
int seekRowHeight(SeekRow row);
int poolRowHeight();

} // namespace corvane::seeks
