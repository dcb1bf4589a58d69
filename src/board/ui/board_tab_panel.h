// The screens that the Board tab lays over its board but that other subsystems build: offline
// play against Quorix, the openings explorer (with its PGN browser) and the engine analysis
// panel. The shell makes them through the factories it hands the tab and adapts each to this
// interface; the tab places, shows, lays out and closes them without knowing their subsystems, and
// hands the analysis panel the news of the server game it analyses. A panel asks to be closed
// through the callback it was made with; the tab then tells it it disappears, takes its widget
// off the screen and deletes it later.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace corvane::session {
class GameState;
}

namespace corvane::board::ui {

class BoardTabPanel {
public:
    virtual ~BoardTabPanel() = default;

    // The screen, a child of the tab; null once it is gone.
    virtual QWidget* widget() const = 0;
    // The panel is on screen again (the tab appeared, or the panel was just opened): its board
    // takes the current background and redraws.
    virtual void panelAppeared() = 0;
    // The panel leaves the screen (the tab is left, or the panel closes): a running engine stops.
    virtual void panelDisappeared() = 0;
    // The tab's frame changed: the panel lays out its board and buttons for its new size.
    virtual void layoutPanel() = 0;
    // The server game under the tab's board was shown anew, or took a move that the user did not
    // play: an analysis panel hands its engine the position or the move; other panels ignore it.
    virtual void gameShown() = 0;
    virtual void gameMoved() = 0;
};

struct BoardTabPanels {
    using Close = std::function<void()>;
    using Made = std::unique_ptr<BoardTabPanel>;
    // "Play Computer": the play screen.
    std::function<Made(QWidget* parent, Close close)> makePlayScreen;
    // "Openings": the explorer; with `pgnBrowser` it opens on its PGN browser (after a file was
    // imported, or from the tab's PGN item).
    std::function<Made(QWidget* parent, Close close, bool pgnBrowser)> makeExplorer;
    // The analysis text panel for the shown server game (observed or examined chess).
    std::function<Made(QWidget* parent, std::shared_ptr<session::GameState> game)> makeAnalysis;
};

} // namespace corvane::board::ui
