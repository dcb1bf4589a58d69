#include "xboard/xboard_engine.h"

#include "quorix/rules_adapter.h"
#include "xboard/thinking_line.h"
#include "xboard/xboard_command.h"

#include <chrono>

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
        engine_.clearHashTable();
        break;
    case CommandKind::move: {
        AnalysisPosition changed = position_;
        if (changed.play(command.argument))
            changePosition(changed);
        else
            out_.writeLine("Illegal move: " + command.argument);
        break;
    }
    case CommandKind::setboard: {
        AnalysisPosition changed;
        std::string problem;
        if (changed.setBoard(command.argument, &problem))
            changePosition(changed);
        else
            out_.writeLine("tellusererror Illegal position: " + problem);
        break;
    }
    case CommandKind::analyze:
        stopSearch();
        analysing_ = true;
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
    searchDone_ = false;
    search_ = std::thread([this, root = position_] {
        engine_.search(quorix::SearchLimits::untilStopped(),
            [this, &root](const quorix::SearchProgress& progress) {
                if (stopping_)
                    return;
                if (const auto line = thinkingLine(progress, root))
                    out_.writeLine(*line);
            });
        const std::lock_guard lock(searchMutex_);
        searchDone_ = true;
        searchEnded_.notify_all();
    });
}

void XboardEngine::stopSearch()
{
    if (!search_.joinable())
        return;
    stopping_ = true;
    {
        std::unique_lock lock(searchMutex_);
        // A search started without a ticket takes one only as it begins, so a stop sent before
        // that is lost: the request is repeated until the search has seen it.
        while (!searchDone_) {
            engine_.stop();
            searchEnded_.wait_for(lock, std::chrono::milliseconds(5));
        }
    }
    search_.join();
}

} // namespace corvane::xboard
