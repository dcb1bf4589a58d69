// The Board tab's side of the engine bridge: it analyses the server game the tab shows and hands
// the engine that position as a FEN of all six fields. The Engine button is offered for a game of
// normal chess that the user observes or examines (or no longer has a relation to) while no open
// game is one the user plays. The triggers act only while the button is offered, the panel
// shows, an analysis runs and the shown game is normal chess with a side to move; they queue
// their work on the main queue, since the parser calls them in the middle of a server line.
#pragma once

#include "openings/engine_bridge.h"
#include "platform/dispatch.h"
#include "session/game_state.h"
#include "session/open_games_registry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::openings {

bool analysisOffered(const session::GameState& shown, const session::OpenGames& games);
// The same for the registry's shown game, the one the Board tab shows; false without one.
// The tab asks this before it has made its panel.
bool analysisOffered(const session::OpenGamesRegistry& registry);

// The record's position as a chess FEN, with the side to move, castling rights, en-passant
// square and the two move counters the server sent: "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR
// w KQkq - 0 1" for the start.
std::string analysisFen(const session::GameState& game);

class BoardTabBridge {
public:
    // `openGames` is the session's registry of open games, or null: with it the bridge follows
    // the game the tab shows (the registry's shown game) and sees the games the user plays.
    BoardTabBridge(EngineBridge& bridge, platform::Dispatcher& dispatcher,
        const session::OpenGamesRegistry* openGames = nullptr);
    BoardTabBridge(const BoardTabBridge&) = delete;
    BoardTabBridge& operator=(const BoardTabBridge&) = delete;

    // The game the tab shows when the registry has none (the game the panel was made with).
    void setGame(std::shared_ptr<session::GameState> game) { game_ = std::move(game); }
    // The registry's shown game when there is one, else the game set; may be null.
    std::shared_ptr<session::GameState> shownGame() const;

    // The panel is on screen (the tab shows it in place of its console).
    void setPanelShown(bool shown) { panelShown_ = shown; }

    // Whether the Engine button is offered for the shown game, asked afresh each time: the tab
    // shows or hides its button by it, and returns to its console when it is hidden (which
    // stops a running analysis).
    bool engineButtonOffered() const;

    // The shown position goes to the engine, whole: also after a move, since the record tells
    // the position and not how it was reached.
    void updateEngineWithPosition();

private:
    bool triggersAllowed() const;
    void sendPosition();

    EngineBridge& bridge_;
    platform::Dispatcher& dispatcher_;
    const session::OpenGamesRegistry* openGames_;
    std::shared_ptr<session::GameState> game_;
    bool panelShown_ = false;
    // Queued work holds a weak copy: work that outlives the bridge finds it gone and does nothing.
    std::shared_ptr<BoardTabBridge*> self_;
};

} // namespace corvane::openings
