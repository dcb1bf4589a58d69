// The Board tab's engine analysis of the shown server game. The "Engine" button is offered while
// the shown game may be analysed (observed, examined or ended normal chess, while the user plays
// no open game); pressing it puts the analysis panel, made by the shell's factory, in the place of
// the console and the chat-policy notice, and "Console" brings them back. While it is there the
// panel hears of the shown game's news. The tab lays the panel out in the console's frame.
#pragma once

#include "board/ui/board_tab_console.h"
#include "board/ui/board_tab_panel.h"
#include "session/open_games_registry.h"

#include <functional>
#include <memory>

class QPushButton;
class QRect;
class QWidget;

namespace corvane::board::ui {

class BoardTabAnalysis {
public:
    struct Parts {
        QWidget& tab;
        QPushButton& button;
        BoardTabConsole& console;
        // None: the button is never offered.
        std::function<BoardTabPanels::Made(QWidget* parent, std::shared_ptr<session::GameState>)>
            makePanel;
        // The console is shown again: the notice follows the chat lock and the tab lays out.
        std::function<void()> consoleShown;
        // The panel took the console's place: the tab lays out for what it needs.
        std::function<void()> relayout;
    };

    explicit BoardTabAnalysis(Parts parts);

    // The button shows while `shown` may be analysed; otherwise the console comes back.
    void offerFor(const session::GameState* shown, const session::OpenGames& games);
    // The Engine button: the panel for `shown` in the console's place, or the console back.
    void toggle(const std::shared_ptr<session::GameState>& shown);
    // The console in its place; a panel there stops its engine and goes.
    void showConsole();

    bool offered() const { return offered_; }
    BoardTabPanel* panel() const { return panel_.get(); }
    // The height the panel's text needs for the score line and two lines of the variation; 0
    // without a panel.
    double neededHeight() const;
    // The panel takes the console's frame.
    void place(const QRect& consoleFrame);

    // The shown game's news, for a panel that is there.
    void gameShown();
    void gameMoved();

private:
    Parts parts_;
    std::unique_ptr<BoardTabPanel> panel_;
    bool offered_ = false;
};

} // namespace corvane::board::ui
