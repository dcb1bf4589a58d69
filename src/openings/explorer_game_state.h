// The openings explorer's record, one for the life of the program: the line of moves (the rules
// core's moves, squares the right way up), the ply on view, and what a replay of the line from its
// start gives for that ply: board, last move, legal moves, book rows, ECO names, the move and note
// the control bar shows, and the result once a move ends the game. A line may follow a game of a
// PGN file: a move off the game's line replaces the rest of the line, and stepping back onto the
// game puts its moves back.
//
// Invariant: after every public operation the derived state belongs to ply scrollMoveTop(), and
// moveList() holds only legal moves from the line's start position.
#pragma once

#include "openings/book_row.h"
#include "openings/explorer_position.h"
#include "openings/opening_databases.h"
#include "openings/pgn_file.h"
#include "rules/move.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::openings {

// Told of every move added to the line, as the running analysis needs it.
class ExplorerGameListener {
public:
    virtual ~ExplorerGameListener() = default;
    virtual void moveAdded(const rules::Move& move) = 0;
};

// The last move on view, for the control bar: its squares, its coordinate text, the key of the
// position it was played in (where its mark is stored) and its ply. `from` is -1 when no move is
// on view.
struct MoveOnView {
    int from = -1;
    int to = -1;
    std::string move;
    std::string keyBefore;
    int64_t ply = 0;
};

// The last move on view as the loaded PGN game writes it.
struct PgnMoveOnView {
    std::string move;
    int64_t ply = 0;
};

class ExplorerGameState {
public:
    explicit ExplorerGameState(OpeningDatabases& databases);

    void setListener(ExplorerGameListener* listener) { listener_ = listener; }

    // The line.
    const std::vector<rules::Move>& moveList() const { return moveList_; }
    int moveTop() const { return static_cast<int>(moveList_.size()); }
    int scrollMoveTop() const { return scrollMoveTop_; }

    // Plays the legal move of the position on view that `move` names (a pawn reaching the last
    // rank becomes the piece named, a queen for none; a piece named for any other move is not
    // the move's): the moves after the ply on view are dropped, the move is added and shown, and
    // the result test runs. False, with nothing changed, for a move that is not legal there.
    bool sendMove(const rules::Move& move);

    // The step arrows: back to the start, back one ply, forward one ply (false at the end of the
    // line), forward to the end. Stepping back clears the result.
    void stepToStart();
    void stepBack();
    bool stepForward();
    void stepToEnd();

    // Back to the standard start position with an empty line and no PGN game.
    void reset();

    // Loads game `index` of `file` (replaying at most 500 plies, each checked against the legal
    // moves) and shows its start position. False, with nothing changed, outside the list, for
    // a game of another variant and for one whose FEN the explorer cannot play.
    bool loadPgnGame(PgnFile& file, int index);

    // The position on view, and the one the line starts from (the standard start, or the
    // position a loaded PGN game's FEN sets up).
    const ExplorerPosition& position() const { return line_.back(); }
    const ExplorerPosition& startPosition() const { return start_; }
    const chess::Board& board() const { return position().board(); }
    // The board is drawn turned round while userFlip is set; the position never turns.
    bool userFlip() const { return userFlip_; }
    void setUserFlip(bool flip) { userFlip_ = flip; }
    // The number of plies before the position on view, counted from move 1 (a PGN game that
    // starts at Black's 20th move starts at ply 39); even when White is to move. 64 bits, as a
    // FEN's move number may be the largest it reads.
    int64_t plyOnView() const { return startPly_ + scrollMoveTop_; }
    std::string keyOnView() const;

    // The legal moves on view, and the questions the board asks of them.
    const rules::MoveList& legalMoves() const { return legalMoves_; }
    bool hasLegalMoveFrom(int square) const;
    bool isLegalMove(int from, int to) const;
    bool isMoversPiece(int square) const { return position().isMoversPiece(square); }
    bool inCheck() const { return position().inCheck(); }

    // The last move replayed ("1 e2e4", "1.. e7e5"), empty at the start; its squares, -1 there.
    const std::string& lastMove() const { return lastMove_; }
    int lastFrom() const { return lastFrom_; }
    int lastTo() const { return lastTo_; }

    // Book rows of the position on view; their labels, or "none" when the book has no row.
    const std::vector<BookRow>& bookRows() const { return bookRows_; }
    const std::string& bookLabels() const { return bookLabels_; }
    // The ECO name of the deepest position from ply 4 on view that has one; empty up to ply 3.
    const std::string& openingCode() const { return openingCode_; }

    // For the control bar: the move on view, the key of the position on view (its note) and,
    // while a PGN game is followed, that move as the game writes it.
    const MoveOnView& moveOnView() const { return moveOnView_; }
    const std::optional<PgnMoveOnView>& pgnMoveOnView() const { return pgnMoveOnView_; }

    // The result of the line, empty while there is none; the code is "*" until one is found.
    const std::string& resultText() const { return resultText_; }
    const std::string& resultCode() const { return resultCode_; }

    // The loaded PGN game: its index (-1 for none), its list entry and its tokens as written.
    int pgnEntry() const { return pgnEntry_; }
    const std::string& pgnListing() const { return pgnListing_; }
    const std::vector<std::string>& realPgnMoveList() const { return realPgnMoveList_; }

    bool toolbarShowing() const { return toolbarShowing_; }
    void setToolbarShowing(bool showing) { toolbarShowing_ = showing; }

private:
    // Rebuilds everything derived for the ply on view by replaying the line.
    void reload();
    void replayLine();
    void updateOpeningNames(int replayed, const ExplorerPosition& position);
    void populateBookRows();
    void followPgnGame();
    void clearResult();
    void clearLine();

    OpeningDatabases& databases_;
    ExplorerGameListener* listener_ = nullptr;

    ExplorerPosition start_;
    int64_t startPly_ = 0;
    std::vector<rules::Move> moveList_;
    int scrollMoveTop_ = 0;
    bool userFlip_ = false;
    bool toolbarShowing_ = false;

    // The positions of the line from its start to the ply on view.
    std::vector<ExplorerPosition> line_;
    rules::MoveList legalMoves_;
    std::string lastMove_;
    int lastFrom_ = -1;
    int lastTo_ = -1;
    std::vector<BookRow> bookRows_;
    std::string bookLabels_;
    std::string openingCode_;
    MoveOnView moveOnView_;
    std::optional<PgnMoveOnView> pgnMoveOnView_;
    std::string resultText_;
    std::string resultCode_ = "*";

    int pgnEntry_ = -1;
    std::string pgnListing_;
    std::vector<std::string> realPgnMoveList_;
    std::vector<rules::Move> pgnMoveList_;
};

} // namespace corvane::openings
