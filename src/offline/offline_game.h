// The record of the offline game (against the Quorix engine, or two players on one device):
// its settings, the plies as moves of the rules core, the position of the shown ply rebuilt
// from the start by replaying them (stored the right way up, whatever the human's colour: the
// board turns it when it draws), the position after every ply for repetition and the engine's
// history, the legal moves of the side to move, and the texts shown beside the board.
// Invariants: every ply was legal when it was appended; the position is always the start
// position plus the first `scrollMoveTop` plies. The record is a value: a computer move
// searches on a copy.
#pragma once

#include "offline/game_result.h"
#include "offline/uniform_random.h"
#include "rules/game_end.h"
#include "rules/move.h"
#include "rules/position.h"
#include "rules/san_writer.h"
#include "rules/variant_rules.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::offline {

using chess::Board;
using chess::kNoSquare;
using chess::Variant;

class OfflineBooks;

class OfflineGame {
public:
    OfflineGame();

    // ---- Settings of the game, set by the new-game dialog before startNewGame ----
    Variant variant = Variant::Chess;
    bool playerWhite = true;
    std::string whiteName = "Player";
    std::string blackName = "Quorix";
    std::string whiteTitle;
    std::string blackTitle = "C";
    // The level, 1 to 14: 1 to 7 untimed, 8 to 14 timed.
    int maxDepth = 1;
    static constexpr int maxDifficulties = 7;
    bool timedGame = false;
    int timeControl = 60;
    int timeControlMoves = 40;
    int userHashMultiple = 8;
    bool resetQuorixHash = true;
    bool firstGame = true;
    // Two people share the device instead of playing the engine.
    bool enginePlay = true;
    // Book candidates are shown as the thinking line in a two-player game.
    bool showBookMoves = false;

    // ---- Texts shown beside the board ----
    std::string whiteELO, blackELO;
    std::string whiteClock = " ", blackClock = " ";
    std::string thinkingLine, thinkingScore;

    // ---- The end ----
    // How the game ended; GameResult::None while it runs.
    GameResult result = GameResult::None;
    bool finished() const { return result != GameResult::None; }
    // The engine's book had no move in this game.
    bool outOfBook = false;

    // ---- Clocks (the board view's timer reads them) ----
    bool whiteClockRunning = false;
    bool blackClockRunning = false;
    float runningClockMs = 0;
    double clockStartSeconds = 0;
    // Milliseconds left to the side that made ply p, at index p (see game_clocks.h).
    std::vector<double> times;

    // ---- Start position ----
    // A prepared start position in White's order, used instead of the normal one when
    // useFenBoard is set (Chess960 draws one per game).
    Board fenBoard {};
    bool useFenBoard = false;
    void generateChess960FenBoard(const UniformRandom& random);
    // The board the game starts from, in White's order: fenBoard when useFenBoard is set, else
    // the normal start.
    Board startBoard() const;

    // ---- New game and plies ----
    // Empties the plies and sets up the start position: draws a Chess960 arrangement for that
    // variant (else the normal start), asks for a new hash table, clears result and book state.
    void startNewGame(const UniformRandom& random);
    // Names and titles for a game against the engine or between two players.
    void setPlayers(bool playerIsWhite, bool againstEngine);

    // Appends a legal move of the shown position (one of legalMoves()); later plies (when an
    // earlier position is shown) are discarded first. False, and nothing changed, for any other
    // move.
    bool appendPly(const rules::Move& move);
    // The same for a coordinate text of real squares ("e2e4", "e7e8=Q", "N@f3", "o-o").
    bool appendPly(std::string_view text);
    // The legal move of the shown position that a coordinate text names; a pawn reaching its
    // last row must name its piece.
    std::optional<rules::Move> legalMove(std::string_view text) const;
    // Removes the plies after the first `plies` and shows the position that is left.
    void truncateMoves(int plies);
    // Shows the position after `plies` plies (0 to moveTop) without changing the lists.
    void setScrollMoveTop(int plies);
    // Rebuilds the shown position, last-move text, material, records and legal moves.
    void reloadMovesFromMoveList();

    // ---- Reading the game ----
    const std::vector<rules::Move>& plies() const { return plies_; }
    // The plies as coordinate texts of real squares, as the books and the saved game read them.
    std::vector<std::string> moveTexts() const;
    int moveTop() const { return static_cast<int>(plies_.size()); }
    int scrollMoveTop() const { return scrollMoveTop_; }
    // White is to move in the shown position.
    bool whiteToMove() const { return scrollMoveTop_ % 2 == 0; }
    bool playerOnMove() const { return whiteToMove() == playerWhite; }
    // The board is drawn turned, with Black at the bottom, for a Black human.
    bool flipped() const { return !playerWhite; }
    // Where the offline game's rules differ from the core's: its atomic has no check.
    static constexpr rules::RuleOptions ruleOptions() { return { .atomicWithoutCheck = true }; }
    // SAN as the game shows it: without check marks, a pinned rival still naming the origin.
    static rules::SanOptions displaySan() { return { false, true, ruleOptions() }; }
    std::string_view ratingType() const;
    // "1" for a board in White's order, "0" for the turned board of a Black human.
    std::string_view flipType() const { return playerWhite ? "1" : "0"; }

    // The shown position, the right way up.
    const rules::Position& position() const { return position_; }
    // The legal moves of the shown position, every promotion piece listed.
    const rules::MoveList& legalMoves() const { return legalMoves_; }
    // The rook a Chess960 castle castles with, or kNoSquare for any other move.
    int32_t castleRook(const rules::Move& move) const;
    // The position after each ply (k plies at index k), up to the shown one.
    const std::vector<rules::Position>& records() const { return records_; }

    // "12.. Nxf3 ": move number, "" or ".." and the SAN of the last shown ply; empty at the start.
    const std::string& lastMove() const { return lastMove_; }
    // Squares of the last shown board move (from is kNoSquare for a drop); kNoSquare for none.
    // A Chess960 castle leaves the squares of the ply before it.
    int32_t lastFrom() const { return lastFrom_; }
    int32_t lastTo() const { return lastTo_; }
    // White's material and Black's as "%d-%d" (pawn 1, knight and bishop 3, rook 5, queen 9).
    const std::string& materialText() const { return materialText_; }

    // ---- Draws ----
    bool checkForRepDrawResult() const;
    bool checkForInsufficientDraw() const;
    int64_t fiftyMoveCounter() const { return position_.halfmoveClock; }

    // ---- Engine rating shown in an untimed game ----
    void setRating();
    void writeRating(std::string_view rating);

    // Starts a side's clock ("W" or "B") from `ms` milliseconds at the monotonic time `now`
    // (seconds).
    void runningClockUpdate(bool white, double ms, double nowSeconds);

    // ---- Books and thinking ----
    // The opening books the game reads (shared, never changed after they are built).
    void setBooks(std::shared_ptr<const OfflineBooks> books) { books_ = std::move(books); }
    const OfflineBooks* books() const { return books_.get(); }
    void setThinkingToPossibleBookMoves();

    // Changes with every new game and every change of the move lists, so that work started on
    // an earlier state of the game can tell it is out of date.
    std::uint64_t generation() const { return generation_; }

private:
    rules::Position position_;
    rules::MoveList legalMoves_;
    std::vector<rules::Move> plies_;
    std::vector<rules::Position> records_;
    std::vector<rules::RepetitionKey> repetitionKeys_;
    int scrollMoveTop_ = 0;
    std::string lastMove_;
    int32_t lastFrom_ = kNoSquare;
    int32_t lastTo_ = kNoSquare;
    std::string materialText_ = "39-39";
    std::shared_ptr<const OfflineBooks> books_;
    std::uint64_t generation_ = 0;

    void initializeBoard();
    // Removes the plies after the first `plies` without replaying; true when any went.
    bool dropPliesAfter(int plies);
    void writeLastMove(int index, const rules::Move& move);
};

} // namespace corvane::offline
