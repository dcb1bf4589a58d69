/*
 * Drives the analysis engine through two files: commands are appended to its input, and a timer
 * reads its output and passes the text on to the display. A changed position is written first,
 * then followed on the bridge's own board, then judged, which decides whether engine lines are
 * shown at all. The started flag is shared between bridges, while the timer and the over, refused
 * and shown states belong to one bridge. Outside the destructor, file failures end in fail, which
 * stops the analysis.
 */
#include "openings/engine_bridge.h"

#include "openings/engine_input_text.h"
#include "platform/system_log.h"

#include <chrono>

namespace corvane::openings {

namespace {

    constexpr std::chrono::milliseconds kPollInterval { 400 };

    // What every analysis starts with: a fresh game without a clock, thinking lines posted, no
    // pondering, and moves taken without replies.
    const std::vector<std::string> kGameSetUp { "new", "level 0 1 1", "post", "hard", "force" };

    std::vector<std::string> batch(std::vector<std::string> head,
        const std::vector<std::string>& position, std::string_view last)
    {
        head.insert(head.end(), position.begin(), position.end());
        head.emplace_back(last);
        return head;
    }

} // namespace

std::optional<std::vector<std::string>> positionCommands(const AnalysedLine& line)
{
    // An empty list is a valid result, the standard start without moves; nullopt alone means that
    // a text was unfit, and callers then write nothing of the line.
    std::vector<std::string> commands;
    if (!line.startFen.empty()) {
        if (!isEngineFen(line.startFen))
            return std::nullopt;
        commands.push_back("setboard " + line.startFen);
    }
    for (const rules::Move& move : line.moves) {
        auto text = engineMoveText(move);
        if (!text)
            return std::nullopt;
        commands.push_back(std::move(*text));
    }
    return commands;
}

EngineBridge::EngineBridge(AnalysisEngine& engine, platform::Timer& pollTimer,
    AnalysisLabels labels, std::function<AnalysedLine()> line)
    : engine_(engine)
    , pollTimer_(pollTimer)
    , labels_(std::move(labels))
    , line_(std::move(line))
    , output_(engine_.files.output)
{
}

EngineBridge::~EngineBridge()
{
    // A host that goes while its own analysis runs leaves the engine idle, not searching on.
    if (pollTimer_.isActive() && engine_.analysisStarted) {
        // Written directly rather than through append, whose failure path would call the display.
        if (const std::string failure = xboard::appendLines(engine_.files.input, { "exit" });
            !failure.empty())
            platform::systemLog("analysis: " + failure);
        engine_.analysisStarted = false;
    }
    pollTimer_.stop();
}

void EngineBridge::startStopAnalysis()
{
    if (!engine_.running && !startEngine())
        return;
    if (engine_.analysisStarted)
        stopAnalysis();
    else
        startAnalysis();
}

bool EngineBridge::startEngine()
{
    // Both files are emptied before the launch, and running is set only after that, so a refused
    // file leaves the next request free to try again.
    for (const auto* file : { &engine_.files.input, &engine_.files.output }) {
        if (const std::string failure = xboard::emptyFile(*file); !failure.empty()) {
            fail(failure);
            return false;
        }
    }
    engine_.running = true;
    engine_.launcher.launch(engine_.files);
    return true;
}

void EngineBridge::startAnalysis()
{
    const AnalysedLine line = line_ ? line_() : AnalysedLine {};
    const auto position = positionCommands(line);
    if (!position) {
        if (display_)
            display_->analysisStopped();
        return;
    }
    // show drops lines while either flag is set, so both are cleared before it is called with an
    // empty line.
    over_ = false;
    refused_ = false;
    show({});
    output_.reset();
    engine_.analysisStarted = true;
    if (!append(batch(kGameSetUp, *position, "analyze")))
        return;
    if (const std::string failure = xboard::emptyFile(engine_.files.output); !failure.empty()) {
        // stopAnalysis comes first because it writes "exit" only while the started flag is set,
        // which fail clears; the failure text then also lands last on the display.
        stopAnalysis();
        fail(failure);
        return;
    }
    followLine(line);
    // Judged before the first poll, so that at checkmate or stalemate the lines read there are not
    // shown.
    judgePosition();
    poll();
    pollTimer_.startRepeating(kPollInterval, [this] { poll(); });
}

void EngineBridge::stopAnalysis()
{
    // Taken before the flag is cleared, since it decides below whether "exit" is written.
    const bool running = engine_.analysisStarted;
    pollTimer_.stop();
    engine_.analysisStarted = false;
    if (display_) {
        // A stopped analysis that never wrote a line is not "starting" any more.
        if (shown_ == labels_.starting)
            display("");
        display_->analysisStopped();
    }
    if (running)
        append({ "exit" });
}

bool EngineBridge::updateForBoardChange(int mode, const std::optional<rules::Move>& move)
{
    const auto change = static_cast<BoardChange>(mode);
    if (change < BoardChange::stop || change > BoardChange::line)
        return false;
    if (!engine_.analysisStarted) {
        forgetPosition();
        return false;
    }
    switch (change) {
    case BoardChange::stop:
        stopAnalysis();
        forgetPosition();
        return true;
    case BoardChange::move: {
        // The move becomes text here, at the engine's file, and nowhere before.
        const auto text = move ? engineMoveText(*move) : std::nullopt;
        if (!text || !append({ *text }))
            return false;
        // A move the rules refuse makes the position unknown, and later moves are then not
        // followed. refused_ stays set here, unlike after a restart, because the move builds on
        // the position the engine refused.
        if (analysed_ && !analysed_->play(*move))
            analysed_.reset();
        break;
    }
    case BoardChange::line: {
        const AnalysedLine line = line_ ? line_() : AnalysedLine {};
        const auto position = positionCommands(line);
        if (!position || !restartWith(*position))
            return false;
        followLine(line);
        refused_ = false;
        break;
    }
    }
    positionHanded();
    return true;
}

bool EngineBridge::updateForPosition(std::string_view fen)
{
    if (!engine_.analysisStarted) {
        forgetPosition();
        return false;
    }
    if (!isEngineFen(fen) || !restartWith({ "setboard " + std::string(fen) }))
        return false;
    followLine({ std::string(fen), {} });
    refused_ = false;
    positionHanded();
    return true;
}

void EngineBridge::positionHanded()
{
    if (display_ && !refused_)
        display(labels_.starting);
    judgePosition();
}

void EngineBridge::followLine(const AnalysedLine& line)
{
    analysed_.emplace();
    // An empty FEN keeps the fresh board; the loop ends at the first move that fails, and the
    // partly played position is discarded.
    bool known = line.startFen.empty() || analysed_->setBoard(line.startFen);
    for (std::size_t i = 0; known && i < line.moves.size(); ++i)
        known = analysed_->play(line.moves[i]);
    if (!known)
        analysed_.reset();
}

void EngineBridge::judgePosition()
{
    const auto end = analysed_ ? analysed_->end() : rules::AnalysisEnd::none;
    over_ = end != rules::AnalysisEnd::none;
    if (over_ && display_)
        display(end == rules::AnalysisEnd::checkmate ? labels_.checkmate : labels_.stalemate);
}

bool EngineBridge::restartWith(const std::vector<std::string>& position)
{
    // "exit" comes before the set-up because an analysis is running whenever this is called.
    std::vector<std::string> head { "exit" };
    head.insert(head.end(), kGameSetUp.begin(), kGameSetUp.end());
    return append(batch(std::move(head), position, "analyze"));
}

bool EngineBridge::append(const std::vector<std::string>& lines)
{
    const std::string failure = xboard::appendLines(engine_.files.input, lines);
    if (failure.empty())
        return true;
    fail(failure);
    return false;
}

void EngineBridge::fail(const std::string& failure)
{
    platform::systemLog("analysis: " + failure);
    pollTimer_.stop();
    engine_.analysisStarted = false;
    if (display_) {
        display(failure);
        // Set after display, which clears it; it keeps forgetPosition from wiping the failure.
        failureShown_ = true;
        display_->analysisStopped();
    }
}

void EngineBridge::display(const std::string& text)
{
    shown_ = text;
    failureShown_ = false;
    display_->showAnalysisText(text);
}

void EngineBridge::forgetPosition()
{
    if (display_ && !failureShown_ && !shown_.empty())
        display("");
}

void EngineBridge::poll()
{
    for (const std::string& line : output_.readLines())
        show(line);
    // Looked at after the lines, so what was read is shown before the failure replaces it.
    if (!output_.failure().empty())
        fail(output_.failure());
}

void EngineBridge::show(std::string_view line)
{
    if (!display_ || over_ || refused_)
        return;
    // From the first refusal on, further lines are dropped until a new analysis, line or FEN
    // clears the flag.
    if (const auto reason = engineRefusal(line)) {
        refused_ = true;
        display(*reason);
        return;
    }
    if (const auto text = analysisText(line, labels_))
        display(*text);
}

} // namespace corvane::openings
