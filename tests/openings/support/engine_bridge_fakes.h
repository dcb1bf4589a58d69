// Stand-ins for what the engine bridge is given: a poll timer the test ticks by hand, a
// launcher that counts its launches, a main queue the test runs, and a display that keeps what
// it was shown; the text of a file, for the exact command batches; and an observed game at the
// start position, as the Board tab would show it.
#pragma once

#include "openings/engine_bridge.h"
#include "openings/support/fixture_databases.h"
#include "platform/dispatch.h"
#include "platform/timer.h"
#include "rules/move_text.h"
#include "rules/position.h"
#include "session/game_state.h"
#include "support/queued_dispatcher.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace corvane::openings::testing {

class ManualTimer : public platform::Timer {
public:
    void startRepeating(std::chrono::milliseconds interval, std::function<void()> tick) override
    {
        interval_ = interval;
        tick_ = std::move(tick);
    }
    void startOnce(std::chrono::milliseconds, std::function<void()> work) override
    {
        tick_ = std::move(work);
    }
    void stop() override { tick_ = nullptr; }
    bool isActive() const override { return tick_ != nullptr; }

    void tick()
    {
        if (auto work = tick_)
            work();
    }
    std::chrono::milliseconds interval() const { return interval_; }

private:
    std::function<void()> tick_;
    std::chrono::milliseconds interval_ { 0 };
};

class CountingLauncher : public xboard::EngineLauncher {
public:
    void launch(const xboard::EngineFiles& files) override
    {
        ++launches;
        launchedWith = files;
    }
    int launches = 0;
    xboard::EngineFiles launchedWith;
};

using corvane::testing::QueuedDispatcher;

class RecordingDisplay : public AnalysisDisplay {
public:
    void showAnalysisText(const std::string& text) override { shown.push_back(text); }
    void analysisStopped() override { ++stops; }
    std::vector<std::string> shown;
    int stops = 0;
};

// The board moves of coordinate texts ("e2e4", "a7a8=N"), as a host hands them.
inline std::vector<rules::Move> movesOf(std::initializer_list<const char*> texts)
{
    std::vector<rules::Move> moves;
    for (const char* text : texts)
        moves.push_back(rules::boardMoveOfText(text).value());
    return moves;
}

inline rules::Move moveOf(const char* text)
{
    return movesOf({ text }).front();
}

inline std::string fileText(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

inline void appendText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream stream(file, std::ios::binary | std::ios::app);
    stream << text;
}

// A game at the start position with every castling right, White to move, shown with White at
// the bottom.
inline std::shared_ptr<session::GameState> startGame(
    session::Relation relation = session::Relation::Observing)
{
    auto game = std::make_shared<session::GameState>();
    game->setRelation(relation);
    game->setVariant({ chess::Variant::Chess, true });
    game->setPosition(rules::standardStart(chess::Variant::Chess));
    game->setHasBoardLine(true);
    return game;
}

// What every bridge test builds: a temporary documents folder for the two files, a counting
// launcher, the engine they make and a hand-ticked timer.
struct BridgeParts {
    TemporaryFolder folder;
    xboard::EngineFiles files = xboard::EngineFiles::inFolder(folder.path());
    CountingLauncher launcher;
    AnalysisEngine engine { files, launcher };
    ManualTimer timer;

    std::string input() const { return fileText(files.input); }
};

} // namespace corvane::openings::testing
