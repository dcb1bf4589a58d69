// The analysis engine built into the program in place of an outside one: a background thread
// that follows the command file, hands each complete line to an XboardEngine and appends that
// engine's output to the output file. It never touches the process's standard input or output.
// At the end of the command file it waits for more lines; it ends at "quit", or when the object
// is destroyed, which stops it and waits for it.
#pragma once

#include "xboard/appended_lines.h"
#include "xboard/engine_file_reader.h"
#include "xboard/engine_files.h"
#include "xboard/engine_launcher.h"
#include "xboard/xboard_engine.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace corvane::xboard {

class StandInEngine {
public:
    explicit StandInEngine(const EngineFiles& files);
    ~StandInEngine();
    StandInEngine(const StandInEngine&) = delete;
    StandInEngine& operator=(const StandInEngine&) = delete;

    // False once the engine has read "quit".
    bool running() const { return running_; }

private:
    void run();
    // Waits one poll interval; false when the engine is to end.
    bool waitForLines();

    EngineFileReader input_;
    AppendedLines output_;
    std::atomic<bool> running_ { true };
    std::mutex mutex_;
    std::condition_variable wake_;
    bool ending_ = false;
    std::thread thread_;
};

// The bridge's launcher of the one stand-in engine of the process: the first launch starts it,
// later ones find it started.
class StandInLauncher : public EngineLauncher {
public:
    void launch(const EngineFiles& files) override;

private:
    std::unique_ptr<StandInEngine> engine_;
};

} // namespace corvane::xboard
