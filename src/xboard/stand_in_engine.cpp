#include "xboard/stand_in_engine.h"

#include <chrono>

namespace corvane::xboard {

namespace {

    // How long the engine sleeps at the end of its command file before looking again.
    constexpr std::chrono::milliseconds kPollInterval { 10 };

} // namespace

StandInEngine::StandInEngine(const EngineFiles& files)
    : input_(files.input)
    , output_(files.output)
    , thread_([this] { run(); })
{
}

StandInEngine::~StandInEngine()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void StandInEngine::run()
{
    // Made here, not by the caller: setting up the search's tables takes a noticeable moment,
    // which the first analysis request of the main thread must not wait for.
    XboardEngine engine(output_);
    do {
        for (const std::string& line : input_.readLines()) {
            if (!engine.handle(line)) {
                running_ = false;
                return;
            }
        }
    } while (waitForLines());
}

bool StandInEngine::waitForLines()
{
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, kPollInterval, [this] { return ending_; });
}

void StandInLauncher::launch(const EngineFiles& files)
{
    if (!engine_)
        engine_ = std::make_unique<StandInEngine>(files);
}

} // namespace corvane::xboard
