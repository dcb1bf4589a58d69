#include "openings/engine_bridge_board_tab.h"

#include "rules/position_fen.h"
#include "session/open_games_rules.h"

namespace corvane::openings {

namespace {

    // A castling field of the record holds its one letter or nothing.
    bool castlingField(std::string_view field, std::string_view letter)
    {
        return field.empty() || field == letter;
    }

    // The square a pawn passed on its double step: rank 3 or 6.
    bool enPassantField(std::string_view field)
    {
        return field.empty()
            || (chess::squareFromName(field) && (field[1] == '3' || field[1] == '6'));
    }

} // namespace

bool analysisOffered(const session::GameState& shown, const session::OpenGames& games)
{
    return session::offersAnalysis(&shown, games);
}

bool analysisOffered(const session::OpenGamesRegistry& registry)
{
    return registry.shownGame() && analysisOffered(*registry.shownGame(), registry.openGames());
}

std::optional<std::string> analysisFen(const session::GameState& game, std::string_view side)
{
    if (!castlingField(game.whiteShort(), "K") || !castlingField(game.whiteLong(), "Q")
        || !castlingField(game.blackShort(), "k") || !castlingField(game.blackLong(), "q")
        || !enPassantField(game.enpassantSquare()))
        return std::nullopt;
    rules::Position position;
    position.board = game.board();
    if (game.flipType() == "1")
        chess::flipBoard(position.board);
    position.whiteToMove = side != "B";
    // The record's letters are the rights the server gives: each is written as it came, with
    // the king and the rook on their start squares.
    const auto grant = [&position](bool white, bool kingSide) {
        const int32_t row = rules::backRow(white) * 8;
        position.castling.king[white ? 0 : 1] = row + 4;
        position.castling.rook[white ? 0 : 1][kingSide ? 0 : 1] = row + (kingSide ? 7 : 0);
    };
    if (!game.whiteShort().empty())
        grant(true, true);
    if (!game.whiteLong().empty())
        grant(true, false);
    if (!game.blackShort().empty())
        grant(false, true);
    if (!game.blackLong().empty())
        grant(false, false);
    const std::string& enPassant = game.enpassantSquare();
    position.enPassant = enPassant.empty() ? chess::kNoSquare : *chess::squareFromName(enPassant);
    position.halfmoveClock = game.halfmoveClock();
    // The move number lets the engine number its variations from the game's own move.
    position.fullmoveNumber = game.fullmoveNumber();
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
    return game_ && analysisOffered(*game_, { { {}, game_ } });
}

bool BoardTabBridge::triggersAllowed() const
{
    const auto game = shownGame();
    return engineButtonOffered() && panelShown_ && bridge_.analysisRunning()
        && (game->sideToMove() == "W" || game->sideToMove() == "B") && game->wild() == 0;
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

void BoardTabBridge::updateEngineWithMove()
{
    if (!triggersAllowed())
        return;
    dispatcher_.postToMain([weak = std::weak_ptr(self_)] {
        const auto self = weak.lock();
        if (!self)
            return;
        BoardTabBridge& bridge = **self;
        const std::string move = bridge.lastMoveForEngine();
        if (move.empty())
            bridge.sendPosition();
        else
            bridge.bridge_.updateForBoardChange(static_cast<int>(BoardChange::move), move);
    });
}

std::string BoardTabBridge::lastMoveForEngine() const
{
    const auto game = shownGame();
    if (!game || !game->engineLastMove() || *game->engineLastMove() == "none")
        return {};
    return *game->engineLastMove();
}

void BoardTabBridge::sendPosition()
{
    const auto game = shownGame();
    if (!game)
        return;
    if (const auto fen = analysisFen(*game, game->sideToMove()))
        bridge_.updateForBoardChange(static_cast<int>(BoardChange::position), *fen);
}

} // namespace corvane::openings
