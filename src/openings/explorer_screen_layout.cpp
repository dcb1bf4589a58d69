#include "openings/explorer_screen_layout.h"

#include <algorithm>

namespace corvane::openings {

namespace {

    int toolbarHeight(const ExplorerScreenSpace& space)
    {
        if (!space.toolbarShowing)
            return 0;
        return 48;
    }

    // The list takes a share of the height that was fixed for the tablet's screen. A wide view
    // lower than the tablet's gives the board half of what it lacks, down to a list of 150.
    int listHeight(const ExplorerScreenSpace& space, int toolbar)
    {
        const double height = space.height;
        if (space.height > space.width)
            return static_cast<int>(height / 1012.0 * 200.0) - toolbar;
        constexpr int kTabletHeight = 700;
        const int lacking = std::max(kTabletHeight - space.height, 0);
        return std::max(200 - lacking / 2, 150) - toolbar;
    }

    void placeButtons(const ExplorerScreenSpace& space, ExplorerScreenLayout& layout)
    {
        const double w = space.width;
        const double h = space.height;
        const double buttonHeight = layout.buttonHeight - 1;
        const double right = space.x + w;
        // Standing on the list, or on the control bar over it, never over either.
        double y = h - layout.listHeight - layout.buttonHeight;
        if (!layout.portrait)
            y -= layout.toolbarHeight;
        layout.actionsButton = { right - 125, y, 104, buttonHeight };
        if (layout.portrait) {
            layout.dazBoardButton = { 2, y, 120, buttonHeight };
            layout.toolbarButton = { w * 0.5 - 52.5, y, 220, buttonHeight };
        } else {
            layout.dazBoardButton = { right - 275, y, 119, buttonHeight };
            layout.toolbarButton = { right - 525, y, 220, buttonHeight };
        }
    }

} // namespace

ExplorerScreenLayout layOutExplorerScreen(const ExplorerScreenSpace& space)
{
    ExplorerScreenLayout layout;
    layout.portrait = space.width <= space.height;
    layout.toolbarHeight = toolbarHeight(space);
    layout.listHeight = listHeight(space, layout.toolbarHeight);
    layout.buttonHeight = 45;

    const double w = space.width;
    const double h = space.height;
    const int buttonRow = layout.portrait ? layout.buttonHeight : 0;
    layout.board
        = { space.x, space.y, w, h - layout.listHeight - buttonRow - layout.toolbarHeight - 50 };
    layout.list = { space.x, h - layout.listHeight, w, static_cast<double>(layout.listHeight) };
    layout.toolbar = { space.x, h - layout.toolbarHeight - layout.listHeight - buttonRow, w,
        static_cast<double>(layout.toolbarHeight) };
    layout.noteEditor = { 50, layout.board.y, layout.board.width - 100, layout.board.height - 100 };
    layout.pgnBrowser = { w / 6, 100, 2 * w / 3, h - 250 };
    placeButtons(space, layout);
    return layout;
}

} // namespace corvane::openings
