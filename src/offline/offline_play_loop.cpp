#include "offline/offline_play_loop.h"

#include "offline/game_clocks.h"
#include "offline/game_text.h"
#include "offline/new_game_choices.h"
#include "offline/offline_game.h"
#include "offline/result_decision.h"
#include "rules/make_move.h"
#include "rules/move_text.h"
#include "rules/position_fen.h"
#include "rules/san_writer.h"

#include "platform/localized.h"
#include "platform/system_log.h"

#include <cctype>
#include <chrono>

namespace corvane::offline {

namespace {

    constexpr std::chrono::milliseconds kClockTick { 100 };
    // An untimed game's reply is never shown sooner than this after its search began.
    constexpr double kShortestReplySeconds = 0.5;

    std::string trimmed(std::string_view text)
    {
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos)
            return {};
        const auto last = text.find_last_not_of(" \t\r\n");
        return std::string(text.substr(first, last - first + 1));
    }

    // The variants whose thinking line is shown in SAN; the others show coordinate texts.
    bool lineInSan(Variant variant)
    {
        return variant == Variant::Chess || variant == Variant::Losers
            || variant == Variant::ThreeChecks;
    }

    // A move of the line where it is not in SAN: "e2e4", "c7c8=R", and a drop with the dropped
    // man's letter in lower case, "n@f3", as the engine's line has always shown them.
    std::string lineCoordinateText(const rules::Position& position, const rules::Move& move)
    {
        std::string text = rules::coordinateText(position, move);
        if (move.isDrop())
            text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        return text;
    }

    // The engine's line as shown, its moves written from `position` on, where the first one is
    // played: "e4 Nf6", or "e2e4 g8f6" where the line is not in SAN.
    std::string thinkingText(
        rules::Position position, const std::vector<rules::Move>& moves, Variant variant)
    {
        std::string text;
        for (const rules::Move& move : moves) {
            if (!text.empty())
                text += ' ';
            text += lineInSan(variant) ? rules::sanText(position, move, OfflineGame::displaySan())
                                       : lineCoordinateText(position, move);
            rules::play(position, move);
        }
        return text;
    }

} // namespace

PlayLoop::PlayLoop(OfflineGame& game, const settings::SharedSettings& settings,
    std::shared_ptr<EngineEntry> engine, PlayLoopServices services, PlayLoopListener& listener)
    : game_(game)
    , settings_(settings)
    , engine_(engine)
    , services_(std::move(services))
    , listener_(listener)
    , sounds_(services_.sounds)
    , computer_(services_.dispatcher, std::move(engine))
{
}

bool PlayLoop::computerToMove() const
{
    const bool whiteToMove = game_.moveTop() % 2 == 0;
    return game_.enginePlay && !game_.finished() && whiteToMove != game_.playerWhite;
}

void PlayLoop::playSound(std::string_view name)
{
    if (settings_.gameSounds())
        sounds_.play(name);
}

void PlayLoop::playerMove(const rules::Move& move)
{
    if (busy_ || game_.finished())
        return;
    const std::string text = rules::coordinateText(game_.position(), move);
    game_.truncateMoves(game_.scrollMoveTop());
    const bool whiteMoves = game_.moveTop() % 2 == 0;
    const bool opponentMoved = !game_.enginePlay && whiteMoves != game_.playerWhite;
    if (game_.timedGame) {
        if (opponentMoved)
            stopComputerClock();
        else
            stopPlayerClock();
    }
    if (!game_.appendPly(move)) {
        platform::systemLog("offline: refused move " + text);
        listener_.gameChanged();
        return;
    }
    playSound("move");
    moveMade(opponentMoved);
    if (game_.finished())
        return;
    if (game_.timedGame) {
        const bool playerNext = (game_.moveTop() % 2 == 0) == game_.playerWhite;
        if (playerNext)
            startPlayerClock();
        else
            startComputerClock();
    }
    if (game_.enginePlay)
        startComputerMove();
    else
        listener_.gameChanged();
}

void PlayLoop::moveMade(bool opponentMoved)
{
    const GameResult result = decideResult(game_, opponentMoved);
    if (result == GameResult::None) {
        listener_.announce(spokenMove());
        listener_.gameChanged();
        return;
    }
    endGame(result);
}

bool PlayLoop::endGame(GameResult result)
{
    if (!finishGame(game_, result))
        return false;
    gameEnded();
    return true;
}

void PlayLoop::gameEnded()
{
    startStopClock(false);
    std::string saved;
    if (std::string failure; saveToPgn(game_, services_.documents, &failure)) {
        saved = savedGameSentence(services_.documents);
        listener_.gameSaved(saved);
    } else if (!failure.empty()) {
        listener_.saveFailed(failure);
    }
    releaseHashTable();
    playSound("gameend");
    const std::string move = spokenMove();
    std::string said = platform::localized(resultText(game_.result));
    if (!move.empty())
        said = move + ". " + said;
    if (!saved.empty())
        said += ". " + saved;
    listener_.announce(said);
    listener_.gameChanged();
}

void PlayLoop::releaseHashTable()
{
    engine_->releaseHashTable();
    game_.resetQuorixHash = true;
}

std::string PlayLoop::spokenMove() const
{
    return trimmed(spokenLastMove(game_.lastMove()));
}

void PlayLoop::startComputerMove()
{
    if (busy_ || !computerToMove())
        return;
    busy_ = true;
    searchStarted_ = services_.now();
    game_.thinkingLine.clear();
    game_.thinkingScore.clear();
    listener_.gameChanged();
    computer_.start(game_, [this](const EngineReply& reply) {
        const double elapsed = services_.now() - searchStarted_;
        if (game_.timedGame || elapsed >= kShortestReplySeconds) {
            computerReplied(reply);
            return;
        }
        const auto wait = std::chrono::milliseconds(
            static_cast<long long>((kShortestReplySeconds - elapsed) * 1000) + 1);
        services_.replyTimer.startOnce(wait, [this, reply] { computerReplied(reply); });
    });
}

void PlayLoop::stopComputerMove()
{
    computer_.stop();
    services_.replyTimer.stop();
    busy_ = false;
}

void PlayLoop::resumeComputerMove()
{
    if (!busy_ && computerToMove() && game_.scrollMoveTop() == game_.moveTop())
        startComputerMove();
}

std::pair<std::string, std::string> PlayLoop::shownThinking(const EngineReply& reply) const
{
    if (reply.fromBook || !settings_.showThinking())
        return {};
    // The line starts with the computer's move, so it is written from the position before it.
    return { thinkingText(game_.position(), reply.thinkingMoves, game_.variant),
        trimmed(reply.thinkingScore) };
}

void PlayLoop::endAfterRefusedReply()
{
    // The engine searches by the game's rules, so with a legal move left this is its fault: it
    // loses the game, as an engine does that answers no legal move, rather than have a move
    // played for it that nobody chose.
    if (!game_.legalMoves().empty()) {
        endGame(winResult(true, game_.enginePlay));
        return;
    }
    const GameResult result = decideResult(game_, false);
    // A side to move without a move that no rule ends the game for cannot go on: a draw.
    endGame(result == GameResult::None ? GameResult::Stalemate : result);
}

void PlayLoop::computerReplied(const EngineReply& reply)
{
    busy_ = false;
    auto [line, score] = shownThinking(reply);
    const AppliedReply applied = applyEngineReply(game_, reply);
    if (applied == AppliedReply::stale)
        return;
    game_.thinkingLine = std::move(line);
    game_.thinkingScore = std::move(score);
    if (reply.fromBook && settings_.showBookMoves())
        game_.setThinkingToPossibleBookMoves();
    switch (applied) {
    case AppliedReply::stale:
        return;
    case AppliedReply::refused:
        platform::systemLog("offline: the game refused the engine's reply \""
            + (reply.move ? rules::coordinateText(game_.position(), *reply.move) : std::string())
            + "\" in " + rules::fenText(game_.position()));
        endAfterRefusedReply();
        return;
    case AppliedReply::resigned:
        // The engine gave up: the result names the human as the winner.
        gameEnded();
        return;
    case AppliedReply::appended:
        break;
    }
    if (game_.timedGame)
        stopComputerClock();
    const GameResult result = decideResult(game_, true);
    if (result != GameResult::None) {
        endGame(result);
        return;
    }
    if (game_.timedGame) {
        startPlayerClock();
        playSound("move");
    }
    listener_.announce(spokenMove());
    listener_.gameChanged();
}

void PlayLoop::startStopClock(bool running)
{
    if (!running) {
        services_.clockTimer.stop();
        return;
    }
    services_.clockTimer.startRepeating(kClockTick, [this] {
        tickClock(game_, services_.now());
        listener_.gameChanged();
    });
}

void PlayLoop::stopPlayerClock()
{
    offline::stopPlayerClock(game_, services_.now());
    startStopClock(false);
}

void PlayLoop::stopComputerClock()
{
    offline::stopComputerClock(game_, services_.now());
    startStopClock(false);
}

void PlayLoop::startPlayerClock()
{
    offline::startPlayerClock(game_, services_.now());
    startStopClock(true);
}

void PlayLoop::startComputerClock()
{
    offline::startComputerClock(game_, services_.now());
    startStopClock(true);
}

void PlayLoop::setFullClocks()
{
    offline::setFullClocks(game_, services_.now());
}

} // namespace corvane::offline
