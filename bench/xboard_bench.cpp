// Speed of the built-in analysis engine:
//   1. the engine's set-up (its transposition table), once per process;
//   2. for three positions, the time from "analyze" to the first thinking line (aim: well
//      under a second) and the depth its thinking lines reach in three seconds;
//   3. the same first line through the files: from appending the bridge's start batch to
//      crafty_in.txt to the line standing complete in crafty_out.txt, the engine's set-up on its
//      own thread included (as at the first analysis request of a process);
//   4. how soon a stop is answered: "new" (which empties the table), "exit" right after
//      "analyze" of an endgame (whose first search finds the table of another phase), and,
//      through the files, an "exit" sent with the first batch of a new engine, timed to the
//      answer of a line behind it.
#include "xboard/engine_file_reader.h"
#include "xboard/engine_files.h"
#include "xboard/stand_in_engine.h"
#include "xboard/xboard_engine.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace corvane;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Keeps when the first line came and the depth of the latest one.
class TimedLines : public xboard::LineSink {
public:
    void restart()
    {
        const std::lock_guard lock(mutex_);
        start_ = Clock::now();
        firstMs_ = -1;
        depth_ = 0;
    }
    void writeLine(std::string_view line) override
    {
        const std::lock_guard lock(mutex_);
        if (firstMs_ < 0)
            firstMs_ = millisecondsSince(start_);
        depth_ = std::atoi(std::string(line.substr(0, line.find(' '))).c_str());
    }
    double firstMs() const
    {
        const std::lock_guard lock(mutex_);
        return firstMs_;
    }
    int depth() const
    {
        const std::lock_guard lock(mutex_);
        return depth_;
    }

private:
    Clock::time_point start_;
    mutable std::mutex mutex_;
    double firstMs_ = -1;
    int depth_ = 0;
};

void benchAnalyze(
    xboard::XboardEngine& engine, TimedLines& lines, const char* name, const char* fen)
{
    engine.handle(std::string("setboard ") + fen);
    lines.restart();
    engine.handle("analyze");
    std::this_thread::sleep_for(std::chrono::seconds(3));
    engine.handle("exit");
    std::printf("%-12s first thinking line after %8.2f ms, depth %2d after 3 s\n", name,
        lines.firstMs(), lines.depth());
}

// A new stand-in engine over two empty files in a folder of its own (as at the first analysis
// request of a process): appends the batch and answers how long it took until an output line
// that `wanted` accepts stood complete in the output file, or -1 after ten seconds.
double millisecondsThroughFiles(
    const std::vector<std::string>& batch, const std::function<bool(const std::string&)>& wanted)
{
    const auto folder = std::filesystem::temp_directory_path()
        / ("corvane-xboard-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto files = xboard::EngineFiles::inFolder(folder);
    xboard::emptyFile(files.input);
    xboard::emptyFile(files.output);
    double found = -1;
    {
        xboard::StandInEngine engine(files);
        xboard::EngineFileReader output(files.output);
        const auto start = Clock::now();
        xboard::appendLines(files.input, batch);
        while (found < 0 && millisecondsSince(start) < 10000) {
            for (const std::string& line : output.readLines()) {
                if (found < 0 && wanted(line))
                    found = millisecondsSince(start);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        xboard::appendLines(files.input, { "quit" });
    }
    std::filesystem::remove_all(folder);
    return found;
}

void benchThroughFiles()
{
    const double first = millisecondsThroughFiles(
        { "new", "level 0 1 1", "post", "hard", "force", "e2e4", "e7e5", "analyze" },
        [](const std::string&) { return true; });
    std::printf("through the files: first complete line after %8.2f ms\n", first);
}

void benchStops(xboard::XboardEngine& engine)
{
    auto start = Clock::now();
    engine.handle("new");
    std::printf("new, the table emptied            %8.2f ms\n", millisecondsSince(start));
    engine.handle("setboard 8/5pk1/6p1/8/3R4/6P1/5PKP/3r4 b - - 3 41");
    engine.handle("analyze");
    start = Clock::now();
    engine.handle("exit");
    std::printf("exit right after analyze          %8.2f ms\n", millisecondsSince(start));
}

void benchStopThroughFiles()
{
    // The refused move behind "exit" is answered only once "exit" has been carried out.
    const double answered = millisecondsThroughFiles(
        { "new", "level 0 1 1", "post", "hard", "force", "analyze", "exit", "e2e5" },
        [](const std::string& line) { return line.rfind("Illegal move", 0) == 0; });
    std::printf("through the files: a stop in the first batch answered after %8.2f ms\n", answered);
}

} // namespace

int main()
{
    TimedLines lines;
    const auto setUp = Clock::now();
    xboard::XboardEngine engine(lines);
    std::printf("engine set-up                      %8.2f ms\n", millisecondsSince(setUp));
    benchAnalyze(
        engine, lines, "start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    benchAnalyze(engine, lines, "middlegame",
        "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8");
    benchAnalyze(engine, lines, "endgame", "8/5pk1/6p1/8/3R4/6P1/5PKP/3r4 b - - 3 41");
    benchThroughFiles();
    benchStops(engine);
    benchStopThroughFiles();
    return 0;
}
