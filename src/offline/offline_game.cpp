#include "offline/offline_game.h"

#include "chess/fen.h"
#include "offline/chess960_start.h"
#include "offline/move_rules.h"
#include "offline/offline_books.h"
#include "offline/ply.h"
#include "offline/san_writer.h"
#include "offline/variant_rules.h"

#include "platform/device_idiom.h"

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
    return startFenText(fenBoard);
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
    const GameRules gameRules = rules();
    position_ = startPosition(startBoard(), gameRules);
    whiteELO.clear();
    blackELO.clear();
    setRating();
}

const LegalMove* OfflineGame::findLegalMove(std::string_view displayText) const
{
    const auto ply = parsePly(displayText, whiteToMove());
    if (!ply)
        return nullptr;
    for (const LegalMove& move : legalMoves_) {
        const bool promotes = isPromotion(position_, move, rules());
        const Ply legal = plyOf(move, promotes ? ply->promotion : 0, rules());
        if (legal.kind != ply->kind)
            continue;
        if (legal.kind == Ply::Kind::castle ? legal.kingSide == ply->kingSide
                                            : legal.from == ply->from && legal.to == ply->to) {
            if (promotes != (ply->promotion != 0))
                return nullptr;
            return &move;
        }
    }
    return nullptr;
}

bool OfflineGame::appendPly(std::string_view displayText)
{
    const LegalMove* move = findLegalMove(displayText);
    if (!move)
        return false;
    const auto ply = parsePly(displayText, whiteToMove());
    if (ply->promotion) {
        const std::string_view letters = rulesOf(variant).promotionLetters;
        if (letters.find(chess::pieceLetter(ply->promotion)) == std::string_view::npos)
            return false;
    }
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
        lastMove_ = number + sanText(text, playerWhite, position_.board);
}

void OfflineGame::reloadMovesFromMoveList()
{
    const GameRules gameRules = rules();
    initializeBoard();
    scrollMoveTop_ = std::clamp(scrollMoveTop_, 0, moveTop());
    records_.resize(std::max(records_.size(), static_cast<std::size_t>(scrollMoveTop_) + 1));
    records_[0] = recordOf(position_, 0, gameRules);
    lastMove_.clear();
    lastFrom_ = lastTo_ = -1;
    for (int i = 0; i < scrollMoveTop_; ++i) {
        const auto ply = parsePly(moveList_[static_cast<std::size_t>(i)], i % 2 == 0);
        if (i == scrollMoveTop_ - 1)
            writeLastMove(i);
        if (ply->kind != Ply::Kind::castle) {
            lastFrom_ = ply->kind == Ply::Kind::drop ? -1 : ply->from;
            lastTo_ = ply->to;
        }
        noteLine(i, *ply);
        applyPly(position_, *ply, i, gameRules);
        records_[static_cast<std::size_t>(i) + 1] = recordOf(position_, i + 1, gameRules);
    }
    if (variant == Variant::ThreeChecks && scrollMoveTop_ > 0) {
        whiteELO = "White Checks: " + std::to_string(position_.whiteChecks);
        blackELO = "Black Checks: " + std::to_string(position_.blackChecks);
    }
    const auto material = materialCount(position_.board);
    materialText_ = std::to_string(material[0]) + "-" + std::to_string(material[1]);
    fetchMoves(position_, whiteToMove(), gameRules, legalMoves_);
    if (showBookMoves && !enginePlay && scrollMoveTop_ == moveTop())
        setThinkingToPossibleBookMoves();
}

bool OfflineGame::checkForRepDrawResult() const
{
    return isThirdRepetition(records_, static_cast<std::size_t>(scrollMoveTop_));
}

bool OfflineGame::checkForInsufficientDraw() const
{
    return isInsufficientMaterial(position_.board, variant);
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
    currentClockStartMs = nowSeconds;
}

void OfflineGame::setThinkingToPossibleBookMoves()
{
    const int limit = platform::isPad() || moveTop() > 0 ? 5 : 4;
    thinkingLine = books_ ? bookCandidatesText(*books_, *this, limit) : std::string();
    thinkingScore = thinkingLine.empty() ? "" : "Book:";
}

} // namespace corvane::offline
