#include "session/game_state.h"

#include "platform/localized.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "text/trimmed_text.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace corvane::session {

namespace {

    // The server decides its games: a move the core's pseudo-legal list holds is played as the
    // core reads it (castling rook, en passant, promotion); any other is played as the server
    // named it, as long as it names squares of the board.
    void playServerMove(rules::Position& position, const rules::Move& move)
    {
        const auto read = rules::legalMoveNamed(position, move, { .pseudoLegal = true });
        const bool onBoard
            = move.to >= 0 && move.to < 64 && (move.isDrop() || (move.from >= 0 && move.from < 64));
        if (read)
            rules::playForward(position, *read);
        else if (onBoard)
            rules::playForward(position, move);
    }

    std::string clockTextOr(std::optional<int32_t> seconds)
    {
        return seconds ? clockText(*seconds) : " ";
    }

} // namespace

double monotonicClockSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string clockText(int64_t seconds)
{
    const int64_t minutes = std::llabs(seconds / 60);
    const int64_t rest = std::llabs(seconds % 60);
    return (seconds < 0 ? "-" : "") + std::to_string(minutes) + ":" + (rest < 10 ? "0" : "")
        + std::to_string(rest);
}

GameState::GameState()
    : position_(rules::standardStart(chess::Variant::Chess))
    , whiteName_(platform::localized("no game"))
{
    // No right is known before a board line grants it.
    position_.castling = {};
}

void GameState::setVariant(const ServerVariant& variant)
{
    variant_ = variant;
    position_.variant = variant.core.value_or(chess::Variant::Chess);
}

void GameState::setClockSeconds(int32_t white, int32_t black)
{
    whiteSeconds_ = white;
    blackSeconds_ = black;
}

std::string GameState::whiteClock() const
{
    return clockTextOr(whiteSeconds_);
}

std::string GameState::blackClock() const
{
    return clockTextOr(blackSeconds_);
}

void GameState::setTimeControl(int32_t minutes, int32_t increment)
{
    initialMinutes_ = minutes;
    incrementSeconds_ = increment;
}

void GameState::setMaterial(int32_t white, int32_t black)
{
    whiteMaterial_ = white;
    blackMaterial_ = black;
}

// Moves, scroll-back and clocks.

void GameState::clearMoveList()
{
    moveList_.clear();
    moveTop_ = 0;
    scrollMoveTop_ = 0;
}

void GameState::addToMoveList(const rules::Move& move)
{
    moveList_.push_back(move);
    // A viewer at the live end stays there; one stepping back stays where it was.
    if (scrollMoveTop_ == moveTop_)
        ++scrollMoveTop_;
    ++moveTop_;
}

void GameState::takeBackMoves(int32_t count)
{
    if (count < 1 || count > moveTop_)
        return;
    for (int32_t i = 0; i < count; ++i) {
        if (!moveList_.empty())
            moveList_.pop_back();
        const int32_t oldTop = moveTop_--;
        if (scrollMoveTop_ >= oldTop)
            scrollMoveTop_ = moveTop_;
    }
}

void GameState::loadScrollBoard()
{
    rules::Position position = rules::standardStart(position_.variant);
    const int32_t count = std::min<int32_t>(scrollMoveTop_, static_cast<int32_t>(moveList_.size()));
    for (int32_t i = 0; i < count; ++i)
        playServerMove(position, moveList_[static_cast<std::size_t>(i)]);
    scrollBoard_ = position.board;
}

void GameState::runningClockUpdate(bool white, double milliseconds, bool running)
{
    if (running) {
        whiteClockRunning_ = white;
        blackClockRunning_ = !white;
        runningClockMs_ = static_cast<float>(milliseconds);
        clockStartSeconds_ = monotonicClockSeconds();
        clockRunning_ = true;
        return;
    }
    // A stop for the clock that is already stopped changes nothing.
    if ((!white && whiteClockRunning_) || (white && blackClockRunning_))
        return;
    whiteClockRunning_ = false;
    blackClockRunning_ = false;
    clockRunning_ = false;
}

void GameState::gameEnded()
{
    userExamines_ = false;
}

void GameState::startGame(const GameStart& start)
{
    gameResult_.clear();
    whiteTitle_ = start.whiteTitles;
    blackTitle_ = start.blackTitles;
    whiteELO_ = start.whiteRating;
    blackELO_ = start.blackRating;
    ratingType_ = start.ratingType;
    setVariant(start.variant);
    rated_ = start.rated;
    userExamines_ = start.examining;
    lastMove_.reset();
    position_.hands = {};
}

} // namespace corvane::session
