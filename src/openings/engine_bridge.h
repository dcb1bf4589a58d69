// One host's side of the dialogue with the analysis engine. The explorer and the Board tab each
// have one; they share the process's one engine (AnalysisEngine: its two files, its launcher and
// two flags), so either host's start/stop stops an analysis the other started. The bridge starts
// the engine at the first analysis request, appends whole command batches to the input file, polls
// the output file every 0.4 seconds while its own analysis runs and hands each line's panel text to
// its display. At checkmate or stalemate the display says so and the engine's output is not shown
// until the position changes, since any line still to come belongs to the position before; the same
// when the engine refuses the position it was handed, where the display shows the engine's reason.
// A new position drops what the display showed of the one before: a running analysis starts on it,
// and a stopped one (or a stop that comes with the change) leaves the display empty, so no
// verdict or line outlives its position. Every text from a game is checked before it is written
// (engine_input_text.h); a batch holding one that fails is dropped whole. A file refused or a write
// that fails stops the analysis and shows what failed and where in the panel. Everything runs on
// the main thread.
#pragma once

#include "openings/analysis_line.h"
#include "platform/timer.h"
#include "rules/analysis_position.h"
#include "rules/move.h"
#include "xboard/engine_file_reader.h"
#include "xboard/engine_files.h"
#include "xboard/engine_launcher.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::openings {

// The process's one analysis engine as the bridges of both hosts share it; the shell makes it
// once. Its flags are no setting: they last while the process runs.
struct AnalysisEngine {
    AnalysisEngine(xboard::EngineFiles files, xboard::EngineLauncher& launcher)
        : files(std::move(files))
        , launcher(launcher)
    {
    }

    xboard::EngineFiles files;
    xboard::EngineLauncher& launcher;
    // The engine was started; it runs until the process ends.
    bool running = false;
    // An analysis runs, and the host that started it follows its output.
    bool analysisStarted = false;
};

// What a host analyses: where its line starts (a FEN, or empty for the standard start) and the
// line's moves up to the position shown.
struct AnalysedLine {
    std::string startFen;
    std::vector<rules::Move> moves;
};

// The analysis panel as the bridge sees it.
class AnalysisDisplay {
public:
    virtual ~AnalysisDisplay() = default;
    virtual void showAnalysisText(const std::string& text) = 0;
    // The analysis stopped: the panel offers to start it again.
    virtual void analysisStopped() = 0;
};

// The changes of the analysed position a host reports (updateForBoardChange); the Board tab's
// fourth, a position of its own, comes with updateForPosition.
enum class BoardChange {
    stop = 0, // the analysis stops
    move = 1, // one move was played
    line = 2, // the host's line is sent again
};

class EngineBridge {
public:
    // `line` gives the host's line when an analysis starts and for a line change; the Board tab,
    // whose position follows as a FEN, gives an empty one.
    // The engine outlives the bridge.
    EngineBridge(AnalysisEngine& engine, platform::Timer& pollTimer, AnalysisLabels labels,
        std::function<AnalysedLine()> line);
    ~EngineBridge();
    EngineBridge(const EngineBridge&) = delete;
    EngineBridge& operator=(const EngineBridge&) = delete;

    // Not owned; without a display the output is not shown.
    void setDisplay(AnalysisDisplay* display) { display_ = display; }

    // Starts the engine when the process has none, then stops the running analysis or starts one.
    // An engine whose files are refused is not started.
    void startStopAnalysis();
    // A new analysis of the host's line (the output file is emptied after the batch).
    void startAnalysis();
    // Appends "exit" when an analysis runs; the engine stays, idle, for the next one.
    void stopAnalysis();
    // Mode 0 to 2 as BoardChange, `move` being the move played with mode 1; nothing is written
    // unless an analysis runs, and nothing for another mode. False when nothing was written.
    bool updateForBoardChange(int mode, const std::optional<rules::Move>& move = {});
    // The Board tab's position, a FEN, is analysed anew; the same unless an analysis runs.
    bool updateForPosition(std::string_view fen);
    // One poll of the output file.
    void poll();

    // An analysis runs, this host's or the other's.
    bool analysisRunning() const { return engine_.analysisStarted; }
    // The analysed position is checkmate or stalemate, or the engine refused it: there is no
    // variation to play.
    bool positionOver() const { return over_ || refused_; }
    const xboard::EngineFiles& files() const { return engine_.files; }

private:
    bool startEngine();
    // "exit", a new game with the position's commands, and "analyze".
    bool restartWith(const std::vector<std::string>& position);
    // Appends the lines; a failure stops the analysis and is shown.
    bool append(const std::vector<std::string>& lines);
    // The analysis stops and the panel shows `failure` in its place.
    void fail(const std::string& failure);
    // Drops what the display showed of the position before.
    void followLine(const AnalysedLine& line);
    // The engine was handed a new position: the display says it starts, or that the position is
    // over.
    void positionHanded();
    // Tells the display when the position the engine was just handed is over.
    void judgePosition();
    void show(std::string_view line);
    // Shows `text` on the display (there must be one) and remembers it.
    void display(const std::string& text);
    // The position shown changed while no analysis follows it: the display drops what it showed
    // of the position before (a failure, which is about the files, stays).
    void forgetPosition();

    AnalysisEngine& engine_;
    platform::Timer& pollTimer_;
    AnalysisLabels labels_;
    std::function<AnalysedLine()> line_;
    AnalysisDisplay* display_ = nullptr;
    std::string shown_;
    // shown_ says what failed, not anything of a position.
    bool failureShown_ = false;
    xboard::EngineFileReader output_;
    // The position the engine was last handed; unknown (none) after a text the rules refuse,
    // until the next line or FEN, and an unknown position is never over.
    std::optional<rules::AnalysisPosition> analysed_;
    bool over_ = false;
    // The engine answered the position it was handed with an error: what it goes on writing
    // belongs to the position it had before.
    bool refused_ = false;
};

// The command lines that set the engine's board to a line: "setboard" with its start FEN (when
// it has one), then its moves; none when a FEN or a move is not fit for the engine.
std::optional<std::vector<std::string>> positionCommands(const AnalysedLine& line);

} // namespace corvane::openings
