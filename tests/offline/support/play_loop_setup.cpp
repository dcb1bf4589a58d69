/*
 * Drives a play loop without real threads, timers or waiting. Work the loop posts stays in queues
 * until a test drains them, and time moves only when a test changes it.
 */
#include "offline/support/play_loop_setup.h"

#include "offline/game_text.h"

#include <fstream>
#include <random>
#include <sstream>

namespace corvane::offline::testing {

void QueuedDispatcher::runAll(std::deque<std::function<void()>>& queue)
{
    while (!queue.empty()) {
        // The work leaves the queue before it runs, because it may post more; such additions run
        // in this same call.
        auto work = std::move(queue.front());
        queue.pop_front();
        work();
    }
}

void ManualTimer::startRepeating(std::chrono::milliseconds interval, std::function<void()> tick)
{
    interval_ = interval;
    work_ = std::move(tick);
    repeating_ = true;
}

void ManualTimer::startOnce(std::chrono::milliseconds delay, std::function<void()> work)
{
    interval_ = delay;
    work_ = std::move(work);
    repeating_ = false;
}

void ManualTimer::stop()
{
    work_ = nullptr;
}

void ManualTimer::fire()
{
    // A copy runs, and a single shot is cleared first, so the callback may stop or restart this
    // timer without its new work being wiped.
    auto work = work_;
    if (!repeating_)
        work_ = nullptr;
    if (work)
        work();
}

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path()
        / ("corvane-offline-" + std::to_string(std::random_device {}())))
{
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, error);
}

std::shared_ptr<EngineEntry> seededEngine(std::uint64_t seed)
{
    auto engine = std::make_shared<EngineEntry>(nullptr, [](std::uint32_t) { return 0u; });
    engine->setSeed(seed);
    return engine;
}

LoopSetup::LoopSetup()
    : loop(game, settings, engine,
        { dispatcher, clock, reply, &sounds, folder.path(), [this] { return now; } }, *this)
{
}

void LoopSetup::answer(double searchSeconds)
{
    QueuedDispatcher::runAll(dispatcher.background);
    // Time passes between the search and its finishing step, so that the step sees the search as
    // having taken searchSeconds.
    now += searchSeconds;
    QueuedDispatcher::runAll(dispatcher.main);
    if (reply.isActive())
        reply.fire();
}

std::string LoopSetup::savedGames() const
{
    std::ifstream in(folder.path() / kSavedGamesFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace corvane::offline::testing
