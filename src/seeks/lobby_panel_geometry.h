// Where the parts of the list panels over the Board tab go (tournaments, top games, Play Bots),
// from the panel's own size in points: the row list, the "Cancel" button at the top right and the
// title, plus the top-games segments and the "Join Tournament?" box with its buttons.
#pragma once

#include "platform/view_rect.h"

namespace corvane::seeks {

using platform::ViewRect;

struct ListPanelFrames {
    ViewRect table;
    ViewRect cancel;
    ViewRect title;
};

ListPanelFrames tournamentPanelFrames(double width, double height);
ListPanelFrames topGamesPanelFrames(double width, double height, bool guest);
ListPanelFrames botsPanelFrames(double width, double height);

ViewRect topGamesSegmentsFrame(double width);

struct JoinBoxFrames {
    ViewRect box; // in the panel
    ViewRect text; // the rest in the box
    ViewRect yes;
    ViewRect no;
};

JoinBoxFrames joinBoxFrames(double panelWidth);

// Row heights of the tournaments and top-games lists, and of the Play Bots list.
double listPanelRowHeight();
double botsRowHeight();

} // namespace corvane::seeks
