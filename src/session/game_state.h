// The record of one server game as the server reported it: position, pieces in hand, castling and
// en-passant state, move list, clocks, players, time control, variant and the user's relation to
// the game. What a board shows beyond that (a move before the server confirms it, a premove, the
// ticking clock) is the board's own. Server flags stay the server's texts ("0"/"1", "W"/"B",
// relation codes "1", "-1", "2", "0", "-2", "-3"); a new record's " " matches none of them.
// Invariants kept by the move operations: moveTop is the number of entries of moveList and 0 <=
// scrollMoveTop <= moveTop.
#pragma once

#include "chess/board.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::session {

// Crazyhouse pieces in hand: ten counts, indices 0-4 White pawn, knight, bishop, rook, queen and
// 5-9 the same for Black.
using Holdings = std::array<int32_t, 10>;

using chess::Board;
using chess::kNoSquare;
namespace piece = chess::piece;

class GameStateListener;

// Seconds on the monotonic clock that the running game clocks are measured against.
double monotonicClockSeconds();

class GameState {
public:
    GameState();

    // The position in display orientation (reversed when flipType is "1"), the position after the
    // first scrollMoveTop moves in the same orientation, and the crazyhouse pieces in hand.
    Board& board() { return board_; }
    const Board& board() const { return board_; }
    Board& scrollBoard() { return scrollBoard_; }
    const Board& scrollBoard() const { return scrollBoard_; }
    Holdings& holdings() { return holdings_; }
    const Holdings& holdings() const { return holdings_; }

    // Told of the spoken form of each new last move; not owned, may be null.
    void setListener(GameStateListener* listener) { listener_ = listener; }
    GameStateListener* listener() const { return listener_; }

    bool whiteClockRunning() const { return whiteClockRunning_; }
    void setWhiteClockRunning(bool v) { whiteClockRunning_ = v; }
    bool blackClockRunning() const { return blackClockRunning_; }
    void setBlackClockRunning(bool v) { blackClockRunning_ = v; }
    bool iamexamining() const { return iamexamining_; }
    void setIamexamining(bool v) { iamexamining_ = v; }

    // Squares of the last move datagram, in normal orientation; kNoSquare for none.
    int32_t lastFrom() const { return lastFrom_; }
    void setLastFrom(int32_t v) { lastFrom_ = v; }
    int32_t lastTo() const { return lastTo_; }
    void setLastTo(int32_t v) { lastTo_ = v; }
    float runningClockMs() const { return runningClockMs_; }
    void setRunningClockMs(float v) { runningClockMs_ = v; }
    int32_t wild() const { return wild_; }
    void setWild(int32_t v) { wild_ = v; }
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
    const std::string& whiteClock() const { return whiteClock_; }
    void setWhiteClock(std::string v) { whiteClock_ = std::move(v); }
    const std::string& whiteClockSeconds() const { return whiteClockSeconds_; }
    void setWhiteClockSeconds(std::string v) { whiteClockSeconds_ = std::move(v); }
    const std::string& whiteELO() const { return whiteELO_; }
    void setWhiteELO(std::string v) { whiteELO_ = std::move(v); }
    const std::string& whiteTitle() const { return whiteTitle_; }
    void setWhiteTitle(std::string v) { whiteTitle_ = std::move(v); }
    const std::string& whiteStrength() const { return whiteStrength_; }
    void setWhiteStrength(std::string v) { whiteStrength_ = std::move(v); }
    const std::string& whiteStrengthBracketed() const { return whiteStrengthBracketed_; }
    void setWhiteStrengthBracketed(std::string v) { whiteStrengthBracketed_ = std::move(v); }
    const std::string& blackClock() const { return blackClock_; }
    void setBlackClock(std::string v) { blackClock_ = std::move(v); }
    const std::string& blackClockSeconds() const { return blackClockSeconds_; }
    void setBlackClockSeconds(std::string v) { blackClockSeconds_ = std::move(v); }
    const std::string& blackELO() const { return blackELO_; }
    void setBlackELO(std::string v) { blackELO_ = std::move(v); }
    const std::string& blackTitle() const { return blackTitle_; }
    void setBlackTitle(std::string v) { blackTitle_ = std::move(v); }
    const std::string& blackStrength() const { return blackStrength_; }
    void setBlackStrength(std::string v) { blackStrength_ = std::move(v); }
    const std::string& blackStrengthBracketed() const { return blackStrengthBracketed_; }
    void setBlackStrengthBracketed(std::string v) { blackStrengthBracketed_ = std::move(v); }
    const std::string& clockRunning() const { return clockRunning_; }
    void setClockRunning(std::string v) { clockRunning_ = std::move(v); }
    double clockStartSeconds() const { return clockStartSeconds_; }
    void setClockStartSeconds(double v) { clockStartSeconds_ = v; }
    const std::string& flipType() const { return flipType_; }
    void setFlipType(std::string v) { flipType_ = std::move(v); }
    const std::string& increment() const { return increment_; }
    void setIncrement(std::string v) { increment_ = std::move(v); }
    const std::string& initialTime() const { return initialTime_; }
    void setInitialTime(std::string v) { initialTime_ = std::move(v); }
    const std::string& lastMove() const { return lastMove_; }
    void setLastMove(std::string v) { lastMove_ = std::move(v); }
    const std::string& rated() const { return rated_; }
    void setRated(std::string v) { rated_ = std::move(v); }
    const std::string& ratingType() const { return ratingType_; }
    void setRatingType(std::string v) { ratingType_ = std::move(v); }
    const std::string& relationToGame() const { return relationToGame_; }
    void setRelationToGame(std::string v) { relationToGame_ = std::move(v); }
    const std::string& sideToMove() const { return sideToMove_; }
    void setSideToMove(std::string v) { sideToMove_ = std::move(v); }
    const std::string& observingGameNumber() const { return observingGameNumber_; }
    void setObservingGameNumber(std::string v) { observingGameNumber_ = std::move(v); }
    const std::string& blackShort() const { return blackShort_; }
    void setBlackShort(std::string v) { blackShort_ = std::move(v); }
    const std::string& blackLong() const { return blackLong_; }
    void setBlackLong(std::string v) { blackLong_ = std::move(v); }
    const std::string& whiteShort() const { return whiteShort_; }
    void setWhiteShort(std::string v) { whiteShort_ = std::move(v); }
    const std::string& whiteLong() const { return whiteLong_; }
    void setWhiteLong(std::string v) { whiteLong_ = std::move(v); }
    const std::string& enpassantSquare() const { return enpassantSquare_; }
    void setEnpassantSquare(std::string v) { enpassantSquare_ = std::move(v); }
    const std::string& gameResult() const { return gameResult_; }
    void setGameResult(std::string v) { gameResult_ = std::move(v); }
    // Absent until the first style-12 line.
    const std::optional<std::string>& moveNumber() const { return moveNumber_; }
    void setMoveNumber(std::string v) { moveNumber_ = std::move(v); }
    // The position's two move counters as a FEN writes them: plies since the last capture or
    // pawn move, and the number of the move to be made (1 until a style-12 line says more).
    int32_t halfmoveClock() const { return halfmoveClock_; }
    void setHalfmoveClock(int32_t v) { halfmoveClock_ = v; }
    int32_t fullmoveNumber() const { return fullmoveNumber_; }
    void setFullmoveNumber(int32_t v) { fullmoveNumber_ = v; }
    const std::vector<std::string>& moveList() const { return moveList_; }
    void setMoveList(std::vector<std::string> v) { moveList_ = std::move(v); }
    const std::vector<std::string>& reverseMoveList() const { return reverseMoveList_; }
    void setReverseMoveList(std::vector<std::string> v) { reverseMoveList_ = std::move(v); }
    // Absent until the first style-12 line, which sets it to "none".
    const std::optional<std::string>& engineLastMove() const { return engineLastMove_; }
    void setEngineLastMove(std::string v) { engineLastMove_ = std::move(v); }

    // Style-12 board lines.
    void setEnpassantLastSquare(std::string_view side, std::string_view file);
    static std::optional<std::string> getNameFromString(std::string_view text, std::size_t start);
    static int32_t stringToPiece(std::string_view character);
    static std::string getClockFromSeconds(std::string_view seconds);

    // Moves, scroll-back and clocks.
    void setLastFromTo(std::string_view move);
    void addToMoveList(std::string_view move);
    void takeBackMoves(int32_t count);
    static int32_t getColumn(std::string_view file);
    static int32_t getRow(std::string_view rank);
    int32_t getSquareFromMove(std::string_view text) const;
    void makeMove(std::string_view move);
    static void makeAPhysicalMove(Board& board, int32_t from, int32_t to, int32_t promotionPiece);
    static void flipBoard(Board& board);
    void loadScrollBoard();
    void reloadMovesFromMoveList();
    void runningClockUpdate(
        std::string_view colour, std::string_view milliseconds, std::string_view running);
    void gameEnded();
    static std::string getAccessibleLastMove(std::string_view move);

    // Game start, variant names and crazyhouse holdings.
    void setGameStartedParms(std::string_view wildNumber, std::string_view ratingType,
        std::string_view playedFlag, std::string_view ratedFlag, std::string_view whiteRating,
        std::string_view blackRating, std::string_view whiteTitles, std::string_view blackTitles,
        int32_t datagramNumber);
    static std::string getWildType(std::string_view wildNumber);
    // A line always replaces the counts; the protocol reads them from the "<b1>" line.
    void setHoldings(const Holdings& holdings) { holdings_ = holdings; }
    void initializeCrazyHoldings();

private:
    Board board_;
    Board scrollBoard_ {};
    Holdings holdings_ {};
    GameStateListener* listener_ = nullptr;
    bool whiteClockRunning_ = false;
    bool blackClockRunning_ = false;
    bool iamexamining_ = false;
    int32_t lastFrom_ = kNoSquare;
    int32_t lastTo_ = kNoSquare;
    float runningClockMs_ = 0;
    int32_t wild_ = 30;
    int32_t moveTop_ = 0;
    int32_t scrollMoveTop_ = 0;
    std::string whiteName_;
    std::string blackName_ = " ";
    std::string gameNumber_ = " ";
    std::string whiteClock_ = " ";
    std::string whiteClockSeconds_ = "0";
    std::string whiteELO_;
    std::string whiteTitle_;
    std::string whiteStrength_;
    std::string whiteStrengthBracketed_;
    std::string blackClock_ = " ";
    std::string blackClockSeconds_ = "0";
    std::string blackELO_;
    std::string blackTitle_;
    std::string blackStrength_;
    std::string blackStrengthBracketed_;
    std::string clockRunning_ = "0";
    double clockStartSeconds_ = 0;
    std::string flipType_ = " ";
    std::string increment_ = " ";
    std::string initialTime_ = " ";
    std::string lastMove_ = " ";
    std::string rated_;
    std::string ratingType_;
    std::string relationToGame_ = "-3";
    std::string sideToMove_ = " ";
    std::string observingGameNumber_;
    std::string blackShort_;
    std::string blackLong_;
    std::string whiteShort_;
    std::string whiteLong_;
    std::string enpassantSquare_;
    std::string gameResult_;
    std::optional<std::string> moveNumber_;
    int32_t halfmoveClock_ = 0;
    int32_t fullmoveNumber_ = 1;
    std::vector<std::string> moveList_;
    std::vector<std::string> reverseMoveList_;
    std::optional<std::string> engineLastMove_;
};

} // namespace corvane::session
