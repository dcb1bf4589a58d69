/*
 * Keeps the list of plies as the source of the game and derives the rest by replay. Changes to the
 * list and to the shown ply lead to reloadMovesFromMoveList, which plays the first scrollMoveTop_
 * plies from the start board and rebuilds position, records, repetition keys, texts and legal
 * moves. The replay reads the variant, start board and level, so these must be set before it runs.
 * generation_ rises when the list changes, but not when another ply is merely shown.
 */
#include "offline/offline_game.h"

#include "offline/chess960_start.h"
#include "offline/offline_books.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "rules/move_text.h"
#include "rules/san_writer.h"

#include <algorithm>

namespace corvane::offline {

namespace {

    // The engine's rating by level 1 to 7, shown in its clock field in an untimed game.
    const char* ratingFor(Variant variant, int level)
    {
        static const char* const chess[]
            = { "1200", "1300", "1400", "1500", "1700", "1850", "2000" };
        static const char* const sharp[]
            = { "1200", "1400", "1550", "1700", "1900", "2000", "2100" };
        static const char* const house[]
            = { "1250", "1500", "1700", "1800", "1900", "1950", "2000" };
        // Other levels give an empty text, not null, so setRating still writes and thereby clears
        // the engine's field. Within the range, level 3 reads index 2: "1400" in normal chess,
        // "1550" in atomic.
        if (level < 1 || level > 7)
            return "";
        switch (variant) {
        case Variant::Chess:
        case Variant::Losers:
            return chess[level - 1];
        case Variant::Atomic:
        case Variant::ThreeChecks:
        case Variant::Giveaway:
            return sharp[level - 1];
        case Variant::Crazyhouse:
            return house[level - 1];
        case Variant::Chess960:
            break;
        }
        // Null makes setRating leave both clock fields as they are.
        return nullptr;
    }

} // namespace

OfflineGame::OfflineGame()
{
    // Replaying the empty list gives a new object a valid position and legal moves before
    // startNewGame is called.
    reloadMovesFromMoveList();
}

std::string_view OfflineGame::ratingType() const
{
    return chess::variantName(variant);
}

void OfflineGame::generateChess960FenBoard(const UniformRandom& random)
{
    // The drawn board is stored because every replay starts from it; drawing again would put the
    // plies on another arrangement.
    fenBoard = chess960StartPosition(random);
    useFenBoard = true;
}

Board OfflineGame::startBoard() const
{
    return useFenBoard ? fenBoard : chess::standardStartPosition();
}

void OfflineGame::setPlayers(bool playerIsWhite, bool againstEngine)
{
    playerWhite = playerIsWhite;
    enginePlay = againstEngine;
    // writeRating recognises the engine by the beginning of this name, so the two texts must
    // change together.
    const std::string opponent = againstEngine ? "Quorix" : "Player2";
    whiteName = playerIsWhite ? "Player" : opponent;
    blackName = playerIsWhite ? opponent : "Player";
    whiteTitle = !playerIsWhite && againstEngine ? "C" : "";
    blackTitle = playerIsWhite && againstEngine ? "C" : "";
}

void OfflineGame::startNewGame(const UniformRandom& random)
{
    plies_.clear();
    records_.clear();
    scrollMoveTop_ = 0;
    if (variant == Variant::Chess960)
        generateChess960FenBoard(random);
    else
        useFenBoard = false;
    resetQuorixHash = true;
    outOfBook = false;
    result = GameResult::None;
    ++generation_;
    // Comes last, since the replay needs the emptied list and the chosen start board. It also
    // replaces the old repetition keys, which are not cleared above.
    reloadMovesFromMoveList();
}

void OfflineGame::initializeBoard()
{
    position_ = rules::startPosition(variant, startBoard());
    // These fields also carry the check counts of a three-check game, so old counts must go before
    // a replay.
    whiteELO.clear();
    blackELO.clear();
    setRating();
}

std::optional<rules::Move> OfflineGame::legalMove(std::string_view text) const
{
    return rules::moveFromCoordinates(position_, text, ruleOptions(), false);
}

int32_t OfflineGame::castleRook(const rules::Move& move) const
{
    if (!move.isCastle() || variant != Variant::Chess960)
        return kNoSquare;
    // The rook is looked up for the side to move, so ask before the castle is played.
    return position_.castling.rookOf(position_.whiteToMove, move.castle == rules::Castle::kingSide);
}

bool OfflineGame::appendPly(const rules::Move& move)
{
    // legalMoves_ belongs to the shown position. Testing before anything is dropped lets a refused
    // move leave the game untouched.
    if (std::find(legalMoves_.begin(), legalMoves_.end(), move) == legalMoves_.end())
        return false;
    // With ten plies and the sixth shown, plies seven to ten go and the new move becomes the
    // seventh.
    dropPliesAfter(scrollMoveTop_);
    plies_.push_back(move);
    // The replay stops at scrollMoveTop_, so it must include the new ply first.
    scrollMoveTop_ = moveTop();
    // After a discard this is the second increase, so compare generations only for equality and do
    // not count plies with them.
    ++generation_;
    reloadMovesFromMoveList();
    return true;
}

std::vector<std::string> OfflineGame::moveTexts() const
{
    std::vector<std::string> texts;
    texts.reserve(plies_.size());
    for (const rules::Move& ply : plies_)
        texts.push_back(rules::coordinateText(position_, ply));
    return texts;
}

void OfflineGame::truncateMoves(int plies)
{
    if (dropPliesAfter(plies))
        reloadMovesFromMoveList();
}

bool OfflineGame::dropPliesAfter(int plies)
{
    // A negative number empties the list; one above moveTop keeps it whole.
    const auto kept = static_cast<std::size_t>(std::clamp(plies, 0, moveTop()));
    if (kept == plies_.size())
        return false;
    plies_.resize(kept);
    // Records and keys begin with the start position, so three kept plies need four entries. When
    // an earlier ply is shown they may be shorter already, and the minimum keeps resize from
    // adding blank entries.
    records_.resize(std::min(records_.size(), kept + 1));
    repetitionKeys_.resize(std::min(repetitionKeys_.size(), kept + 1));
    scrollMoveTop_ = std::min(scrollMoveTop_, moveTop());
    ++generation_;
    return true;
}

void OfflineGame::setScrollMoveTop(int plies)
{
    scrollMoveTop_ = std::clamp(plies, 0, moveTop());
    reloadMovesFromMoveList();
}

// Must run before the move is played, as the SAN is written from the position it leaves.
void OfflineGame::writeLastMove(int index, const rules::Move& move)
{
    // `index` counts from 0: 22 gives "12 " for White and 23 gives "12.. " for Black.
    const std::string number = std::to_string((index + 2) / 2) + (index % 2 == 0 ? " " : ".. ");
    const bool chess960Castle = move.isCastle() && variant == Variant::Chess960;
    if (move.isDrop() || chess960Castle)
        lastMove_ = number + rules::coordinateText(position_, move);
    else
        lastMove_ = number + rules::sanText(position_, move, displaySan()) + " ";
}

void OfflineGame::reloadMovesFromMoveList()
{
    initializeBoard();
    scrollMoveTop_ = std::clamp(scrollMoveTop_, 0, moveTop());
    // Entry 0 is the start position; each pass of the loop adds one, so index k matches k plies.
    records_.assign(1, position_);
    repetitionKeys_.assign(1, rules::repetitionKey(position_, ruleOptions()));
    lastMove_.clear();
    lastFrom_ = lastTo_ = kNoSquare;
    for (int i = 0; i < scrollMoveTop_; ++i) {
        const rules::Move& move = plies_[static_cast<std::size_t>(i)];
        if (!rules::isLegal(position_, move, ruleOptions())) {
            // Only legal plies enter the list; should one not be, the game ends before it.
            dropPliesAfter(i);
            // `move` refers to a ply that has just been removed, so the loop must end here without
            // using it again.
            break;
        }
        if (i == scrollMoveTop_ - 1)
            writeLastMove(i, move);
        if (!(move.isCastle() && variant == Variant::Chess960)) {
            lastFrom_ = move.isDrop() ? kNoSquare : move.from;
            lastTo_ = move.to;
        }
        rules::play(position_, move);
        records_.push_back(position_);
        repetitionKeys_.push_back(rules::repetitionKey(position_, ruleOptions()));
    }
    // The counts are read after the replay and so belong to the shown ply. At the start both
    // fields stay empty.
    if (variant == Variant::ThreeChecks && scrollMoveTop_ > 0) {
        whiteELO = "White Checks: " + std::to_string(position_.checksGiven[0]);
        blackELO = "Black Checks: " + std::to_string(position_.checksGiven[1]);
    }
    const auto material = rules::materialCount(position_.board);
    materialText_ = std::to_string(material[0]) + "-" + std::to_string(material[1]);
    rules::legalMoves(position_, legalMoves_, ruleOptions());
    // The book is asked with all plies while the SAN is written for the shown position; the two
    // agree only when the newest ply is shown.
    if (showBookMoves && !enginePlay && scrollMoveTop_ == moveTop())
        setThinkingToPossibleBookMoves();
}

bool OfflineGame::checkForRepDrawResult() const
{
    // The keys reach only to the shown ply, so the answer is for that position and not for the end
    // of the list.
    return rules::isThirdRepetition(repetitionKeys_);
}

bool OfflineGame::checkForInsufficientDraw() const
{
    return rules::isInsufficientMaterial(position_.board, variant);
}

void OfflineGame::setRating()
{
    // In a timed game the clock fields hold times, which a rating must not overwrite.
    if (timedGame)
        return;
    if (const char* rating = ratingFor(variant, maxDepth))
        writeRating(rating);
}

// The human's field is cleared and the other side gets the rating only if its name begins with
// "Quorix"; against "Player2" both fields end up empty.
void OfflineGame::writeRating(std::string_view rating)
{
    const auto engine = [&](const std::string& name) {
        return name.rfind("Quorix", 0) == 0 ? std::string(rating) : std::string();
    };
    if (playerWhite) {
        whiteClock.clear();
        blackClock = engine(blackName);
    } else {
        whiteClock = engine(whiteName);
        blackClock.clear();
    }
}

void OfflineGame::runningClockUpdate(bool white, double ms, double nowSeconds)
{
    // The two flags are set as opposites, so starting one clock stops the other. Time is not
    // counted down here; only the starting value and moment are kept.
    whiteClockRunning = white;
    blackClockRunning = !white;
    runningClockMs = static_cast<float>(ms);
    clockStartSeconds = nowSeconds;
}

void OfflineGame::setThinkingToPossibleBookMoves()
{
    // Without books or candidates both texts become empty, so no line of an earlier position
    // remains.
    thinkingLine = books_ ? bookCandidatesText(*books_, *this, 5) : std::string();
    thinkingScore = thinkingLine.empty() ? "" : "Book:";
}

} // namespace corvane::offline
