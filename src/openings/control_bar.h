// The explorer's control bar: the move that led to the position on view (its book label, such as
// "1 e4", or the ply prefix and its coordinates when the book and the user's marks lack it), the
// user's colour mark of that move (green, yellow, red, or gray for none) stored under the key of
// the position the move was played in, and the note of the position on view. It follows every
// step of the explorer's line; the marks and the note go straight into the user's database.
#pragma once

#include "openings/book_row.h"
#include "openings/explorer_game_state.h"
#include "openings/opening_databases.h"
#include "openings/user_database.h"

#include <array>
#include <string>
#include <string_view>

namespace corvane::openings {

// Where the bar draws its parts along its height `barHeight`.
struct ControlBarGeometry {
    int controlHeight = 0;
    int controlY = 0;
    int noteX = 0;
    int noteWidth = 0;
    int moveTextX = 0;
    // The four mark squares, green to gray.
    std::array<int, 4> markX {};
    int squareWidth = 0;
    int setToTextX = 0;
    int chosenX = 0;
    int fontSize = 12;
};

ControlBarGeometry controlBarGeometry(int barHeight);

class ControlBar {
public:
    explicit ControlBar(OpeningDatabases& databases);

    // The move on view after each step through the line, and the position on view's note.
    void follow(const ExplorerGameState& game);

    // Stores the mark of the move on view; false, with nothing stored, when no move is on view.
    // A mark the database does not take leaves storeFailure().
    bool mark(MoveMark color);
    // The mark square under x, as a click on the bar finds it (strictly inside a square); none
    // beside the squares or while no move is on view.
    std::optional<MoveMark> markAt(const ControlBarGeometry& geometry, double x) const;

    // Stores the note of the position on view (an empty text clears it). A note the database
    // does not take is still shown for this run, so the user can copy it, and leaves
    // storeFailure().
    void storeNote(const std::string& key, const std::string& text);

    // Why the last mark or note was not stored, for the user at once; empty when it was.
    const std::string& storeFailure() const { return storeFailure_; }

    // The label of the move on view; empty when none.
    const std::string& lastMove() const { return lastMove_; }
    MoveMark preferredChoice() const { return preferredChoice_; }
    // "Move 1 e4 ".
    std::string moveText() const;
    const std::string& noteHashKey() const { return noteHashKey_; }
    const std::string& theNote() const { return theNote_; }
    bool isNote() const { return !theNote_.empty(); }
    // "Show note" or "Make note".
    std::string noteButtonTitle() const;

private:
    void setCurrentMove(const MoveOnView& move);
    void setNoteHash(const std::string& key);
    void setStoreFailure(UserStore stored, std::string_view what);

    OpeningDatabases& databases_;
    std::string lastMove_;
    int lastFrom_ = -1;
    int lastTo_ = -1;
    std::string hashKey_;
    MoveMark preferredChoice_ = MoveMark::Gray;
    std::string noteHashKey_;
    std::string theNote_;
    std::string storeFailure_;
};

} // namespace corvane::openings
