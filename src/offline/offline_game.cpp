#include "offline/offline_game.h"

#include "chess/board.h"
#include "offline/chess960_start.h"
#include "offline/offline_books.h"
#include "offline/ply.h"
#include "rules/make_move.h"
#include "rules/move_generation.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"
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
        return nullptr;
    }

} // namespace

OfflineGame::OfflineGame()
{
    reloadMovesFromMoveList();
}

std::string_view OfflineGame::ratingType() const
{
    return chess::variantName(variant);
}

void OfflineGame::generateChess960FenBoard(const UniformRandom& random)
{
    fenBoard = chess960StartPosition(random);
    useFenBoard = true;
}

std::string OfflineGame::getFRFen() const
{
    return rules::fenText(rules::startPosition(Variant::Chess960, fenBoard));
}

Board OfflineGame::startBoard() const
{
    return useFenBoard ? fenBoard : chess::standardStartPosition();
}

void OfflineGame::setPlayers(bool playerIsWhite, bool againstEngine)
{
    playerWhite = playerIsWhite;
    enginePlay = againstEngine;
    const std::string opponent = againstEngine ? "Quorix" : "Player2";
    whiteName = playerIsWhite ? "Player" : opponent;
    blackName = playerIsWhite ? opponent : "Player";
    whiteTitle = !playerIsWhite && againstEngine ? "C" : "";
    blackTitle = playerIsWhite && againstEngine ? "C" : "";
}

void OfflineGame::startNewGame(const UniformRandom& random)
{
    moveList_.clear();
    reverseMoveList_.clear();
    line_.clear();
    records_.clear();
    scrollMoveTop_ = 0;
    if (variant == Variant::Chess960)
        generateChess960FenBoard(random);
    else
        useFenBoard = false;
    resetQuorixHash = true;
    outOfBook = false;
    resultCode = "*";
    gameNumber.clear();
    ++generation_;
    reloadMovesFromMoveList();
}

void OfflineGame::initializeBoard()
{
    position_ = rules::startPosition(variant, startBoard());
    whiteELO.clear();
    blackELO.clear();
    setRating();
}

Board OfflineGame::displayBoard() const
{
    Board shown = position_.board;
    if (!playerWhite)
        chess::flipBoard(shown);
    return shown;
}

std::optional<rules::Move> OfflineGame::ruleMove(std::string_view displayText) const
{
    if (!parsePly(displayText, whiteToMove()))
        return std::nullopt;
    const std::string real = playerWhite ? std::string(displayText) : mirroredText(displayText);
    return rules::moveFromCoordinates(position_, real, ruleOptions(), false);
}

const LegalMove* OfflineGame::findLegalMove(std::string_view displayText) const
{
    const auto move = ruleMove(displayText);
    if (!move)
        return nullptr;
    const GameRules gameRules = rules();
    const int32_t from = move->isDrop()
        ? dropSquare(rules::codeOf(move->dropped, position_.whiteToMove))
        : gameRules.shown(move->from);
    const bool chess960Castle = move->isCastle() && variant == Variant::Chess960;
    for (const LegalMove& legal : legalMoves_) {
        if (legal.from == from && legal.to == gameRules.shown(move->to)
            && (legal.castle != 0) == chess960Castle)
            return &legal;
    }
    return nullptr;
}

int32_t OfflineGame::castleRook(const LegalMove& move) const
{
    if (move.castle == 0 || variant != Variant::Chess960)
        return kNoSquare;
    const bool kingSide = (move.castle == -2) == playerWhite;
    const int32_t rook = position_.castling.rookOf(whiteToMove(), kingSide);
    return rook == kNoSquare ? kNoSquare : rules().shown(rook);
}

bool OfflineGame::appendPly(std::string_view displayText)
{
    if (!ruleMove(displayText))
        return false;
    const auto ply = parsePly(displayText, whiteToMove());
    dropPliesAfter(scrollMoveTop_);
    const std::string text = plyText(*ply);
    moveList_.push_back(text);
    reverseMoveList_.push_back(mirroredText(text));
    scrollMoveTop_ = moveTop();
    ++generation_;
    reloadMovesFromMoveList();
    return true;
}

std::string OfflineGame::moveText(const LegalMove& move, std::string_view promotion) const
{
    int32_t piece = 0;
    if (isPromotion(position_, move, rules()) && !promotion.empty())
        piece = pieceOfLetter(promotion.front());
    return plyText(plyOf(move, piece, rules()));
}

void OfflineGame::truncateMoves(int plies)
{
    if (dropPliesAfter(plies))
        reloadMovesFromMoveList();
}

bool OfflineGame::dropPliesAfter(int plies)
{
    const auto kept = static_cast<std::size_t>(std::clamp(plies, 0, moveTop()));
    if (kept == moveList_.size())
        return false;
    moveList_.resize(kept);
    reverseMoveList_.resize(kept);
    line_.resize(kept);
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

void OfflineGame::noteLine(int index, const Ply& ply)
{
    const auto k = static_cast<std::size_t>(index);
    if (line_.size() <= k)
        line_.resize(k + 1);
    if (ply.kind == Ply::Kind::castle) {
        line_[k] = {};
        return;
    }
    const auto number = [&](int32_t s) { return playerWhite ? 64 - s : s + 1; };
    line_[k] = { number(ply.from), number(ply.to) };
}

void OfflineGame::writeLastMove(int index)
{
    const std::string& text = realMoveList()[static_cast<std::size_t>(index)];
    std::string number = std::to_string((index + 2) / 2) + (index % 2 == 0 ? " " : ".. ");
    if ((text.size() > 1 && text[1] == '@') || text == "o-o" || text == "o-o-o")
        lastMove_ = number + text;
    else
        lastMove_ = number + rules::sanLine(position_, text, displaySan());
}

void OfflineGame::reloadMovesFromMoveList()
{
    initializeBoard();
    scrollMoveTop_ = std::clamp(scrollMoveTop_, 0, moveTop());
    records_.assign(1, position_);
    repetitionKeys_.assign(1, rules::repetitionKey(position_, ruleOptions()));
    lastMove_.clear();
    lastFrom_ = lastTo_ = -1;
    for (int i = 0; i < scrollMoveTop_; ++i) {
        const std::string& text = moveList_[static_cast<std::size_t>(i)];
        const auto ply = parsePly(text, i % 2 == 0);
        const auto move = ruleMove(text);
        if (!ply || !move) {
            // Only legal plies enter the lists; should one not be, the game ends before it.
            dropPliesAfter(i);
            break;
        }
        if (i == scrollMoveTop_ - 1)
            writeLastMove(i);
        if (ply->kind != Ply::Kind::castle) {
            lastFrom_ = ply->kind == Ply::Kind::drop ? -1 : ply->from;
            lastTo_ = ply->to;
        }
        noteLine(i, *ply);
        rules::play(position_, *move);
        records_.push_back(position_);
        repetitionKeys_.push_back(rules::repetitionKey(position_, ruleOptions()));
    }
    if (variant == Variant::ThreeChecks && scrollMoveTop_ > 0) {
        whiteELO = "White Checks: " + std::to_string(position_.checksGiven[0]);
        blackELO = "Black Checks: " + std::to_string(position_.checksGiven[1]);
    }
    const auto material = rules::materialCount(position_.board);
    materialText_ = std::to_string(material[0]) + "-" + std::to_string(material[1]);
    rules::legalMoves(position_, ruleMoves_, ruleOptions());
    shownMoves(position_, ruleMoves_, rules(), legalMoves_);
    if (showBookMoves && !enginePlay && scrollMoveTop_ == moveTop())
        setThinkingToPossibleBookMoves();
}

bool OfflineGame::checkForRepDrawResult() const
{
    return rules::isThirdRepetition(repetitionKeys_);
}

bool OfflineGame::checkForInsufficientDraw() const
{
    return rules::isInsufficientMaterial(position_.board, variant);
}

void OfflineGame::setRating()
{
    if (timedGame)
        return;
    if (const char* rating = ratingFor(variant, maxDepth))
        writeRating(rating);
}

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
    whiteClockRunning = white;
    blackClockRunning = !white;
    runningClockMs = static_cast<float>(ms);
    clockStartSeconds = nowSeconds;
}

void OfflineGame::setThinkingToPossibleBookMoves()
{
    thinkingLine = books_ ? bookCandidatesText(*books_, *this, 5) : std::string();
    thinkingScore = thinkingLine.empty() ? "" : "Book:";
}

} // namespace corvane::offline
