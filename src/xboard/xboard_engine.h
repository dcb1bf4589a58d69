// The stand-in engine's side of the xboard dialogue: it carries out command lines one at a time
// over its own Quorix instance and the position it keeps. In analyze mode a search runs on a
// thread of its own, posting a thinking line after every iteration, until a command changes the
// position or leaves the mode; that search is stopped and waited for before the command takes
// effect, so no line of an old position follows it. A move in analyze mode is played and the
// analysis starts again. A refused "setboard" leaves the engine without a position: it stops any
// search, and neither searches nor plays a move until "new" or an accepted "setboard" gives it
// one. The engine never plays a move of its own and never ponders.
#pragma once

#include "quorix/quorix_engine.h"
#include "rules/analysis_position.h"
#include "xboard/line_sink.h"

#include <atomic>
#include <string_view>
#include <thread>

namespace corvane::xboard {

using rules::AnalysisPosition;

class XboardEngine {
public:
    explicit XboardEngine(LineSink& out);
    ~XboardEngine();
    XboardEngine(const XboardEngine&) = delete;
    XboardEngine& operator=(const XboardEngine&) = delete;

    // Carries out one command line; false once the line was "quit". Unknown lines are ignored.
    bool handle(std::string_view line);

    bool analysing() const { return analysing_; }
    // A search was started in analyze mode and not yet stopped (it may have ended by itself).
    bool searching() const { return search_.joinable(); }
    const AnalysisPosition& position() const { return position_; }

private:
    // Plays a move or sets the board on a copy, so that a refused one stops nothing.
    void changePosition(const AnalysisPosition& changed);
    void startSearch();
    void stopSearch();

    LineSink& out_;
    quorix::QuorixEngine engine_;
    AnalysisPosition position_;
    // The last "setboard" was refused: position_ is not the one the front end wants analysed.
    bool withoutPosition_ = false;
    bool analysing_ = false;

    std::thread search_;
    quorix::SearchTicket ticket_;
    // Set while a search is being stopped: its last, cut iteration posts nothing.
    std::atomic<bool> stopping_ { false };
};

} // namespace corvane::xboard
