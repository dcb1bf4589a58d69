// The move input of the offline board: clicks, drags and keyboard picks on display squares, the
// crazyhouse hand (101 to 110) and the four arrows become selections, moves, drops, promotion
// requests and steps through the game. A move is found in the game's legal moves before it is
// handed on; nothing that is not legal ever leaves here. States: idle (from -1), a piece picked
// up (from set), and the promotion picker open (the move's squares kept until a piece is
// chosen). While the computer's move is computed, or an earlier position is shown, or the game
// has ended, the squares take nothing; the arrows rest too while the computer thinks.
#pragma once

#include "offline/legal_moves.h"

#include "board/move_input.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::offline {

class OfflineGame;

class OfflineBoardInputListener {
public:
    virtual ~OfflineBoardInputListener() = default;
    // A legal move was made; `promotion` is "Q", "R", "B", "N", "K" or empty.
    virtual void moveChosen(const LegalMove& move, std::string_view promotion) = 0;
    virtual void promotionRequested(int from, int to, bool black) = 0;
    virtual void promotionClosed() = 0;
    // The selection or the shown position changed: draw again.
    virtual void inputChanged() = 0;
    // A spoken selection change ("selected e2").
    virtual void announce(const std::string& text) = 0;
};

class OfflineBoardInput {
public:
    // `computerBusy` tells whether the computer's move is being computed.
    OfflineBoardInput(
        OfflineGame& game, std::function<bool()> computerBusy, OfflineBoardInputListener& listener);

    int from() const { return from_; }
    bool promotionShown() const { return promotion_.has_value(); }

    // A finished click or a keyboard pick: an arrow, else the first or second square of a move.
    void tap(const board::BoardHit& hit);
    // Drag moves: a press picks a piece up when none is; true when a piece follows the pointer.
    bool dragStarted(const board::BoardHit& hit);
    // The pointer let go away from where it was pressed: the move is tried there, and whatever
    // stays picked up is put back.
    void dragEnded(const board::BoardHit& hit);
    // Arrows 1 to 4: to the start, one back, one forward, to the end.
    void arrowClicked(int arrow);

    void promotionChosen(std::string_view suffix);
    // The picker closes without a move (Escape, or the screen opened another panel).
    void promotionCancelled();
    // Puts back what is picked up and closes the picker.
    void clearSelection();
    // The game was replaced or changed under the input: nothing stays picked up, the picker
    // closes, and nothing is said.
    void reset();

private:
    void firstTouch(int square);
    void secondTouch(int square);
    bool selectable(int square) const;
    // The entry that moves from `from_` to `to`; a Chess960 king may also be moved onto its own
    // rook to castle. Null when there is none.
    const LegalMove* entryTo(int to) const;
    void select(int square);
    void deselect();

    OfflineGame& game_;
    std::function<bool()> computerBusy_;
    OfflineBoardInputListener& listener_;
    int from_ = -1;
    std::optional<LegalMove> promotion_;
};

// Where the selected piece may go, as the board shows it: each legal target, a Chess960 castle
// on its rook's square.
std::vector<int> shownTargets(const OfflineGame& game, int from);

} // namespace corvane::offline
