#include "openings/explorer_screen_layout.h"

#include <algorithm>

namespace corvane::openings {

namespace {

    int toolbarHeight(const ExplorerScreenSpace& space)
    {
        if (!space.toolbarShowing)
            return 0;
        return space.pad ? 48 : 32;
    }

    // The list takes a share of the height that was fixed for the tablet's and the phone's
    // screens; a tall phone gets 1.4 times the phone's share.
    int listHeight(const ExplorerScreenSpace& space, int toolbar, bool& foundTallPhone)
    {
        const double height = space.height;
        if (space.pad) {
            if (space.height > space.width)
                return static_cast<int>(height / 1012.0 * 200.0) - toolbar;
            return 200 - toolbar;
        }
        const float share = static_cast<float>(height / 568.0 * 120.0);
        if (space.height > 800 || foundTallPhone) {
            foundTallPhone = true;
            return static_cast<int>(share * 1.4) - toolbar;
        }
        return static_cast<int>(share) - toolbar;
    }

    void placeButtons(const ExplorerScreenSpace& space, ExplorerScreenLayout& layout)
    {
        const double w = space.width;
        const double h = space.height;
        const double buttonHeight = layout.buttonHeight - 1;
        if (!space.pad) {
            const double y = h - layout.listHeight - layout.buttonHeight;
            layout.dazBoardButton = { 2, y, 77, buttonHeight };
            layout.actionsButton = { w - 60, y, 53, buttonHeight };
            layout.toolbarButton = { w * 0.5 - 60, y, 120, buttonHeight };
            return;
        }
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
    layout.foundTallPhone = space.foundTallPhone;
    layout.toolbarHeight = toolbarHeight(space);
    layout.listHeight = listHeight(space, layout.toolbarHeight, layout.foundTallPhone);
    layout.buttonHeight = space.pad ? 45 : 22;

    const double w = space.width;
    const double h = space.height;
    const int buttonRow = layout.portrait ? layout.buttonHeight : 0;
    layout.board
        = { space.x, space.y, w, h - layout.listHeight - buttonRow - layout.toolbarHeight - 50 };
    layout.list = { space.x, h - layout.listHeight, w, static_cast<double>(layout.listHeight) };
    layout.toolbar = { space.x, h - layout.toolbarHeight - layout.listHeight - buttonRow, w,
        static_cast<double>(layout.toolbarHeight) };
    if (space.pad) {
        layout.noteEditor
            = { 50, layout.board.y, layout.board.width - 100, layout.board.height - 100 };
        layout.pgnBrowser = { w / 6, 100, 2 * w / 3, h - 250 };
    } else {
        layout.noteEditor = { 0, space.y, w, h - 200 };
        layout.pgnBrowser = { space.x, space.y, w, h };
    }
    placeButtons(space, layout);
    return layout;
}

} // namespace corvane::openings
