/*
 * Works out the frames of the panel and its seek form from the given sizes with fixed arithmetic,
 * keeping no state.
 */
#include "seeks/find_game_panel_layout.h"

namespace corvane::seeks {

namespace {

    bool isPicker(SeekRow row)
    {
        return row == SeekRow::Time || row == SeekRow::Increment || row == SeekRow::Variant;
    }

} // namespace

FindGamePanelFrames findGamePanelFrames(const platform::ViewRect& bounds)
{
    const double w = bounds.width;
    const double h = bounds.height;
    const double button = 112;
    const double stripWidth = 300;
    const double stripHeight = 39;
    FindGamePanelFrames f;
    f.content = { bounds.x, bounds.y + 66, w, h - 66 };
    f.cancel = { w - button, 1, button, 44 };
    f.done = { 0, 1, button, 44 };
    // Centred: in a panel 400 wide the strip starts at 400 / 2 - 150 = 50.
    f.strip = { w / 2 - stripWidth / 2, 1, stripWidth, stripHeight };
    // One point down inside the strip, and so one point lower than it: a widget shows only
    // inside its parent.
    f.segments = { 0, 1, stripWidth, stripHeight - 1 };
    return f;
}

SeekRowFrames seekRowFrames(SeekRow row, double panelWidth)
{
    const double w = panelWidth;
    const double controlWidth = w / 3;
    SeekRowFrames f;
    // The variant picker is wider and starts further left: at 360 wide it spans 130 to 320, the
    // other controls 180 to 300.
    if (row == SeekRow::Variant)
        f.control = { w / 3 + 10, 5, w / 2 + 10, 85 };
    else
        f.control = { w / 2, 5, controlWidth, isPicker(row) ? 85.0 : 50.0 };
    // A picker's label ends at w / 3 + 5, five points before the variant control begins.
    f.label = { 5, 44, isPicker(row) ? w / 3 : 3 * w / 7, 44 };
    return f;
}

int seekRowHeight(SeekRow row)
{
    if (isPicker(row))
        return 115;
    return 80;
}

int poolRowHeight()
{
    return 65;
}

} // namespace corvane::seeks
