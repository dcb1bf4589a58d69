// The screens that the Board tab lays over its board but that other subsystems build: offline
// play against Quorix, the openings explorer (with its PGN browser) and the engine analysis
// panel. The shell makes them through the factories it hands the tab; the tab places, shows,
// lays out and closes them without knowing their subsystems. A panel asks to be closed through
// the callback it was made with; the tab then tells it it disappears and deletes it later.
#pragma once

#include "platform/qt/hosted_panel.h"

#include <functional>
#include <memory>

namespace corvane::session {
class GameState;
}

namespace corvane::board::ui {

// The panels are hosted panels: the tab tells them when they appear, disappear and lay out.
using BoardTabPanel = platform::qt::HostedPanel;

struct BoardTabPanels {
    using Close = std::function<void()>;
    // "Play Computer": the play screen.
    std::function<BoardTabPanel*(QWidget* parent, Close close)> makePlayScreen;
    // "Openings": the explorer; with `pgnBrowser` it opens on its PGN browser (after a file was
    // imported, or from the tab's PGN item).
    std::function<BoardTabPanel*(QWidget* parent, Close close, bool pgnBrowser)> makeExplorer;
    // The analysis text panel for the shown server game (observed or examined chess).
    std::function<BoardTabPanel*(QWidget* parent, std::shared_ptr<session::GameState> game)>
        makeAnalysis;
};

} // namespace corvane::board::ui
