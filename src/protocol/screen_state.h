// What the parser asks about the screen, for the routing rules that depend on what is shown:
// list rows go to the game-list overlay while it is open, and a game message also goes to the
// main chat log while a small board shows. Read-only; the window shell answers it.
#pragma once

namespace corvane::protocol {

class ScreenState {
public:
    virtual ~ScreenState() = default;
    virtual bool gameListOverlayOpen() const = 0;
    // The Main View's or the Channels tab's small observation board is on screen.
    virtual bool smallBoardShown() const = 0;
};

} // namespace corvane::protocol
