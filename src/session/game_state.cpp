#include "session/game_state.h"

#include "platform/localized.h"
#include "text/trimmed_text.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace corvane::session {

namespace {

    int32_t promotionPieceFromLetter(char letter)
    {
        switch (letter) {
        case 'N':
            return piece::whiteKnight;
        case 'B':
            return piece::whiteBishop;
        case 'R':
            return piece::whiteRook;
        case 'Q':
            return piece::whiteQueen;
        // Giveaway lets a pawn become a king.
        case 'K':
            return piece::whiteKing;
        default:
            return piece::empty;
        }
    }

    bool isOnBoard(int32_t square)
    {
        return square >= 0 && square < 64;
    }

    bool isDroppedPieceLetter(char letter)
    {
        return letter == 'P' || letter == 'N' || letter == 'B' || letter == 'R' || letter == 'Q';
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

void GameState::setLastMoveSquares(int32_t from, int32_t to)
{
    lastFrom_ = from;
    lastTo_ = to;
}

void GameState::clearMoveList()
{
    moveList_.clear();
    moveTop_ = 0;
    scrollMoveTop_ = 0;
}

void GameState::addToMoveList(std::string move)
{
    if (move.empty())
        return;
    moveList_.push_back(std::move(move));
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

int32_t GameState::getSquareFromMove(std::string_view text) const
{
    if (text.empty())
        return 0;
    // A drop has no from square and is not replayed.
    if (text.size() >= 2 && text[1] == '@' && isDroppedPieceLetter(text[0]))
        return kNoSquare;
    return chess::columnOfFile(text.substr(0, 1)) + 8 * chess::rowOfRank(text.substr(1));
}

void GameState::makeMove(std::string_view move)
{
    const int32_t from = getSquareFromMove(move.substr(0, std::min<std::size_t>(2, move.size())));
    const std::string_view rest = move.size() > 2 ? move.substr(2) : std::string_view();
    if (rest.size() < 3) {
        makeAPhysicalMove(scrollBoard_, from, getSquareFromMove(rest), piece::empty);
        return;
    }
    const int32_t promotion = rest.size() == 4 ? promotionPieceFromLetter(rest[3]) : piece::empty;
    makeAPhysicalMove(scrollBoard_, from, getSquareFromMove(rest.substr(0, 2)), promotion);
}

void GameState::makeAPhysicalMove(Board& board, int32_t from, int32_t to, int32_t promotionPiece)
{
    using namespace piece;
    // Drops are not applied.
    if (!isOnBoard(from) || !isOnBoard(to))
        return;
    const int32_t moving = board[from];
    const bool enPassant = (moving == whitePawn || moving == blackPawn) && board[to] == empty
        && (from - to) % 8 != 0;
    board[to] = moving;
    board[from] = empty;

    // Castling is told by a king moving two columns; the rook jumps over it.
    if (board[to] == whiteKing && to - from == 2) {
        board[63] = empty;
        board[to - 1] = whiteRook;
    } else if (board[to] == whiteKing && from - to == 2) {
        board[56] = empty;
        board[to + 1] = whiteRook;
    } else if (board[to] == blackKing && to - from == 2) {
        board[7] = empty;
        board[to - 1] = blackRook;
    } else if (board[to] == blackKing && from - to == 2) {
        board[0] = empty;
        board[to + 1] = blackRook;
    }

    const int32_t chosen
        = promotionPiece >= whitePawn && promotionPiece <= whiteKing ? promotionPiece : empty;
    if (to <= 7 && board[to] == whitePawn)
        board[to] = chosen != empty ? chosen : whiteQueen;
    else if (to >= 56 && board[to] == blackPawn)
        board[to] = chosen != empty ? chosen + blackOffset : blackQueen;

    // The pawn taken en passant stands beside the from square, one row back from the target.
    if (enPassant)
        board[to >= 32 ? to - 8 : to + 8] = empty;
}

void GameState::loadScrollBoard()
{
    scrollBoard_ = chess::standardStartPosition();
    const int32_t count = std::min<int32_t>(scrollMoveTop_, static_cast<int32_t>(moveList_.size()));
    for (int32_t i = 0; i < count; ++i)
        makeMove(moveList_[i]);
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
    lastTo_ = kNoSquare;
    lastFrom_ = kNoSquare;
    position_.hands = {};
}

} // namespace corvane::session
