#include "session/game_state.h"

#include "chess/move_text.h"

#include "chess/server_variants.h"
#include "chessboard/spoken_move.h"
#include "platform/localized.h"
#include "text/leading_number.h"
#include "text/trimmed_text.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace corvane::session {

namespace {

    bool isOneOf(std::string_view text, std::initializer_list<std::string_view> choices)
    {
        return std::find(choices.begin(), choices.end(), text) != choices.end();
    }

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

} // namespace

double monotonicClockSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

GameState::GameState()
    : board_(chess::standardStartPosition())
    , whiteName_(platform::localized("no game"))
{
    initializeCrazyHoldings();
}

// Style-12 board lines.

void GameState::setEnpassantLastSquare(std::string_view, std::string_view file)
{
    if (file.size() != 1 || file[0] < '0' || file[0] > '7') {
        enpassantSquare_.clear();
        return;
    }
    // The pawn that advanced two squares belongs to the side not to move; the rank follows the
    // stored side, which the style-12 reader sets just before.
    enpassantSquare_ = std::string(1, static_cast<char>('a' + (file[0] - '0')))
        + (sideToMove_ == "B" ? "3" : "6");
}

std::optional<std::string> GameState::getNameFromString(std::string_view text, std::size_t start)
{
    if (start >= text.size())
        return std::nullopt;
    const std::size_t end = text.find_first_of(" \n", start + 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string_view word = text.substr(start, end - start);
    const std::size_t first = word.find_first_not_of(" \n");
    if (first == std::string_view::npos)
        return std::string();
    word = word.substr(first, word.find_last_not_of(" \n") - first + 1);
    return std::string(word);
}

int32_t GameState::stringToPiece(std::string_view character)
{
    return character.size() == 1 ? chess::pieceFromCharacter(character[0]) : piece::empty;
}

std::string GameState::getClockFromSeconds(std::string_view seconds)
{
    const int64_t total = text::leadingInt(seconds);
    const int64_t minutes = std::llabs(total / 60);
    const int64_t rest = std::llabs(total % 60);
    return (total < 0 ? "-" : "") + std::to_string(minutes) + ":" + (rest < 10 ? "0" : "")
        + std::to_string(rest);
}

// Moves, scroll-back and clocks.

void GameState::setLastFromTo(std::string_view move)
{
    if (move.size() < 4)
        return;
    lastFrom_
        = move[1] == '@' ? kNoSquare : getColumn(move.substr(0, 1)) + 8 * getRow(move.substr(1, 1));
    lastTo_ = getColumn(move.substr(2, 1)) + 8 * getRow(move.substr(3, 1));
    addToMoveList(move);
}

void GameState::addToMoveList(std::string_view move)
{
    std::string kept = chess::keptMoveText(move);
    if (kept.empty())
        return;
    moveList_.push_back(std::move(kept));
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

int32_t GameState::getColumn(std::string_view file)
{
    return chess::columnOfFile(file);
}

int32_t GameState::getRow(std::string_view rank)
{
    return chess::rowOfRank(rank);
}

int32_t GameState::getSquareFromMove(std::string_view text) const
{
    if (text.empty())
        return 0;
    if (text.size() >= 2 && text[1] == '@'
        && isOneOf(text.substr(0, 1), { "P", "N", "B", "R", "Q" })) {
        // A drop: minus the dropped piece's code, the side told by who made the last move.
        const int32_t code = chess::pieceFromCharacter(text[0]);
        return -(moveTop_ % 2 == 0 ? code : code + piece::blackOffset);
    }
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
    // Drops (negative from) are not applied.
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

void GameState::flipBoard(Board& board)
{
    chess::flipBoard(board);
}

void GameState::loadScrollBoard()
{
    scrollBoard_ = chess::standardStartPosition();
    reloadMovesFromMoveList();
    if (flipType_ == "1")
        flipBoard(scrollBoard_);
}

void GameState::reloadMovesFromMoveList()
{
    const int32_t count = std::min<int32_t>(scrollMoveTop_, static_cast<int32_t>(moveList_.size()));
    for (int32_t i = 0; i < count; ++i)
        makeMove(moveList_[i]);
}

void GameState::runningClockUpdate(
    std::string_view colour, std::string_view milliseconds, std::string_view running)
{
    if (running != "0") {
        whiteClockRunning_ = colour == "W";
        blackClockRunning_ = !whiteClockRunning_;
        runningClockMs_ = static_cast<float>(text::leadingDecimal(milliseconds));
        clockStartSeconds_ = monotonicClockSeconds();
        clockRunning_ = "1";
        return;
    }
    // A stop for the clock that is already stopped changes nothing.
    if ((colour == "B" && whiteClockRunning_) || (colour == "W" && blackClockRunning_))
        return;
    whiteClockRunning_ = false;
    blackClockRunning_ = false;
    clockRunning_ = "0";
}

void GameState::gameEnded()
{
    iamexamining_ = false;
}

std::string GameState::getAccessibleLastMove(std::string_view move)
{
    // The server board's words: "check", castling in every form, Black's move number as sent.
    static constexpr std::array<chessboard::SpokenForm, 6> kCastles { {
        { "o-o-o", "Queen side castle" },
        { "O-O-O", "Queen side castle" },
        { "0-0-0", "Queen side castle" },
        { "o-o", "King side castle" },
        { "O-O", "King side castle" },
        { "0-0", "King side castle" },
    } };
    static constexpr chessboard::MoveWords kWords { false, "A File", kCastles, true };
    return chessboard::spokenMove(move, kWords);
}

// Game start, variant names and crazyhouse holdings.

void GameState::setGameStartedParms(std::string_view wildNumber, std::string_view ratingType,
    std::string_view playedFlag, std::string_view ratedFlag, std::string_view whiteRating,
    std::string_view blackRating, std::string_view whiteTitles, std::string_view blackTitles,
    int32_t datagramNumber)
{
    // Datagram 18 announces a game the user starts to observe, never one the user examines.
    constexpr int32_t kObservationStarted = 18;
    gameResult_.clear();
    whiteTitle_ = whiteTitles;
    blackTitle_ = blackTitles;
    whiteELO_ = whiteRating;
    blackELO_ = blackRating;
    ratingType_ = ratingType;
    // The server files every variant under a general category; the boards show the variant.
    if (ratingType_ == "Wild" || ratingType_ == "Loser's")
        ratingType_ = getWildType(wildNumber);
    wild_ = text::leadingInt(wildNumber);
    rated_ = ratedFlag == "1" ? "r" : "u";
    iamexamining_ = datagramNumber != kObservationStarted && playedFlag == "0";
    lastTo_ = kNoSquare;
    lastFrom_ = kNoSquare;
    initializeCrazyHoldings();
}

std::string GameState::getWildType(std::string_view wildNumber)
{
    return std::string(chess::variantNameForWildNumber(wildNumber));
}

void GameState::initializeCrazyHoldings()
{
    holdings_.fill(0);
}

} // namespace corvane::session
