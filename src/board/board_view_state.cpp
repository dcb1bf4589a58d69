/*
 * Lays the user's local state over a game record that it never writes to: an optional board, one
 * premove tied to its game by a weak pointer, and one optional clock text per colour. shownBoard
 * and clockTexts fall back to the record when nothing is laid over it, so a reset is enough to
 * show the server's data again.
 */
#include "board/board_view_state.h"

#include "chessboard/board_hits.h"
#include "rules/position.h"

namespace corvane::board {

int Premove::from() const
{
    if (move.isDrop())
        return chessboard::holdingsSquareOf(rules::codeOf(move.dropped, !blackHand));
    return move.from;
}

const chess::Board& BoardViewState::shownBoard(const session::GameState& game) const
{
    return shownBoard_ ? *shownBoard_ : game.board();
}

const Premove* BoardViewState::premove(const session::GameState& game) const
{
    // The weak pointer locks to null once its game is gone, so a leftover premove matches no later
    // game.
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

std::optional<Premove> BoardViewState::takePremove(const session::GameState& game)
{
    const Premove* waiting = premove(game);
    if (waiting == nullptr)
        return std::nullopt;
    // Copied before the resets, because waiting points into premove_.
    const Premove taken = *waiting;
    premove_.reset();
    premoveGame_.reset();
    return taken;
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
