// The record of one server game as the server reported it: the position (the right way up, with
// the crazyhouse hands, whatever side the server wants shown at the bottom), the orientation the
// server asks for, the last move, the move list, clocks, players, time control, variant and the
// user's relation to the game. Server text is read into these fields by the protocol; strings
// stay only where the server's text is shown as such (names, ratings, titles, the category, the
// numbered last move, the result); the last move and the move list are the core's moves. What a
// board shows beyond the record (a move before the server confirms it, a premove, the ticking
// clock) is the board's own. Invariants kept by the move operations: moveTop is the number of
// entries of moveList and 0 <= scrollMoveTop <= moveTop.
#pragma once

#include "chess/board.h"
#include "rules/move.h"
#include "rules/position.h"
#include "session/game_relation.h"
#include "session/server_variant.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::session {

// Crazyhouse pieces in hand: ten counts, indices 0-4 White pawn, knight, bishop, rook, queen and
// 5-9 the same for Black (the rules core's hands).
using Holdings = std::array<int32_t, 10>;

using chess::Board;
using chess::kNoSquare;
namespace piece = chess::piece;

class GameStateListener;

// Seconds on the monotonic clock that the running game clocks are measured against.
double monotonicClockSeconds();

// "m:ss" for a clock's seconds, "-m:ss" below zero.
std::string clockText(int64_t seconds);

// What a game datagram (game started, observing, isolated board) tells of a game's start.
struct GameStart {
    ServerVariant variant;
    // The category the boards show: the server's, or the variant's name for its wilds.
    std::string ratingType;
    bool rated = false;
    // The user examines the game (a game not played and not observed).
    bool examining = false;
    std::string whiteRating;
    std::string blackRating;
    std::string whiteTitles;
    std::string blackTitles;
};

class GameState {
public:
    GameState();

    // The position as the server last sent it, the right way up; the start position until the
    // first board line.
    const rules::Position& position() const { return position_; }
    rules::Position& position() { return position_; }
    void setPosition(const rules::Position& position) { position_ = position; }
    const Board& board() const { return position_.board; }
    // The position after the first scrollMoveTop moves, the right way up.
    const Board& scrollBoard() const { return scrollBoard_; }
    // The crazyhouse pieces in hand; a holdings line always replaces the counts.
    Holdings& holdings() { return position_.hands.holdings; }
    const Holdings& holdings() const { return position_.hands.holdings; }
    void setHoldings(const Holdings& holdings) { position_.hands.holdings = holdings; }

    // The server asks to show Black at the bottom. Drawing the board turned is the boards' own
    // business; the record's squares stay the right way up.
    bool shownFlipped() const { return shownFlipped_; }
    void setShownFlipped(bool flipped) { shownFlipped_ = flipped; }
    // A board line has been applied: the position, side to move and orientation are the server's.
    bool hasBoardLine() const { return hasBoardLine_; }
    void setHasBoardLine(bool v) { hasBoardLine_ = v; }

    // Told of the spoken form of each new last move; not owned, may be null.
    void setListener(GameStateListener* listener) { listener_ = listener; }
    GameStateListener* listener() const { return listener_; }

    Relation relation() const { return relation_; }
    void setRelation(Relation relation) { relation_ = relation; }
    const ServerVariant& variant() const { return variant_; }
    void setVariant(const ServerVariant& variant);

    bool whiteClockRunning() const { return whiteClockRunning_; }
    void setWhiteClockRunning(bool v) { whiteClockRunning_ = v; }
    bool blackClockRunning() const { return blackClockRunning_; }
    void setBlackClockRunning(bool v) { blackClockRunning_ = v; }
    // Either clock runs, by the server's last clock report.
    bool clockRunning() const { return clockRunning_; }
    void setClockRunning(bool v) { clockRunning_ = v; }
    bool userExamines() const { return userExamines_; }
    void setUserExamines(bool v) { userExamines_ = v; }

    // The move of the last move datagram, as the server named it; none before the first and
    // after a game's start.
    const std::optional<rules::Move>& lastMove() const { return lastMove_; }
    void setLastMove(std::optional<rules::Move> move) { lastMove_ = move; }
    // The last move of the last board line as the server wrote it, numbered as the boards show
    // it ("12.Nf3", "none"; " " before the first line).
    const std::string& lastMoveText() const { return lastMoveText_; }
    void setLastMoveText(std::string v) { lastMoveText_ = std::move(v); }

    float runningClockMs() const { return runningClockMs_; }
    void setRunningClockMs(float v) { runningClockMs_ = v; }
    double clockStartSeconds() const { return clockStartSeconds_; }
    void setClockStartSeconds(double v) { clockStartSeconds_ = v; }
    int32_t moveTop() const { return moveTop_; }
    void setMoveTop(int32_t v) { moveTop_ = v; }
    int32_t scrollMoveTop() const { return scrollMoveTop_; }
    void setScrollMoveTop(int32_t v) { scrollMoveTop_ = v; }

    const std::string& whiteName() const { return whiteName_; }
    void setWhiteName(std::string v) { whiteName_ = std::move(v); }
    const std::string& blackName() const { return blackName_; }
    void setBlackName(std::string v) { blackName_ = std::move(v); }
    const std::string& gameNumber() const { return gameNumber_; }
    void setGameNumber(std::string v) { gameNumber_ = std::move(v); }
    const std::string& whiteELO() const { return whiteELO_; }
    const std::string& whiteTitle() const { return whiteTitle_; }
    const std::string& blackELO() const { return blackELO_; }
    const std::string& blackTitle() const { return blackTitle_; }
    const std::string& ratingType() const { return ratingType_; }
    void setRatingType(std::string v) { ratingType_ = std::move(v); }
    // None until a game datagram tells it.
    std::optional<bool> rated() const { return rated_; }

    // Clock seconds as the server last reported them; none before the first board line.
    std::optional<int32_t> whiteSeconds() const { return whiteSeconds_; }
    std::optional<int32_t> blackSeconds() const { return blackSeconds_; }
    void setClockSeconds(int32_t white, int32_t black);
    // The same as the boards show them ("1:59"); " " before the first board line.
    std::string whiteClock() const;
    std::string blackClock() const;
    // The time control's minutes and increment seconds, and each side's material; none before
    // the first board line.
    std::optional<int32_t> initialMinutes() const { return initialMinutes_; }
    std::optional<int32_t> incrementSeconds() const { return incrementSeconds_; }
    void setTimeControl(int32_t minutes, int32_t increment);
    std::optional<int32_t> whiteMaterial() const { return whiteMaterial_; }
    std::optional<int32_t> blackMaterial() const { return blackMaterial_; }
    void setMaterial(int32_t white, int32_t black);

    const std::string& observingGameNumber() const { return observingGameNumber_; }
    void setObservingGameNumber(std::string v) { observingGameNumber_ = std::move(v); }
    const std::string& gameResult() const { return gameResult_; }
    void setGameResult(std::string v) { gameResult_ = std::move(v); }
    // The moves of the server's move datagrams, read by the protocol: squares, promotion piece
    // and dropped man as the server named them.
    const std::vector<rules::Move>& moveList() const { return moveList_; }
    void clearMoveList();

    // Moves, scroll-back and clocks.
    void addToMoveList(const rules::Move& move);
    void takeBackMoves(int32_t count);
    // Rebuilds the scroll board: the first scrollMoveTop moves replayed by the rules core from
    // the standard start of the game's variant (the boards step back only through games that
    // start there). The server decides its games, so a move the core's pseudo-legal list does
    // not hold is still played as the server named it.
    void loadScrollBoard();
    // A clock report: the side's clock starts with `milliseconds` left, or stops; a stop for
    // the clock that is already stopped changes nothing.
    void runningClockUpdate(bool white, double milliseconds, bool running);
    void gameEnded();

    // A game datagram starts the game: its start fields, no last move, empty hands.
    void startGame(const GameStart& start);

private:
    rules::Position position_;
    Board scrollBoard_ {};
    bool shownFlipped_ = false;
    bool hasBoardLine_ = false;
    GameStateListener* listener_ = nullptr;
    Relation relation_ = Relation::IsolatedPosition;
    ServerVariant variant_;
    bool whiteClockRunning_ = false;
    bool blackClockRunning_ = false;
    bool clockRunning_ = false;
    bool userExamines_ = false;
    std::optional<rules::Move> lastMove_;
    std::string lastMoveText_ = " ";
    float runningClockMs_ = 0;
    double clockStartSeconds_ = 0;
    int32_t moveTop_ = 0;
    int32_t scrollMoveTop_ = 0;
    std::string whiteName_;
    std::string blackName_ = " ";
    std::string gameNumber_ = " ";
    std::string whiteELO_;
    std::string whiteTitle_;
    std::string blackELO_;
    std::string blackTitle_;
    std::string ratingType_;
    std::optional<bool> rated_;
    std::optional<int32_t> whiteSeconds_;
    std::optional<int32_t> blackSeconds_;
    std::optional<int32_t> initialMinutes_;
    std::optional<int32_t> incrementSeconds_;
    std::optional<int32_t> whiteMaterial_;
    std::optional<int32_t> blackMaterial_;
    std::string observingGameNumber_;
    std::string gameResult_;
    std::vector<rules::Move> moveList_;
};

} // namespace corvane::session
