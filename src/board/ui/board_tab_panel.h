// The screens that the Board tab lays over its board but that other subsystems build: offline
// play against Quorix, the openings explorer (with its PGN browser) and the engine analysis
// panel. The shell makes them through the factories it hands the tab; the tab places, shows,
// lays out and closes them without knowing their subsystems. A panel asks to be closed through
// the callback it was made with; the tab then tells it it disappears and deletes it later.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace corvane::session {
class GameState;
}

namespace corvane::board::ui {

class BoardTabPanel : public QWidget {
public:
    using QWidget::QWidget;

    // The panel is on screen again (the tab appeared, or the panel was just opened): its board
    // takes the current background and redraws.
    virtual void panelAppeared() { }
    // The panel leaves the screen (the tab is left, or the panel closes): a running engine stops.
    virtual void panelDisappeared() { }
    // The tab's frame changed: the panel lays out its board and buttons for its new size.
    virtual void layoutPanel() { }
};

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
