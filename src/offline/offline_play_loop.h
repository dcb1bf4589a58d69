// The play loop of the offline game: the human's move is recorded, the result decided and the
// clocks turned over; then the computer's reply is searched in the background (against the
// engine) or the other player moves (two players). The reply comes back on the main queue, is
// held back to half a second in an untimed game, and is made there: the thinking line is shown,
// the result decided, a finished game saved, the clocks and sounds follow. Every move of both
// sides is spoken. While the reply is under way the loop is busy, and it stays busy until that
// finishing step on the main queue has run (or the move was stopped); the game is never touched
// from another thread.
#pragma once

#include "offline/computer_move.h"
#include "offline/game_result.h"
#include "rules/move.h"

#include "chessboard/board_sounds.h"
#include "platform/dispatch.h"
#include "platform/sound_player.h"
#include "platform/timer.h"
#include "settings/shared_settings.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace corvane::offline {

class OfflineGame;

class PlayLoopListener {
public:
    virtual ~PlayLoopListener() = default;
    // The game or its clocks changed: draw again.
    virtual void gameChanged() = 0;
    // A move was made (or the game ended): the screen reader says this.
    virtual void announce(const std::string& text) = 0;
    // The finished game was saved: the sentence that says where and under which name (also
    // said with the result, once).
    virtual void gameSaved(const std::string& sentence) = 0;
    // The finished game could not be saved: the sentence that says what failed and where.
    virtual void saveFailed(const std::string& failure) = 0;
};

struct PlayLoopServices {
    platform::Dispatcher& dispatcher;
    // The 0.1-second tick of the running clock, and the hold-back of an early reply.
    platform::Timer& clockTimer;
    platform::Timer& replyTimer;
    // Null plays nothing.
    platform::SoundPlayer* sounds = nullptr;
    // Where finished games are appended.
    std::filesystem::path documents;
    // Monotonic time in seconds.
    std::function<double()> now;
};

class PlayLoop {
public:
    PlayLoop(OfflineGame& game, const settings::SharedSettings& settings,
        std::shared_ptr<EngineEntry> engine, PlayLoopServices services, PlayLoopListener& listener);

    OfflineGame& game() { return game_; }
    bool computerBusy() const { return busy_; }
    // The engine plays the side to move of a game that goes on.
    bool computerToMove() const;

    // The human's move (or either player's, with two players), legal in the shown position; an
    // earlier position shown drops the plies after it first.
    void playerMove(const rules::Move& move);

    void startComputerMove();
    // The computer's reply arrived. A reply the game refuses (or none) never stalls the game and
    // never makes a move nobody chose: while the computer has a legal move, it forfeits the game
    // as if it had resigned (the human wins); without one the game ends with its result.
    void computerReplied(const EngineReply& reply);
    // Stops the search and forgets its reply.
    void stopComputerMove();
    // Starts the computer's move when it is to move and none is under way (after its search
    // was stopped by leaving the screen or by a dialog that was then cancelled).
    void resumeComputerMove();

    // The running clock's 0.1-second tick.
    void startStopClock(bool running);
    void startPlayerClock();
    void startComputerClock();
    // Both clocks show the full period and White's runs from it (its tick not yet started).
    void setFullClocks();

    // Ends an open game with the result: the saved game, the freed hash table, the sound and the
    // announcement. False when the game was already over.
    bool endGame(GameResult result);

    void playSound(std::string_view name);

private:
    // Ends the game after a reply the game refused: the computer forfeits it, or with no legal
    // move the game has its own result.
    void endAfterRefusedReply();
    void moveMade(bool opponentMoved);
    void gameEnded();
    // The engine's line and score as shown, or nothing when they are not to be shown.
    std::pair<std::string, std::string> shownThinking(const EngineReply& reply) const;
    void releaseHashTable();
    void stopPlayerClock();
    void stopComputerClock();
    std::string spokenMove() const;

    OfflineGame& game_;
    const settings::SharedSettings& settings_;
    std::shared_ptr<EngineEntry> engine_;
    PlayLoopServices services_;
    PlayLoopListener& listener_;
    chessboard::BoardSounds sounds_;
    ComputerMove computer_;
    bool busy_ = false;
    double searchStarted_ = 0;
};

} // namespace corvane::offline
