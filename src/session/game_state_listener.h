// What a server game record tells the outside world by itself: the spoken form of a new last move,
// for the platform's accessibility announcement. Redraws are the parser's business, not the
// record's.
#pragma once

#include <string>

namespace corvane::session {

class GameState;

class GameStateListener {
public:
    virtual ~GameStateListener() = default;
    // The server named the game's last move, as it writes it ("12...Nxe4+").
    virtual void lastMoveAnnounced(const GameState& game, const std::string& moveText) = 0;
};

} // namespace corvane::session
