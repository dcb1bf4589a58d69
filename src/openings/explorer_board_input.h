// How clicks, drags and keys on the explorer's board become moves of the explorer's line. A
// first click on a piece of the side to move that has a legal move selects it; a second click
// on a square it may reach plays the move (a pawn reaching the last rank first asks for the
// promotion piece), on itself or anywhere not legal drops the selection, and off the board keeps
// it. With drag moves the press selects and the release is the second click. The four arrows
// step through the line. While a result is shown, or while the user plays a server game, the
// board takes no moves; the arrows still work. The promotion picker blocks everything until a
// piece is chosen or it is closed.
#pragma once

#include "openings/explorer_game_state.h"
#include "settings/shared_settings.h"

#include <string_view>

namespace corvane::openings {

// What a running analysis of the line must hear when the line on view changes; the numbers are
// the analysis panel's own: stop, one more move from the position it analyses, or the line anew.
enum class AnalysisChange { Stop = 0, Move = 1, Line = 2 };

class ExplorerBoardInputListener {
public:
    virtual ~ExplorerBoardInputListener() = default;
    // The selection or the position changed: draw again.
    virtual void boardChanged() = 0;
    // A move was added to the line, or the ply on view changed: the line on view is new.
    virtual void lineChanged() = 0;
    // `move`: the coordinate move played on with AnalysisChange::Move, else empty.
    virtual void analysisChanged(AnalysisChange change, std::string_view move) = 0;
    virtual void promotionRequested(int from, int to, bool black) = 0;
    virtual void promotionClosed() = 0;
    virtual void playSound(std::string_view name) = 0;
};

// What lies under a point: an arrow (1 to 4, or 0) and a board square (or -1).
struct ExplorerBoardHit {
    int arrow = 0;
    int square = -1;
};

class ExplorerBoardInput {
public:
    ExplorerBoardInput(ExplorerGameState& game, const settings::SharedSettings& settings,
        ExplorerBoardInputListener& listener);

    void setIsPlaying(bool playing) { isPlaying_ = playing; }
    bool isPlaying() const { return isPlaying_; }

    int from() const { return from_; }
    bool promotionShown() const { return promotionShown_; }

    // A click (or the second half of a drag, or Space on a square).
    void touch(const ExplorerBoardHit& hit);
    // A press that starts a drag: true when it picked a piece up.
    bool dragStarted(const ExplorerBoardHit& hit);
    // The drop: a move, or the piece goes back.
    void dragEnded(const ExplorerBoardHit& hit);
    void arrowClicked(int arrow);
    void clearSelection();

    void promotionChosen(std::string_view suffix);
    // Closes the picker without a move.
    void promotionCancelled();

    // Plays the move (from the book list, Move Now or the promotion picker) with its sound.
    // False, with nothing changed, for a move that is not legal on view.
    bool sendMove(int from, int to, std::string_view promotion);

private:
    bool takesMoves() const;
    bool selectable(int square) const;
    bool ownPieces(int a, int b) const;

    ExplorerGameState& game_;
    const settings::SharedSettings& settings_;
    ExplorerBoardInputListener& listener_;
    bool isPlaying_ = false;
    int from_ = -1;
    int promotionTo_ = -1;
    bool promotionShown_ = false;
};

} // namespace corvane::openings
