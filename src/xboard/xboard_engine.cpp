#include "xboard/xboard_engine.h"

#include "quorix/rules_adapter.h"
#include "xboard/thinking_line.h"
#include "xboard/xboard_command.h"

namespace corvane::xboard {

namespace {

    // 131,072 slots per unit: 16 MB of transposition table for the analysis.
    constexpr int kHashUnits = 8;

} // namespace

XboardEngine::XboardEngine(LineSink& out)
    : out_(out)
{
    engine_.setHashSize(kHashUnits);
}

XboardEngine::~XboardEngine()
{
    stopSearch();
}

bool XboardEngine::handle(std::string_view line)
{
    const Command command = parseCommand(line);
    switch (command.kind) {
    case CommandKind::newGame:
        stopSearch();
        analysing_ = false;
        position_.reset();
        withoutPosition_ = false;
        engine_.clearHashTable();
        break;
    case CommandKind::move: {
        AnalysisPosition changed = position_;
        if (!withoutPosition_ && changed.play(command.argument))
            changePosition(changed);
        else
            out_.writeLine("Illegal move: " + command.argument);
        break;
    }
    case CommandKind::setboard: {
        AnalysisPosition changed;
        std::string problem;
        if (changed.setBoard(command.argument, &problem)) {
            withoutPosition_ = false;
            changePosition(changed);
        } else {
            // The position that stays is not the one asked for: nothing of it is analysed.
            stopSearch();
            withoutPosition_ = true;
            out_.writeLine("tellusererror Illegal position: " + problem);
        }
        break;
    }
    case CommandKind::analyze:
        stopSearch();
        analysing_ = true;
        if (!withoutPosition_)
            startSearch();
        break;
    case CommandKind::exit:
        stopSearch();
        analysing_ = false;
        break;
    case CommandKind::quit:
        stopSearch();
        analysing_ = false;
        return false;
    case CommandKind::level:
    case CommandKind::post:
    case CommandKind::hard:
    case CommandKind::force:
    case CommandKind::unknown:
        // Analysis has no clock, always posts, never ponders and never moves by itself.
        break;
    }
    return true;
}

void XboardEngine::changePosition(const AnalysisPosition& changed)
{
    stopSearch();
    position_ = changed;
    if (analysing_)
        startSearch();
}

void XboardEngine::startSearch()
{
    // The core position goes to the engine as the offline game's does: one door, and the core's
    // checks are the ones that let it in.
    engine_.setPosition(quorix::gamePositionOf(position_.position()));
    stopping_ = false;
    // Numbered here, so that a stop reaches the search even before its thread has begun it.
    ticket_ = engine_.reserveSearch();
    search_ = std::thread([this, root = position_, ticket = ticket_] {
        engine_.search(ticket, quorix::SearchLimits::untilStopped(),
            [this, &root](const quorix::SearchProgress& progress) {
                if (stopping_)
                    return;
                if (const auto line = thinkingLine(progress, root))
                    out_.writeLine(*line);
            });
    });
}

void XboardEngine::stopSearch()
{
    if (!search_.joinable())
        return;
    stopping_ = true;
    engine_.stop(ticket_);
    search_.join();
}

} // namespace corvane::xboard
