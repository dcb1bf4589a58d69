/*
 * Decides whether the Board tab may offer and feed the engine, and hands it the shown position. A
 * trigger checks the conditions when it is called, then posts the send to the main queue;
 * sendPosition looks the shown game up again there, so the engine gets the position as it stands
 * when the work runs.
 */
#include "openings/engine_bridge_board_tab.h"

#include "rules/position_fen.h"
#include "session/open_games_rules.h"

namespace corvane::openings {

bool analysisOffered(const session::GameState& shown, const session::OpenGames& games)
{
    return session::offersAnalysis(&shown, games);
}

bool analysisOffered(const session::OpenGamesRegistry& registry)
{
    return registry.shownGame() && analysisOffered(*registry.shownGame(), registry.openGames());
}

std::string analysisFen(const session::GameState& game)
{
    // The engine plays chess: a variant's hands or counters have no place in its FEN. The move
    // number lets the engine number its variations from the game's own move.
    rules::Position position = game.position();
    position.variant = chess::Variant::Chess;
    return rules::fenText(position);
}

BoardTabBridge::BoardTabBridge(EngineBridge& bridge, platform::Dispatcher& dispatcher,
    const session::OpenGamesRegistry* openGames)
    : bridge_(bridge)
    , dispatcher_(dispatcher)
    , openGames_(openGames)
    , self_(std::make_shared<BoardTabBridge*>(this))
{
}

std::shared_ptr<session::GameState> BoardTabBridge::shownGame() const
{
    if (openGames_ && openGames_->shownGame())
        return openGames_->shownGame();
    return game_;
}

bool BoardTabBridge::engineButtonOffered() const
{
    if (openGames_ && openGames_->shownGame())
        return analysisOffered(*openGames_);
    // With no registry game, the set game is judged as the sole open game.
    return game_ && analysisOffered(*game_, { { {}, game_ } });
}

bool BoardTabBridge::triggersAllowed() const
{
    const auto game = shownGame();
    // The button test stands first because it is false when no game is shown, which keeps the
    // later uses of game off a null pointer.
    return engineButtonOffered() && panelShown_ && bridge_.analysisRunning() && game->hasBoardLine()
        && game->variant().is(chess::Variant::Chess);
}

void BoardTabBridge::updateEngineWithPosition()
{
    if (!triggersAllowed())
        return;
    dispatcher_.postToMain([weak = std::weak_ptr(self_)] {
        if (const auto self = weak.lock())
            (*self)->sendPosition();
    });
}

void BoardTabBridge::sendPosition()
{
    // Asked anew, since the shown game can have gone while the work was queued.
    const auto game = shownGame();
    if (!game)
        return;
    bridge_.updateForPosition(analysisFen(*game));
}

} // namespace corvane::openings
