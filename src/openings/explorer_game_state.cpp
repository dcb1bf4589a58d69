/*
 * Keeps the explorer's line as a list of moves plus a ply on view, and derives the rest from them.
 * Each step, played move or load changes the list or the ply and then calls reload, which replays
 * the line from its start and refreshes the legal moves, the book rows and the link to a PGN game.
 * The opening name and the result outlive a replay, so the operations clear or set them themselves
 * where the replay does not.
 */
#include "openings/explorer_game_state.h"

#include "openings/eco_names.h"
#include "openings/explorer_result.h"
#include "openings/opening_book.h"
#include "openings/position_key.h"
#include "rules/move_text.h"

#include <algorithm>

namespace corvane::openings {

namespace {

    // Plies a PGN game is replayed to when it is loaded.
    constexpr std::size_t kPgnPlyLimit = 500;

} // namespace

ExplorerGameState::ExplorerGameState(OpeningDatabases& databases)
    : databases_(databases)
{
    reload();
}

std::string ExplorerGameState::keyOnView() const
{
    return positionKeyText(position());
}

bool ExplorerGameState::hasLegalMoveFrom(int square) const
{
    return std::any_of(legalMoves_.begin(), legalMoves_.end(),
        [square](const rules::Move& move) { return move.from == square; });
}

bool ExplorerGameState::isLegalMove(int from, int to) const
{
    return std::any_of(legalMoves_.begin(), legalMoves_.end(),
        [from, to](const rules::Move& move) { return move.from == from && move.to == to; });
}

bool ExplorerGameState::sendMove(const rules::Move& named)
{
    if (named.from < 0 || named.from > 63 || named.to < 0 || named.to > 63)
        return false;
    rules::Move wanted = named;
    const int32_t man = board()[static_cast<std::size_t>(named.from)];
    // Square 0 is a8, so White promotes on 0 to 7 and Black on 56 to 63. For other moves a named
    // piece is wiped, as it would keep the move from matching a legal one.
    const bool promoting = (man == chess::piece::whitePawn && named.to < 8)
        || (man == chess::piece::blackPawn && named.to > 55);
    if (!promoting)
        wanted.promotion = 0;
    const auto move = position().legalMove(wanted);
    if (!move)
        return false;

    // The move has passed the legality test, so the line may change now: played at ply 4 of 10, it
    // drops the six later moves and becomes the fifth.
    moveList_.resize(static_cast<std::size_t>(scrollMoveTop_));
    moveList_.push_back(*move);
    scrollMoveTop_ = moveTop();
    // The listener is called before the replay: moveList() already holds the move, while
    // position() is still the one it was played in.
    if (listener_)
        listener_->moveAdded(*move);
    reload();
    // Has to follow reload, since the test reads line_, which must already end with the new
    // position.
    if (const auto result = explorerResult(line_)) {
        resultText_ = result->text;
        resultCode_ = result->code;
    }
    return true;
}

void ExplorerGameState::stepToStart()
{
    scrollMoveTop_ = 0;
    clearResult();
    openingCode_.clear();
    reload();
}

void ExplorerGameState::stepBack()
{
    scrollMoveTop_ = std::max(scrollMoveTop_ - 1, 0);
    clearResult();
    // With no ply to replay, updateOpeningNames is not called, so the old name has to be cleared
    // here.
    if (scrollMoveTop_ == 0)
        openingCode_.clear();
    reload();
}

bool ExplorerGameState::stepForward()
{
    const bool advances = scrollMoveTop_ < moveTop();
    if (advances)
        ++scrollMoveTop_;
    reload();
    return advances;
}

void ExplorerGameState::stepToEnd()
{
    scrollMoveTop_ = moveTop();
    reload();
}

// Does not reload: the derived state is stale until the caller does so, after setting the new
// start.
void ExplorerGameState::clearLine()
{
    moveList_.clear();
    scrollMoveTop_ = 0;
    pgnEntry_ = -1;
    pgnListing_.clear();
    realPgnMoveList_.clear();
    pgnMoveList_.clear();
    clearResult();
}

void ExplorerGameState::clearResult()
{
    resultText_.clear();
    resultCode_ = "*";
}

void ExplorerGameState::reset()
{
    clearLine();
    start_ = ExplorerPosition();
    startPly_ = 0;
    reload();
    openingCode_.clear();
}

bool ExplorerGameState::loadPgnGame(PgnFile& file, int index)
{
    PgnGame* game = file.game(index);
    // The explorer plays chess only: a game of another variant, or from a position chess cannot
    // play on, is not put on its board.
    const auto start = game ? game->startPosition() : std::nullopt;
    // Every refusal happens before clearLine, so a failed load leaves the line on view untouched.
    if (!start)
        return false;
    clearLine();
    pgnListing_ = file.gameEntry(index, false);
    realPgnMoveList_ = game->moveTokens();
    game->replay(kPgnPlyLimit);
    start_ = *start;
    startPly_ = game->startPly();
    // The game's plies were read from this start into the core's legal moves.
    moveList_ = game->plies();
    // A second copy of the game's moves, which stays whole when the user plays off the game, so
    // that followPgnGame can restore them.
    pgnMoveList_ = moveList_;
    pgnEntry_ = index;
    openingCode_.clear();
    reload();
    return true;
}

// The replay comes first, as the other steps read the position it ends on. followPgnGame may
// replace the move list, but only after finding the moves up to the ply on view equal, so what was
// derived still holds.
void ExplorerGameState::reload()
{
    replayLine();
    legalMoves_ = position().legalMoves();
    populateBookRows();
    if (pgnEntry_ >= 0)
        followPgnGame();
}

void ExplorerGameState::replayLine()
{
    // line_ starts with the start position and gains one per ply, so it is never empty and
    // position() can take its last entry.
    line_.assign(1, start_);
    moveOnView_ = {};
    pgnMoveOnView_.reset();
    lastMove_.clear();
    lastFrom_ = lastTo_ = -1;
    scrollMoveTop_ = std::clamp(scrollMoveTop_, 0, moveTop());
    // The line holds the core's legal moves of its positions only: each is played as it is.
    for (int i = 0; i < scrollMoveTop_; ++i) {
        const rules::Move& move = moveList_[static_cast<std::size_t>(i)];
        const ExplorerPosition before = line_.back();
        const std::string text = rules::coordinateText(move);
        if (i == scrollMoveTop_ - 1)
            moveOnView_ = { move.from, move.to, text, positionKeyText(before), startPly_ + i };
        ExplorerPosition after = before;
        after.playLegal(move);
        line_.push_back(after);
        updateOpeningNames(i + 1, after);
        lastFrom_ = move.from;
        lastTo_ = move.to;
        lastMove_ = plyPrefix(startPly_ + i) + text;
    }
}

void ExplorerGameState::updateOpeningNames(int replayed, const ExplorerPosition& position)
{
    // The first three plies name no opening of their own.
    if (replayed < 4 || scrollMoveTop_ <= 3) {
        openingCode_.clear();
        return;
    }
    // A position without a name keeps the one found before it: with names at plies 5 and 7, ply 9
    // shows that of ply 7. The first three plies of each replay clear what an earlier replay left.
    if (std::string name = ecoName(databases_.eco(), positionKeyText(position)); !name.empty())
        openingCode_ = std::move(name);
}

void ExplorerGameState::populateBookRows()
{
    BookMoves found = bookMoves(databases_.book(), databases_.user(), keyOnView(), plyOnView());
    bookRows_ = std::move(found.rows);
    bookLabels_ = found.labels.empty() ? "none" : found.labels;
}

void ExplorerGameState::followPgnGame()
{
    const std::size_t n = static_cast<std::size_t>(scrollMoveTop_);
    const std::size_t gamePlies = pgnMoveList_.size();
    if (gamePlies == 0 || gamePlies < n)
        return;
    // If the game ends at the ply on view, its last move is left to the test at the end: at ply 12
    // of 40 twelve moves are compared, at ply 40 only 39.
    const std::size_t compared = gamePlies > n ? n : n - 1;
    for (std::size_t k = 0; k < compared; ++k) {
        if (moveList_[k] != pgnMoveList_[k])
            return;
    }
    // Only the next move is looked at. If the user left a game of 40 plies after ply 12 and played
    // three moves, plies 13 to 15 fail the comparison above; at ply 12 the next move differs and
    // all 40 plies return.
    if (gamePlies > n && (moveList_.size() <= n || moveList_[n] != pgnMoveList_[n])) {
        // The line left the game after the ply on view: the game's moves come back.
        moveList_ = pgnMoveList_;
    }
    // The tokens are a separate list and may be shorter than the plies, so their size is tested
    // too.
    if (n >= 1 && realPgnMoveList_.size() >= n && moveList_[n - 1] == pgnMoveList_[n - 1])
        pgnMoveOnView_
            = PgnMoveOnView { realPgnMoveList_[n - 1], startPly_ + static_cast<int64_t>(n) - 1 };
}

} // namespace corvane::openings
