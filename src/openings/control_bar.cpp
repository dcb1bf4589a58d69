/*
 * Keeps the bar in step with the explorer's line and writes marks and notes to the user's
 * database. follow sets the move, its label, its mark and the note on view; mark works on that
 * state, so it stores nothing until follow has found a move. Marks go under the key before the
 * move, notes under the key given to storeNote.
 */
#include "openings/control_bar.h"

#include "openings/opening_book.h"
#include "openings/user_database.h"
#include "platform/localized.h"

#include <algorithm>

namespace corvane::openings {

ControlBarGeometry controlBarGeometry(int barHeight)
{
    ControlBarGeometry g;
    // At least 2 units stay free above and below: a bar of 44 gives height 40 at y 2, a bar of 60
    // gives 44 at y 8.
    g.controlHeight = std::min(44, barHeight - 4);
    g.controlY = (barHeight - g.controlHeight) / 2;
    // Note button x and width, mark square width and the three spacings.
    const int n = 10;
    const int b = 130;
    const int s = 44;
    const int afterSquares = 55;
    const int between = 10;
    const int beforeSquares = 175;
    g.noteX = n;
    g.noteWidth = b;
    g.squareWidth = s;
    g.moveTextX = n + b + 10;
    // The squares start at 10 + 130 + 175 + 10 = 325 and follow at 379, 433 and 487.
    g.markX[0] = n + b + beforeSquares + between;
    for (std::size_t i = 1; i < g.markX.size(); ++i)
        g.markX[i] = g.markX[i - 1] + s + between;
    g.setToTextX = g.markX[3] + s + between;
    g.chosenX = g.setToTextX + s + afterSquares;
    g.fontSize = 20;
    return g;
}

ControlBar::ControlBar(OpeningDatabases& databases)
    : databases_(databases)
{
}

void ControlBar::follow(const ExplorerGameState& game)
{
    setCurrentMove(game.moveOnView());
    setNoteHash(game.keyOnView());
    // The PGN move's own text replaces the book's label, so this has to come after setCurrentMove;
    // mark then stores that text too.
    if (const auto& pgnMove = game.pgnMoveOnView())
        lastMove_ = plyPrefix(pgnMove->ply) + pgnMove->move;
}

void ControlBar::setCurrentMove(const MoveOnView& move)
{
    lastFrom_ = move.from;
    lastTo_ = move.to;
    lastMove_ = move.move.empty() ? std::string() : plyPrefix(move.ply) + move.move;
    hashKey_ = move.keyBefore;
    // Reset first, so that a move found in no row does not inherit the mark of the move before.
    preferredChoice_ = MoveMark::Gray;
    if (move.move.empty())
        return;
    // The book's label (SAN) or the one stored with the user's mark names the move better.
    const BookMoves found = bookMoves(databases_.book(), databases_.user(), hashKey_, move.ply);
    for (const BookRow& row : found.rows) {
        if (row.from == lastFrom_ && row.to == lastTo_) {
            lastMove_ = row.move;
            preferredChoice_ = row.color;
        }
    }
}

void ControlBar::setNoteHash(const std::string& key)
{
    noteHashKey_ = key;
    theNote_ = userNote(databases_.user(), key);
}

bool ControlBar::mark(MoveMark color)
{
    if (lastMove_.empty())
        return false;
    preferredChoice_ = color;
    const UserStore stored
        = addUserMove(databases_.user(), hashKey_, lastFrom_, lastTo_, color, lastMove_);
    setStoreFailure(stored, "The mark could not be stored in the notes database");
    return true;
}

std::optional<MoveMark> ControlBar::markAt(const ControlBarGeometry& g, double x) const
{
    if (lastMove_.empty())
        return std::nullopt;
    // In the order of markX. The edges do not count: with the first square at 325, x 325 misses
    // and 326 is green.
    constexpr MoveMark kMarks[]
        = { MoveMark::Green, MoveMark::Yellow, MoveMark::Red, MoveMark::Gray };
    for (std::size_t i = 0; i < g.markX.size(); ++i) {
        if (x > g.markX[i] && x < g.markX[i] + g.squareWidth)
            return kMarks[i];
    }
    return std::nullopt;
}

void ControlBar::storeNote(const std::string& key, const std::string& text)
{
    const UserStore stored = addUserNote(databases_.user(), key, text);
    setStoreFailure(stored, "The note could not be stored in the notes database");
    // The key can differ from the one on view; the note shown then stays as it is.
    if (key == noteHashKey_)
        theNote_ = text;
}

void ControlBar::setStoreFailure(UserStore stored, std::string_view what)
{
    // Cleared on success too, so that an older failure is not reported again.
    storeFailure_.clear();
    if (stored != UserStore::Failed)
        return;
    const SqliteDatabase& user = databases_.user();
    storeFailure_ = platform::localized(what) + " " + std::string(kUserFileName) + ": "
        + (user.isOpen() ? user.lastError() : platform::localized("it is not open")) + ".";
}

std::string ControlBar::moveText() const
{
    return platform::localized("Move ") + lastMove_ + " ";
}

std::string ControlBar::noteButtonTitle() const
{
    return platform::localized(isNote() ? "Show note" : "Make note");
}

} // namespace corvane::openings
