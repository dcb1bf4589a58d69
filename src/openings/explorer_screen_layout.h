// Where the explorer screen puts its parts: the board on top, the book list (or the analysis
// panel) at the bottom, the control bar between them while it is shown, the row of three buttons
// ("DAZ Board", the control-bar button, "Actions") above the list, and the places of the note
// editor and the PGN browser laid over it. A wide screen whose board that leaves small puts the
// buttons and the list in a column right of the board instead, the control bar across the
// bottom. Integer sizes are truncated toward zero.
#pragma once

#include "platform/view_rect.h"

namespace corvane::openings {

struct ExplorerScreenSpace {
    double x = 0;
    double y = 0;
    int width = 0;
    int height = 0;
    bool toolbarShowing = false;
};

struct ExplorerScreenLayout {
    bool portrait = false;
    // The width of the column right of the board; 0 when the list is under the board.
    int columnWidth = 0;
    int toolbarHeight = 0;
    int listHeight = 0;
    int buttonHeight = 0;
    platform::ViewRect board;
    platform::ViewRect list;
    platform::ViewRect toolbar;
    platform::ViewRect noteEditor;
    platform::ViewRect pgnBrowser;
    platform::ViewRect actionsButton;
    platform::ViewRect toolbarButton;
    platform::ViewRect dazBoardButton;
};

ExplorerScreenLayout layOutExplorerScreen(const ExplorerScreenSpace& space);

} // namespace corvane::openings
