#include "openings/explorer_screen_layout.h"

#include "openings/explorer_board_geometry.h"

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

    // Room for a readable book list and the three buttons side by side.
    constexpr int kColumnWidth = 420;
    // The coordinate column left of the board, its file letters under it (or a loaded game's
    // names over it), and the gap to the column.
    constexpr int kBoardFrame = 30;
    constexpr int kColumnGap = 5;

    // The column's width when the board is larger beside it than over the list, else 0. The
    // column takes what the board, held by the height, leaves.
    int columnWidth(const ExplorerScreenSpace& space, const ExplorerScreenLayout& layout)
    {
        if (layout.portrait)
            return 0;
        const int stackedSide
            = space.height - layout.listHeight - layout.toolbarHeight - 50 - 2 * kBoardFrame;
        const int tallest = space.height - layout.toolbarHeight - 2 * kBoardFrame;
        const int widest = space.width - kColumnWidth - kBoardFrame - kColumnGap;
        if (std::min(tallest, widest) / 8 <= stackedSide / 8)
            return 0;
        return std::max(kColumnWidth, space.width - kBoardFrame - kColumnGap - tallest / 8 * 8);
    }

    // The buttons in a row at the column's top, the list under them to the control bar.
    void placeColumn(const ExplorerScreenSpace& space, ExplorerScreenLayout& layout)
    {
        const double w = space.width;
        const double h = space.height - layout.toolbarHeight;
        const double left = space.x + w - layout.columnWidth;
        constexpr double kGap = 5;
        // No wider than the widest of the row under the board.
        const double buttonWidth = std::min((layout.columnWidth - 4 * kGap) / 3, 220.0);
        const double buttonTop = kExplorerColumnPanelsTop;
        const double buttonHeight = layout.buttonHeight - 1;
        layout.toolbarButton = { left + kGap, buttonTop, buttonWidth, buttonHeight };
        layout.dazBoardButton
            = { left + 2 * kGap + buttonWidth, buttonTop, buttonWidth, buttonHeight };
        layout.actionsButton
            = { left + 3 * kGap + 2 * buttonWidth, buttonTop, buttonWidth, buttonHeight };
        const double listTop = buttonTop + layout.buttonHeight + kGap;
        layout.listHeight = static_cast<int>(h - listTop);
        layout.board = { space.x, space.y, w, h };
        layout.list = { left, listTop, static_cast<double>(layout.columnWidth),
            static_cast<double>(layout.listHeight) };
        layout.toolbar = { space.x, h, w, static_cast<double>(layout.toolbarHeight) };
    }

} // namespace

ExplorerScreenLayout layOutExplorerScreen(const ExplorerScreenSpace& space)
{
    ExplorerScreenLayout layout;
    layout.portrait = space.width <= space.height;
    layout.toolbarHeight = toolbarHeight(space);
    layout.listHeight = listHeight(space, layout.toolbarHeight);
    layout.buttonHeight = 45;
    layout.columnWidth = columnWidth(space, layout);

    const double w = space.width;
    const double h = space.height;
    const int buttonRow = layout.portrait ? layout.buttonHeight : 0;
    layout.board
        = { space.x, space.y, w, h - layout.listHeight - buttonRow - layout.toolbarHeight - 50 };
    layout.list = { space.x, h - layout.listHeight, w, static_cast<double>(layout.listHeight) };
    layout.toolbar = { space.x, h - layout.toolbarHeight - layout.listHeight - buttonRow, w,
        static_cast<double>(layout.toolbarHeight) };
    layout.pgnBrowser = { w / 6, 100, 2 * w / 3, h - 250 };
    if (layout.columnWidth > 0)
        placeColumn(space, layout);
    else
        placeButtons(space, layout);
    layout.noteEditor = { 50, layout.board.y, layout.board.width - 100, layout.board.height - 100 };
    return layout;
}

} // namespace corvane::openings
