// The analysis panel: the engine's latest depth, score and variation, as the bridge writes them.
// On the Board tab it takes the console's place and is a text view only; it analyses the server
// game the tab shows. In the explorer it takes the move list's place with the title "Analysis
// Engine", a Start/Stop Analysis button and a Move Now button that plays the variation's first
// move; it analyses the explorer's line. Each panel owns its host's side of the bridge; the
// process's one engine (its files, its launcher and its two flags) is shared. Its texts are not
// translated, except the bridge's words on the Board tab.
#pragma once

#include "openings/engine_bridge.h"
#include "openings/engine_bridge_board_tab.h"
#include "platform/dispatch.h"
#include "platform/qt/qt_timer.h"
#include "rules/move.h"
#include "session/game_state.h"
#include "session/open_games_registry.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace corvane::openings::ui {

// What every analysis panel of the process shares; the shell makes these once.
struct AnalysisServices {
    // The process's one engine, whose two files lie in the documents folder.
    AnalysisEngine* engine = nullptr;
    platform::Dispatcher* dispatcher = nullptr;
    // The session's registry of open games: the Board tab's panel follows the game the tab shows
    // (its current game) and sees the games the user plays. May be null.
    const session::OpenGamesRegistry* openGames = nullptr;
};

// What the explorer hands its panel.
struct ExplorerAnalysisHooks {
    // The explorer's line: its start FEN (empty for the standard start) and its moves up to the
    // ply on view.
    std::function<AnalysedLine()> line;
    // Move Now: plays the variation's first move on the explorer board, as any explorer move is
    // played (with its sound).
    std::function<void(const rules::Move& move)> moveNow;
};

class AnalysisPanel : public QWidget, private AnalysisDisplay {
    Q_OBJECT
public:
    // The Board tab's form, analysing `game`.
    AnalysisPanel(const AnalysisServices& services, std::shared_ptr<session::GameState> game,
        QWidget* parent);
    // The explorer's form.
    AnalysisPanel(const AnalysisServices& services, ExplorerAnalysisHooks hooks, QWidget* parent);
    ~AnalysisPanel() override;

    bool useWithDAZBoard() const { return boardTab_ != nullptr; }

    // ---- Both hosts ----
    // Starts the engine when needed, then stops the running analysis or starts one.
    void startStopAnalysis();
    // The analysis stops (the explorer closes its panel).
    void stopAnalysis();
    // Mode 0 stop, 1 one move (`move`), 2 the line again, as the explorer's board changes;
    // nothing unless an analysis runs.
    bool updateEngineForBoardChange(int mode, const std::optional<rules::Move>& move = {});

    // ---- The Board tab (the presenter calls these; they do nothing in the explorer's form) ----
    // The game analysed while the registry has no current game.
    void setGame(std::shared_ptr<session::GameState> game);
    // Whether the Engine button is offered for the shown game; when it is not, the tab hides the
    // button and returns to its console (openings::analysisOffered answers the same without a
    // panel).
    bool engineButtonOffered() const;
    // The shown game's position goes to the engine: when the game is shown, and again after each
    // server update of a game the user does not play (the record tells the position, not how it
    // was reached).
    void updateEngineWithPosition();

    // The Board tab shows the panel (its Engine button): an analysis starts unless one runs,
    // and the shown position goes to the engine.
    void panelAppeared();
    // The tab returns to its console or is left: a running analysis stops.
    void panelDisappeared();
    // The tab changed the panel's frame.
    void layoutPanel();

    QPlainTextEdit* textView() const { return textView_; }
    QPushButton* analysisButton() const { return analysisButton_; }
    QPushButton* moveButton() const { return moveButton_; }
    QLabel* analysisLabel() const { return analysisLabel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    AnalysisPanel(const AnalysisServices& services, AnalysisLabels labels,
        std::function<AnalysedLine()> line, QWidget* parent);

    void clickedAnalysisButton();
    void moveNow();
    // Move Now shows, and can be pressed, only while the running analysis shows a variation
    // whose first move can be played.
    void offerMoveNow();
    void showAnalysisText(const std::string& text) override;
    void analysisStopped() override;

    std::function<void(const rules::Move&)> moveNowHook_;
    std::function<AnalysedLine()> line_;
    platform::qt::QtTimer pollTimer_;
    EngineBridge bridge_;
    std::unique_ptr<BoardTabBridge> boardTab_;

    QPushButton* analysisButton_;
    QLabel* analysisLabel_;
    QPushButton* moveButton_;
    QPlainTextEdit* textView_;
};

// The factories the shell hands the hosts. The Board tab's panel analyses the game the tab shows
// (the registry's current game, else the game it is made with); the explorer's analyses the
// explorer's line.
AnalysisPanel* makeBoardAnalysisPanel(
    const AnalysisServices& services, QWidget* parent, std::shared_ptr<session::GameState> game);
AnalysisPanel* makeExplorerAnalysisPanel(
    const AnalysisServices& services, QWidget* parent, ExplorerAnalysisHooks hooks);

} // namespace corvane::openings::ui
