#include "board/board_view_state.h"

#include "board/game_kind.h"

namespace corvane::board {

chess::Board realBoard(const session::GameState& game, const chess::Board& stored)
{
    chess::Board board = stored;
    if (isFlipped(game))
        chess::flipBoard(board);
    return board;
}

chess::Board BoardViewState::shownBoard(const session::GameState& game) const
{
    return shownBoard_ ? *shownBoard_ : realBoard(game, game.board());
}

const Premove* BoardViewState::premove(const session::GameState& game) const
{
    if (!premove_ || premoveGame_.lock().get() != &game)
        return nullptr;
    return &*premove_;
}

void BoardViewState::setPremove(const std::shared_ptr<session::GameState>& game, Premove premove)
{
    premoveGame_ = game;
    premove_ = std::move(premove);
}

void BoardViewState::dropPremove(const session::GameState& game)
{
    if (premove(game) != nullptr) {
        premove_.reset();
        premoveGame_.reset();
    }
}

std::optional<std::string> BoardViewState::takePremove(const session::GameState& game)
{
    const Premove* waiting = premove(game);
    if (waiting == nullptr)
        return std::nullopt;
    std::string command = waiting->command;
    premove_.reset();
    premoveGame_.reset();
    return command;
}

void BoardViewState::setTickedClock(bool white, std::string text)
{
    (white ? whiteClock_ : blackClock_) = std::move(text);
}

void BoardViewState::dropTickedClock()
{
    whiteClock_.reset();
    blackClock_.reset();
}

ClockTexts BoardViewState::clockTexts(const session::GameState& game) const
{
    return { whiteClock_.value_or(game.whiteClock()), blackClock_.value_or(game.blackClock()) };
}

} // namespace corvane::board
