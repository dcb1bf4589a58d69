// What the play screen does to the offline game beyond single moves: start the game the
// new-game dialog set up, a rematch with the colours swapped, taking back a move (with two
// players the last ply, against the computer the human's last move and the reply to it) and
// resigning. Each refused case changes nothing: a rematch while the computer thinks, a take-back
// on the computer's turn or of nothing, a resignation of a game already over. Resigning and a
// new game stop a search under way first; its reply is never made.
#pragma once

#include "offline/offline_play_loop.h"
#include "offline/uniform_random.h"

namespace corvane::offline {

class GameActions {
public:
    GameActions(PlayLoop& loop, UniformRandom random);

    // The dialog has set the game up: the clocks of a timed game are set, and the computer
    // makes the first move when it plays White.
    void newGameStarted();
    bool rematch();
    bool retractMove();
    bool resignNow();

private:
    void startClocksOfNewGame(bool tickAtOnce);

    PlayLoop& loop_;
    UniformRandom random_;
};

} // namespace corvane::offline
