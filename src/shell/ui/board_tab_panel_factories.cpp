/*
 * Makes the Board tab's panels on demand, through callbacks that reach back into one long-lived
 * object. That object holds the offline game, the analysis engine and the explorer's data, so a
 * panel can be closed and made again without losing them. The explorer's part is set up at its
 * first opening and reused afterwards. Each screen is wrapped in an adapter before the tab gets
 * it, except the explorer's own analysis panel, which goes to the explorer as a plain widget.
 */
#include "shell/ui/board_tab_panel_factories.h"

#include "offline/ui/offline_play.h"
#include "offline/ui/play_screen.h"
#include "openings/ui/explorer_screen.h"
#include "session/open_games_rules.h"
#include "shell/ui/board_tab_panel_adapter.h"
#include "xboard/stand_in_engine.h"

#include <utility>

namespace corvane::shell::ui {

// Members are initialised in the order the header declares them, whatever the order written here.
// The launcher has to be declared before the engine that is given it, and the engine before the
// services that hold its address. Moving one of these declarations would hand out something not
// yet built.
BoardTabPanelFactories::BoardTabPanelFactories(const BoardTabPanelServices& s)
    : services_(s)
    , engineLauncher_(std::make_unique<xboard::StandInLauncher>())
    , analysisEngine_(xboard::EngineFiles::inFolder(s.folders.documents), *engineLauncher_)
    , analysisServices_ { &analysisEngine_, &s.dispatcher, &s.openGames }
    , offlinePlay_(std::make_unique<offline::ui::OfflinePlay>(offline::ui::OfflinePlayServices {
          s.settings, s.defaults, s.folders, s.engineBooks, s.images, s.sounds, s.dispatcher }))
{
}

// Defined here because the header only forward-declares the launcher and the offline play, and
// unique_ptr needs the complete type to delete them.
BoardTabPanelFactories::~BoardTabPanelFactories() = default;

// The callbacks capture this object, not a copy of its members, so they must not be called once it
// is gone. Copying is deleted in the header for the same reason: a copy would leave them pointing
// at the first object.
board::ui::BoardTabPanels BoardTabPanelFactories::panels()
{
    board::ui::BoardTabPanels panels;
    panels.makePlayScreen = [this](QWidget* parent, board::ui::BoardTabPanels::Close close) {
        return asBoardTabPanel(offlinePlay_->makePlayScreen(parent, std::move(close)));
    };
    panels.makeExplorer
        = [this](QWidget* parent, board::ui::BoardTabPanels::Close close, bool pgnBrowser) {
              return makeExplorer(parent, std::move(close), pgnBrowser);
          };
    // This panel and the explorer's analysis panel are given the same services, and so share one
    // engine.
    panels.makeAnalysis = [this](QWidget* parent, std::shared_ptr<session::GameState> game) {
        return asBoardTabPanel(
            openings::ui::makeBoardAnalysisPanel(analysisServices_, parent, std::move(game)));
    };
    return panels;
}

openings::ui::ExplorerServices& BoardTabPanelFactories::explorerServices()
{
    // The optional is filled once and not reset in this class, so the returned reference holds for
    // as long as the factories do.
    if (explorerServices_)
        return *explorerServices_;
    databases_.open(services_.folders);
    explorerGame_ = std::make_unique<openings::ExplorerGameState>(databases_);
    explorerServices_.emplace(openings::ui::ExplorerServices {
        .settings = services_.settings,
        .storage = services_.storage,
        .databases = databases_,
        .game = *explorerGame_,
        .pgnCache = pgnCache_,
        .folders = services_.folders,
        .images = services_.images,
        .sounds = services_.sounds,
        .analysisPanel =
            [this](QWidget* parent, std::function<std::string()> positionFen,
                std::function<void(const rules::Move&)> moveNow) {
                return makeExplorerAnalysis(parent, std::move(positionFen), std::move(moveNow));
            },
        .analysisLineChanged =
            [](QWidget* panel, int mode, const std::optional<rules::Move>& move) {
                // The explorer hands its panel back as a plain QWidget. qobject_cast gives null
                // for a null pointer or another kind of widget, and the change is then ignored.
                if (auto* analysis = qobject_cast<openings::ui::AnalysisPanel*>(panel))
                    analysis->updateEngineForBoardChange(mode, move);
            },
    });
    return *explorerServices_;
}

std::unique_ptr<board::ui::BoardTabPanel> BoardTabPanelFactories::makeExplorer(
    QWidget* parent, board::ui::BoardTabPanels::Close close, bool pgnBrowser)
{
    openings::ui::ExplorerServices& services = explorerServices();
    // While the user plays a server game the explorer only browses PGN files.
    const auto& games = services_.openGames;
    // Worked out once per opening, so a game that starts later does not change the value this
    // explorer was given.
    const bool playing
        = session::playsWithClockRunning(games.shownGame().get(), games.openGames(), true);
    // The exchange empties the pending path as it is taken, so an imported file is offered once.
    // For example, after importing a.pgn, opening the explorer without the browser leaves the path
    // waiting, the next browser gets a.pgn, and the one after it gets an empty path.
    const auto file = pgnBrowser ? std::exchange(pendingPgnFile_, {}) : std::filesystem::path {};
    return asBoardTabPanel(openings::ui::makeExplorerScreen(
        services, parent, std::move(close), pgnBrowser, playing, file));
}

QWidget* BoardTabPanelFactories::makeExplorerAnalysis(QWidget* parent,
    std::function<std::string()> positionFen, std::function<void(const rules::Move&)> moveNow)
{
    // The engine starts from the position on view: the line before it may have started from a
    // loaded game's own position, which the moves alone do not tell.
    auto* panel = openings::ui::makeExplorerAnalysisPanel(analysisServices_, parent,
        { .line =
                [positionFen = std::move(positionFen)] {
                    // The position is asked for on each call, so the engine gets the one then on
                    // the board. The move list stays empty because the FEN already includes the
                    // moves played.
                    return openings::AnalysedLine { positionFen(), {} };
                },
            .moveNow = std::move(moveNow) });
    // The Analyze button both shows the panel and starts the engine on the position.
    panel->startStopAnalysis();
    return panel;
}

} // namespace corvane::shell::ui
