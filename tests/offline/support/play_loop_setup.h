// A play loop over fakes the test drives by hand: a dispatcher that holds posted work until it
// is run, timers that fire when told, a monotonic clock that moves when set, a sound player and
// a listener that write down what they were asked, and a documents folder of its own.
#pragma once

#include "offline/engine_entry.h"
#include "offline/offline_game.h"
#include "offline/offline_play_loop.h"

#include "platform/dispatch.h"
#include "platform/sound_player.h"
#include "platform/timer.h"
#include "settings/shared_settings.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corvane::offline::testing {

// Holds the posted work until the test runs it, background and main queue apart.
class QueuedDispatcher : public platform::Dispatcher {
public:
    void postToMain(std::function<void()> work) override { main.push_back(std::move(work)); }
    void postToBackground(std::function<void()> work) override
    {
        background.push_back(std::move(work));
    }
    static void runAll(std::deque<std::function<void()>>& queue);

    std::deque<std::function<void()>> main, background;
};

class ManualTimer : public platform::Timer {
public:
    void startRepeating(std::chrono::milliseconds interval, std::function<void()> tick) override;
    void startOnce(std::chrono::milliseconds delay, std::function<void()> work) override;
    void stop() override;
    bool isActive() const override { return work_ != nullptr; }
    // Runs the pending work once (a single shot is then over).
    void fire();
    std::chrono::milliseconds interval() const { return interval_; }

private:
    std::function<void()> work_;
    std::chrono::milliseconds interval_ { 0 };
    bool repeating_ = false;
};

class RecordingSounds : public platform::SoundPlayer {
public:
    void play(std::string_view soundName) override { played.emplace_back(soundName); }
    std::vector<std::string> played;
};

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The engine plays level 1 with a fixed seed, so its games repeat.
std::shared_ptr<EngineEntry> seededEngine(std::uint64_t seed = 5);

class LoopSetup : public PlayLoopListener {
public:
    LoopSetup();

    void gameChanged() override { ++changes; }
    void announce(const std::string& text) override { said.push_back(text); }
    void gameSaved(const std::string& sentence) override { saves.push_back(sentence); }
    void saveFailed(const std::string& failure) override { failures.push_back(failure); }

    // Runs the search and its finishing step, letting `searchSeconds` pass during the search
    // and firing the hold-back of an early reply.
    void answer(double searchSeconds = 1.0);
    std::string savedGames() const;

    OfflineGame game;
    settings::SharedSettings settings;
    QueuedDispatcher dispatcher;
    ManualTimer clock;
    ManualTimer reply;
    RecordingSounds sounds;
    TemporaryFolder folder;
    double now = 1000;
    std::shared_ptr<EngineEntry> engine = seededEngine();
    PlayLoop loop;
    std::vector<std::string> said;
    std::vector<std::string> saves;
    std::vector<std::string> failures;
    int changes = 0;
};

} // namespace corvane::offline::testing
