#include "seeks/lobby_panel_geometry.h"

namespace corvane::seeks {

namespace {

    constexpr double buttonHeight = 44;
    constexpr double cancelWidth = 112;

    ViewRect cancelFrame(double width)
    {
        return { width - cancelWidth, 1, cancelWidth, buttonHeight };
    }

    // The list starts below the top row (y 46) or below the title under it (y 91).
    ViewRect tableFrom(double top, double width, double height)
    {
        return { 0, top, width, height - top };
    }

} // namespace

ListPanelFrames tournamentPanelFrames(double width, double height)
{
    return { tableFrom(91, width, height), cancelFrame(width),
        { 5, 46, width - 114, buttonHeight } };
}

ListPanelFrames topGamesPanelFrames(double width, double height, bool guest)
{
    // A guest has no segments, so the title moves up into their place.
    if (guest)
        return { tableFrom(46, width, height), cancelFrame(width),
            { 5, 1, width - 114, buttonHeight } };
    return tournamentPanelFrames(width, height);
}

ListPanelFrames botsPanelFrames(double width, double height)
{
    return { tableFrom(46, width, height), cancelFrame(width), { 3, 1, 132, buttonHeight } };
}

ViewRect topGamesSegmentsFrame(double width)
{
    return { width / 2 - 100, 1, 200, 39 };
}

JoinBoxFrames joinBoxFrames(double panelWidth)
{
    const double w = panelWidth;
    const double h = 200;
    return { { 0, 100, w, h }, { 0, 0, w, 0.7 * h }, { 0, 0.75 * h, 0.33 * w, 0.2 * h },
        { 0.65 * w, 0.75 * h, 0.33 * w, 0.2 * h } };
}

double listPanelRowHeight()
{
    return 80;
}

double botsRowHeight()
{
    return 55;
}

} // namespace corvane::seeks
